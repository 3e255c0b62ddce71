#include "UnitMain.h"

#include "ADODB.h"
#include "Application.h"
#include "DBGrid.h"
#include "DataSource.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Label.h"
#include "Printers.h"

// Null until main hands it to CreateForm.
TFormMain* FormMain = nullptr;

TFormMain::TFormMain()
{
    layout_.setupUi(Client());
    AdoptLayout();
    TakeControls();
    CreateDataAccessComponents();
    WireEvents();
}

// The controls as the layout made them: a control the layout lacks, or one of another
// class, fails the build here.
void TFormMain::TakeControls()
{
    FlatPanel1 = layout_.FlatPanel1;
    Image1 = layout_.Image1;
    FlatEdit1 = layout_.FlatEdit1;
    FlatEdit2 = layout_.FlatEdit2;
    FlatEdit3 = layout_.FlatEdit3;
    DBGrid1 = layout_.DBGrid1;
    FlatSpeedButton2 = layout_.FlatSpeedButton2;
    Label1 = layout_.Label1;
    Label5 = layout_.Label5;
    Label6 = layout_.Label6;
    Label7 = layout_.Label7;
    Label8 = layout_.Label8;
    Label2 = layout_.Label2;
    Label3 = layout_.Label3;
    Label4 = layout_.Label4;
    FlatEdit5 = layout_.FlatEdit5;
    Label9 = layout_.Label9;
    FlatEdit6 = layout_.FlatEdit6;
    Label10 = layout_.Label10;
    FlatEdit7 = layout_.FlatEdit7;
    Label11 = layout_.Label11;
    FlatEdit8 = layout_.FlatEdit8;
}

// The non-visual part of the layout, created after the controls in its order.
void TFormMain::CreateDataAccessComponents()
{
    ADOConnection1 = new TADOConnection(this);
    ADOConnection1->setObjectName("ADOConnection1");
    ADOConnection1->SetLoginPrompt(false);

    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName("DataSource1");

    ADOQuery1 = new TADOQuery(this);
    ADOQuery1->setObjectName("ADOQuery1");
    ADOQuery1->SetConnection(ADOConnection1);

    DataSource1->SetDataSet(ADOQuery1);
    // Needs DBGrid1, so LookUpComponents must have run.
    DBGrid1->SetDataSource(DataSource1);
}

void TFormMain::WireEvents()
{
    OnCreate = Bind(this, &TFormMain::FormCreate);
    OnShow = Bind(this, &TFormMain::FormShow);
    OnClose = Bind(this, &TFormMain::FormClose);
    Label2->OnClick = Bind(this, &TFormMain::Label2Click);
    FlatSpeedButton2->OnClick = Bind(this, &TFormMain::FlatSpeedButton2Click);
    FlatEdit2->OnKeyDown = Bind(this, &TFormMain::FlatEdit2KeyDown);
    FlatEdit3->OnKeyDown = Bind(this, &TFormMain::FlatEdit3KeyDown);
    DBGrid1->OnKeyPress = Bind(this, &TFormMain::DBGrid1KeyPress);
    FlatEdit5->OnKeyDown = Bind(this, &TFormMain::FlatEdit5KeyDown);
    FlatEdit6->OnKeyDown = Bind(this, &TFormMain::FlatEdit6KeyDown);
    FlatEdit7->OnKeyDown = Bind(this, &TFormMain::FlatEdit7KeyDown);
    FlatEdit8->OnKeyDown = Bind(this, &TFormMain::FlatEdit8KeyDown);
    // While the printing system works on a receipt the window keeps answering: a second
    // print meets the printing flag, a close request is taken.
    Printer()->SetAbortProcedure([] {
        if (Application)
            Application->ProcessMessages();
    });
}
