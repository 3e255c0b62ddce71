// The connection string's parser fed arbitrary text: it reads it or refuses it with the
// provider's error, nothing else. And the string composed as the program composes it, with
// any text as the data file's path, reads back with exactly that path as its data source,
// the provider and an empty password.

#include "ConnectionString.h"
#include "DatabaseError.h"

#include <QFile>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void ParseAnything(const uint8_t* data, size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString text = QString::fromStdU16String(units);
    try {
        const ConnectionProperties properties = ConnectionProperties::Parse(text);
        properties.Value(QStringLiteral("Provider"));
        properties.Value(QStringLiteral("Data Source"));
    } catch (const EDatabaseError&) {
    }
}

void ComposeAndReadBack(const uint8_t* data, size_t size)
{
    // A path in the 8-bit form the program takes file names in.
    const std::string dataFile = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                                     .toUtf8()
                                     .toStdString();
    const std::string composed = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuoteConnectionValue(dataFile) +
                                 ";Persist Security Info=False;Jet OLEDB:Database Password=''";
    const ConnectionProperties properties =
        ConnectionProperties::Parse(QFile::decodeName(QByteArray::fromStdString(composed)));
    if (properties.Value(QStringLiteral("Data Source")) != QFile::decodeName(QByteArray::fromStdString(dataFile)) ||
        properties.Value(QStringLiteral("Provider")) != QStringLiteral("Microsoft.Jet.OLEDB.4.0") ||
        !properties.Has(QStringLiteral("Jet OLEDB:Database Password")) ||
        !properties.Value(QStringLiteral("Jet OLEDB:Database Password")).isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        ComposeAndReadBack(data + 1, size - 1);
    else
        ParseAnything(data + 1, size - 1);
    return 0;
}
