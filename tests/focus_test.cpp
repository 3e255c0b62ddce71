// Where the keyboard focus goes in the receipt window: the tab order and its wrap, the
// controls that never take the focus, what an edit field selects when it gets the focus,
// and what an edit field does with Enter, the arrows and its key-down handler.

#include "BoxRecorder.h"
#include "Exceptions.h"
#include "FlatEdit.h"
#include "LayoutForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Presses keys and clicks in a shown LayoutForm, then checks which widget has the focus, what is
// selected, where the caret is and what OnKeyDown received. Tests on this fixture get a new window
// with the focus in FlatEdit2 and find controls by object name. Press sends its key to whatever
// has the focus at that moment, so a key that moves the focus also changes the target of the next
// one. The opening test builds its own form, because it must set the focus from OnShow, before the
// window is visible.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<LayoutForm>();
        form->Show();
        // Qt reports a focus widget only while one of the program's windows is active, so without
        // this wait Focus could return null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Edit("FlatEdit2")->SetFocus();
    }

    // Returns null for a name that is not in the window, so a misspelt name shows up as a crash or
    // a failed comparison.
    QWidget* Control(const char* name) const { return form->Client()->findChild<QWidget*>(name); }
    TFlatEdit* Edit(const char* name) const { return form->Client()->findChild<TFlatEdit*>(name); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), Qt::Key(key), modifiers);
    }

    std::unique_ptr<LayoutForm> form;
};

struct TabCase {
    const char* from;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
};

class TabOrder : public FocusTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, MovesAlongTheOrderAndWraps)
{
    const TabCase& c = GetParam();
    Edit(c.from)->SetFocus();
    Press(c.key, c.modifiers);
    // Stops the test if the focus was lost altogether, since the next line uses the widget.
    ASSERT_TRUE(Focus());
    EXPECT_EQ(Focus()->objectName().toStdString(), c.to);
}

// Covers steps inside the order, the wrap between FlatEdit8 and FlatEdit2 in both directions, and
// keys that must leave the focus alone: Ctrl+Tab and the arrows. Shift+Tab is sent as Key_Backtab,
// which is how Qt delivers it.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabOrder,
    ::testing::Values(TabCase{"FlatEdit2", Qt::Key_Tab, Qt::NoModifier, "FlatEdit3"},
                      TabCase{"FlatEdit3", Qt::Key_Tab, Qt::NoModifier, "DBGrid1"},
                      TabCase{"FlatEdit5", Qt::Key_Tab, Qt::NoModifier, "FlatEdit6"},
                      TabCase{"FlatEdit7", Qt::Key_Tab, Qt::NoModifier, "FlatEdit8"},
                      TabCase{"FlatEdit8", Qt::Key_Tab, Qt::NoModifier, "FlatEdit2"},
                      TabCase{"FlatEdit2", Qt::Key_Backtab, Qt::ShiftModifier, "FlatEdit8"},
                      TabCase{"FlatEdit3", Qt::Key_Backtab, Qt::ShiftModifier, "FlatEdit2"},
                      TabCase{"FlatEdit5", Qt::Key_Backtab, Qt::ShiftModifier, "DBGrid1"},
                      TabCase{"FlatEdit5", Qt::Key_Tab, Qt::ControlModifier, "FlatEdit5"},
                      TabCase{"FlatEdit6", Qt::Key_Right, Qt::NoModifier, "FlatEdit6"},
                      TabCase{"FlatEdit6", Qt::Key_Down, Qt::NoModifier, "FlatEdit6"},
                      TabCase{"FlatEdit6", Qt::Key_Up, Qt::NoModifier, "FlatEdit6"}),
    [](const ::testing::TestParamInfo<TabCase>& info) {
        // Several cases start from the same field, and GoogleTest needs unique names, so the index
        // is added.
        return std::string(info.param.from) + "_" + std::to_string(info.index);
    });

