// The mine-clearing game.
#include "bomb/beeper.h"
#include "bomb/fontengine.h"
#include "bomb/mainwindow.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/language.h"
#include "common/randomsource.h"
#include "common/timer.h"

#include <QApplication>

// Builds the random source, dialogs, beeper, ending and hold timer, then shows the window and runs
// the event loop; the window is declared last, so it is destroyed before the objects it refers to.
int main(int argc, char *argv[])
{
    bomb::preferFreeTypeFonts();
    QApplication app(argc, argv);
    common::installSystemLanguage(QStringLiteral("bomb"));
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    common::SystemRandom random;
    bomb::SystemBeeper beeper;
    common::SystemTimer touchHold;
    bomb::MainWindow window(dialogs, random, beeper, ending, touchHold);
    window.show();
    return app.exec();
}
