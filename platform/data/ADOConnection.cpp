/*
 * Keeps one provider session and the list of datasets that use it. The session pointer alone tells
 * whether the connection is open: Open fills it, Close empties it, and Session hands out the
 * object only while it is there.
 */
#include "ADOConnection.h"

#include "DataSet.h"
#include "DatabaseError.h"
#include "Provider.h"
#include "ProviderSession.h"

TADOConnection::TADOConnection(QObject* owner) : QObject(owner) {}

TADOConnection::~TADOConnection()
{
    Close();
}

void TADOConnection::SetConnectionString(const QString& connectionString)
{
    if (Connected())
        DatabaseError("Cannot change the connection string of an open connection", this);
    connectionString_ = connectionString;
}

void TADOConnection::SetConnected(bool connected)
{
    if (connected)
        Open();
    else
        Close();
}

void TADOConnection::Open()
{
    if (!Connected())
        session_ = ConnectProvider(connectionString_);
}

void TADOConnection::Close()
{
    // Datasets close before the session is destroyed, so their InternalClose still runs with the
    // session in place.
    dataSets_.ForEach([](TDataSet* dataSet) { dataSet->Close(); });
    session_.reset();
}

ProviderSession& TADOConnection::Session()
{
    if (!Connected())
        DatabaseError("Cannot perform this operation on a closed connection", this);
    return *session_;
}

void TADOConnection::AttachDataSet(TDataSet* dataSet)
{
    dataSets_.Add(dataSet);
}

void TADOConnection::DetachDataSet(TDataSet* dataSet)
{
    dataSets_.Remove(dataSet);
}