TEST_F(FocusTest, TheShopNameFieldNeverTakesTheFocus)
{
    TFlatEdit* shopName = Edit("FlatEdit1");
    EXPECT_FALSE(shopName->isEnabled());
    EXPECT_TRUE(shopName->isReadOnly());
    QTest::mouseClick(shopName, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(shopName, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Focus(), Edit("FlatEdit2"));
    EXPECT_FALSE(shopName->hasSelectedText());
    Edit("FlatEdit8")->SetFocus();
    // The order has seven stops, from FlatEdit2 to FlatEdit8 with the grid among them, so eight
    // steps back go all the way round and one further.
    for (int i = 0; i < 8; ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(Focus(), shopName);
    }
}

TEST_F(FocusTest, ClickingControlsWithoutFocusLeavesTheFocusWhereItWas)
{
    // Not the field that SetUp focuses, so a click that sent the focus back to the start would be
    // noticed too.
    Edit("FlatEdit3")->SetFocus();
    for (const char* name : {"FlatSpeedButton2", "Label5", "Label2", "Label8", "Image1", "FlatPanel1"}) {
        QWidget* control = Control(name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(Focus(), Edit("FlatEdit3")) << name;
    }
}

TEST_F(FocusTest, KeyboardFocusSelectsTheWholeTextAClickKeepsTheCaret)
{
    // Tab, SetFocus and Shift+Tab each select the whole text of the field they reach. A click sets
    // the caret instead: near the right edge it lands after the last character, near the left edge
    // before the first.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Edit("FlatEdit3")->selectedText(), "018");

    Edit("FlatEdit5")->SetFocus();
    EXPECT_EQ(Edit("FlatEdit5")->selectedText(), "88");

    Edit("FlatEdit7")->SetFocus();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Edit("FlatEdit6")->selectedText(), "168");

    TFlatEdit* remark = Edit("FlatEdit8");
    QTest::mouseClick(remark, Qt::LeftButton, {}, QPoint(remark->width() - 4, remark->height() / 2));
    EXPECT_EQ(Focus(), remark);
    EXPECT_FALSE(remark->hasSelectedText());
    EXPECT_EQ(remark->cursorPosition(), remark->text().size());

    TFlatEdit* amount = Edit("FlatEdit6");
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(3, amount->height() / 2));
    EXPECT_FALSE(amount->hasSelectedText());
    EXPECT_EQ(amount->cursorPosition(), 0);
}

TEST(FocusOnOpening, TheFieldFocusedWhileTheWindowWasHiddenOpensSelected)
{
    LayoutForm form;
    // Runs while the window is still hidden, so the field is only chosen here and gets the real
    // focus when the window becomes active. The whole text has to be selected at that point as
    // well.
    form.OnShow = [&](TObject*) {
        form.ui.FlatEdit2->setText("2026-12-18");
        form.ui.FlatEdit2->SetFocus();
    };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.ui.FlatEdit2);
    EXPECT_EQ(form.ui.FlatEdit2->selectedText(), "2026-12-18");
}

TEST_F(FocusTest, ComingBackToTheWindowKeepsTheCaret)
{
    TFlatEdit* cashier = Edit("FlatEdit3");
    QTest::mouseClick(cashier, Qt::LeftButton, {}, QPoint(cashier->width() - 4, cashier->height() / 2));
    // The caret check at the end means something only if the click left no selection to begin
    // with.
    ASSERT_FALSE(cashier->hasSelectedText());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The field gets the focus back because its window was activated, not through Tab or SetFocus,
    // so the text must not be selected. The caret stays behind the three characters of 018.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Focus(), cashier);
    EXPECT_FALSE(cashier->hasSelectedText());
    EXPECT_EQ(cashier->cursorPosition(), 3);
}

TEST_F(FocusTest, ArrowsMoveTheCaret)
{
    TFlatEdit* cashier = Edit("FlatEdit3");
    cashier->SetFocus();
    // From position 0, Right and Down each go one character forward, to 1 and 2. Two Ups return to
    // 0, and the Left after them has nowhere to go but must not move the focus out of the field.
    Press(Qt::Key_Home);
    Press(Qt::Key_Right);
    EXPECT_EQ(cashier->cursorPosition(), 1);
    Press(Qt::Key_Down);
    EXPECT_EQ(cashier->cursorPosition(), 2);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Left);
    EXPECT_EQ(cashier->cursorPosition(), 0);
    EXPECT_EQ(Focus(), cashier);
}

// Counts the key presses that reach a widget from a child that did not take them.
class KeyPressCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        // Lets the event through, so counting does not change where the key goes.
        return false;
    }
};

