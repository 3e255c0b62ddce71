#include "MessageBoxes.h"

#include "BoxStandIn.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <vector>

namespace {

// Qt places a box before it takes its final size, and without the frame that the window
// manager adds, so a box without an owner window comes up off the screen's centre. It is
// centred once it is shown, and again at its first event once it is in its frame (no event
// of its own says so).
class ScreenCentring : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show || (!framed_ && box->isVisible() && Framed(box)))
            Centre(box);
        return false;
    }

private:
    bool Framed(QWidget* box) const { return box->windowHandle() && !box->windowHandle()->frameMargins().isNull(); }

    // The frame's outer edge is centred. The window manager here puts the frame where the
    // window asks to stand, and Qt, once it knows the frame, would add the frame to a
    // widget's move: the window itself is asked to stand at the frame's place.
    void Centre(QWidget* box)
    {
        framed_ = Framed(box);
        const QMargins frame = framed_ ? box->windowHandle()->frameMargins() : QMargins();
        const QRect area = box->screen()->availableGeometry();
        const QSize outer = box->size().grownBy(frame);
        const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        if (framed_)
            box->windowHandle()->setPosition(corner);
        else
            box->move(corner);
    }

    bool framed_ = false;
};

} // namespace

int ShowQMessageBox(const BoxRequest& request)
{
    ScreenCentring centring;
    QMessageBox box(QApplication::activeWindow());
    if (!box.parentWidget())
        box.installEventFilter(&centring);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case BoxIcon::None: break;
    case BoxIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    std::vector<QPushButton*> buttons;
    for (const QString& caption : request.buttons)
        buttons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    if (request.defaultButton >= 0 && request.defaultButton < int(buttons.size()))
        box.setDefaultButton(buttons[request.defaultButton]);
    if (request.escapeButton >= 0 && request.escapeButton < int(buttons.size()))
        box.setEscapeButton(buttons[request.escapeButton]);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return int(i);
    return -1;
}

int ShowBox(const BoxRequest& request)
{
    if (BoxStandIn* standIn = BoxStandIn::Newest())
        return standIn->Present(request);
    return ShowQMessageBox(request);
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int)
{
    BoxRequest request;
    request.text = text;
    switch (type) {
    case TMsgDlgType::mtWarning: request.caption = "Warning"; request.icon = BoxIcon::Warning; break;
    case TMsgDlgType::mtError: request.caption = "Error"; request.icon = BoxIcon::Stop; break;
    case TMsgDlgType::mtInformation: request.caption = "Information"; request.icon = BoxIcon::Information; break;
    case TMsgDlgType::mtConfirmation: request.caption = "Confirm"; request.icon = BoxIcon::Question; break;
    }
    std::vector<TModalResult> results;
    for (TMsgDlgBtn b : buttons) {
        switch (b) {
        case TMsgDlgBtn::mbYes: request.buttons << "&Yes"; results.push_back(TModalResult::mrYes); break;
        case TMsgDlgBtn::mbNo: request.buttons << "&No"; results.push_back(TModalResult::mrNo); break;
        case TMsgDlgBtn::mbOK: request.buttons << "OK"; results.push_back(TModalResult::mrOk); break;
        case TMsgDlgBtn::mbCancel:
            request.escapeButton = int(request.buttons.size());
            request.buttons << "Cancel";
            results.push_back(TModalResult::mrCancel);
            break;
        }
    }
    const int pressed = ShowBox(request);
    return pressed < 0 ? TModalResult::mrCancel : results[pressed];
}
