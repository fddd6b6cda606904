#pragma once

#include <Qt>

// Mask of the modifier keys held down, as a link reports it with each notification.
// The toolkit tells which modifiers are down but not on which side of the keyboard,
// so only the "either" bits can be set; the left/right bits stay clear.
namespace lohmira::ui {

inline constexpr unsigned kRightCtrl = 0x001;
inline constexpr unsigned kLeftCtrl = 0x002;
inline constexpr unsigned kRightShift = 0x004;
inline constexpr unsigned kLeftShift = 0x008;
inline constexpr unsigned kRightAlt = 0x010;
inline constexpr unsigned kLeftAlt = 0x020;
inline constexpr unsigned kEitherCtrl = 0x040;
inline constexpr unsigned kEitherShift = 0x080;
inline constexpr unsigned kEitherAlt = 0x100;

// The mask for a set of modifiers; keys other than Ctrl, Shift and Alt add nothing.
unsigned ModifierMask(Qt::KeyboardModifiers modifiers);

}  // namespace lohmira::ui
