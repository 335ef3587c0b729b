// The floor for any Qt program that shows Traditional Chinese: a window with a menu, labels and a
// button in the Ming face. The start-up benchmark states the games' figures as ratios to this one.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont ming;
    ming.setFamilies({QStringLiteral("AR PL UMing TW")});
    ming.setPointSize(9);
    QApplication::setFont(ming);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("中文視窗"));
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("遊戲"));
    menu->addAction(QStringLiteral("開始"));
    menu->addAction(QStringLiteral("結束"));
    window.menuBar()->addMenu(QStringLiteral("說明"))->addAction(QStringLiteral("關於..."));

    auto *client = new QWidget;
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel(QStringLiteral("推動每一個箱子到定點")));
    layout->addWidget(new QLabel(QStringLiteral("打開每一個沒有地雷的格子")));
    layout->addWidget(new QPushButton(QStringLiteral("開始")));
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
