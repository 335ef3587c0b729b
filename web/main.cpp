// The web module's start: runs the game its page names, as that game's own program would start, with
// that game's window icon (every game's is packed beside the module), and tells the page what the
// player sees of it: where its window stands once shown (the page is then ready and gives it the
// keyboard), and that it ended, when its last window closed, so the page goes back to the list of
// games. The game's main window stands in the middle of the page, and the windows the game places
// itself keep their places beside it.
#include "web/games.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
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

EM_JS(char *, web_page_game, (), {
    const name = window.smallgames ? window.smallgames.game : "";
    const size = lengthBytesUTF8(name) + 1;
    const text = _malloc(size);
    stringToUTF8(name, text, size);
    return text;
});

namespace {

// Watches the game's windows from the application object: the first window shown that is not a dialog
// is the game's.
class GameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup ||
            widget->windowType() == Qt::ToolTip)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Hide) {
            passTheKeyboardOn(widget);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() != QEvent::Show)
            return QObject::eventFilter(watched, event);
        // A window just opened takes the keyboard, as a desktop's window manager gives it.
        QTimer::singleShot(0, widget, [widget] { widget->activateWindow(); });
        // A box can open before the game's window, over it (Kellisto's when its level file is missing).
        if (!mainWindow && !qobject_cast<QDialog *>(widget)) {
            mainWindow = widget;
            placedAt = widget->pos();
            QTimer::singleShot(0, this, [this] { standInTheMiddle(); });
        } else if (widget != mainWindow && widget->testAttribute(Qt::WA_Moved) &&
                   !widget->property(FollowedProperty).toBool()) {
            // A window the game placed on the screen itself (an About dialog at its usual place)
            // keeps its place beside the game's window, which moved to the middle of the page.
            widget->setProperty(FollowedProperty, true);
            widget->move(widget->pos() + mainWindow->pos() - placedAt);
        }
        return QObject::eventFilter(watched, event);
    }

private:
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

    void standInTheMiddle()
    {
        if (!mainWindow)
            return;
        centre(mainWindow);
        QTimer::singleShot(0, this, [this] { reportShown(); });
    }

    static void centre(QWidget *window)
    {
        const QRect screen = window->screen()->availableGeometry();
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen.center());
        // A window larger than the page keeps its top-left corner, with the title bar, on the page.
        window->move(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top()));
    }

    void reportShown()
    {
        if (!mainWindow)
            return;
        const QRect client(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
        web_game_shown(client.x(), client.y(), client.width(), client.height());
    }

    static constexpr const char *FollowedProperty = "webFollowsTheGame";
    QPointer<QWidget> mainWindow;
    QPoint placedAt;
};

void watchTheGame()
{
    auto *watch = new GameWatch(qApp);
    qApp->installEventFilter(watch);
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
