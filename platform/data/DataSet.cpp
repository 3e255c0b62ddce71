/*
 * Drives a dataset through its states: Open loads the rows and enters browse, Edit and the inserts
 * set up pending_, and WritePending or Cancel returns to browse. Moves go through Settle first,
 * which gathers the observers' edits and then posts or drops the pending row. The table is written
 * through the Internal methods before rows_ changes, so a raise there leaves the copy as it was.
 * While inserting, current_ is the new row's place as shown, and the stored rows from that place
 * on appear one lower.
 */
#include "DataSet.h"

#include "DatabaseError.h"

#include <algorithm>

namespace {
const char* const kNotEditing = "Dataset not in edit or insert mode";
}

TDataSet::TDataSet(QObject* owner) : QObject(owner) {}

// Observers are not told: they may be going away with the owner.
TDataSet::~TDataSet() = default;

void TDataSet::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (Active())
        return;
    // Runs before any member changes, so a raise here leaves the dataset closed.
    RowSet set = InternalOpen();
    for (std::size_t i = 0; i < set.columns.size(); ++i)
        fields_.Add(CreateField(this, static_cast<int>(i), set.columns[i]));
    rows_ = std::move(set.rows);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    SetState(dsBrowse);
    observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
}

void TDataSet::Close()
{
    if (!Active())
        return;
    InternalClose();
    ClearPending();
    rows_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    SetState(dsInactive);
    observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
    // Cleared only after the observers were told, so the fields are still there while they react
    // to the closing.
    fields_.Clear();
}

void TDataSet::First()
{
    CheckActive();
    Settle();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

void TDataSet::Last()
{
    CheckActive();
    Settle();
    current_ = RecordCount() - 1;
    bof_ = rows_.empty();
    eof_ = true;
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
}

int TDataSet::MoveBy(int distance)
{
    CheckActive();
    // The target is worked out from current_ as it was before settling, since dropping a new row
    // shifts the rows after it. A distance of 0 still settles.
    const int target = SettleAiming(current_ + distance);
    if (distance == 0)
        return 0;
    const int from = current_;
    const int last = RecordCount() - 1;
    if (last < 0) {
        bof_ = eof_ = true;
        return 0;
    }
    // With 5 rows and current_ at 3, MoveBy(4) aims at 7, lands on 4, sets eof_ and returns 1.
    // Landing exactly on the last row leaves eof_ false, so a loop that runs until Eof still
    // visits that row.
    current_ = std::clamp(target, 0, last);
    eof_ = target > last;
    bof_ = target < 0;
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
    return current_ - from;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckActive();
    const int target = SettleAiming(recNo - 1);
    if (rows_.empty())
        return;
    current_ = std::clamp(target, 0, RecordCount() - 1);
    bof_ = eof_ = false;
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    Settle();
}

void TDataSet::Edit()
{
    CheckActive();
    if (Editing())
        return;
    if (rows_.empty()) {
        Insert();
        return;
    }
    CheckCanModify();
    // Edits go to a copy; rows_ keeps the old values until the post, so Cancel has nothing to
    // restore.
    pending_ = rows_[current_].values;
    changed_.assign(pending_.size(), false);
    modified_ = false;
    SetState(dsEdit);
}

void TDataSet::Insert()
{
    CheckActive();
    CheckCanModify();
    Settle();
    // An empty dataset has current_ at -1, which becomes place 0 and counts as the end.
    BeginInsert(std::max(current_, 0), rows_.empty());
}

void TDataSet::Append()
{
    CheckActive();
    CheckCanModify();
    Settle();
    BeginInsert(RecordCount(), true);
}

void TDataSet::BeginInsert(int place, bool atEnd)
{
    pending_.assign(fields_.Count(), QVariant());
    changed_.assign(pending_.size(), false);
    modified_ = false;
    current_ = place;
    bof_ = false;
    eof_ = atEnd;
    SetState(dsInsert);
    observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
}

void TDataSet::Post()
{
    CheckActive();
    UpdateRecord();
    WritePending();
}

void TDataSet::WritePending()
{
    if (state_ == dsEdit) {
        // An edit that set no field skips the table write. An insert posted explicitly is written
        // even with no field set.
        if (modified_)
            InternalUpdate(rows_[current_].id, pending_, changed_);
        rows_[current_].values = pending_;
    } else {
        const std::int64_t id = InternalInsert(pending_, changed_);
        // current_ may equal the number of stored rows here, after Append or on an empty dataset;
        // the row then goes in at the end.
        rows_.insert(rows_.begin() + current_, DataRow{id, pending_});
        bof_ = eof_ = false;
    }
    ClearPending();
    SetState(dsBrowse);
    observers_.ForEach([](TDataSetObserver* o) { o->RecordChanged(nullptr); });
}

void TDataSet::Cancel()
{
    if (!Editing())
        return;
    const bool inserting = state_ == dsInsert;
    ClearPending();
    if (inserting) {
        // A dropped append leaves current_ one past the last row: with 3 rows it goes from 3 to 2,
        // and with none from 0 to -1. After an insert further up, the index stays and names the
        // row the new one had pushed down.
        current_ = std::min(current_, RecordCount() - 1);
        bof_ = eof_ = rows_.empty();
    }
    SetState(dsBrowse);
    if (inserting) {
        observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
        observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
    } else {
        observers_.ForEach([](TDataSetObserver* o) { o->RecordChanged(nullptr); });
    }
}

void TDataSet::Delete()
{
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        DatabaseError("Cannot perform this operation on an empty dataset", this);
    CheckCanModify();
    InternalDelete(rows_[current_].id);
    ClearPending();
    rows_.erase(rows_.begin() + current_);
    // After the erase the same index names the following row; only when the last row went does it
    // step back, reaching -1 when none is left.
    current_ = std::min(current_, RecordCount() - 1);
    bof_ = eof_ = rows_.empty();
    SetState(dsBrowse);
    observers_.ForEach([](TDataSetObserver* o) { o->DataSetChanged(); });
    observers_.ForEach([](TDataSetObserver* o) { o->CurrentChanged(); });
}

void TDataSet::UpdateRecord()
{
    if (!Editing())
        DatabaseError(kNotEditing, this);
    observers_.ForEach([](TDataSetObserver* o) { o->UpdateRecord(); });
}

TField* TDataSet::FindField(const QString& fieldName) const
{
    return fields_.Find(fieldName);
}

TField* TDataSet::FieldByName(const QString& fieldName) const
{
    if (TField* field = fields_.Find(fieldName))
        return field;
    DatabaseError("Field '" + fieldName.toStdString() + "' not found", this);
}

int TDataSet::RowCount() const
{
    return RecordCount() + (state_ == dsInsert ? 1 : 0);
}

QVariant TDataSet::RowValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= RowCount() || fieldIndex < 0 || fieldIndex >= fields_.Count())
        return QVariant();
    if (row == current_ && Editing())
        return pending_[fieldIndex];
    // With 3 stored rows and a new one at place 1, shown rows 0, 2 and 3 are stored rows 0, 1 and
    // 2; shown row 1 was answered from pending_ above.
    const int stored = state_ == dsInsert && row > current_ ? row - 1 : row;
    return rows_[stored].values[fieldIndex];
}

