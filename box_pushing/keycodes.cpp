// The mapping from Qt keys to Windows virtual-key codes. A number-pad key reports KeypadModifier; with
// Num Lock off it arrives as a navigation key and gets that key's code, never 96 to 105.
#include "box_pushing/keycodes.h"

#include <QKeyEvent>

namespace kellisto {

namespace {

// Gives the codes that only the number pad has. Zero means the pad has no code of its own for the
// key, as with Enter or an arrow, and sends the caller on to sharedCode.
int keypadOnlyCode(int qtKey)
{
    // Qt numbers its digit keys in sequence, so Key_5 becomes 96 + 5 = 101.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return virtualKey::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    // The pad's decimal key reports a period or a comma depending on the keyboard layout; both are
    // the same key.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

int sharedCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    // Qt reports a letter by its capital whatever Shift does, so one range is enough.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return virtualKey::Backspace;
    case Qt::Key_Tab:
    // Qt turns Shift+Tab into Backtab, which is still the Tab key.
    case Qt::Key_Backtab:
        return virtualKey::Tab;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    // Key_Enter is the pad's Enter. It has no case in keypadOnlyCode, so it arrives here even with
    // the keypad modifier.
    case Qt::Key_Enter:
        return virtualKey::Return;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return virtualKey::Escape;
    case Qt::Key_Space:
        return virtualKey::Space;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return virtualKey::Left;
    case Qt::Key_Up:
        return virtualKey::Up;
    case Qt::Key_Right:
        return virtualKey::Right;
    case Qt::Key_Down:
        return virtualKey::Down;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_NumLock:
        return 144;
    default:
        return 0;
    }
}

} // namespace

// The pad's codes are tried first. With the modifier Key_5 gives 101, without it 53; Key_Left
// gives 37 either way, because the first lookup returns 0.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadOnlyCode(qtKey))
            return code;
    }
    return sharedCode(qtKey);
}

int virtualKeyCode(const QKeyEvent &event)
{
    return virtualKeyCode(event.key(), event.modifiers());
}

} // namespace kellisto
