#pragma once
// The form: a top-level window whose layout lives in a client widget inside a scroll
// area, with the form events OnCreate, OnShow and OnClose.

#include "Events.h"

#include <QWidget>

class QScrollArea;

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    // The widget that holds the layout; its size is the size of the content.
    QWidget* Client() const { return client_; }

    // The control that holds the focus within the form. A part of a control (the grid's
    // cell editor) counts as the control it belongs to.
    QWidget* ActiveControl() const;

    // Runs OnCreate under the creation guard, once the layout is built.
    void DoCreate();

    // Runs OnShow under the showing guard while the window is still hidden, then shows
    // and activates the window with the focus in the active control.
    void Show();

    // True from the start of Show: a control may take the focus from OnShow on.
    bool Showing() const { return showing_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QScrollArea* scrollArea_;
    QWidget* client_;
    bool showing_ = false;
};

// Marks a widget as a part of the control that is its parent (ActiveControl).
void MarkAsControlPart(QWidget* part);

// Gives `control` the keyboard focus and makes it the form's active control. Raises
// EInvalidOperation when it or a control that holds it is hidden or disabled.
void FocusControl(QWidget* control);
