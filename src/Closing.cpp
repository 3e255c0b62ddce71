// Closing the window, and the vendor's web page.

#include "UnitMain.h"

#include "BuildSettings.h"
#include "Shell.h"

void TFormMain::FormClose(TObject*, TCloseAction&)
{
    ClearSaleLines();
    ShellExecuteA(this, nullptr, kVendorWebAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void TFormMain::Label2Click(TObject*)
{
    ShellExecuteA(this, nullptr, kVendorWebAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
