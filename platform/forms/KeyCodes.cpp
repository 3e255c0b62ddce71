/*
 * Turns one Qt key event into three independent values: a key code, a set of shift flags and the
 * bytes typed. Codes come from arithmetic where Qt's key values run in sequence and from two
 * tables otherwise, the keypad's table being tried first. The typed bytes are decided from key and
 * modifiers before the event's own text is consulted, so control characters do not depend on what
 * Qt puts in that text. Nothing is kept between calls except the constant tables.
 */
#include "KeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

struct KeyCode {
    int key;
    Word code;
};

// Keys whose code does not follow from their Qt key alone. Shifted punctuation maps to the
// key that carries it.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, VK::Back},    {Qt::Key_Tab, VK::Tab},         {Qt::Key_Backtab, VK::Tab},
    {Qt::Key_Clear, 0x0C},            {Qt::Key_Return, VK::Return},   {Qt::Key_Enter, VK::Return},
    {Qt::Key_Shift, VK::Shift},       {Qt::Key_Control, VK::Control}, {Qt::Key_Alt, VK::Menu},
    {Qt::Key_Pause, 0x13},            {Qt::Key_CapsLock, 0x14},       {Qt::Key_Escape, VK::Escape},
    {Qt::Key_Space, 0x20},            {Qt::Key_PageUp, VK::Prior},    {Qt::Key_PageDown, VK::Next},
    {Qt::Key_End, VK::End},           {Qt::Key_Home, VK::Home},       {Qt::Key_Left, VK::Left},
    {Qt::Key_Up, VK::Up},             {Qt::Key_Right, VK::Right},     {Qt::Key_Down, VK::Down},
    {Qt::Key_Print, 0x2C},            {Qt::Key_Insert, VK::Insert},   {Qt::Key_Delete, VK::Delete},
    {Qt::Key_Meta, 0x5B},             {Qt::Key_Menu, 0x5D},           {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},       {Qt::Key_Semicolon, 0xBA},      {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},            {Qt::Key_Plus, 0xBB},           {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},             {Qt::Key_Minus, 0xBD},          {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},           {Qt::Key_Greater, 0xBE},        {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},         {Qt::Key_QuoteLeft, 0xC0},      {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},      {Qt::Key_BraceLeft, 0xDB},      {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},              {Qt::Key_BracketRight, 0xDD},   {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},       {Qt::Key_QuoteDbl, 0xDE},       {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},                {Qt::Key_NumberSign, '3'},      {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},           {Qt::Key_AsciiCircum, '6'},     {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},          {Qt::Key_ParenLeft, '9'},       {Qt::Key_ParenRight, '0'},
};

// These Qt keys also occur on the main block, so this table may be searched only for events that
// carry the keypad modifier.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},   {Qt::Key_Comma, 0x6C},
    {Qt::Key_Minus, 0x6D},    {Qt::Key_Period, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// Linear search in which the first match wins; 0 means not found, so no table entry may use 0 as
// its code.
Word Lookup(const KeyCode* begin, const KeyCode* end, int key)
{
    for (const KeyCode* k = begin; k != end; ++k)
        if (k->key == key)
            return k->code;
    return 0;
}

} // namespace

Word VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Keypad digits count up from 0x60, so keypad 5 gives 0x65. A keypad key that matches neither
    // test, such as Enter or an arrow, falls through to the general rules below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return Word(0x60 + key - Qt::Key_0);
        if (Word code = Lookup(std::begin(kKeypadKeys), std::end(kKeypadKeys), key))
            return code;
    }
    // Qt's values for A to Z and 0 to 9 equal their ASCII codes, so they pass through unchanged:
    // Key_A gives 0x41.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return Word(key);
    // Function keys are consecutive in both numberings: F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return Word(0x70 + key - Qt::Key_F1);
    return Lookup(std::begin(kNamedKeys), std::end(kNamedKeys), key);
}

TShiftState ShiftStateOf(const QKeyEvent& event)
{
    TShiftState shift;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::ShiftModifier)
        shift = shift | TShiftFlag::ssShift;
    if (mods & Qt::AltModifier)
        shift = shift | TShiftFlag::ssAlt;
    if (mods & Qt::ControlModifier)
        shift = shift | TShiftFlag::ssCtrl;
    // A key event carries no mouse buttons, so they are taken from the application's current
    // state.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (buttons & Qt::LeftButton)
        shift = shift | TShiftFlag::ssLeft;
    if (buttons & Qt::RightButton)
        shift = shift | TShiftFlag::ssRight;
    if (buttons & Qt::MiddleButton)
        shift = shift | TShiftFlag::ssMiddle;
    return shift;
}

AnsiString KeyPressCharsOf(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Ctrl+Alt is AltGr on many layouts and types what the key shows.
    if (alt && !ctrl)
        return {};
    if (ctrl && !alt) {
        // Letters are numbered from 1, so Ctrl+A gives 1 and Ctrl+Z gives 26. Shift makes no
        // difference here.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return AnsiString(1, char(key - Qt::Key_A + 1));
        switch (key) {
        case Qt::Key_BracketLeft: return "\x1b";
        case Qt::Key_Backslash: return "\x1c";
        case Qt::Key_BracketRight: return "\x1d";
        case Qt::Key_AsciiCircum: return "\x1e";
        case Qt::Key_Underscore: return "\x1f";
        case Qt::Key_Backspace: return "\x7f";
        default: return enter ? "\n" : AnsiString();
        }
    }
    // Plain Ctrl+Enter has already returned above; Enter with Ctrl and Alt together still reaches
    // this line and gives 13.
    if (enter)
        return "\r";
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Escape: return "\x1b";
    default: break;
    }
    // Only the first character is tested: a text that starts with a control character types
    // nothing, while a printable one is converted whole.
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return {};
    return ToAnsi(text);
}
