// Key events as the handlers see them: the virtual-key code, the shift state and the
// characters that a key press types.

#include "KeyCodes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Checks how VirtualKeyOf, KeyPressCharsOf and ShiftStateOf translate Qt key events. Each KeyCase
// describes one event and its expected results; the parameterized test builds the event from key,
// modifiers and text and compares both translations. Code and characters are separate answers: F2
// has a code but types nothing, while the Chinese character types two bytes and has the code 0.
// The shift state has a test of its own.
struct KeyCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text; // what the window system puts in the event
    Word code;
    const char* chars; // code page 936
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, CodeAndCharacters)
{
    const KeyCase& c = GetParam();
    // The table's text is UTF-8 and becomes a QString here, while the expected characters are
    // bytes of the code page.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(VirtualKeyOf(event), c.code);
    EXPECT_EQ(KeyPressCharsOf(event), AnsiString(c.chars));
}

// The characters cannot simply be copied from the event's text. Ctrl+M gives \r whether the text
// is \r or m, Ctrl+Enter turns \r into \n, Delete carries \x7f but types nothing, and Shift+Tab
// has no text but types a tab. Nor does the key alone settle the code: Key_Period is 0x6E with the
// keypad modifier and 0xBE without it, and Key_Exclam with Shift is still the key '1'.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, "\r", 13, "\r"},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, "\r"},
        KeyCase{"ShiftEnter", Qt::Key_Return, Qt::ShiftModifier, "\r", 13, "\r"},
        KeyCase{"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, "\r", 13, "\n"},
        KeyCase{"CtrlM", Qt::Key_M, Qt::ControlModifier, "\r", 'M', "\r"},
        KeyCase{"CtrlMWithLetterText", Qt::Key_M, Qt::ControlModifier, "m", 'M', "\r"},
        KeyCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, "\x01", 'A', "\x01"},
        KeyCase{"AltA", Qt::Key_A, Qt::AltModifier, "a", 'A', ""},
        KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, "a", 'A', "a"},
        KeyCase{"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, "A", 'A', "A"},
        KeyCase{"Digit", Qt::Key_1, Qt::NoModifier, "1", '1', "1"},
        KeyCase{"ShiftDigit", Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', "!"},
        KeyCase{"KeypadDigit", Qt::Key_5, Qt::KeypadModifier, "5", 0x65, "5"},
        KeyCase{"KeypadPoint", Qt::Key_Period, Qt::KeypadModifier, ".", 0x6E, "."},
        KeyCase{"Point", Qt::Key_Period, Qt::NoModifier, ".", 0xBE, "."},
        KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, " ", 0x20, " "},
        KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9, "\t"},
        KeyCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "", 9, "\t"},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, "\b"},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, "\x1b"},
        KeyCase{"F2", Qt::Key_F2, Qt::NoModifier, "", 0x71, ""},
        KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, "", 0x25, ""},
        KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, "", 0x28, ""},
        KeyCase{"Insert", Qt::Key_Insert, Qt::NoModifier, "", 0x2D, ""},
        KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 0x2E, ""},
        KeyCase{"ChineseCharacter", Qt::Key_unknown, Qt::NoModifier, "中", 0, "\xD6\xD0"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(KeyShiftState, KeysAndNoButtons)
{
    // Two modifiers at once show that the flags are collected and that one does not replace the
    // other.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier, "\r");
    const TShiftState shift = ShiftStateOf(event);
    EXPECT_TRUE(shift.Contains(TShiftFlag::ssShift));
    EXPECT_TRUE(shift.Contains(TShiftFlag::ssCtrl));
    EXPECT_FALSE(shift.Contains(TShiftFlag::ssAlt));
    // ssLeft stands for a mouse button, which a key event does not carry.
    EXPECT_FALSE(shift.Contains(TShiftFlag::ssLeft));
    // An event without modifiers has to give an empty set, which also rules out flags not asked
    // for by name above.
    EXPECT_TRUE(ShiftStateOf(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a")).Empty());
}

} // namespace
