// Noughts and crosses for two players at one mouse.
#include "game/mainwindow.h"

#include "common/ending.h"
#include "common/language.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installSystemLanguage(QStringLiteral("game"));
    common::AppEnding ending;
    noughts::MainWindow window(ending);
    window.show();
    return app.exec();
}
