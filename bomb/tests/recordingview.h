// A FieldView for tests of the game alone: every drawing, label text, clock change, beep, picture
// and announcement is recorded in order as a short line, and the announcements answer from a script.
#pragma once

#include "bomb/minefield.h"

#include <QColor>
#include <QStringList>

#include <functional>

namespace bomb::testing {

class RecordingView final : public FieldView {
public:
    QStringList events;
    QString openCountText;
    QString secondsText;
    bool clockRunning = true; // true at first, so that a test sees start-up stop the clock
    int beeps = 0;
    int raisedCells = 0;
    bool lossGoesOn = true;
    bool winGoesOn = true;
    std::function<void()> whileAnnouncing;

    static QString colourName(QRgb colour) { return QColor(colour).name(); }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &event : events)
            n += event.startsWith(prefix);
        return n;
    }

    void clearSurface() override { events << "clear"; }
    void drawRaisedCell(int col, int row) override
    {
        ++raisedCells;
        events << QString("raised %1 %2").arg(col).arg(row);
    }
    void drawOpenedCell(int col, int row, const QString &text, QRgb colour) override
    {
        events << QString("open %1 %2 '%3' %4").arg(col).arg(row).arg(text, colourName(colour));
    }
    void drawFlagMark(int col, int row, QRgb colour) override
    {
        events << QString("flag %1 %2 %3").arg(col).arg(row).arg(colourName(colour));
    }
    void showOpenCount(const QString &text) override
    {
        openCountText = text;
        events << "Label1 '" + text + "'";
    }
    void showSeconds(const QString &text) override
    {
        secondsText = text;
        events << "Label4 '" + text + "'";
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
    void loadMinePicture() override { events << "load picture"; }
    void showMinePicture(int col, int row) override
    {
        events << QString("show picture %1 %2").arg(col).arg(row);
    }
    void hideMinePicture() override { events << "hide picture"; }
    bool announceLoss() override
    {
        events << "loss";
        if (whileAnnouncing)
            whileAnnouncing();
        return lossGoesOn;
    }
    bool announceWin() override
    {
        events << "win";
        if (whileAnnouncing)
            whileAnnouncing();
        return winGoesOn;
    }
};

} // namespace bomb::testing
