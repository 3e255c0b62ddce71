#pragma once
// Cell values as text and back, in the locale's decimal separator.

#include <QString>
#include <QVariant>

#include <optional>

// Null reads as empty text; a floating-point number in its shortest general form with at
// most 15 significant digits (7.50 gives "7.5", 7.00 gives "7", 1e20 gives "1E20", 0.00001
// gives "1E-5").
QString ValueText(const QVariant& value);
QString FloatText(double value);

// Nothing when the text is no whole number, or no finite floating-point number, in the
// locale's notation (group separators are refused).
std::optional<qlonglong> ParseInteger(const QString& text);
std::optional<double> ParseFloat(const QString& text);
