/*
 * Composes the receipt's lines as byte strings, which the print handler writes in order. Labels
 * are converted once, on first use, and kept in function-local statics, while the pieces of an
 * item line are padded afresh for each row.
 */
#include "ReceiptText.h"

#include "BuildSettings.h"

AnsiString PadSpaces(int Count)
{
    // Starting from one space keeps neighbouring pieces apart even when the text fills or overruns
    // its column.
    AnsiString result = " ";
    if (Count > 0)
        result.append(static_cast<std::size_t>(Count), ' ');
    return result;
}

namespace Receipt {

const AnsiString& RuleLine()
{
    static const AnsiString rule(29, '.');
    return rule;
}

const AnsiString& ColumnHeading()
{
    static const AnsiString heading = ToAnsi(QStringLiteral("品名               数量 金额"));
    return heading;
}

AnsiString DateCashierLine(const AnsiString& date, const AnsiString& cashier)
{
    static const AnsiString dateLabel = ToAnsi(QStringLiteral("日期:"));
    static const AnsiString cashierLabel = ToAnsi(QStringLiteral("    收银:"));
    return dateLabel + date + cashierLabel + cashier;
}

AnsiString TotalsLine(const AnsiString& totalQuantity, const AnsiString& totalAmount)
{
    static const AnsiString quantityLabel = ToAnsi(QStringLiteral("合计数量:"));
    static const AnsiString amountLabel = ToAnsi(QStringLiteral("   合计金额:"));
    return quantityLabel + totalQuantity + amountLabel + totalAmount;
}

AnsiString VendorLine()
{
    // The build setting is UTF-8 like the rest of the source; the receipt wants code page 936.
    static const AnsiString line = ToAnsi(QStringLiteral("软件购买") + QString::fromUtf8(kVendorWebAddress));
    return line;
}

AnsiString ItemNamePiece(const AnsiString& name)
{
    // A 4-byte name gives PadSpaces(14), 15 spaces, so the quantity starts after 19 bytes. A
    // 20-byte name gives -2, one space, and shifts the rest right. The cast keeps the subtraction
    // signed; unsigned, it would wrap to a huge count.
    return name + PadSpaces(18 - static_cast<int>(name.size()));
}

AnsiString QuantityPiece(const AnsiString& quantity)
{
    return quantity + PadSpaces(3 - static_cast<int>(quantity.size()));
}

const AnsiString& FeedDot()
{
    static const AnsiString dot = ".";
    return dot;
}

const AnsiString& FeedSpace()
{
    static const AnsiString space = " ";
    return space;
}

} // namespace Receipt
