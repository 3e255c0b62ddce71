#pragma once
// What the flat-look controls share: the pack's default colours and the rule for when a
// control shows that the mouse is over it.

#include <QColor>

namespace FlatDefaults {
// The edit's idle colour when it follows no parent: the system's window colour.
inline const QColor EditFlat{255, 255, 255};
inline const QColor Border{160, 150, 131};
inline const QColor Focused{255, 255, 255};
inline const QColor ButtonHighLight{255, 255, 255};
inline const QColor ButtonShadow{0, 0, 0};
inline const QColor PanelHighLight{160, 150, 131};
inline const QColor PanelShadow{160, 150, 131};
} // namespace FlatDefaults

// Hover colours show only while the program is the active one.
bool ProgramIsActive();
