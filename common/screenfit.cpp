// Placing at the usual position, then fitting the frame into the screen's available geometry.
#include "common/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common {

namespace {

// How far a span starting at `start` with `length` must move to lie within [low, high); a span longer
// than the room keeps its start at `low`.
int shiftInto(int start, int length, int low, int high)
{
    if (length >= high - low || start < low)
        return low - start;
    if (start + length > high)
        return high - (start + length);
    return 0;
}

} // namespace

QRect fitRect(const QRect &frame, const QRect &available)
{
    const int dx =
        shiftInto(frame.left(), frame.width(), available.left(), available.left() + available.width());
    const int dy =
        shiftInto(frame.top(), frame.height(), available.top(), available.top() + available.height());
    return frame.translated(dx, dy);
}

void placeOnScreen(QWidget *window, const QRect &usual)
{
    window->setGeometry(usual);
    QScreen *screen = QGuiApplication::screenAt(usual.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect frame(window->frameGeometry().topLeft() - window->geometry().topLeft() + usual.topLeft(),
                      window->frameGeometry().size());
    const QRect fitted = fitRect(frame, screen->availableGeometry());
    if (fitted != frame)
        window->move(window->pos() + (fitted.topLeft() - frame.topLeft()));
}

} // namespace common
