// The main window with every service it uses scripted: the draws of each deal, a timer whose waits end
// when the test says (or the real one), message boxes, the ending and the registry. Cells are clicked
// with real mouse clicks.
#pragma once

#include "memory/mainwindow.h"
#include "memory/tests/deals.h"
#include "memory/tests/fakesystem.h"

#include "common/clicklabel.h"
#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace memory::testing {

struct Window {
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedRandom random;
    common::testing::FakeTimer timer;
    common::testing::TestEnding ending;
    FakeSystem system;
    std::unique_ptr<MainWindow> owned;
    MainWindow &mainWindow;

    // The window waits on the test's timer, or on `windowTimer` when one is given (the real one, for
    // timing), and opens on `screen` when one is given.
    explicit Window(common::Timer *windowTimer = nullptr, QScreen *screen = nullptr)
        : owned(std::make_unique<MainWindow>(random, windowTimer ? *windowTimer : timer, ending, dialogs,
                                             system)),
          mainWindow(*owned)
    {
        if (screen) {
            mainWindow.setScreen(screen);
            mainWindow.move(screen->availableGeometry().topLeft());
        }
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    common::ClickLabel *cellFrame(int k) const
    {
        return mainWindow.findChild<common::ClickLabel *>(QStringLiteral("Image2(%1)").arg(k));
    }
    common::ClickLabel *cardFace(int k) const
    {
        return mainWindow.findChild<common::ClickLabel *>(QStringLiteral("Image1(%1)").arg(k));
    }
    QWidget *board() const { return mainWindow.findChild<QWidget *>(QStringLiteral("client")); }
    QLabel *label(const char *name) const { return mainWindow.findChild<QLabel *>(name); }
    QString tries() const { return label("Label2")->text(); }
    QAction *action(const char *name) const { return mainWindow.findChild<QAction *>(name); }
    const State &state() const { return mainWindow.game().state(); }

    void deal(const QList<double> &draws = unshuffledDraws())
    {
        random.append(draws);
        action("new")->trigger();
    }
    // A click on the face when it shows, else on the cell's frame outside the face.
    void click(int k) const
    {
        if (cardFace(k)->isVisible())
            QTest::mouseClick(cardFace(k), Qt::LeftButton);
        else
            QTest::mouseClick(cellFrame(k), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Turns a mismatched pair; `inside` runs while it is on show, then the pause ends.
    void mismatch(int first, int second, const std::function<void()> &inside = {})
    {
        click(first);
        click(second);
        QVERIFY(timer.isActive());
        if (inside)
            inside();
        timer.fire();
    }
    // What is pending runs out: every wait ends and every box is answered.
    void settle() { common::testing::settle(dialogs, &timer); }
    int facesShown() const
    {
        int shown = 0;
        for (int k = 0; k < CardCount; ++k)
            shown += cardFace(k)->isVisible();
        return shown;
    }
};

} // namespace memory::testing
