/*
 * Passes a dataset's notifications on to the registered links and turns a control's wish to edit
 * into the dataset's Edit. The five notifications go through Relay, which drops them while the
 * source is disabled. A new dataset is announced as a change of state first, then of rows.
 */
#include "DataSource.h"

template <class Call>
void TDataSource::Relay(Call call)
{
    if (enabled_)
        links_.ForEach(call);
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
    // Bypasses Relay, which would swallow the news of disabling: enabled_ is already false, yet
    // the links must learn that State now gives dsInactive.
    links_.ForEach([](TDataSetObserver* link) { link->StateChanged(); });
    links_.ForEach([](TDataSetObserver* link) { link->DataSetChanged(); });
}

TDataSetState TDataSource::State() const
{
    return dataSet_ && enabled_ ? dataSet_->State() : dsInactive;
}

void TDataSource::Edit()
{
    // State gives dsInactive without a dataset, so dataSet_ is set once this test passes.
    if (autoEdit_ && State() == dsBrowse)
        dataSet_->Edit();
}

void TDataSource::AddDataLink(TDataSetObserver* link)
{
    links_.Add(link);
}

void TDataSource::RemoveDataLink(TDataSetObserver* link)
{
    links_.Remove(link);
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
