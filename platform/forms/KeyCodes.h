#pragma once
// Qt key events as the program's key events see them: the virtual-key code of a key-down,
// the shift state, and the 8-bit characters that the key press types.

#include "AnsiText.h"
#include "Events.h"

class QKeyEvent;

// The virtual-key code of the key, on a US keyboard layout; 0 for a key that has none.
// Both Enter keys give 13, the keypad's digits and operators their own codes.
Word VirtualKeyOf(const QKeyEvent& event);

// Shift, Ctrl and Alt of the event, and the mouse buttons held down at that moment.
TShiftState ShiftStateOf(const QKeyEvent& event);

// The characters that the key press types, in code page 936: one byte, two for a
// double-byte character, none for a key that types nothing (arrows, function keys, Alt
// combinations). Enter and Shift+Enter type 13, Ctrl+Enter 10, Ctrl+letter its control
// character (Ctrl+M is 13), Tab 9, Backspace 8, Esc 27.
AnsiString KeyPressCharsOf(const QKeyEvent& event);
