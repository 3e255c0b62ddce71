#include "DBGrid.h"

#include "Form.h"

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent) {}

void TDBGrid::SetFocus()
{
    FocusControl(this);
}
