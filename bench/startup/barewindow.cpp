// The smallest Qt Widgets window the start-up benchmark compares the games with: a label and a button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.show();
    return app.exec();
}
