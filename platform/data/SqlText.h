#pragma once
// Pieces of SQL text that the provider builds itself.

#include <QString>

#include <optional>
#include <string>

// An identifier in double quotes, an inner double quote doubled.
std::string QuoteIdentifier(const QString& name);

// The table of a command of the form "select * from <table>" (keywords in any case, the
// name bare or quoted, an optional ';' at the end); nothing for any other command.
std::optional<QString> SelectAllTable(const QString& command);
