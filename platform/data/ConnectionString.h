#pragma once
// The connection string: "key=value" pairs separated by ';'. A value may be quoted with "
// or ', a doubled quote inside standing for one; "==" in a key stands for '='; blanks
// around keys and values do not count.

#include <QString>

#include <map>
#include <string>

class ConnectionProperties {
public:
    // Raises EDatabaseError, as the provider would, when the string is not well formed.
    static ConnectionProperties Parse(const QString& text);

    // Keys compare without regard to case; a key given twice keeps its last value.
    bool Has(const QString& key) const;
    QString Value(const QString& key) const;

private:
    std::map<QString, QString> values_;
};

// The value quoted when it holds a ';' or a quote, starts with '=' or has blanks at either
// end, so that it reads back unchanged; any other value comes back byte for byte.
std::string QuoteConnectionValue(std::string value);
