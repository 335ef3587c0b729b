// The window's persistent drawing surface: a backing image that keeps every box and letter drawn on
// it until it is cleared, whatever part of it the window shows. It always holds the largest field
// (which reaches x 607 and y 395) with a margin, and is kept at the screen's pixel ratio so that
// boxes and text stay sharp when the desktop is scaled; drawing is in the window's pixels.
#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

namespace bomb {

class FieldSurface {
public:
    static constexpr int Width = 628;
    static constexpr int Height = 416;

    explicit FieldSurface(qreal devicePixelRatio = 1.0);

    // The font that cell text is drawn in (at 10 points, without smoothing so that a flag drawn
    // over in the face colour leaves no fringe).
    void setFont(const QFont &font);

    void clear(QRgb colour);
    // A filled box from corner to corner, both corner rows and columns included.
    void box(int x1, int y1, int x2, int y2, QRgb colour);
    // Text whose top-left is (x, y), drawn without a background.
    void text(int x, int y, const QString &text, QRgb colour);

    // A closed cell: face, two-pixel highlight, inner shadow and outer edge, seven boxes in order.
    void drawRaisedCell(int x, int y, int width, int height);

    const QImage &image() const { return backing; }

private:
    QImage backing;
    QFont textFont;
};

} // namespace bomb
