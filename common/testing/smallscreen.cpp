// Reach is judged as a player sees it: a control counts where it stands on the screen, in global
// coordinates, clipped by the scrolling client that holds it.
#include "common/testing/smallscreen.h"

#include "common/screenfit.h"
#include "common/testing/offscreenscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace common::testing {

namespace {

// A control of the game's: a visible widget of its own naming that holds no visible widgets (Qt names
// the parts of a scroll area "qt_…").
bool isControl(const QWidget *widget, const QWidget *window)
{
    // Visibility is asked relative to the window, so a control inside a hidden panel is skipped.
    if (widget->isWindow() || !widget->isVisibleTo(window) || widget->objectName().isEmpty() ||
        widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar *>(widget))
        return false;
    // Direct children are enough: a container with one that shows is skipped, as its children are
    // judged themselves, while one whose children are all hidden counts as a control.
    const auto inside = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::none_of(inside.begin(), inside.end(),
                        [widget](const QWidget *child) { return child->isVisibleTo(widget); });
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

void useSmallScreen(QSize physicalSize, qreal scaleFactor)
{
    // An unset variable reads as an empty string and so gets the offscreen screen. Matching only
    // the start also accepts the platform name with options after it.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("windows")))
        useOffscreenScreen(physicalSize, scaleFactor);
}

QStringList controlsOutOfReach(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QStringList out;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!isControl(control, window))
            continue;
        QRect seen = onScreen(control);
        for (QWidget *holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
            if (auto *scrolling = qobject_cast<ScrollingClient *>(holder)) {
                // Scrolling moves the control, so its place is measured again afterwards and cut
                // to the viewport, the part of the client that shows its contents.
                scrolling->ensureWidgetVisible(control, 0, 0);
                seen = onScreen(control) & onScreen(scrolling->viewport());
            }
        }
        // A control cut by the viewport differs from its full rectangle: one 100 wide in a
        // viewport 80 wide leaves at most 80 and is reported, however far the client scrolls.
        if (seen != onScreen(control) || !available.contains(seen)) {
            const QRect whole = onScreen(control);
            out << QStringLiteral("%1 at %2,%3 %4x%5")
                       .arg(control->objectName())
                       .arg(whole.x())
                       .arg(whole.y())
                       .arg(whole.width())
                       .arg(whole.height());
        }
    }
    return out;
}

bool frameOnScreen(const QWidget *window)
{
    // Edges may touch: a frame that exactly fills the available area passes.
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

QSize availablePixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Qt gives the area in device-independent pixels, so 640 by 360 at ratio 2 becomes 1280 by
    // 720.
    return screen->availableGeometry().size() * screen->devicePixelRatio();
}

QString shortenedWindowFaults(QWidget *window)
{
    QStringList faults;
    if (!frameOnScreen(window))
        faults << QStringLiteral("the frame is not on the screen");
    const auto *client = window->findChild<ScrollingClient *>();
    if (!client || !client->verticalScrollBar()->isVisible() || client->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("the client area does not scroll down alone");
    // This scrolls the client as it goes and leaves it where the last control needed it, so the
    // window's scroll position may differ after the call.
    const QStringList out = controlsOutOfReach(window);
    if (!out.isEmpty())
        faults << QStringLiteral("out of reach: ") + out.join(QStringLiteral(", "));
    return faults.join(QStringLiteral("; "));
}

} // namespace common::testing
