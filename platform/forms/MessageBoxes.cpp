/*
 * Turns a box request into the index of the pressed button, and a set of dialog buttons into a
 * modal result. MessageDlg builds the request together with a parallel list of results, ShowBox
 * passes the request to the current presenter, and the index that comes back picks from that list.
 * The presenter is one object for the whole process, so replacing it affects every later box.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

int ShowQMessageBox(const BoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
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
    // All buttons share one role, so only their pointers tell them apart; they are kept in the
    // order of `request.buttons`, and the position is the answer.
    for (const QString& caption : request.buttons)
        buttons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    if (request.defaultButton >= 0 && request.defaultButton < int(buttons.size()))
        box.setDefaultButton(buttons[request.defaultButton]);
    // Closing the box with its close box or Esc answers "none" (-1).
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return int(i);
    return -1;
}

BoxPresenter& Presenter()
{
    // Built on first use, so it can be replaced before any box was shown.
    static BoxPresenter presenter = ShowQMessageBox;
    return presenter;
}

} // namespace

int ShowBox(const BoxRequest& request)
{
    return Presenter()(request);
}

BoxPresenter SetBoxPresenter(BoxPresenter presenter)
{
    BoxPresenter old = std::move(Presenter());
    // An empty presenter brings the QMessageBox one back, so the stored function can be called at
    // all times.
    Presenter() = presenter ? std::move(presenter) : BoxPresenter(ShowQMessageBox);
    return old;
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
    // Grows in step with `request.buttons`: for mbYes, mbNo it holds mrYes, mrNo, and index 1
    // gives mrNo. A negative index gives mrCancel even when the set has no Cancel button.
    std::vector<TModalResult> results;
    for (TMsgDlgBtn b : buttons) {
        switch (b) {
        case TMsgDlgBtn::mbYes: request.buttons << "&Yes"; results.push_back(TModalResult::mrYes); break;
        case TMsgDlgBtn::mbNo: request.buttons << "&No"; results.push_back(TModalResult::mrNo); break;
        case TMsgDlgBtn::mbOK: request.buttons << "OK"; results.push_back(TModalResult::mrOk); break;
        case TMsgDlgBtn::mbCancel: request.buttons << "Cancel"; results.push_back(TModalResult::mrCancel); break;
        }
    }
    const int pressed = ShowBox(request);
    return pressed < 0 ? TModalResult::mrCancel : results[pressed];
}
