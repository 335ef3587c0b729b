// Lays the paragraph out line by line at a pitch of 1.2 times the font's height, in whole pixels.
#include "common/wrappedlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace common {

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

qreal WrappedLabel::linePitch() const
{
    // Text is drawn with its baseline on a pixel row: at a pitch of 19.2 px most lines would stand 19 px
    // apart, closer than a fifth of a 16 px font. A whole pitch, rounded up, keeps every gap.
    return std::ceil(QFontMetricsF(font()).height() * 1.2);
}

void WrappedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event); // the border, if any
    const QRect room = contentsRect();
    QTextLayout layout(text(), font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, top));
        top += linePitch();
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}

} // namespace common
