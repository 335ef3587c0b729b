// The two modal dialogs of the help menu: the rules and keys, and what the game is.
#pragma once

#include <QDialog>

namespace kellisto {

class Rule : public QDialog {
    Q_OBJECT

public:
    explicit Rule(QWidget *parent);
};

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent);
};

} // namespace kellisto
