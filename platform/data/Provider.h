#pragma once
// The database provider that a connection string names. The program knows one,
// "Microsoft.Jet.OLEDB.4.0", which serves the SQLite data file named by "Data Source".

#include <QString>

#include <memory>

class ProviderSession;

// Raises the provider's error when the string is malformed, names another provider, or
// the file cannot be opened; the files have no database password, so only an empty one
// ("Jet OLEDB:Database Password") is accepted.
std::unique_ptr<ProviderSession> ConnectProvider(const QString& connectionString);
