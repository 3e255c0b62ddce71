#pragma once
// What a dataset tells the controls that show it. The calls come after the dataset has
// changed, except UpdateRecord, which asks for an edit still held by a control (a grid's
// cell editor) to be written into its field now, before the dataset posts or moves; it may
// raise, and then the post or move does not happen.

class TField;

class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;

    // Closed, browsing, editing or inserting.
    virtual void StateChanged() {}
    // The rows as a whole: opened, closed, reread, a row added or removed.
    virtual void DataSetChanged() {}
    // Another row is current.
    virtual void CurrentChanged() {}
    // A value of the current row: `field`, or every field when it is null.
    virtual void RecordChanged(TField* field) { (void)field; }
    virtual void UpdateRecord() {}
};
