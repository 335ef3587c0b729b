// The picture is made at the ratio of the screen the box is on, when it is set and again at the
// first drawing after the ratio changed.
#include "bomb/minepicturelabel.h"

#include "bomb/minepicture.h"

namespace bomb {

void MinePictureLabel::setPicture(const QImage &file)
{
    fromFile = file;
    pictureSet = true;
    makePixmap();
}

void MinePictureLabel::paintEvent(QPaintEvent *event)
{
    if (pictureSet && pixmap().devicePixelRatio() != devicePixelRatioF())
        makePixmap();
    QLabel::paintEvent(event);
}

void MinePictureLabel::makePixmap()
{
    const QPixmap picture = minePicture(fromFile, devicePixelRatioF());
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

} // namespace bomb