QVariant TDataSet::FieldValue(int fieldIndex) const
{
    return RowValue(current_, fieldIndex);
}

void TDataSet::SetFieldValue(int fieldIndex, const QVariant& value)
{
    if (!Editing())
        DatabaseError(kNotEditing, this);
    // The checked access raises on a bad index before changed_ and modified_ are touched.
    pending_.at(fieldIndex) = value;
    changed_[fieldIndex] = true;
    modified_ = true;
    TField* field = fields_[fieldIndex];
    observers_.ForEach([field](TDataSetObserver* o) { o->RecordChanged(field); });
}

void TDataSet::AddObserver(TDataSetObserver* observer)
{
    observers_.Add(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver* observer)
{
    observers_.Remove(observer);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError("Cannot perform this operation on a closed dataset", this);
}

void TDataSet::CheckInactive() const
{
    if (Active())
        DatabaseError("Cannot perform this operation on an open dataset", this);
}

void TDataSet::CheckCanModify() const
{
    if (!CanModify())
        DatabaseError("Cannot modify a read-only dataset", this);
}

bool TDataSet::Settle()
{
    if (!Editing())
        return false;
    // Must come before the test of modified_, because an edit an observer still holds sets that
    // flag only when it is written into the pending row.
    UpdateRecord();
    if (modified_) {
        WritePending();
        return false;
    }
    const bool inserting = state_ == dsInsert;
    Cancel();
    return inserting;
}

int TDataSet::SettleAiming(int row)
{
    // Read before Settle, which changes both the state and current_. If an untouched new row at 1
    // is dropped, a target of 3 becomes 2, while targets 0 and 1 stay.
    const int newRow = state_ == dsInsert ? current_ : -1;
    return Settle() && row > newRow ? row - 1 : row;
}

void TDataSet::SetState(TDataSetState state)
{
    if (state_ == state)
        return;
    // Stored before the observers are told, so they already read the new state; setting the same
    // state again tells nobody.
    state_ = state;
    observers_.ForEach([](TDataSetObserver* o) { o->StateChanged(); });
}

void TDataSet::ClearPending()
{
    pending_.clear();
    changed_.clear();
    modified_ = false;
}
