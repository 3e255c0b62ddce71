/*
 * Quotes identifiers for SQL and recognises the plain "select * from" command whose rows can be
 * written back. SelectAllTable walks the command once with a Scanner, whose methods move forward
 * only when they match. Anything left over, such as a WHERE clause, an alias or a second table,
 * makes the command not qualify.
 */
#include "SqlText.h"

namespace {

class Scanner {
public:
    explicit Scanner(const QString& text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    bool SkipSpace()
    {
        const qsizetype start = pos_;
        while (!AtEnd() && text_[pos_].isSpace())
            ++pos_;
        return pos_ > start;
    }

    // Matches a whole word only: "from" does not match the start of "fromage". The position moves
    // only on success.
    bool Keyword(QLatin1StringView word)
    {
        if (text_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = pos_ + word.size();
        if (after < text_.size() && IsNameChar(text_[after]))
            return false;
        pos_ = after;
        return true;
    }

    bool Char(QChar c)
    {
        if (AtEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    std::optional<QString> Name()
    {
        if (AtEnd())
            return std::nullopt;
        const QChar open = text_[pos_];
        if (open == '"' || open == '`')
            return Quoted(open, open);
        if (open == '[')
            return Quoted(QChar('['), QChar(']'));
        // A bare name cannot start with a digit, though digits may follow.
        if (open.isDigit() || !IsNameChar(open))
            return std::nullopt;
        const qsizetype start = pos_;
        while (!AtEnd() && IsNameChar(text_[pos_]))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

private:
    static bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c.unicode() >= 0x80; }

    // Inside quotes the closing character doubled stands for itself (not inside brackets).
    std::optional<QString> Quoted(QChar open, QChar close)
    {
        // With quotes, "a""b" reads as a"b. In brackets the first ']' ends the name. A name that
        // is not closed gives nothing and leaves the position alone.
        QString name;
        for (qsizetype i = pos_ + 1; i < text_.size(); ++i) {
            if (text_[i] != close) {
                name += text_[i];
            } else if (open == close && i + 1 < text_.size() && text_[i + 1] == close) {
                name += close;
                ++i;
            } else {
                pos_ = i + 1;
                return name;
            }
        }
        return std::nullopt;
    }

    // Only a reference, so the text must outlive the scanner.
    const QString& text_;
    qsizetype pos_ = 0;
};

}

std::string QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Doubling keeps a quote inside the name from ending the identifier early.
    quoted.replace('"', QStringLiteral("\"\""));
    return ('"' + quoted + '"').toStdString();
}

std::optional<QString> SelectAllTable(const QString& command)
{
    Scanner scan(command);
    scan.SkipSpace();
    if (!scan.Keyword(QLatin1StringView("select")))
        return std::nullopt;
    scan.SkipSpace();
    if (!scan.Char('*'))
        return std::nullopt;
    scan.SkipSpace();
    // Space is required after "from" but optional around '*', so "select*from t" qualifies.
    if (!scan.Keyword(QLatin1StringView("from")) || !scan.SkipSpace())
        return std::nullopt;
    std::optional<QString> table = scan.Name();
    if (!table || table->isEmpty())
        return std::nullopt;
    scan.SkipSpace();
    scan.Char(';');
    scan.SkipSpace();
    // "select * from a.b" fails here: the name stops at the '.', which is left over.
    if (!scan.AtEnd())
        return std::nullopt;
    return table;
}
