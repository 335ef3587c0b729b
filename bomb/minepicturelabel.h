// The box that marks the mine which ended a game. It keeps the picture's pixels as read, and makes
// its pixmap again whenever it is drawn at another pixel ratio than the one the pixmap was made at,
// so that the picture stays sharp on a window moved to a screen of another scale.
#pragma once

#include <QImage>
#include <QLabel>

namespace bomb {

class MinePictureLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    bool hasPicture() const { return pictureSet; }
    // The picture file's pixels, or a null image for our own mine; the box takes the picture's size.
    void setPicture(const QImage &file);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void makePixmap();

    QImage fromFile;
    bool pictureSet = false;
};

} // namespace bomb
