// Placing at the usual position, then fitting the frame into the screen's available geometry as the
// window is first shown, when its frame is known.
#include "common/screenfit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cmath>
#endif

namespace common {

namespace {

// How far a span starting at `start` with `length` must move to lie within [low, high). A span longer
// than the room starts at `low`, unless the part of it from `reachStart` to `reachEnd` (offsets from
// its start) would then end past `high`: then it moves back until that part ends at `high`, but no
// further than that part's start at `low`.
int shiftInto(int start, int length, int reachStart, int reachEnd, int low, int high)
{
    if (length <= high - low) {
        if (start < low)
            return low - start;
        if (start + length > high)
            return high - (start + length);
        return 0;
    }
    const int overrun = low + reachEnd - high;
    const int back = overrun > 0 ? std::min(overrun, std::max(reachStart, 0)) : 0;
    return low - back - start;
}

// Where the controls of a window are, in its client coordinates: the span of the visible widgets in it
// that hold no visible widgets of their own (a panel that only holds others does not count).
QRect controlsReach(const QWidget *window)
{
    QRect reach;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isWindow() || !control->isVisibleTo(window))
            continue;
        const auto holdsOthers = [control] {
            const auto inside = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            return std::any_of(inside.begin(), inside.end(),
                               [control](const QWidget *child) { return child->isVisibleTo(control); });
        };
        if (!holdsOthers())
            reach |= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    return reach;
}

// The width of the scroll bar that the window's scrolling client shows when it is made smaller; 0 for a
// window without one.
int scrollBarOf(const QWidget *window)
{
    const auto *client = window->findChild<ScrollingClient *>();
    return client ? client->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, client) : 0;
}

// The frame around a shown top-level window's client area, in its logical pixels.
QMargins frameMargins(QWidget *window)
{
#ifdef Q_OS_WIN
    // Qt leaves out the resize borders, which Windows 10 draws invisible but Wine and older Windows
    // draw as borders: Windows' own frame counts them.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    RECT outer;
    RECT inner;
    POINT origin{0, 0};
    if (GetWindowRect(handle, &outer) && GetClientRect(handle, &inner) && ClientToScreen(handle, &origin)) {
        const qreal ratio = window->devicePixelRatioF();
        const auto logical = [ratio](long pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
        return QMargins(logical(origin.x - outer.left), logical(origin.y - outer.top),
                        logical(outer.right - origin.x - inner.right),
                        logical(outer.bottom - origin.y - inner.bottom));
    }
#endif
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Moves its window onto the screen at the window's first show, then goes. A window that can be
// resized and is larger than the screen's available area is made small enough to fit.
class ScreenKeeper : public QObject {
public:
    static constexpr const char *Name = "screenKeeper";

    explicit ScreenKeeper(QWidget *window) : QObject(window), window(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Show) {
            window->removeEventFilter(this);
            if (!placedByQt())
                fit();
            deleteLater();
        }
        return false;
    }

private:
    // A dialog with no place of its own is put over its parent (or the screen's middle) by Qt as it
    // is shown, after this filter, and kept on the available area then. Fitted here, from wherever the
    // window system first put it (on a web page, its corner, with the title bar off the page), it
    // would stay there: a move counts as a place of its own.
    bool placedByQt() const
    {
        return qobject_cast<QDialog *>(window) && !window->testAttribute(Qt::WA_Moved);
    }

    // Its size, or a little more where its scrolling client would not show its whole layout: the
    // menu bar above it may stand taller once the window is made than its first measure said.
    QSize wantedSize() const
    {
        const QSize size = window->size();
        const auto *client = window->findChild<ScrollingClient *>();
        if (!client)
            return size;
        const QSize missing = client->widget()->minimumSize() - client->size();
        return size + missing.expandedTo(QSize(0, 0));
    }

    void fit()
    {
        const QMargins margins = frameMargins(window);
        QRect frame = window->geometry().marginsAdded(margins);
        QScreen *screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = window->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        QRect reach(QPoint(0, 0), frame.size());
        if (window->minimumSize() != window->maximumSize()) {
            const QSize client = fitSize(wantedSize(), window->minimumSize(),
                                         available.marginsRemoved(margins).size(), scrollBarOf(window));
            if (client != window->size()) {
                window->resize(client);
                frame.setSize(client.grownBy(margins));
                reach.setSize(frame.size());
            }
        } else {
            reach = controlsReach(window).translated(margins.left(), margins.top());
        }
        const QRect fitted = fitRect(frame, available, reach);
        if (fitted != frame)
            window->move(window->pos() + (fitted.topLeft() - frame.topLeft()));
    }

    QWidget *window;
};

} // namespace

QRect fitRect(const QRect &frame, const QRect &available)
{
    return fitRect(frame, available, QRect(QPoint(0, 0), frame.size()));
}

QRect fitRect(const QRect &frame, const QRect &available, const QRect &reach)
{
    const int dx = shiftInto(frame.left(), frame.width(), reach.left(), reach.left() + reach.width(),
                             available.left(), available.left() + available.width());
    const int dy = shiftInto(frame.top(), frame.height(), reach.top(), reach.top() + reach.height(),
                             available.top(), available.top() + available.height());
    return frame.translated(dx, dy);
}

QSize fitSize(const QSize &usual, const QSize &minimum, const QSize &room, int scrollBar)
{
    QSize size = usual.boundedTo(room);
    const bool scrollsDown = size.height() < usual.height();
    const bool scrollsAcross = size.width() < usual.width();
    if (scrollsDown)
        size.setWidth(std::min(room.width(), size.width() + scrollBar));
    if (scrollsAcross)
        size.setHeight(std::min(room.height(), size.height() + scrollBar));
    return size.expandedTo(minimum);
}

void placeOnScreen(QWidget *window, const QRect &usual)
{
    window->setGeometry(usual);
    keepOnScreen(window);
}

void keepOnScreen(QWidget *window)
{
    if (!window->findChild<QObject *>(QLatin1String(ScreenKeeper::Name), Qt::FindDirectChildrenOnly))
        new ScreenKeeper(window);
}

ScrollingClient::ScrollingClient(QWidget *layout, QSize layoutSize, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrollingClient"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the controls take the keys, as in a window without it
    layout->setMinimumSize(layoutSize);
    setWidgetResizable(true); // the layout fills all the room there is, and scrolls where there is less
    setWidget(layout);
}

} // namespace common
