// The web module's start: runs the game its page names, as that game's own program would start, with
// that game's window icon (every game's is packed beside the module), and tells the page what the
// player sees of it: where its window stands once shown (the page is then ready and gives it the
// keyboard), and that it ended, when its last window closed, so the page goes back to the list of
// games. The game is scaled to the room the page has, and its main window stands in the middle of
// the page, with the windows the game places itself beside it and its other windows over it.
#include "web/games.h"

#include "common/screenfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

EM_JS(void, web_game_shown, (int x, int y, int width, int height), {
    if (window.smallgames)
        window.smallgames.shown(x, y, width, height);
});

EM_JS(void, web_game_ended, (), {
    if (window.smallgames)
        window.smallgames.ended();
});

// The page's scale for Qt's pixels (how many CSS pixels each takes), which Qt's screens then follow.
EM_JS(void, web_set_page_scale, (double scale), {
    Module.qtPageScale = scale;
    Module.qtResizeAllScreens(null);
});

EM_JS(bool, web_touch_first, (), { return matchMedia("(pointer: coarse)").matches; });

// The size on the page, in CSS pixels, of the canvas that is Qt's screen of this name.
EM_JS(void, web_canvas_size, (const char *screen, double *width, double *height), {
    const size = document.getElementById(UTF8ToString(screen)).getBoundingClientRect();
    HEAPF64[width >> 3] = size.width;
    HEAPF64[height >> 3] = size.height;
});

EM_JS(char *, web_page_game, (), {
    const name = window.smallgames ? window.smallgames.game : "";
    const size = lengthBytesUTF8(name) + 1;
    const text = _malloc(size);
    stringToUTF8(name, text, size);
    return text;
});

namespace {

// Watches the game's windows from the application object: the first window shown that is not a dialog
// is the game's. The page's room is the canvas, Qt's screen, whose pixels the page scales.
class GameWatch final : public QObject {
public:
    using QObject::QObject;

