// The game's window for a test: scripted boxes, draws that lay the mines where the test wants them, a
// beeper that counts, and an ending that stops short of quitting the test. The announcement texts
// are the ones the window shows. The boxes stay up until answered: settle() answers them from the
// script, as a quick player would.
#pragma once

#include "bomb/mainwindow.h"
#include "bomb/tests/countingbeeper.h"
#include "bomb/tests/fixtures.h"

#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace bomb::testing {

inline const QString LossText = QStringLiteral("你陣亡了,按下開始可重玩");
inline const QString WinText = QStringLiteral("恭喜你成功了, 請問你要再玩嗎? \r如果要再玩, 請按開始");

struct ScriptedWindow {
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedRandom random;
    CountingBeeper beeper;
    common::testing::TestEnding ending;
    common::testing::FakeTimer touchHold; // a finger held on a cell
    QList<double> fixture; // the draws of `mines`, appended again before each new field
    MainWindow mainWindow;

    // `realDialogs`, when given, shows real boxes instead of the scripted ones.
    explicit ScriptedWindow(const QList<QPoint> &mines = {}, common::Dialogs *realDialogs = nullptr)
        : random(drawsFor(mines, 8, 8), 5), fixture(drawsFor(mines, 8, 8)),
          mainWindow(realDialogs ? *realDialogs : dialogs, random, beeper, ending, touchHold)
    {
    }
    void settle() { common::testing::settle(dialogs); }
};

} // namespace bomb::testing
