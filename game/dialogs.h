// The two small modal dialogs of the help menu: how to play, and what the game is.
#pragma once

#include <QDialog>

namespace noughts {

class HelpDialog : public QDialog {
    Q_OBJECT

public:
    explicit HelpDialog(QWidget *parent);

    // The rules in one paragraph; the marks stand between straight double quotes as full-width letters.
    static QString helpText();
};

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent);
};

} // namespace noughts
