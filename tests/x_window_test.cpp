// The window on a real X server with a window manager, driven by X input events: what the
// offscreen platform cannot show. The X selection and the context menu's Paste reach the
// table as typed text does; the "Confirm" box of Ctrl+Delete answers Esc and the window
// manager's close request with Cancel; the real program's connection box stands in the
// screen's centre, and a SIGTERM ends the program from inside a box, keeping the sale lines.

#include "ADODB.h"
#include "BoxStandIn.h"
#include "DBGrid.h"
#include "DataFiles.h"
#include "GridWindow.h"
#include "InplaceEdit.h"
#include "PrivateX.h"
#include "ProgramUnderX.h"
#include "XInput.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

const QString kPasted = QStringLiteral("简便的Tessivo");

class CellEditsUnderX : public GridWindow {
protected:
    QPoint CellCentre(int row, int column) const
    {
        return Grid()->visualRect(Grid()->model()->index(row, column)).center();
    }
    // A click on the current cell opens its editor; the caret then goes to the text's end.
    void OpenEditorOnFirstItem()
    {
        XInput::Click(Grid()->viewport(), CellCentre(0, 0));
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditorOpen() && Editor()->hasFocus(); }, kWait));
        Editor()->end(false);
    }
    QPoint RightOfTheText() const { return QPoint(Editor()->width() - 4, Editor()->height() / 2); }
    // Leaving the row for the next one posts it.
    void LeaveForTheNextRow()
    {
        XInput::Click(Grid()->viewport(), CellCentre(1, 0));
        ASSERT_TRUE(QTest::qWaitFor([this] { return CurrentRow() == 1; }, kWait));
    }
};

TEST_F(CellEditsUnderX, AMiddleClickPasteOfTheSelectionIsStoredOnceTheRowIsLeft)
{
    StartWith();
    QApplication::clipboard()->setText(kPasted, QClipboard::Selection);
    OpenEditorOnFirstItem();
    XInput::Click(Editor(), RightOfTheText(), 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Editor()->text() == QStringLiteral("苹果") + kPasted; }, kWait));
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);
    LeaveForTheNextRow();
    EXPECT_EQ(Stored("品名").front(), QStringLiteral("苹果") + kPasted);
}

TEST_F(CellEditsUnderX, TheContextMenusPasteIsStoredOnceTheRowIsLeft)
{
    StartWith();
    QApplication::clipboard()->setText(kPasted);
    OpenEditorOnFirstItem();
    XInput::Click(Editor(), RightOfTheText(), 3);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, kWait));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste"))
            paste = action;
    ASSERT_TRUE(paste && paste->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && !menu->actionGeometry(paste).isEmpty(); }, kWait));
    XInput::Click(menu, menu->actionGeometry(paste).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Editor()->text() == QStringLiteral("苹果") + kPasted; }, kWait));
    LeaveForTheNextRow();
    EXPECT_EQ(Stored("品名").front(), QStringLiteral("苹果") + kPasted);
}

struct ConfirmAnswer {
    const char* name;
    const char* keys;
    bool deleted;
};

void PrintTo(const ConfirmAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

class ConfirmBoxUnderX : public GridWindow, public ::testing::WithParamInterface<ConfirmAnswer> {};

// The program's own boxes while it lives, over the fixture's recorder.
class RealBoxes final : public BoxStandIn {
public:
    int Present(const BoxRequest& request) override { return ShowQMessageBox(request); }
};

// The real box, answered with real keys once it holds the focus: from inside its own loop.
// A box that the keys do not close is closed after a while, so that the test goes on to fail.
TEST_P(ConfirmBoxUnderX, EscAndTheCloseRequestKeepTheRowAndEnterTakesTheDefaultOK)
{
    StartWith();
    RealBoxes real;
    QString caption;
    bool heldUp = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box)
            return;
        answer.stop();
        caption = box->windowTitle();
        XInput::Keys({GetParam().keys});
        QTimer::singleShot(kWait, box, [box, &heldUp] {
            heldUp = true;
            box->done(QMessageBox::Cancel);
        });
    });
    answer.start(20);
    XInput::Keys({"ctrl+Delete"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caption.isEmpty() && !QApplication::activeModalWidget(); }, 2 * kWait));
    EXPECT_EQ(caption, "Confirm");
    EXPECT_FALSE(heldUp) << "the box stayed up after " << GetParam().keys;
    EXPECT_EQ(Stored("品名").size(), GetParam().deleted ? 4u : 5u);
    EXPECT_EQ(Stored("品名").front(), GetParam().deleted ? QStringLiteral("矿泉水") : QStringLiteral("苹果"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBoxUnderX,
                         ::testing::Values(ConfirmAnswer{"Esc", "Escape", false},
                                           ConfirmAnswer{"CloseRequest", "alt+F4", false},
                                           ConfirmAnswer{"Enter", "Return", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramUnderX, TheConnectionBoxStandsInTheScreensCentre)
{
    Start();
    const unsigned long box = WaitForWindow("^Error$");
    ASSERT_NE(box, 0u) << program->Output();
    // The box takes its place once the window manager has framed it.
    QRect frame;
    const QPoint screenCentre(PrivateX::kScreenSize.width() / 2, PrivateX::kScreenSize.height() / 2);
    const bool centred = program->WaitFor(
        [&] {
            frame = XInput::FrameGeometry(box);
            const QPoint offset = frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2) - screenCentre;
            return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
        },
        kWait);
    EXPECT_TRUE(centred) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

struct BoxUp {
    const char* name;
    bool withSaleLines;
    const char* keys;      // to the window, to bring the box up
    const char* pattern;   // the box's title
};

void PrintTo(const BoxUp& box, std::ostream* out)
{
    *out << box.name;
}

class SigtermUnderX : public ProgramUnderX, public ::testing::WithParamInterface<BoxUp> {};

TEST_P(SigtermUnderX, EndsTheProgramFromInsideABoxKeepingTheSaleLines)
{
    if (GetParam().withSaleLines)
        folder.MakeSaleLines({"five_sale_lines.sql"});
    Start();
    if (*GetParam().keys) {
        ASSERT_TRUE(WaitForMainWindow()) << program->Output();
        // The date field has the focus: Enter, Enter leads into the grid.
        XInput::Keys(QString(GetParam().keys).split(' '));
    }
    ASSERT_NE(WaitForWindow(GetParam().pattern), 0u) << program->Output();
    program->Signal(SIGTERM);
    EXPECT_TRUE(program->WaitFor([&] { return program->Ended(); }, kWait)) << "the box held the end up";
    EXPECT_EQ(program->ExitCode(), 0) << program->Output();
    if (GetParam().withSaleLines) {
        EXPECT_EQ(StoredNames().size(), 5u);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SigtermUnderX,
                         ::testing::Values(BoxUp{"ConnectionBox", false, "", "^Error$"},
                                           BoxUp{"ConfirmBox", true, "Return Return ctrl+Delete", "^Confirm$"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
