#pragma once
// What the flat-look controls share: their default colours and the rule for when a control
// shows that the mouse is over it.

#include <QColor>

namespace FlatDefaults {
// The edit's idle colour when it follows no parent: the system's window colour.
inline const QColor kEditFlat{255, 255, 255};
inline const QColor kBorder{160, 150, 131};
inline const QColor kFocused{255, 255, 255};
inline const QColor kButtonHighLight{255, 255, 255};
inline const QColor kButtonShadow{0, 0, 0};
inline const QColor kPanelHighLight{160, 150, 131};
inline const QColor kPanelShadow{160, 150, 131};
} // namespace FlatDefaults

// Hover colours show only while the program is the active one.
bool ProgramIsActive();
