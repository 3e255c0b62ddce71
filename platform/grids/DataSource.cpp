/*
 * Stands between one dataset and its linked controls, passing the dataset's notifications on to
 * the links in the order they were added. While disabled it relays nothing and reports dsInactive,
 * though the dataset stays attached. Links are held as plain pointers, so each must be removed
 * before it is destroyed.
 */
#include "DataSource.h"

#include <algorithm>

template <class Call>
void TDataSource::ForEachLink(Call call)
{
    // A link may leave while the others are told.
    const std::vector<TDataSetObserver*> links = links_;
    for (TDataSetObserver* link : links) {
        // The loop runs over the copy, so a link removed by an earlier call is still in it and
        // must be skipped. One added meanwhile waits for the next round.
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            call(link);
    }
}

template <class Call>
void TDataSource::Relay(Call call)
{
    if (enabled_)
        ForEachLink(call);
}

TDataSource::TDataSource(QObject* owner) : QObject(owner) {}

TDataSource::~TDataSource()
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddObserver(this);
    StateChanged();
    DataSetChanged();
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Relay would stay silent once enabled_ is false, and the links would not learn that the
    // source went inactive.
    ForEachLink([](TDataSetObserver* link) { link->StateChanged(); });
    ForEachLink([](TDataSetObserver* link) { link->DataSetChanged(); });
}

TDataSetState TDataSource::State() const
{
    return dataSet_ && enabled_ ? dataSet_->State() : dsInactive;
}

void TDataSource::Edit()
{
    // dsBrowse also proves that dataSet_ is set, since State gives dsInactive without one.
    if (autoEdit_ && State() == dsBrowse)
        dataSet_->Edit();
}

void TDataSource::AddDataLink(TDataSetObserver* link)
{
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
}

void TDataSource::RemoveDataLink(TDataSetObserver* link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::StateChanged()
{
    Relay([](TDataSetObserver* link) { link->StateChanged(); });
}

void TDataSource::DataSetChanged()
{
    Relay([](TDataSetObserver* link) { link->DataSetChanged(); });
}

void TDataSource::CurrentChanged()
{
    Relay([](TDataSetObserver* link) { link->CurrentChanged(); });
}

void TDataSource::RecordChanged(TField* field)
{
    Relay([field](TDataSetObserver* link) { link->RecordChanged(field); });
}

void TDataSource::UpdateRecord()
{
    Relay([](TDataSetObserver* link) { link->UpdateRecord(); });
}
