// Focus cues as the player's desktop shows them. Under Qt's Windows platform (tst_common_focuscues_wine):
// with keyboard cues hidden, as Windows has them unless the player asks otherwise, neither a button that
// Qt's style draws nor a control drawing its own mark shows the focus the program gave it until the
// keyboard moves the focus; with keyboard cues always shown, both show it from the start. On Linux our
// own mark shows with the focus, as the desktop's controls do.
#include "common/focuscues.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestFocusCues : public QObject {
    Q_OBJECT

private slots:
    void cuesWaitForTheKeyboardUnlessAlwaysShown_data();
    void cuesWaitForTheKeyboardUnlessAlwaysShown();
};

void TestFocusCues::cuesWaitForTheKeyboardUnlessAlwaysShown_data()
{
    QTest::addColumn<bool>("cuesAlwaysShown");
    QTest::addColumn<bool>("shownAtStart");
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        QSKIP("the system's keyboard cues and Qt's Windows style come with the windows platform only");
    QTest::newRow("keyboard cues hidden") << false << false;
    QTest::newRow("keyboard cues always shown") << true << true;
#else
    QTest::newRow("Linux") << false << true;
#endif
}

void TestFocusCues::cuesWaitForTheKeyboardUnlessAlwaysShown()
{
    QFETCH(bool, cuesAlwaysShown);
    QFETCH(bool, shownAtStart);
#ifdef Q_OS_WIN
    // For this session of the test's own Wine prefix only: nothing is written to its registry.
    QVERIFY(SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void *>(INT_PTR(cuesAlwaysShown)), 0));
#else
    Q_UNUSED(cuesAlwaysShown);
#endif
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QPushButton(QStringLiteral("一"), &window);
    auto *second = new QPushButton(QStringLiteral("二"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    second->setFocus();
    const QImage withoutFocus = first->grab().toImage();
    first->setFocus();
    QCOMPARE(common::showsFocusCue(first), shownAtStart);
#ifdef Q_OS_WIN
    QCOMPARE(first->grab().toImage() != withoutFocus, shownAtStart); // Qt's style by the same rule
#endif

    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Backtab);
    QVERIFY(first->hasFocus());
    QVERIFY(common::showsFocusCue(first));
    QVERIFY(!common::showsFocusCue(second));
#ifdef Q_OS_WIN
    QVERIFY(first->grab().toImage() != withoutFocus);
#endif
}

QTEST_MAIN(TestFocusCues)
#include "tst_focuscues.moc"