    // Where the game's client area stands on the page, in CSS pixels, the page's scale for Qt's
    // pixels, and the frame of each window shown, with its title, whether it is the game's window
    // and whether it has the keyboard.
    QJsonObject placeOnThePage() const
    {
        if (!mainWindow)
            return {};
        QJsonArray windows;
        for (const QWidget *window : shownWindows()) {
            windows.append(QJsonObject{{"title", window->windowTitle()},
                                       {"game", window == mainWindow},
                                       {"active", window->isActiveWindow()},
                                       {"frame", onThePage(window->frameGeometry())}});
        }
        return {{"client", onThePage(QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size()))},
                {"scale", scale},
                {"windows", windows}};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup ||
            widget->windowType() == Qt::ToolTip)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
            shown(widget);
            break;
        case QEvent::Hide:
            passTheKeyboardOn(widget);
            QTimer::singleShot(0, this, [this] { fitThePage(); });
            break;
        case QEvent::Move:
            // Dragged by its title bar, a window stops at the page's edge.
            if (widget->isVisible())
                keepOnThePage(widget);
            break;
        case QEvent::LayoutRequest:
            // bomb's field for another level asks for another size.
            if (widget == mainWindow)
                QTimer::singleShot(0, this, [this] { resized(mainWindow); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void shown(QWidget *window)
    {
        // A window just opened takes the keyboard, as a desktop's window manager gives it.
        QTimer::singleShot(0, window, [window] { window->activateWindow(); });
        // A resizable window opens at the size its game gave it, which a screen narrower than it
        // made smaller (common::keepOnScreen): the page scales it to fit instead.
        if (!window->property(AskedSizeProperty).isValid())
            window->setProperty(AskedSizeProperty, window->size());
        // A box can open before the game's window, over it (Kellisto's when its level file is missing).
        if (!mainWindow && !qobject_cast<QDialog *>(window)) {
            mainWindow = window;
            placedAt = window->pos();
            connect(window->screen(), &QScreen::geometryChanged, this, [this] {
                if (!fitThePage())
                    pageChanged();
            });
            QTimer::singleShot(0, this, [this] { firstShown(); });
            return;
        }
        if (window == mainWindow)
            return;
        // Asked before common::keepOnScreen, which moves a window onto the screen as it is shown.
        const bool placedByTheGame = window->testAttribute(Qt::WA_Moved);
        if (placedByTheGame && !window->property(FollowedProperty).toBool()) {
            // A window the game placed on the screen itself (an About dialog at its usual place)
            // keeps its place beside the game's window, which moved to the middle of the page.
            window->setProperty(FollowedProperty, true);
            window->move(window->pos() + mainWindow->pos() - placedAt);
        }
        QPointer<QWidget> opened(window);
        QTimer::singleShot(0, this, [this, opened, placedByTheGame] {
            if (!opened || !mainWindow)
                return;
            // Qt puts a dialog over its parent; another window would open in the page's corner.
            if (!qobject_cast<QDialog *>(opened) && !placedByTheGame)
                centreOver(opened, mainWindow->frameGeometry());
            resized(opened);
        });
    }

    void firstShown()
    {
        if (!mainWindow)
            return;
        takeTheSizeAsked(mainWindow);
        // Shown once the page has its scale and the window its place there.
        if (!fitThePage())
            pageChanged();
    }

    // A window shown or resized is scaled to fit the page, and kept on it.
    void resized(QWidget *window)
    {
        if (!window)
            return;
        takeTheSizeAsked(window);
        if (!fitThePage())
            keepOnThePage(window);
    }

    // A resizable window at the size its game gave it, or larger where its content asks for more.
    static void takeTheSizeAsked(QWidget *window)
    {
        if (window->minimumSize() == window->maximumSize() || window->isMaximized())
            return;
        const QSize asked = window->property(AskedSizeProperty).toSize().expandedTo(window->sizeHint());
        if (window->size() != asked)
            window->resize(asked);
    }

    // The page's scale for what is shown now: every window whole on the page, and the game large
    // enough to touch where a finger plays it. Returns whether the scale changed, in which case every
    // window has been placed again on the page in its new pixels.
    bool fitThePage()
    {
        if (!mainWindow)
            return false;
        const double fitting = fittingScale();
        if (std::abs(fitting - scale) <= scale * ScaleTolerance)
            return false;
        scale = fitting;
        web_set_page_scale(scale);
        pageChanged();
        return true;
    }

    // The canvas's size on the page, which does not change with the page's scale.
    QSizeF cssRoom() const
    {
        double width = 0;
        double height = 0;
        web_canvas_size(mainWindow->screen()->name().toUtf8().constData(), &width, &height);
        return QSizeF(width, height);
    }

    // The page in Qt's pixels at the page's scale, as Qt's screen has it once it is told of it.
    QRect page() const
    {
        return QRect(mainWindow->screen()->geometry().topLeft(), (cssRoom() / scale).toSize());
    }

    // At most the scale at which the largest window shown fills the page's room in one direction: less
    // than 1 where it does not fit, and on a touch screen up to MostTouchScale, since a window drawn
    // for a mouse is too small for a finger; on a desktop a window keeps its own size at the page's
    // zoom.
    double fittingScale() const
    {
        QSize largest;
        for (const QWidget *window : shownWindows()) {
            if (!window->isMaximized())
                largest = largest.expandedTo(window->frameGeometry().size());
        }
        if (largest.isEmpty())
            return scale;
        const QSizeF room = cssRoom();
        const double fit = std::min(room.width() / largest.width(), room.height() / largest.height());
        return std::min(fit, web_touch_first() ? MostTouchScale : 1.0);
    }

    // The page has other room (a resized browser window, a phone turned, the page's scale): the game's
    // window to its middle, and every other window along with it.
    void pageChanged()
    {
        if (!mainWindow)
            return;
        const QPoint before = mainWindow->pos();
        if (!mainWindow->isMaximized())
            centreOver(mainWindow, page());
        const QPoint moved = mainWindow->pos() - before;
        // An open menu too, which would stand apart from its menu bar.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != mainWindow && window->isVisible() && window->windowType() != Qt::ToolTip &&
                !window->isMaximized()) {
                window->move(window->pos() + moved);
                keepOnThePage(window);
            }
        }
        if (!reported) {
            reported = true;
            QTimer::singleShot(0, this, [this] { reportShown(); });
        }
    }

    // A window that closed leaves the keyboard to the window it stood over, as a desktop's window
    // manager does: a modal box still open, else the window it was opened from, else the game's
    // window. Done as the box goes, so that no key comes while no window has the keyboard.
    void passTheKeyboardOn(QWidget *closed)
    {
        QWidget *next = QApplication::activeModalWidget();
        if (!next || next == closed || !next->isVisible())
            next = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
        if (!next || !next->isVisible())
            next = mainWindow;
        if (next && next != closed && next->isVisible())
            next->activateWindow();
    }

    void centreOver(QWidget *window, const QRect &area) const
    {
        QRect frame = window->frameGeometry();
        frame.moveCenter(area.center());
        window->move(frame.topLeft());
        keepOnThePage(window);
    }

