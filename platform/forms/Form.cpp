#include "Form.h"

#include "Application.h"
#include "Exceptions.h"
#include "Guard.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const char* const kControlPart = "tessivoControlPart";
}

TForm::TForm() : scrollArea_(new QScrollArea(this)), client_(new QWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidget(client_);
    scrollArea_->setWidgetResizable(false);
}

QWidget* TForm::ActiveControl() const
{
    QWidget* w = focusWidget();
    while (w && w->property(kControlPart).toBool())
        w = w->parentWidget();
    return w;
}

void TForm::DoCreate()
{
    Guarded([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TForm::Show()
{
    showing_ = true;
    Guarded([this] {
        if (OnShow)
            OnShow(this);
    });
    QWidget* focus = focusWidget();
    show();
    activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The window stays on screen until the program ends; the end comes through Terminate.
    event->ignore();
    if (Application->Terminated())
        return;
    TCloseAction action = TCloseAction::caHide;
    Guarded([&] {
        if (OnClose)
            OnClose(this, action);
    });
    if (action != TCloseAction::caNone && Application->MainForm() == this)
        Application->Terminate();
}

void MarkAsControlPart(QWidget* part)
{
    part->setProperty(kControlPart, true);
}

void FocusControl(QWidget* control)
{
    auto* form = qobject_cast<TForm*>(control->window());
    bool canFocus = control->isEnabled() && form && (form->isVisible() || form->Showing());
    for (QWidget* w = control; canFocus && w && w != form; w = w->parentWidget())
        canFocus = !w->isHidden();
    if (!canFocus)
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    control->setFocus(Qt::OtherFocusReason);
}
