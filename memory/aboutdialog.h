// The About dialog: the program's title and version as the build set them, a note to players, an
// etched line, the rights line, and a button that starts the system-information tool or says that it
// cannot. It does not block the main window and has no minimize or maximize button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace common {
class Dialogs;
}

namespace memory {

class SystemAccess;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(SystemAccess &system, common::Dialogs &dialogs, QWidget *parent = nullptr);

    // Finds and starts the tool; a message box tells the player when that is not possible.
    void startSystemInfo();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showTitleAndVersion();

    SystemAccess &system;
    common::Dialogs &dialogs;
    QLabel *bulbPicture = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QLabel *noteLabel = nullptr;
    QLabel *rightsLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *systemInfoButton = nullptr;
};

} // namespace memory
