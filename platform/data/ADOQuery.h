#pragma once
// The query: its command text runs on its connection, and every row it returns is held in
// the program's copy. Rows of a "select * from <table>" command can be edited, inserted and
// deleted; each such change is written to the table at once.

#include "DataSet.h"
#include "Strings.h"

#include <QPointer>

class ProviderSession;
class TADOConnection;

class TADOQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TADOQuery(QObject* owner = nullptr);
    ~TADOQuery() override;

    // Both refuse a change while the query is open.
    TADOConnection* Connection() const { return connection_; }
    void SetConnection(TADOConnection* connection);
    TStrings& SQL() { return sql_; }

    bool CanModify() const override { return Active() && !table_.isEmpty(); }

protected:
    // Opens the connection first when it is closed.
    RowSet InternalOpen() override;
    void InternalClose() override;
    std::int64_t InternalInsert(const RecordValues& values, const std::vector<bool>& changed) override;
    void InternalUpdate(std::int64_t id, const RecordValues& values, const std::vector<bool>& changed) override;
    void InternalDelete(std::int64_t id) override;

private:
    ProviderSession& Session();

    QPointer<TADOConnection> connection_;
    TStrings sql_;
    QString table_;
};
