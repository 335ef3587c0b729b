// The memory-matching game.
#include "memory/buildsettings.h"
#include "memory/mainwindow.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/language.h"
#include "common/randomsource.h"
#include "common/timer.h"

#ifdef _WIN32
#include "memory/windowssystem.h"
using PlatformSystem = memory::WindowsSystem;
#else
#include "memory/noregistry.h"
using PlatformSystem = memory::NoRegistry;
#endif

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    memory::applyBuildSettings();
    // Has to come before the window is built: its constructor fetches the menu and label texts
    // through tr() once and never again.
    common::installSystemLanguage(QStringLiteral("memory"));
    // These objects are declared before the window because it keeps references to them; destroyed
    // in reverse order, they outlast it, and the game's destructor still calls stop() on the
    // timer.
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    common::SystemRandom random;
    common::SystemTimer timer;
    PlatformSystem system;
    memory::MainWindow window(random, timer, ending, dialogs, system);
    window.show();
    return app.exec();
}