TEST_F(FocusTest, EnterReachesTheHandlerAsCode13AndDoesNothingVisible)
{
    // Keeps copies, because the handler receives the key by reference and only for the length of
    // the call.
    struct Seen {
        Word key;
        TShiftState shift;
    };
    std::vector<Seen> seen;
    TFlatEdit* cashier = Edit("FlatEdit3");
    // The modifier keys come as key-downs of their own, as they do from a keyboard.
    cashier->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
        if (key != VK::Shift && key != VK::Control)
            seen.push_back({key, shift});
    };
    cashier->SetFocus();
    Press(Qt::Key_End);
    KeyPressCounter parents;
    // A key press that a widget ignores travels on to its parents, so a count of zero on all three
    // shows that the field accepted each of these keys itself.
    for (QObject* parent : {static_cast<QObject*>(Control("FlatPanel1")), static_cast<QObject*>(form->Client()),
                            static_cast<QObject*>(form.get())})
        parent->installEventFilter(&parents);
    // Drops the End key that placed the caret, so the list starts with the first Enter.
    seen.clear();

    Press(Qt::Key_Return);
    QTest::keyClick(cashier, Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Return, Qt::ShiftModifier);
    Press(Qt::Key_Return, Qt::ControlModifier);
    Press(Qt::Key_M, Qt::ControlModifier);
    // Built by hand to set the auto-repeat flag, the last argument, as for an Enter key that is
    // held down.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(cashier, &held);

    ASSERT_EQ(seen.size(), 6u);
    // Index 4 is left out because it is Ctrl+M. That combination stands for the same control
    // character as Enter, yet the handler must see the letter M with Ctrl.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u})
        EXPECT_EQ(seen[i].key, VK::Return) << i;
    EXPECT_TRUE(seen[2].shift.Contains(TShiftFlag::ssShift));
    EXPECT_TRUE(seen[3].shift.Contains(TShiftFlag::ssCtrl));
    EXPECT_EQ(seen[4].key, Word('M'));
    EXPECT_TRUE(seen[4].shift.Contains(TShiftFlag::ssCtrl));
    EXPECT_EQ(cashier->text(), "018");
    EXPECT_EQ(cashier->cursorPosition(), 3);
    EXPECT_EQ(Focus(), cashier);
    EXPECT_EQ(parents.count, 0);
}

TEST_F(FocusTest, EnterThatMovesTheFocusTypesNothingIntoTheNextField)
{
    int reachedCashier = 0;
    Edit("FlatEdit2")->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
        if (key == VK::Return)
            Edit("FlatEdit3")->SetFocus();
    };
    // Counts keys arriving in the second field; the Enter that moved the focus must not be
    // delivered a second time. The text is fully selected at that point, so a typed character
    // would also have replaced it.
    Edit("FlatEdit3")->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++reachedCashier; };
    Edit("FlatEdit2")->setText("2026-12-18");
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), Edit("FlatEdit3"));
    EXPECT_EQ(reachedCashier, 0);
    EXPECT_EQ(Edit("FlatEdit3")->selectedText(), "018");
    EXPECT_EQ(Edit("FlatEdit2")->text(), "2026-12-18");
}

TEST_F(FocusTest, AHandlerThatClearsKeyConsumesIt)
{
    TFlatEdit* remark = Edit("FlatEdit7");
    remark->OnKeyDown = [](TObject*, Word& key, TShiftState) {
        // The code names the key and not the character, so a typed lower-case a matches the
        // capital here. Setting it to 0 stops the field from inserting the letter, and abc becomes
        // bc.
        if (key == 'A')
            key = 0;
    };
    remark->SetFocus();
    remark->clear();
    QTest::keyClicks(remark, "abc");
    EXPECT_EQ(remark->text(), "bc");
}

TEST_F(FocusTest, AHandlerFailureGoesToTheGuardAndTheKeyIsNotActedOn)
{
    BoxRecorder boxes;
    TFlatEdit* remark = Edit("FlatEdit8");
    remark->OnKeyDown = [](TObject*, Word& key, TShiftState) {
        if (key == 'X')
            throw Exception("No default printer");
    };
    remark->SetFocus();
    remark->clear();
    // The handler throws on the middle key only. That letter is not inserted, the box shows the
    // message with its full stop, and the b after it is typed as usual.
    QTest::keyClicks(remark, "aXb");
    EXPECT_EQ(boxes.Texts(), QStringList{"No default printer."});
    EXPECT_EQ(remark->text(), "ab");
    EXPECT_EQ(Focus(), remark);
}

} // namespace
