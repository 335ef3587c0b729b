// Keyboard focus cues as each desktop shows them, for controls that draw their own focus mark. Windows
// hides the dotted focus rectangle in a window until the player uses the keyboard there (Tab,
// Shift+Tab or a shortcut moves the focus), unless the player has asked it to show keyboard cues
// always; Qt's Windows style follows that rule for the controls it draws. Linux desktops show the mark
// whenever a control has the focus.
#pragma once

class QWidget;

namespace common {

// Whether `widget`, drawing its own focus mark, should draw it now: it has the focus, and on Windows
// the keyboard has moved the focus in its window or the system shows keyboard cues always.
bool showsFocusCue(const QWidget *widget);

} // namespace common
