// Qt marks a window in which the keyboard moved the focus with Qt::WA_KeyboardFocusChange; the
// Windows style answers SH_UnderlineShortcut with the system's setting for keyboard cues.
#include "common/focuscues.h"

#include <QStyle>
#include <QWidget>

namespace common {

bool showsFocusCue(const QWidget *widget)
{
    if (!widget->hasFocus())
        return false;
#ifdef Q_OS_WIN
    return widget->window()->testAttribute(Qt::WA_KeyboardFocusChange) ||
           widget->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, widget);
#else
    return true;
#endif
}

} // namespace common
