/*
 * Supplies TDataSet with its rows and carries its writes to the connection's session. The fetch
 * also gives a table name, kept until the query closes. Inserts, updates and deletes go to that
 * table, and an empty name makes the query read-only.
 */
#include "ADOQuery.h"

#include "ADOConnection.h"
#include "DatabaseError.h"
#include "ProviderSession.h"

namespace {

// Pairs names with values for the set fields only, so untouched columns stay out of the write. The
// three arguments share one index: with changed {false, true, false}, just field 1 is returned.
ColumnValues ChangedValues(const TFields& fields, const RecordValues& values, const std::vector<bool>& changed)
{
    ColumnValues written;
    for (int i = 0; i < fields.Count(); ++i) {
        if (changed[i])
            written.push_back({fields[i]->FieldName(), values[i]});
    }
    return written;
}

}

TADOQuery::TADOQuery(QObject* owner) : TDataSet(owner)
{
    sql_.OnChanging = [this] { CheckInactive(); };
}

TADOQuery::~TADOQuery()
{
    if (connection_)
        connection_->DetachDataSet(this);
}

void TADOQuery::SetConnection(TADOConnection* connection)
{
    if (connection == connection_)
        return;
    // Checked before anything is detached, so a refusal on an open query leaves the old link
    // intact.
    CheckInactive();
    if (connection_)
        connection_->DetachDataSet(this);
    connection_ = connection;
    if (connection_)
        connection_->AttachDataSet(this);
}

RowSet TADOQuery::InternalOpen()
{
    if (!connection_)
        DatabaseError("Missing Connection or ConnectionString", this);
    connection_->Open();
    RowSet set = connection_->Session().Fetch(sql_.Text());
    table_ = set.table;
    return set;
}

void TADOQuery::InternalClose()
{
    table_.clear();
}

std::int64_t TADOQuery::InternalInsert(const RecordValues& values, const std::vector<bool>& changed)
{
    return Session().Insert(table_, ChangedValues(Fields(), values, changed));
}

void TADOQuery::InternalUpdate(std::int64_t id, const RecordValues& values, const std::vector<bool>& changed)
{
    Session().Update(table_, id, ChangedValues(Fields(), values, changed));
}

void TADOQuery::InternalDelete(std::int64_t id)
{
    Session().Delete(table_, id);
}

ProviderSession& TADOQuery::Session()
{
    if (!connection_)
        DatabaseError("Missing Connection or ConnectionString", this);
    return connection_->Session();
}
