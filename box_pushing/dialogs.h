// The two modal dialogs of the help menu: the rules and keys, and what the game is.
#pragma once

#include <QDialog>

namespace kellisto {

class RulesDialog : public QDialog {
    Q_OBJECT

public:
    explicit RulesDialog(QWidget *parent);
};

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent);
};

} // namespace kellisto
