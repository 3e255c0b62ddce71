/*
 * Keeps the lines and calls OnChanging before each change, so a handler that raises leaves them
 * untouched.
 */
#include "Strings.h"

void TStrings::Clear()
{
    if (lines_.isEmpty())
        return;
    Changing();
    lines_.clear();
}

void TStrings::Add(const QString& line)
{
    Changing();
    lines_.append(line);
}

QString TStrings::Text() const
{
    QString text;
    // Lines "a" and "b" give "a\nb\n"; an empty list gives empty text.
    for (const QString& line : lines_)
        text += line + '\n';
    return text;
}

void TStrings::Changing() const
{
    if (OnChanging)
        OnChanging();
}
