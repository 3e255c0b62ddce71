/*
 * Turns cell values into text and typed text back into numbers. ValueText sends doubles through
 * FloatText, which formats in C notation, then puts in the locale's decimal point and shortens the
 * exponent. Both parsers share one locale that refuses group separators.
 */
#include "NumberText.h"

#include <QByteArray>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace {

// C's exponent ("e+15", "e-05") in the form a cell shows: a capital E, a sign only when it
// is negative, no leading zeros ("E15", "E-5").
QString WithShortExponent(const QString& text)
{
    const qsizetype e = text.indexOf('e');
    if (e < 0)
        return text;
    const bool negative = text.at(e + 1) == '-';
    // to_chars puts a sign after the e, so the digits start two places on: "e-05" gives "05", then
    // "5".
    QString digits = text.mid(e + 2);
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove(0, 1);
    return text.left(e) + (negative ? "E-" : "E") + digits;
}

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

}

QString FloatText(double value)
{
    // A negative zero shows as the zero it equals.
    if (value == 0)
        value = 0;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace('.', QLocale().decimalPoint());
    return WithShortExponent(text);
}

QString ValueText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
        return FloatText(value.toDouble());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

std::optional<qlonglong> ParseInteger(const QString& text)
{
    bool ok = false;
    const qlonglong number = NumberLocale().toLongLong(text, &ok);
    return ok ? std::optional<qlonglong>(number) : std::nullopt;
}

std::optional<double> ParseFloat(const QString& text)
{
    bool ok = false;
    const double number = NumberLocale().toDouble(text, &ok);
    // QLocale also reads "inf" and "nan" as numbers; the finite check turns them away.
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}
