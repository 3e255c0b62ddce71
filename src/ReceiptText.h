#pragma once
// The receipt's texts, in code page 936 bytes. Widths count bytes; nothing is trimmed,
// cut or converted beyond the code page.

#include "AnsiText.h"

// count + 1 spaces for a count above 0, one space otherwise.
AnsiString PadSpaces(int Count);

namespace Receipt {

constexpr int kShopNameSize = 11;
constexpr int kBodySize = 9;

const AnsiString& RuleLine();
const AnsiString& ColumnHeading();
AnsiString DateCashierLine(const AnsiString& date, const AnsiString& cashier);
AnsiString TotalsLine(const AnsiString& totalQuantity, const AnsiString& totalAmount);
AnsiString VendorLine();

// The first two of an item line's three pieces: the text followed by its space run.
AnsiString ItemNamePiece(const AnsiString& name);
AnsiString QuantityPiece(const AnsiString& quantity);

const AnsiString& FeedDot();
const AnsiString& FeedSpace();

} // namespace Receipt
