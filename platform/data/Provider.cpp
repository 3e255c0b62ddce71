/*
 * Checks a connection string and opens the data file it names, handing the open database to a new
 * session. The provider is checked before the file is touched.
 */
#include "Provider.h"

#include "ConnectionString.h"
#include "DataFile.h"
#include "ProviderError.h"
#include "ProviderSession.h"

namespace {
const QString kProviderName = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
}

std::unique_ptr<ProviderSession> ConnectProvider(const QString& connectionString)
{
    const ConnectionProperties properties = ConnectionProperties::Parse(connectionString);
    // A missing provider and an unknown one get different messages, so presence is tested before
    // the value.
    if (!properties.Has(QStringLiteral("Provider")))
        ProviderError("No provider is named in the connection string.");
    const QString provider = properties.Value(QStringLiteral("Provider"));
    if (provider.compare(kProviderName, Qt::CaseInsensitive) != 0)
        ProviderError("Provider '" + provider.toStdString() + "' cannot be found. It may not be properly installed.");

    DatabaseHandle db = OpenDataFile(properties.Value(QStringLiteral("Data Source")));
    // Tested after opening, so a file that cannot be opened is reported ahead of a password.
    if (!properties.Value(QStringLiteral("Jet OLEDB:Database Password")).isEmpty())
        ProviderError("Not a valid password.");
    return std::make_unique<ProviderSession>(std::move(db));
}
