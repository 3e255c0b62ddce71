/*
 * Declares the window that shows, prints and clears the sale lines. Its constructor builds the
 * layout, takes over the controls, creates the data components and binds the handlers, in that
 * order. ADOQuery1 is the shared state: the grid shows it, printing walks it and clearing empties
 * it.
 */
#pragma once
// The receipt window: its components, in the order of the layout, and its handlers. The
// controls are those of the layout that uic compiled in (ui_TFormMain.h).

#include "Form.h"
#include "ui_TFormMain.h"

class TADOConnection;
class TDataSource;
class TADOQuery;

class TFormMain : public TForm {
    Q_OBJECT
public:
    TFormMain();

    // These pointers are unset until TakeControls copies them from layout_, so nothing may use
    // them before setupUi has run.
    TFlatPanel* FlatPanel1;
    TImage* Image1;
    TFlatEdit* FlatEdit1;
    TFlatEdit* FlatEdit2;
    TFlatEdit* FlatEdit3;
    TDBGrid* DBGrid1;
    TFlatSpeedButton* FlatSpeedButton2;
    TLabel* Label1;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label2;
    // Created in code with the window as owner, not taken from the layout.
    TADOConnection* ADOConnection1;
    TDataSource* DataSource1;
    TADOQuery* ADOQuery1;
    TLabel* Label3;
    TLabel* Label4;
    TFlatEdit* FlatEdit5;
    TLabel* Label9;
    TFlatEdit* FlatEdit6;
    TLabel* Label10;
    TFlatEdit* FlatEdit7;
    TLabel* Label11;
    TFlatEdit* FlatEdit8;

    void Label2Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void FlatEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FlatEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormCreate(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, char& Key);
    void FlatSpeedButton2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FlatEdit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FlatEdit6KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FlatEdit7KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FlatEdit8KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    void OpenSaleLines();
    // Reloads first, then deletes each row the query returns, from the table too; printing and
    // closing both rely on it.
    void ClearSaleLines();
    void ResetDateField();

private:
    void TakeControls();
    void CreateDataAccessComponents();
    void WireEvents();

    Ui::TFormMain layout_;
};

extern TFormMain* FormMain;
