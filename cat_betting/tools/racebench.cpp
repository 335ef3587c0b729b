// Runs whole races in the real window with the real clock and prints, for each, its wall time and the
// CPU time the program spent on it: the race waits in the event dispatcher, so the CPU time should be
// a small part of the wall time. Every message box is answered with OK at once.
// Usage: mirabow_racebench [races]   (3 by default; QT_QPA_PLATFORM=offscreen runs it without a display)
#include "mirabow.h"

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/randomsource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <ctime>

namespace {

class AnswerOk final : public common::Dialogs {
public:
    common::MessageAnswer message(QWidget *, const QString &, const QString &, common::MessageIcon,
                                  common::MessageButtons) override
    {
        return common::MessageAnswer::Ok;
    }
    QString input(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installFontSubstitutes();
    const int races = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

    AnswerOk dialogs;
    common::SystemRandom random;
    common::SteadyClock clock;
    common::AppEnding ending;
    mirabow::Mirabow window(dialogs, random, clock, ending);
    window.show();
    QCoreApplication::processEvents();

    auto *bet = window.findChild<QPushButton *>(QStringLiteral("c1"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("start"));
    double totalWall = 0;
    double totalCpu = 0;
    for (int race = 1; race <= races && !ending.isEnding(); ++race) {
        bet->click();
        QElapsedTimer wall;
        const std::clock_t cpuBefore = std::clock();
        wall.start();
        start->click();
        const double wallSeconds = wall.nsecsElapsed() / 1e9;
        const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        totalWall += wallSeconds;
        totalCpu += cpuSeconds;
        std::printf("race %d: wall %.3f s, CPU %.3f s (%.1f%% of wall)\n", race, wallSeconds, cpuSeconds,
                    100.0 * cpuSeconds / wallSeconds);
    }
    std::printf("all %d races: wall %.3f s, CPU %.3f s (%.1f%% of wall)\n", races, totalWall, totalCpu,
                100.0 * totalCpu / totalWall);
    return 0;
}
