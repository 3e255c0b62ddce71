#pragma once
// Modal boxes. Every box of the program goes through ShowBox, which shows a QMessageBox
// (or hands the request to a stand-in, BoxStandIn.h).

#include <QString>
#include <QStringList>
#include <initializer_list>

enum class BoxIcon { None, Stop, Warning, Information, Question };

struct BoxRequest {
    QString caption;
    QString text;
    BoxIcon icon = BoxIcon::None;
    QStringList buttons;     // captions, an '&' before a character marks its access key
    int defaultButton = 0;   // index into buttons
    int escapeButton = -1;   // the button that Esc and closing the box press; -1 for none
};

// The index of the button pressed, or -1 when the box was closed without one. Without an
// escape button, Esc and closing the box press a box's only button and do nothing in a box
// of several. A box that no window of the program stands under is centred on the screen.
int ShowBox(const BoxRequest& request);

// The message dialog: its caption from its type, its buttons from the set; Esc and closing
// the box answer Cancel when it is in the set.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };
enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

TModalResult MessageDlg(const QString& text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons,
                        int helpContext);
