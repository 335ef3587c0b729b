// The window's persistent drawing surface: a backing image that keeps every box and letter drawn on
// it until it is cleared, whatever part of it the window shows. It always holds the largest field
// (which reaches x 607 and y 395) with a margin, and is kept at the screen's pixel ratio so that
// boxes and text stay sharp when the desktop is scaled; drawing is in the window's pixels, and where
// the field's cells lie in them is set here.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QStaticText>
#include <QString>

#include <optional>

class QPainter;

namespace bomb {

// Where the cells lie in client pixels: the field's top-left corner, and each cell's box, which runs
// from its corner to CellSpan pixels further, both ends included; next to it is its neighbour's box.
inline constexpr int FieldLeft = 20;
inline constexpr int FieldTop = 60;
inline constexpr int CellSpan = 20;
inline constexpr int CellPitch = CellSpan + 1;
// A cell's text starts this far into its box.
inline constexpr QPoint CellTextOffset(5, 3);

// The colours of a closed cell and of the field around the cells.
namespace colour {
inline constexpr QRgb Face = qRgb(192, 192, 192);
inline constexpr QRgb Highlight = qRgb(255, 255, 255);
inline constexpr QRgb Shadow = qRgb(72, 72, 72);
inline constexpr QRgb Edge = qRgb(0, 0, 0);
inline constexpr QRgb Background = qRgb(0, 128, 0);
} // namespace colour

// The top-left corner of a cell's box.
QPoint cellCorner(int col, int row);

// The cell under a client position on a field of `cols` by `rows`, or nothing when the position lies
// off the field (also when it is huge or not a number).
std::optional<QPoint> cellAt(QPointF position, int cols, int rows);

class FieldSurface {
public:
    static constexpr int Width = 628;
    static constexpr int Height = 416;

    explicit FieldSurface(qreal devicePixelRatio = 1.0);

    // Starts over on a blank image at another pixel ratio; whatever it showed must be drawn again.
    void setDevicePixelRatio(qreal devicePixelRatio);

    // The font that cell text is drawn in (at 10 points, without smoothing so that a flag drawn
    // over in the face colour leaves no fringe).
    void setFont(const QFont &font);

    void clear(QRgb colour);
    // A filled box from corner to corner, both corner rows and columns included.
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);
    // Text whose top-left is (x, y), drawn without a background.
    void drawText(int x, int y, const QString &text, QRgb colour);

    // A closed cell: face, two-pixel highlight, inner shadow and outer edge, seven boxes in order.
    void drawRaisedCell(int x, int y, int width, int height);
    // An opened cell: the flat face box, then its text at CellTextOffset into it.
    void drawOpenedCell(int x, int y, int width, int height, const QString &text, QRgb colour);

    const QImage &image() const { return backing; }

private:
    static void paintBox(QPainter &painter, int x1, int y1, int x2, int y2, QRgb colour);
    void paintText(QPainter &painter, int x, int y, const QString &text, QRgb colour);

    QImage backing;
    QFont textFont;
    // The few texts a field shows (the counts and the flag letter), each laid out once for the font.
    QHash<QString, QStaticText> laidOut;
};

} // namespace bomb
