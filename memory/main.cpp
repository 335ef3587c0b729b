// The memory-matching game.
#include "memory/buildsettings.h"
#include "memory/mainwindow.h"

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/language.h"
#include "common/randomsource.h"

#ifdef _WIN32
#include "memory/windowssystem.h"
using PlatformSystem = memory::WindowsSystem;
#else
#include "memory/noregistry.h"
using PlatformSystem = memory::NoRegistry;
#endif

#include <QApplication>

// The window is declared last and so destroyed first, while the objects passed to it by reference
// still exist. The language is installed before the window is built, so texts translated during
// construction can use it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    memory::applyBuildSettings();
    common::installSystemLanguage(QStringLiteral("memory"));
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    common::SystemRandom random;
    common::SteadyClock clock;
    PlatformSystem system;
    memory::MainWindow window(random, clock, ending, dialogs, system);
    window.show();
    return app.exec();
}
