// An image box that answers a click of the left button, as the cells and faces of the board do.
#pragma once

#include <QLabel>

namespace memory {

class CellImage : public QLabel {
    Q_OBJECT

public:
    explicit CellImage(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace memory
