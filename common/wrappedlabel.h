// A label for a paragraph of Chinese text wrapped over several lines. The Ming faces carry no leading
// of their own, so a plain label sets their lines touching; this one keeps a fifth of the font's
// height between them. The text stays plain, as the label's text() and screen readers see it.
#pragma once

#include <QLabel>

namespace common {

class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(const QString &text, QWidget *parent = nullptr);

    // Distance from one line's top to the next one's, in whole pixels, where the label is tall enough.
    qreal linePitch() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace common
