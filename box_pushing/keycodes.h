// Windows virtual-key codes from Qt key events. The arrow buttons' key table is written in them: a
// number-pad digit with Num Lock on has its own code (96 to 105), apart from the top-row digit and
// from the navigation key the pad gives with Num Lock off; Backspace is 8.
#pragma once

#include <Qt>

class QKeyEvent;

namespace kellisto {

namespace virtualKey {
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
} // namespace virtualKey

// 0 for a key the table does not know. The native code is never used: it is an X keysym on X11 and 0
// for synthetic events.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int virtualKeyCode(const QKeyEvent &event);

} // namespace kellisto
