#pragma once
// The event types that controls carry as members. A handler may change `Key` or `Action`
// by reference, as the control then acts on the changed value.

#include <QObject>
#include <cstdint>
#include <functional>

using TObject = QObject;
using Word = std::uint16_t;

enum class TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag f) : bits_(static_cast<unsigned>(f)) {}
    constexpr bool Contains(TShiftFlag f) const { return bits_ & static_cast<unsigned>(f); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TShiftState operator|(TShiftState o) const { return TShiftState(bits_ | o.bits_); }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    constexpr explicit TShiftState(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Virtual-key codes that the program's handlers compare against.
namespace VK {
constexpr Word Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
               Escape = 0x1B, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25,
               Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, F2 = 0x71;
}

// Binds a handler method of a form to an event member: Bind(this, &TFormMain::FormShow).
template <class Form, class... Args>
auto Bind(Form* form, void (Form::*handler)(Args...))
{
    return [form, handler](Args... args) { (form->*handler)(std::forward<Args>(args)...); };
}
