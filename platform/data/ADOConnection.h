#pragma once
// The database connection: a connection string naming the provider and its data file, and
// the open session with that file. The string is held in 16-bit characters, decoded from the
// program's 8-bit text as file names are (DecodeFileName), so the file's name comes back
// byte for byte.

#include "ObserverList.h"

#include <QObject>
#include <QString>

#include <memory>

class ProviderSession;
class TDataSet;

class TADOConnection : public QObject {
    Q_OBJECT
public:
    explicit TADOConnection(QObject* owner = nullptr);
    ~TADOConnection() override;

    // Replaced whole; raises while connected.
    QString ConnectionString() const { return connectionString_; }
    void SetConnectionString(const QString& connectionString);

    // Connecting never shows a login dialog; the setting is kept for the window's layout.
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool loginPrompt) { loginPrompt_ = loginPrompt; }

    bool Connected() const { return session_ != nullptr; }
    void SetConnected(bool connected);
    // One synchronous attempt with the string held; on failure the provider's error is
    // raised and the connection stays closed. Opening an open connection does nothing.
    void Open();
    // Closes the datasets that use the connection, then the session.
    void Close();

    // For the datasets of this connection: the open session, and who uses it.
    ProviderSession& Session();
    void AttachDataSet(TDataSet* dataSet);
    void DetachDataSet(TDataSet* dataSet);

private:
    QString connectionString_;
    bool loginPrompt_ = true;
    std::unique_ptr<ProviderSession> session_;
    ObserverList<TDataSet> dataSets_;
};
