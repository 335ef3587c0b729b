// The two small modal dialogs of the help menu: how to play, and what the game is.
#pragma once

#include <QDialog>

namespace noughts {

class Content : public QDialog {
    Q_OBJECT

public:
    explicit Content(QWidget *parent);

    // The rules in one paragraph; the marks stand between straight double quotes as full-width letters.
    static QString helpText();
};

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent);
};

} // namespace noughts
