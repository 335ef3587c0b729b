// Tells the browser tests where a game's controls stand: runs the game the first argument names on
// the offscreen platform, as the web module would, in the language LANGUAGE names, and once its main
// window is shown prints, as one JSON object, the window's client size and the place of every named
// widget and of every menu-bar title (by its text, and in order), in pixels from the client area's
// top-left corner. The page draws the same window with the same faces, so a test clicks where a
// player would.
#include "web/games.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

QJsonArray place(const QRect &rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

void printLayout(QWidget *window)
{
    QJsonObject widgets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        widgets.insert(widget->objectName(),
                       place(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())));
    }
    QJsonObject menus;
    QJsonArray menuBarTitles;
    if (auto *menuBar = window->findChild<QMenuBar *>()) {
        const QPoint origin = menuBar->mapTo(window, QPoint(0, 0));
        for (QAction *action : menuBar->actions()) {
            const QJsonArray title = place(menuBar->actionGeometry(action).translated(origin));
            menus.insert(action->text().remove(QLatin1Char('&')), title);
            menuBarTitles.append(title);
        }
    }
    const QJsonObject layout{{"size", QJsonArray{window->width(), window->height()}},
                             {"widgets", widgets},
                             {"menus", menus},
                             {"menuBar", menuBarTitles}};
    std::fputs(QJsonDocument(layout).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The first window shown is the game's main window.
class FirstWindow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !done && widget && widget->isWindow()) {
            done = true;
            QTimer::singleShot(0, widget, [widget] {
                printLayout(widget);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done = false;
};

void watchForTheWindow()
{
    qApp->installEventFilter(new FirstWindow(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: web_layout PROGRAM\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    for (const web::GameEntry &game : web::games()) {
        if (std::strcmp(game.program, argv[1]) == 0) {
            argv[1] = argv[0];
            return game.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "web_layout: no game called \"%s\"\n", argv[1]);
    return 2;
}
