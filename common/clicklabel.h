// A label that answers a click of the left button: the counters of the mine field, the cells and faces
// of the memory board. A screen reader hears it as text, or as a picture where it shows an image.
#pragma once

#include <QLabel>

namespace common {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    enum class ReadAs { Text, Picture };

    explicit ClickLabel(QWidget *parent, ReadAs readAs = ReadAs::Text);

    bool readAsPicture() const { return readAs == ReadAs::Picture; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ReadAs readAs;
};

} // namespace common
