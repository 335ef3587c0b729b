// Key codes from real key events: the number pad with Num Lock on gives 96 to 105, with Num Lock off
// it gives the navigation codes, and the cursor arrows never look like number-pad digits.
#include "box_pushing/keycodes.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

using namespace kellisto;

namespace {

// The press goes through Qt's event delivery to a real widget, so virtualKeyCode sees the event as
// a window would get it. Only the press is overridden: the release that keyClick sends afterwards
// leaves lastCode alone.
class KeyRecorder : public QWidget {
public:
    // No row expects -1, so a press that never arrives cannot pass for the unknown key, whose code
    // is 0.
    int lastCode = -1;

protected:
    void keyPressEvent(QKeyEvent *event) override { lastCode = virtualKeyCode(*event); }
};

} // namespace

class TestKeyCodes : public QObject {
    Q_OBJECT

private slots:
    void keyEventsGiveWindowsCodes_data();
    void keyEventsGiveWindowsCodes();
};

// Num Lock is not part of the event. It shows in which key Qt reports along with the keypad
// modifier: pad 8 is Key_8 when it is on (96 + 8 = 104) and Key_Up when it is off (38). The same
// Key_8 without the modifier is the top-row key, 56, so a digit's code depends on both columns.
void TestKeyCodes::keyEventsGiveWindowsCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("pad 0, Num Lock on") << int(Qt::Key_0) << pad << 96;
    QTest::newRow("pad 2, Num Lock on") << int(Qt::Key_2) << pad << 98;
    QTest::newRow("pad 4, Num Lock on") << int(Qt::Key_4) << pad << 100;
    QTest::newRow("pad 5, Num Lock on") << int(Qt::Key_5) << pad << 101;
    QTest::newRow("pad 6, Num Lock on") << int(Qt::Key_6) << pad << 102;
    QTest::newRow("pad 8, Num Lock on") << int(Qt::Key_8) << pad << 104;
    QTest::newRow("pad 9, Num Lock on") << int(Qt::Key_9) << pad << 105;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << 8;
    // The keypad modifier must not change a navigation key: this row and "cursor up" both expect
    // 38.
    QTest::newRow("pad 8, Num Lock off") << int(Qt::Key_Up) << pad << 38;
    QTest::newRow("pad 2, Num Lock off") << int(Qt::Key_Down) << pad << 40;
    QTest::newRow("pad 4, Num Lock off") << int(Qt::Key_Left) << pad << 37;
    QTest::newRow("pad 6, Num Lock off") << int(Qt::Key_Right) << pad << 39;
    QTest::newRow("pad 5, Num Lock off") << int(Qt::Key_Clear) << pad << 12;
    QTest::newRow("pad 7, Num Lock off") << int(Qt::Key_Home) << pad << 36;
    QTest::newRow("pad 0, Num Lock off") << int(Qt::Key_Insert) << pad << 45;
    QTest::newRow("cursor up") << int(Qt::Key_Up) << none << 38;
    QTest::newRow("cursor left") << int(Qt::Key_Left) << none << 37;
    QTest::newRow("top-row 8") << int(Qt::Key_8) << none << 56;
    QTest::newRow("letter G") << int(Qt::Key_G) << none << 71;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
    QTest::newRow("unknown key") << int(Qt::Key_Launch0) << none << 0;
}

void TestKeyCodes::keyEventsGiveWindowsCodes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    // A new recorder for each row keeps a code from an earlier row out of the comparison.
    KeyRecorder recorder;
    QTest::keyClick(&recorder, Qt::Key(key), modifiers);
    QCOMPARE(recorder.lastCode, code);
}

QTEST_MAIN(TestKeyCodes)
#include "tst_keycodes.moc"
