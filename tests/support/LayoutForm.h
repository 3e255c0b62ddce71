#pragma once
// A form built from the receipt window's layout alone, without the program's handlers, the
// way the receipt window builds itself: the layout on the client, then AdoptLayout.

#include "Form.h"
#include "ui_TFormMain.h"

#include <functional>

class LayoutForm : public TForm {
public:
    // `adjust` may change the layout's settings before the form adopts them.
    explicit LayoutForm(const std::function<void(FormClient* layout)>& adjust = {})
    {
        ui.setupUi(Client());
        if (adjust)
            adjust(Client());
        AdoptLayout();
    }

    Ui::TFormMain ui;
};
