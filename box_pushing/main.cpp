// The box-pushing puzzle: push every box onto a goal, nine levels from map.dat.
#include "box_pushing/mainwindow.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/language.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installSystemLanguage(QStringLiteral("kellisto"));
    common::AppEnding ending;
    common::WidgetDialogs dialogs;
    kellisto::MainWindow window(ending, dialogs, kellisto::LevelFile::standard());
    window.show();
    return app.exec();
}
