// The window's own kinds of control: an image that shows one tile picture and reports clicks, a
// graphical button with a picture and a pressed picture, and the drawn shapes and line.
#pragma once

#include "box_pushing/artwork.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace kellisto {

class TileImage : public QWidget {
    Q_OBJECT

public:
    // What a screen reader hears for a picture. The name is made when a reader asks for it, not set as
    // the widget's accessible name: that builds each image's accessibility object at once, and most of
    // the 149 images of the window are hidden.
    using Namer = std::function<QString(Picture)>;
    TileImage(QWidget *parent, Namer namer);

    void setPicture(Picture picture);
    Picture picture() const { return shownPicture; }
    QString spokenName() const { return namer(shownPicture); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Namer namer;
    Picture shownPicture = NoPicture;
    bool pressed = false;
};

// Paints its picture, or its pressed picture while held down, over the whole button.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter &, bool pressed, const QRectF &area)>;
    PictureButton(QWidget *parent, Painter picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter paintPicture;
};

// A counter in an LCD face. The face's own "/" is a short tick, so the slash between the covered and the
// total goals is drawn as a segment across the whole digit height.
class LcdLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A filled circle (the arrow pad) or an open rectangle (the board's frame); clicks pass through to what
// lies below.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum Kind { FilledCircle, Rectangle };
    Shape(QWidget *parent, Kind kind, const QColor &color, int borderWidth = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind;
    QColor color;
    int borderWidth;
};

// A straight line between two points given in the parent's coordinates.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(QWidget *parent, QPoint from, QPoint to, int width, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from;
    QPoint to;
    int width;
    QColor color;
};

} // namespace kellisto
