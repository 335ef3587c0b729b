// A FieldView for tests of the rules alone: everything the game reports is recorded in order as a
// short line in the game's terms, and a box ("loss", "win") stays up until the test answers it.
#pragma once

#include "bomb/minefield.h"

#include <QStringList>

#include <optional>

namespace bomb::testing {

class RecordingView final : public FieldView {
public:
    QStringList events;
    int openCount = -1; // as last shown; -1 before anything was
    int seconds = -1;
    bool clockRunning = true; // true at first, so that a test sees start-up stop the clock
    int beeps = 0;
    std::optional<QString> openBox; // the box up now, until the test answers it
    int endCount = 0;
    // The state of the game under test, set before its first field, so that each "laid" line gives the
    // field's size.
    const State *field = nullptr;

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &event : events)
            n += event.startsWith(prefix);
        return n;
    }

    void fieldCleared() override { events << "clear"; }
    void fieldLaid() override
    {
        events << QString("laid %1 by %2").arg(field->colCount).arg(field->rowCount);
    }
    void pressAccepted(QPoint cell) override { events << QString("press %1 %2").arg(cell.x()).arg(cell.y()); }
    void cellOpened(QPoint cell, int value) override
    {
        events << QString("open %1 %2 = %3").arg(cell.x()).arg(cell.y()).arg(value);
    }
    void flagSet(QPoint cell) override { events << QString("flag %1 %2").arg(cell.x()).arg(cell.y()); }
    void flagTaken(QPoint cell) override { events << QString("unflag %1 %2").arg(cell.x()).arg(cell.y()); }
    void showOpenCount(int count) override
    {
        openCount = count;
        events << QString("open count %1").arg(count);
    }
    void showSeconds(int shown) override
    {
        seconds = shown;
        events << QString("seconds %1").arg(shown);
    }
    void startClock() override
    {
        clockRunning = true;
        events << "start clock";
    }
    void stopClock() override
    {
        clockRunning = false;
        events << "stop clock";
    }
    void beep() override
    {
        ++beeps;
        events << "beep";
    }
    void fatalMineMarked(QPoint cell) override
    {
        events << QString("mark %1 %2").arg(cell.x()).arg(cell.y());
    }
    void fatalMineCleared() override { events << "unmark"; }
    void announceLoss() override { box("loss"); }
    void announceWin() override { box("win"); }
    void endProgram() override
    {
        ++endCount;
        events << "end";
    }

private:
    void box(const QString &name)
    {
        openBox = name;
        events << name;
    }
};

} // namespace bomb::testing
