// The window's own kinds of control: a cat's picture box, which keeps its place in twips as the game
// computes it and stands at the nearest pixel, and a straight line given by its ends in twips.
#pragma once

#include "cat_betting/artwork.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace mirabow {

class CatBox : public QWidget {
    Q_OBJECT

public:
    // `left`, `top`, `width` and `height` in twips.
    CatBox(QWidget *parent, int cat, Pose pose, int left, int top, int width, int height);

    int leftTwips() const { return left; }
    void setLeftTwips(int twips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int cat; // which cat, 0 to 3: its colour
    Pose pose;
    int left;
    int top;
    QPixmap picture; // drawn again when the scale factor changes
};

class LineShape : public QWidget {
    Q_OBJECT

public:
    // Ends in twips, in the parent's coordinates; drawn one pixel wide in black.
    LineShape(QWidget *parent, QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from; // pixels, inside the widget
    QPoint to;
};

} // namespace mirabow
