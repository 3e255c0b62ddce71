// The print action: the receipt to the default printer, then a clean slate for the next customer.

#include "UnitMain.h"

#include "ADODB.h"
#include "FailureNote.h"
#include "FlatEdit.h"
#include "Printers.h"
#include "ReceiptText.h"

namespace {
// Unless the cashier deletes them, the next customer's receipt prints these lines again.
const char* const kLinesNotCleared = "The receipt was printed, but its sale lines could not all be removed: "
                                     "delete those still in the grid before the next customer.";

// Converting here, before any padding, matters because the receipt widths count code page 936
// bytes, in which a Chinese character takes two.
AnsiString TextOf(TFlatEdit* field)
{
    return ToAnsi(field->Text());
}

AnsiString CellText(TADOQuery* query, const char16_t* column)
{
    return ToAnsi(query->FieldByName(QString::fromUtf16(column))->AsString());
}
} // namespace

void TFormMain::FlatSpeedButton2Click(TObject*)
{
    TextFile prn;
    AssignPrn(prn);
    Rewrite(prn);
    // The size holds for what is written after it: the shop name prints at 11, everything from the
    // date line on at 9.
    Printer()->Canvas().Font().SetSize(Receipt::kShopNameSize);
    WriteLn(prn, {TextOf(FlatEdit1)});
    Printer()->Canvas().Font().SetSize(Receipt::kBodySize);
    WriteLn(prn, {Receipt::DateCashierLine(TextOf(FlatEdit2), TextOf(FlatEdit3))});
    WriteLn(prn, {Receipt::RuleLine()});
    WriteLn(prn, {Receipt::ColumnHeading()});
    // The grid may have left the query on any row, so printing starts by going back to the first.
    // With no rows Eof holds at once and the two rules stand together.
    ADOQuery1->First();
    while (!ADOQuery1->Eof()) {
        // Write leaves the line open, so name, quantity and amount share one line, which the
        // amount's WriteLn ends.
        Write(prn, {Receipt::ItemNamePiece(CellText(ADOQuery1, u"品名"))});
        Write(prn, {Receipt::QuantityPiece(CellText(ADOQuery1, u"数量"))});
        WriteLn(prn, {CellText(ADOQuery1, u"金额")});
        ADOQuery1->Next();
    }
    WriteLn(prn, {Receipt::RuleLine()});
    WriteLn(prn, {Receipt::TotalsLine(TextOf(FlatEdit5), TextOf(FlatEdit6))});
    WriteLn(prn, {TextOf(FlatEdit7)});
    WriteLn(prn, {Receipt::VendorLine()});
    WriteLn(prn, {TextOf(FlatEdit8)});
    for (int feed = 0; feed < 4; ++feed)
        WriteLn(prn, {Receipt::FeedDot()});
    WriteLn(prn, {Receipt::FeedSpace()});
    CloseFile(prn);
    // The lines are deleted only after CloseFile has returned; an exception before that leaves
    // them stored, so the receipt can be printed again.
    WithFailureNote(kLinesNotCleared, [this] { ClearSaleLines(); });
    ResetDateField();
}
