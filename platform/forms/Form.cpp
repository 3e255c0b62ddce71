#include "Form.h"

#include "Application.h"
#include "Exceptions.h"
#include "Guard.h"
#include "InstalledFaces.h"
#include "Scaling.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

namespace {

const char* const kControlPart = "tessivoControlPart";

void InstallFontSubstitutes()
{
    static const bool installed = [] {
        for (const FaceSubstitute& face : kFaceSubstitutes)
            QFont::insertSubstitution(QString::fromUtf8(face.named), QString::fromLatin1(face.installed));
        return true;
    }();
    (void)installed;
}

template <class Value>
Value Required(const std::optional<Value>& setting, const char* name)
{
    if (!setting)
        throw EReadError(std::string("The layout lacks the form's setting ") + name);
    return *setting;
}

int Positive(const std::optional<int>& setting, const char* name)
{
    const int value = Required(setting, name);
    if (value <= 0)
        throw EReadError(std::string("Invalid form setting ") + name);
    return value;
}

Qt::WindowFlags BorderIconFlags(const QString& icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    for (const QString& icon : icons.split(',', Qt::SkipEmptyParts)) {
        const QString name = icon.trimmed();
        if (name == "biSystemMenu")
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        else if (name == "biMinimize")
            flags |= Qt::WindowMinimizeButtonHint;
        else if (name == "biMaximize")
            flags |= Qt::WindowMaximizeButtonHint;
        else
            throw EReadError("Invalid border icon " + name.toStdString());
    }
    return flags;
}

// The controls that the layout made, children before their parent: the named widgets
// under `parent`, without the inner parts of a control (Qt's own are unnamed or "qt_").
void CollectControls(QWidget* parent, std::vector<QWidget*>& controls)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        CollectControls(child, controls);
        controls.push_back(child);
    }
}

void SetFontHeight(QWidget* control, int multiplier, int divisor)
{
    auto* designed = dynamic_cast<DesignedFont*>(control);
    if (!designed || designed->FontHeight() == 0)
        return;
    QFont font = control->font();
    font.setPixelSize(MulDiv(-designed->FontHeight(), multiplier, divisor));
    control->setFont(font);
}

} // namespace

TForm::TForm() : scrollArea_(new QScrollArea(this)), client_(new FormClient)
{
    InstallFontSubstitutes();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // A click on a control that takes no focus (the print button, a label) leaves the
    // focus where it was instead of handing it to the scroll area.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(client_);
    scrollArea_->setWidgetResizable(false);
}

void TForm::AdoptLayout()
{
    FormClient* layout = client_;
    const FormClient::Settings& settings = layout->Given();
    setObjectName(layout->objectName());
    layout->setObjectName(QString());
    setWindowFlags(BorderIconFlags(Required(settings.borderIcons, "BorderIcons")));
    setWindowTitle(layout->windowTitle());
    setWindowIcon(layout->windowIcon());
    QPalette colour;
    colour.setColor(QPalette::Window, Required(settings.color, "Color"));
    setPalette(colour);

    QFont formFont = layout->font();
    formFont.setPixelSize(MulDiv(-Required(settings.fontHeight, "FontHeight"), logicalDpiY(),
                                 Positive(settings.pixelsPerInch, "PixelsPerInch")));
    layout->setFont(formFont);
    const int measured = QFontMetrics(formFont).height();
    const int designed = Positive(settings.textHeight, "TextHeight");

    // With the designed text height this keeps every pixel of the layout.
    ScaleLayout(measured, designed);
    const QSize outer = layout->size();
    resize(MulDiv(outer.width(), measured, designed), MulDiv(outer.height(), measured, designed));
    move(Required(settings.left, "Left"), Required(settings.top, "Top"));
    pendingOuterSize_ = size();
    const QRect content = layout->childrenRect().united(QRect(0, 0, 1, 1));
    layout->resize(content.right() + 1, content.bottom() + 1);
}

// Positions and sizes scale by their edges, so that controls that touch stay touching.
// A control that sizes itself to its text (AutoSize) only moves; fonts follow from the
// layout's heights, and a control's inner sizes (the grid's columns) follow with it.
// Children come before their parent, so that a control aligned to its parent follows the
// parent's final size.
void TForm::ScaleLayout(int multiplier, int divisor)
{
    std::vector<QWidget*> controls;
    CollectControls(client_, controls);
    for (QWidget* control : controls) {
        const QRect box = control->geometry();
        const int left = MulDiv(box.left(), multiplier, divisor);
        const int top = MulDiv(box.top(), multiplier, divisor);
        if (control->property("AutoSize").toBool()) {
            control->move(left, top);
        } else {
            const int right = MulDiv(box.left() + box.width(), multiplier, divisor);
            const int bottom = MulDiv(box.top() + box.height(), multiplier, divisor);
            control->setGeometry(left, top, right - left, bottom - top);
        }
        SetFontHeight(control, multiplier, divisor);
        if (auto* inner = dynamic_cast<ScaledContents*>(control))
            inner->ScaleContents(multiplier, divisor);
    }
}

// The designed size is the outer one, frame included; the frame is known only once the
// window manager has put the window in it, which it reports with a move.
void TForm::FitOuterSize()
{
    if (pendingOuterSize_.isEmpty() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    const QSize inner = pendingOuterSize_.shrunkBy(frame);
    pendingOuterSize_ = QSize();
    resize(inner);
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitOuterSize();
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
    // A close that arrives while a handler runs (the print action lets window events through
    // as it spools) waits until that handler is back in the message loop, so nothing is
    // cleared under its feet.
    if (HandlerRunning()) {
        Application->AfterHandlers([this] { close(); });
        return;
    }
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
