#pragma once
// The sale-line grid: a data-aware table over a TDataSource.

#include "Events.h"

#include <QTableView>

class TDataSource;

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    TKeyPressEvent OnKeyPress;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source) { dataSource_ = source; }

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }

    void SetFocus();

private:
    TDataSource* dataSource_ = nullptr;
    int selectedIndex_ = 0;
};
