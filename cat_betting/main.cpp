// The cat race to bet on.
#include "cat_betting/mainwindow.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/language.h"
#include "common/randomsource.h"
#include "common/timer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Must precede the window, whose constructor fetches its captions through tr() once.
    common::installSystemLanguage(QStringLiteral("mirabow"));
    // The window keeps references to the ending and the dialogs; declared before it, they are
    // destroyed after it.
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    common::SystemRandom random;
    common::SystemTimer timer;
    mirabow::MainWindow window(dialogs, random, timer, ending);
    window.show();
    return app.exec();
}
