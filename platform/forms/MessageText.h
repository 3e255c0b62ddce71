#pragma once
// How the program's boxes word their texts.

#include <QString>
#include <string>

// The application title from the program file: the name without its folder, cut before
// its first full stop, the first character kept and the rest in lower case.
QString TitleFromFileName(const std::string& path);

// The error box: a full stop is appended when the message is not empty and its last byte
// sorts after the full stop.
QString ErrorBoxText(const std::string& message);

// The last-resort box: "Exception %s in module %s at %p." and the message on a second line,
// with a full stop appended unless it already ends in one.
QString FatalErrorText(const char* className, const std::string& moduleName, unsigned long offset,
                       const std::string& message);
