#pragma once
// The program's 8-bit text: code page 936 (GBK), as the receipt printer receives it.

#include <QString>
#include <string>
#include <vector>

using AnsiString = std::string;

// Characters that code page 936 lacks become '?'.
AnsiString ToAnsi(const QString& text);
QString FromAnsi(const AnsiString& text);

// A byte that starts a double-byte character when a trail byte follows it.
bool IsAnsiLeadByte(char byte);

// Length in bytes of the character that starts at text[pos]: 2 for a lead byte followed
// by a trail byte, else 1.
int AnsiCharLength(const AnsiString& text, std::size_t pos);

// The characters of `text` one by one, each one or two bytes long.
std::vector<AnsiString> AnsiCharacters(const AnsiString& text);
