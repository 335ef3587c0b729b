// A label that answers a click of the left button, as the counters of the window do.
#pragma once

#include <QLabel>

namespace bomb {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace bomb
