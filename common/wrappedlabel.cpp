// Lays the paragraph out line by line at a pitch of 1.2 times the font's height, in whole pixels.
#include "common/wrappedlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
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
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room.width());
    layout.endLayout();

    // A label too short for its paragraph at the full pitch sets the lines as far apart as its height
    // allows, so the last one is not cut off, but never touching.
    const int lines = layout.lineCount();
    const qreal height = QFontMetricsF(font()).height();
    qreal pitch = linePitch();
    if (lines > 1 && (lines - 1) * pitch + height > room.height())
        pitch = std::max(std::floor((room.height() - height) / (lines - 1)), std::ceil(height) + 1);
    for (int index = 0; index < lines; ++index)
        layout.lineAt(index).setPosition(QPointF(0, index * pitch));

    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}

} // namespace common
