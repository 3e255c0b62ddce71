// Enter moves along the two chains of fields; Enter in the grid moves one column right.

#include "UnitMain.h"

#include "DBGrid.h"
#include "FlatEdit.h"

void TFormMain::FlatEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    // Enter in the date field goes on to the cashier's, and from there to the grid.
    if (Key == VK::Return)
        FlatEdit3->SetFocus();
}

void TFormMain::FlatEdit3KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK::Return)
        DBGrid1->SetFocus();
}

void TFormMain::DBGrid1KeyPress(TObject*, char& Key)
{
    // Past this test the Return is consumed: Key goes back as 0. Other keys pass through
    // unchanged.
    if (Key == '\r' && ActiveControl() == DBGrid1) {
        DBGrid1->SetSelectedIndex(DBGrid1->SelectedIndex() + 1);
        Key = 0;
    }
}

void TFormMain::FlatEdit5KeyDown(TObject*, Word& Key, TShiftState)
{
    // The second chain starts at the total quantity and runs through the total amount and two more
    // fields.
    if (Key == VK::Return)
        FlatEdit6->SetFocus();
}

void TFormMain::FlatEdit6KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK::Return)
        FlatEdit7->SetFocus();
}

void TFormMain::FlatEdit7KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK::Return)
        FlatEdit8->SetFocus();
}

void TFormMain::FlatEdit8KeyDown(TObject* Sender, Word& Key, TShiftState)
{
    // The end of the chain prints the receipt, just as a click on the button does.
    if (Key == VK::Return)
        FlatSpeedButton2Click(Sender);
}
