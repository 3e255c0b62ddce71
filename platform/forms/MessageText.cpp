/*
 * Builds the texts as bytes and converts them to QString at the end, so the full stop tests look
 * at bytes, not characters.
 */
#include "MessageText.h"

#include "FilePath.h"

#include <QFile>
#include <cstdio>

QString TitleFromFileName(const std::string& path)
{
    std::string name = FileNameOf(path);
    // A name without a full stop is kept whole; "SHOP.v2.exe" becomes "SHOP" and then "Shop".
    name = name.substr(0, name.find('.'));
    QString title = QFile::decodeName(QByteArray::fromStdString(name));
    return title.left(1) + title.mid(1).toLower();
}

QString ErrorBoxText(const std::string& message)
{
    std::string text = message;
    // The cast makes bytes from 0x80 up compare as large values, so a message ending in a
    // non-ASCII character gets its full stop; one ending in "!" (0x21) does not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return QString::fromStdString(text);
}

QString FatalErrorText(const char* className, const std::string& moduleName, unsigned long offset,
                       const std::string& message)
{
    char place[16];
    std::snprintf(place, sizeof place, "%08lX", offset & 0xFFFFFFFFul);
    std::string text = std::string("Exception ") + className + " in module " + moduleName + " at " + place +
                       ".\n" + message;
    if (message.empty() || message.back() != '.')
        text += '.';
    return QString::fromStdString(text);
}
