#pragma once
// The dataset: every row of a query held in the program's copy, a current row, and at most
// one pending row (edited or newly inserted) that is written to the table when it is posted.
// Moving settles a pending row first: posted if a field was changed, dropped if none was.

#include "DataSetObserver.h"
#include "Fields.h"
#include "ObserverList.h"
#include "RowSet.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TDataSet : public QObject {
    Q_OBJECT
public:
    explicit TDataSet(QObject* owner = nullptr);
    ~TDataSet() override;

    // Opening fetches every row and stands on the first; a failure leaves the dataset
    // closed. Closing drops a pending row unwritten, and the fields with the rows.
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    void Open();
    void Close();

    TDataSetState State() const { return state_; }
    // A field of the pending row was set.
    bool Modified() const { return modified_; }
    virtual bool CanModify() const = 0;

    // The end-of-data flag. Set by a move to the next row that finds none, by Last, by
    // First on an empty dataset, by deleting the last remaining row, and while a row
    // appended at the end is pending; cleared by any other move that lands on a row and by
    // posting or dropping the appended row. Bof is its counterpart at the start.
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return RowCount() == 0; }
    // The rows in the program's copy, without a pending new one.
    int RecordCount() const { return static_cast<int>(rows_.size()); }

    // Moves settle first; a settle that fails raises and the move does not happen. A move
    // counts rows as they were shown before the settle dropped a new row.
    void First();
    void Next();
    void Prior();
    void Last();
    // The rows actually moved.
    int MoveBy(int distance);
    // The current row counted from 1 among the rows shown; 0 when there is none.
    int RecNo() const { return current_ + 1; }
    void SetRecNo(int recNo);
    // Settles a pending row without moving.
    void CheckBrowseMode();

    // Edit on a dataset without rows inserts. Insert opens a new row at the current row's
    // place, Append at the end. Post writes the pending row at once; a refusal raises and
    // the row stays pending. Cancel drops it. Delete removes the current row from the table
    // at once, the next row becoming current (the one before, at the end); on an inserting
    // dataset it only drops the new row.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Asks the observers to write the edits they hold into the pending row.
    void UpdateRecord();

    // The fields exist while the dataset is open.
    const TFields& Fields() const { return fields_; }
    TField* FindField(const QString& fieldName) const;
    TField* FieldByName(const QString& fieldName) const;

    // The rows as a grid shows them: the pending new row at its place among them.
    int RowCount() const;
    int CurrentRow() const { return current_; }
    QVariant RowValue(int row, int fieldIndex) const;

    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);

    // The current row's value of a field, and setting it in the pending row.
    QVariant FieldValue(int fieldIndex) const;
    void SetFieldValue(int fieldIndex, const QVariant& value);

protected:
    // Runs the query; raises on failure.
    virtual RowSet InternalOpen() = 0;
    virtual void InternalClose() {}
    // Write one row to the table; `changed` marks the fields that were set.
    virtual std::int64_t InternalInsert(const RecordValues& values, const std::vector<bool>& changed) = 0;
    virtual void InternalUpdate(std::int64_t id, const RecordValues& values, const std::vector<bool>& changed) = 0;
    virtual void InternalDelete(std::int64_t id) = 0;

    void CheckActive() const;
    void CheckInactive() const;

private:
    void CheckCanModify() const;
    bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }
    void BeginInsert(int place, bool atEnd);
    // True when the settle dropped a new row.
    bool Settle();
    // Settles, and gives the shown row `row` stands for afterwards.
    int SettleAiming(int row);
    void WritePending();
    void SetState(TDataSetState state);
    void ClearPending();

    TDataSetState state_ = dsInactive;
    TFields fields_;
    std::vector<DataRow> rows_;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    RecordValues pending_;
    std::vector<bool> changed_;
    bool modified_ = false;
    // An observer may leave (or another arrive) while the others are told.
    ObserverList<TDataSetObserver> observers_;
};