    // The whole frame on the page; one larger than it keeps its top-left corner, with the title bar,
    // on the page.
    void keepOnThePage(QWidget *window) const
    {
        if (!mainWindow || window->isMaximized())
            return;
        const QRect frame = window->frameGeometry();
        const QRect fitted = common::fitRect(frame, page());
        if (fitted != frame)
            window->move(fitted.topLeft());
    }

    void reportShown()
    {
        if (!mainWindow)
            return;
        const QRect client = cssPixels(QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size()));
        web_game_shown(client.x(), client.y(), client.width(), client.height());
    }

    QRect cssPixels(const QRect &rect) const
    {
        return QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toRect();
    }

    QJsonObject onThePage(const QRect &rect) const
    {
        const QRect css = cssPixels(rect);
        return {{"x", css.x()}, {"y", css.y()}, {"width", css.width()}, {"height", css.height()}};
    }

    // The game's windows on the page: its boxes and dialogs too, not its menus and tool tips.
    static QList<QWidget *> shownWindows()
    {
        QList<QWidget *> windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::Popup &&
                window->windowType() != Qt::ToolTip)
                windows.append(window);
        }
        return windows;
    }

    static constexpr const char *FollowedProperty = "webFollowsTheGame";
    static constexpr const char *AskedSizeProperty = "webAskedSize";
    // A scale this near the one the page has is the same: the page's room in Qt's pixels is rounded.
    static constexpr double ScaleTolerance = 0.002;
    static constexpr double MostTouchScale = 2.0;
    QPointer<QWidget> mainWindow;
    QPoint placedAt;
    double scale = 1.0;
    bool reported = false;
};

GameWatch *gameWatch = nullptr;

void watchTheGame()
{
    gameWatch = new GameWatch(qApp);
    qApp->installEventFilter(gameWatch);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { web_game_ended(); });
}

// Adds to `missing` each character of `text` that neither `font` nor any face it falls back on can
// draw: the page would show it as a box.
void addMissing(const QString &text, const QFont &font, QString &missing)
{
    const QFontMetrics metrics(font);
    for (const QChar character : text) {
        if (character.isPrint() && !character.isSpace() && !metrics.inFont(character) &&
            !missing.contains(character))
            missing += character;
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheGame)

// Asked by the browser tests: where the game's client area and each of its windows stand on the page,
// in CSS pixels, and the page's scale for Qt's pixels, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char *smallgames_game_place()
{
    static std::string answer;
    answer = QJsonDocument(gameWatch->placeOnThePage()).toJson(QJsonDocument::Compact).toStdString();
    return answer.c_str();
}

// Asked by the browser tests: the characters of the texts of every widget there is (shown or still
// hidden) that no registered face can draw.
extern "C" EMSCRIPTEN_KEEPALIVE const char *smallgames_missing_characters()
{
    static std::string answer;
    QString missing;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->isWindow())
            addMissing(widget->windowTitle(), QApplication::font(), missing);
        if (auto *label = qobject_cast<QLabel *>(widget))
            addMissing(label->text(), label->font(), missing);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addMissing(button->text(), button->font(), missing);
        for (QAction *action : widget->actions()) {
            addMissing(QString(action->text()).remove(QLatin1Char('&')), widget->font(), missing);
            addMissing(action->shortcut().toString(QKeySequence::NativeText), widget->font(), missing);
        }
    }
    answer = missing.toStdString();
    return answer.c_str();
}

// Asked by the browser tests: the texts of the shown buttons of the window that has the keyboard, one
// a line, so that a test can tell a box's buttons carry Qt's words in the game's language.
extern "C" EMSCRIPTEN_KEEPALIVE const char *smallgames_active_buttons()
{
    static std::string answer;
    QStringList texts;
    if (QWidget *window = QApplication::activeWindow()) {
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                texts += button->text();
        }
    }
    answer = texts.join(QLatin1Char('\n')).toStdString();
    return answer.c_str();
}

int main(int argc, char *argv[])
{
    char *name = web_page_game();
    for (const web::GameEntry &game : web::games()) {
        if (std::strcmp(game.program, name) == 0) {
            std::free(name);
            // The games read their data files from the folder they run in.
            if (chdir("/play") != 0)
                std::perror("/play");
            const QString icon = QStringLiteral("/play/window-icons/%1.rcc").arg(QLatin1String(game.id));
            if (!QResource::registerResource(icon))
                std::fprintf(stderr, "No window icon in %s\n", qPrintable(icon));
            return game.run(argc, argv);
        }
    }
    std::fprintf(stderr, "No game called \"%s\"\n", name);
    std::free(name);
    return 1;
}
