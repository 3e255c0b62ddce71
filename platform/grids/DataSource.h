#pragma once
// The link between a dataset and the controls that show it: it passes the dataset's news
// on to its data links and lets typing put the dataset into editing.

#include "DataSet.h"
#include "DataSetObserver.h"
#include "ObserverList.h"

#include <QObject>
#include <QPointer>

class TDataSource : public QObject, private TDataSetObserver {
    Q_OBJECT
public:
    explicit TDataSource(QObject* owner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // While disabled the links see a closed dataset and hear nothing from it.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The dataset's state; closed without a dataset or while disabled.
    TDataSetState State() const;

    // A control is about to change the current row: with AutoEdit the browsing dataset
    // starts editing (inserting, when it holds no rows).
    void Edit();

    void AddDataLink(TDataSetObserver* link);
    void RemoveDataLink(TDataSetObserver* link);

private:
    void StateChanged() override;
    void DataSetChanged() override;
    void CurrentChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateRecord() override;

    // Only while enabled.
    template <class Call>
    void Relay(Call call);

    QPointer<TDataSet> dataSet_;
    bool autoEdit_ = true;
    bool enabled_ = true;
    // A link may leave while the others are told.
    ObserverList<TDataSetObserver> links_;
};
