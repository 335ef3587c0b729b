// The mine field as the window draws it on its surface: closed cells raised, opened ones flat with
// their value in the colour of its count, flags as a red "B" that the face grey wipes out again. A mine
// has no colour of its own and is written in whatever text colour the last press or drawing left
// behind, so that colour is kept here, with the colour each opened mine took; with them and the
// field's state the whole drawing is made again when the screen's pixel ratio changes.
#pragma once

#include "bomb/fieldsurface.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRgb>

namespace bomb {

struct State;

namespace colour {
inline constexpr QRgb Flag = qRgb(255, 0, 0);
} // namespace colour

// The text colour of a count; 7 and 8 have colours of their own that differ from every other count
// and read on the grey face.
QRgb countColour(int count);

class FieldDrawing {
public:
    explicit FieldDrawing(qreal devicePixelRatio = 1.0);

    // The window's font, which cell texts are drawn in.
    void setFont(const QFont &font);
    const QImage &image() const { return surface.image(); }

    // The surface wiped to the background: no field shows until one is laid.
    void clear();
    // Every cell of the field raised, as a new field shows it.
    void layField(const State &field);
    // A pressed cell's count becomes the text colour, also when the press draws nothing.
    void readCell(int value);
    void openCell(QPoint cell, int value);
    void setFlag(QPoint cell);
    void takeFlag(QPoint cell);

    // Made again from the field's state when it was drawn at another pixel ratio, so that it stays
    // sharp on a window moved to a screen of another scale.
    void matchPixelRatio(const State &field, qreal devicePixelRatio);

private:
    void drawCells(const State &field);
    void drawRaisedCell(QPoint cell);
    void drawOpenedCell(QPoint cell, int value, QRgb colour);
    void drawCellText(QPoint cell, const QString &text, QRgb colour);

    FieldSurface surface;
    QRgb textColour = countColour(0);
    bool fieldShown = false;
    QHash<QPoint, QRgb> mineColours; // the opened mines of the field shown, each in the colour it took
};

} // namespace bomb
