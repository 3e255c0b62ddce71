/*
 * Builds the receipt window: the layout creates the controls, the member pointers are then looked
 * up by object name, the data components are added and the handlers are bound. The order matters,
 * since the later steps go through pointers set by the earlier ones. The data reaches the grid
 * along a chain from connection to query to data source.
 */
#include "UnitMain.h"

#include "ADODB.h"
#include "DBGrid.h"
#include "DataSource.h"
#include "FlatEdit.h"
#include "FlatPanel.h"
#include "FlatSpeedButton.h"
#include "Image.h"
#include "Label.h"
#include "ui_TFormMain.h"

// Null until main hands it to CreateForm.
TFormMain* FormMain = nullptr;

TFormMain::TFormMain()
{
    // The layout object may go at the end of the constructor: the widgets it creates belong to
    // Client(), where they are found again by name.
    Ui::TFormMain layout;
    layout.setupUi(Client());
    AdoptLayout();
    LookUpComponents();
    CreateDataAccessComponents();
    WireEvents();
}

void TFormMain::LookUpComponents()
{
    // Control is deduced from the member's type, so a child must match in both type and name. With
    // a mismatch findChild gives null, and the assertion names the component.
    auto find = [this]<class Control>(Control*& ref, const char* name) {
        ref = Client()->findChild<Control*>(QString::fromLatin1(name));
        Q_ASSERT_X(ref, "TFormMain", name);
    };
    find(FlatPanel1, "FlatPanel1");
    find(Image1, "Image1");
    find(FlatEdit1, "FlatEdit1");
    find(FlatEdit2, "FlatEdit2");
    find(FlatEdit3, "FlatEdit3");
    find(DBGrid1, "DBGrid1");
    find(FlatSpeedButton2, "FlatSpeedButton2");
    find(Label1, "Label1");
    find(Label5, "Label5");
    find(Label6, "Label6");
    find(Label7, "Label7");
    find(Label8, "Label8");
    find(Label2, "Label2");
    find(Label3, "Label3");
    find(Label4, "Label4");
    find(FlatEdit5, "FlatEdit5");
    find(Label9, "Label9");
    find(FlatEdit6, "FlatEdit6");
    find(Label10, "Label10");
    find(FlatEdit7, "FlatEdit7");
    find(Label11, "Label11");
    find(FlatEdit8, "FlatEdit8");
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
    // Binding happens inside the constructor, so the handlers are in place before anything outside
    // can use the form.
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
}
