// The mine-clearing game.
#include "beeper.h"
#include "form1.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/randomsource.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutes();
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    common::SystemRandom random;
    bomb::SystemBeeper beeper;
    bomb::Form1 window(dialogs, random, beeper, ending);
    window.show();
    return app.exec();
}
