// The sale-line query and the date field: reloading, clearing, resetting.

#include "UnitMain.h"

#include "ADODB.h"
#include "FlatEdit.h"

#include <QDate>

void TFormMain::FormShow(TObject*)
{
    ResetDateField();
    OpenSaleLines();
}

void TFormMain::OpenSaleLines()
{
    ADOQuery1->Close();
    ADOQuery1->SQL().Clear();
    ADOQuery1->SQL().Add(QStringLiteral("select * from xiaoshou"));
    ADOQuery1->Open();
}

void TFormMain::ClearSaleLines()
{
    OpenSaleLines();
    ADOQuery1->First();
    while (!ADOQuery1->Eof())
        ADOQuery1->Delete();
}

void TFormMain::ResetDateField()
{
    // ASCII digits and hyphens, whatever the locale's date format says.
    const QDate today = QDate::currentDate();
    FlatEdit2->SetText(QString::asprintf("%04d-%02d-%02d", today.year(), today.month(), today.day()));
    FlatEdit2->SetFocus();
}
