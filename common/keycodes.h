// Windows virtual-key codes from Qt key events, so a game's key table reads as it was designed:
// number-pad digits with Num Lock on are 96 to 105, Backspace is 8.
#pragma once

#include <Qt>

class QKeyEvent;

namespace common {

namespace vk {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Numpad0 = 96; // to Numpad9 = 105
} // namespace vk

// 0 for a key the table does not know. The native code is never used: it is an X keysym on X11 and 0
// for synthetic events.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int virtualKeyCode(const QKeyEvent &event);

} // namespace common
