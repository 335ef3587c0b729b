// The pieces the games' small dialogs (help, rules, about, game over) are built of: a label at its
// place in a given face, the default button that accepts the dialog, and the dialog's own settings.
#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace common {

// A label of type `Label` (a QLabel or a subclass) placed at `place` in `parent`.
template <typename Label = QLabel>
Label *placedLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                   const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// The dialog's default button, which accepts the dialog.
QPushButton *acceptButton(QDialog *dialog, const QString &name, const QString &caption, const QRect &place);

// A modal dialog of a fixed size with its object name, caption and the game's window icon, kept on
// the screen when it is shown.
void setUpDialog(QDialog *dialog, const QString &name, const QString &caption, QSize size);

} // namespace common
