#pragma once
// Real input and window queries on the test's X server, through xdotool and xprop: the X
// server delivers the events as it would a person's, and another client owns them.

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <sys/types.h>
#include <vector>

class QWidget;

namespace XInput {

// A click of `button` (1 left, 2 middle, 3 right) at `at` in `widget`.
void Click(const QWidget* widget, QPoint at, int button = 1);
// Keys by their X names ("Escape", "ctrl+Delete", "alt+F4"), to the window with the focus.
void Keys(const QStringList& keys);
// The shown windows of process `pid` whose title matches `pattern` (a POSIX extended
// regular expression, as xdotool reads it).
std::vector<unsigned long> Windows(pid_t pid, const QString& pattern);
// Where a window stands on the screen, with the frame that the window manager gave it.
QRect FrameGeometry(unsigned long window);

} // namespace XInput
