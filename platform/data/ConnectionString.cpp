/*
 * Reads a connection string into a map, and quotes single values for building one. The parser
 * makes one pass with pos_ as its moving state: Pairs alternates Key, which stops just past the
 * '=', and Value, which stops at the ';' or the end. Keys are stored and looked up in lower case.
 * An ill-formed string raises through Malformed, so no partial map is returned.
 */
#include "ConnectionString.h"

#include "ProviderError.h"

namespace {

// Shared by the parser and QuoteConnectionValue, so the blanks that trimming would remove are the
// same ones that force quotes.
bool IsBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    std::map<QString, QString> Pairs()
    {
        std::map<QString, QString> pairs;
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                return pairs;
            // Empty pairs are skipped, so "a=1;;b=2;" gives two entries.
            if (Peek() == ';') {
                ++pos_;
                continue;
            }
            QString key = Key();
            pairs[key.toLower()] = Value();
        }
    }

private:
    QString Key()
    {
        const qsizetype start = pos_;
        QString key;
        for (;;) {
            if (AtEnd() || Peek() == ';')
                Malformed(start);
            const QChar c = text_[pos_++];
            // A doubled '=' adds one '=' to the key and a single one ends it: "a==b=c" gives the
            // key "a=b" and the value "c".
            if (c != '=') {
                key += c;
            } else if (!AtEnd() && Peek() == '=') {
                key += c;
                ++pos_;
            } else {
                break;
            }
        }
        key = TrimBlanks(key);
        if (key.isEmpty())
            Malformed(start);
        return key;
    }

    QString Value()
    {
        SkipBlanks();
        // A quote counts only as the first character after the blanks; further on in an unquoted
        // value it is plain text. Trimming applies to this branch alone, so blanks inside quotes
        // survive.
        if (AtEnd() || (Peek() != '"' && Peek() != '\''))
            return TrimBlanks(UnquotedValue());
        const qsizetype start = pos_;
        const QChar quote = text_[pos_++];
        QString value;
        for (;;) {
            if (AtEnd())
                Malformed(start);
            const QChar c = text_[pos_++];
            if (c != quote) {
                value += c;
            } else if (!AtEnd() && Peek() == quote) {
                value += c;
                ++pos_;
            } else {
                break;
            }
        }
        SkipBlanks();
        // After the closing quote, just blanks may come before the ';' or the end: "k='a'b" is
        // malformed.
        if (!AtEnd() && Peek() != ';')
            Malformed(pos_);
        return value;
    }

    QString UnquotedValue()
    {
        const qsizetype start = pos_;
        while (!AtEnd() && Peek() != ';')
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek().unicode()))
            ++pos_;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    QChar Peek() const { return text_[pos_]; }

    [[noreturn]] void Malformed(qsizetype at) const
    {
        // Positions count from 0 in the parser and from 1 in the message.
        ProviderError("The connection string is not well formed at character " + std::to_string(at + 1) + ".");
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

}

ConnectionProperties ConnectionProperties::Parse(const QString& text)
{
    ConnectionProperties properties;
    properties.values_ = Parser(text).Pairs();
    return properties;
}

bool ConnectionProperties::Has(const QString& key) const
{
    return values_.count(key.toLower()) != 0;
}

QString ConnectionProperties::Value(const QString& key) const
{
    auto found = values_.find(key.toLower());
    return found == values_.end() ? QString() : found->second;
}

std::string QuoteConnectionValue(std::string value)
{
    const bool blankAtEnds = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    // Unquoted, a leading '=' would pair with the one after the key and read as part of it.
    const bool equalsFirst = !value.empty() && value.front() == '=';
    if (!blankAtEnds && !equalsFirst && value.find_first_of(";\"'") == std::string::npos)
        return value;
    // Single quotes are chosen when they avoid doubling: a"b becomes 'a"b'. With both kinds
    // inside, double quotes enclose the value and the inner ones are doubled: a"b'c becomes
    // "a""b'c".
    const char quote = value.find('"') != std::string::npos && value.find('\'') == std::string::npos ? '\'' : '"';
    std::string quoted(1, quote);
    for (char c : value) {
        quoted += c;
        if (c == quote)
            quoted += c;
    }
    quoted += quote;
    return quoted;
}
