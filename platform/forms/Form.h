#pragma once
// The form: a top-level window whose layout lives in a client widget inside a scroll
// area, with the form events OnCreate, OnShow and OnClose.

#include "Events.h"
#include "Exceptions.h"
#include "FormClient.h"

#include <QSize>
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
    FormClient* Client() const { return client_; }

    // Takes the window's own settings from the layout built on Client(): its name,
    // windowTitle, windowIcon, font and size (the window's outer size), and the settings
    // that FormClient carries. Then scales the layout when the form font does not measure
    // TextHeight (the form font is first scaled to the screen's pixels per inch), the fonts
    // that controls design (DesignedFont) with it, and sizes Client() to the controls, so
    // that a smaller window scrolls. Raises EReadError when a setting is missing or cannot
    // be read.
    void AdoptLayout();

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
    void moveEvent(QMoveEvent* event) override;

private:
    void ScaleLayout(int multiplier, int divisor);
    void FitOuterSize();

    QScrollArea* scrollArea_;
    FormClient* client_;
    bool showing_ = false;
    // The outer size still to be reached once the window manager reports its frame.
    QSize pendingOuterSize_;
};

// The layout lacks a setting that the form needs, or holds one it cannot read.
TESSIVO_EXCEPTION_CLASS(EReadError, Exception);

// Marks a widget as a part of the control that is its parent (ActiveControl).
void MarkAsControlPart(QWidget* part);

// Gives `control` the keyboard focus and makes it the form's active control. Raises
// EInvalidOperation when it or a control that holds it is hidden or disabled.
void FocusControl(QWidget* control);
