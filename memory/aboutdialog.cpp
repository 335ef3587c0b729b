// Layout of the About dialog in twips at 15 to the pixel, the title and version it fills in, and the
// launcher's message.
#include "memory/aboutdialog.h"

#include "memory/artwork.h"
#include "memory/palette.h"
#include "memory/sysinfo.h"

#include "common/dialogparts.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"
#include "common/wrappedlabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVersionNumber>

using common::ChineseBig5Charset;
using common::twipsRect;

namespace memory {

namespace {

// Put into the note in place of %1 after tr() has run, so changing it here leaves the translatable
// source text, and with it the lookup, as it was.
const QString ContactAddress = QStringLiteral("zembrik@example.org");

QFont dialogFont(qreal points)
{
    return common::windowsFont(QStringLiteral("新細明體"), points, false, ChineseBig5Charset);
}

// The label type cannot be deduced from the arguments: it is a plain QLabel unless the caller
// names another, as the note does with WrappedLabel.
template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, qreal points,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label =
        common::placedLabel<Label>(parent, QLatin1String(name), text, place, dialogFont(points), alignment);
    // The place is fixed, so a text wider than its label has to run on to further lines; the label
    // does not grow.
    label->setWordWrap(true);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(dialogFont(9));
    return button;
}

// The Ming face here runs wider than the one the buttons were laid out for: a caption that would be
// cut off by its button is set a little smaller instead.
void fitCaption(QPushButton *button)
{
    // The size hint is asked for again after each change of font, so the loop stops at the first
    // size that fits. From 9 points it takes at most eight steps of 0.25; a caption still too wide
    // at 7 points stays at 7.
    QFont font = button->font();
    while (button->sizeHint().width() > button->width() && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        button->setFont(font);
    }
}

} // namespace

// Both references are kept, so the objects behind them must outlive the dialog.
// CustomizeWindowHint turns off the default title bar controls, which leaves just the ones listed
// after it.
AboutDialog::AboutDialog(SystemAccess &system, common::Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      system(system), dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowIcon(common::windowIcon());
    paintWindowColours(this);
    setFont(dialogFont(9));
    // In pixels this is 382 by 237 with its top left corner at (156, 129).
    const QRect client = twipsRect(2340, 1935, 5730, 3555);
    setFixedSize(client.size());
    common::placeOnScreen(this, client);

    bulbPicture = new QLabel(this);
    bulbPicture->setObjectName(QStringLiteral("picIcon"));
    bulbPicture->setPixmap(lightBulbPicture(devicePixelRatioF()));
    bulbPicture->setGeometry(twipsRect(240, 240, 480, 480));
    // The label holds a picture and no text, so a screen reader needs this name to announce it.
    bulbPicture->setAccessibleName(tr("燈泡"));

    titleLabel = makeLabel(this, "lblTitle", {}, twipsRect(1050, 240, 3885, 480), 14.25,
                           Qt::AlignHCenter | Qt::AlignTop);
    versionLabel = makeLabel(this, "lblVersion", {}, twipsRect(1050, 780, 4125, 255), 11.25);
    noteLabel = makeLabel<common::WrappedLabel>(
        this, "lblDescription",
        tr("此遊戲為共享軟體，歡迎大家多多下載來玩，如有任何批評指教請 mail 到%1").arg(ContactAddress),
        twipsRect(1050, 1365, 3885, 930), 12);
    rightsLabel = makeLabel(this, "lblDisclaimer", tr("版權所有 © 2026 小遊戲工作室"),
                            twipsRect(255, 2625, 3870, 825), 12, Qt::AlignHCenter | Qt::AlignTop);

    okButton = makeButton(this, "cmdOK", tr("確定"), twipsRect(4245, 2625, 1260, 345));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects, which closes it too
    systemInfoButton =
        makeButton(this, "cmdSysInfo", tr("系統資訊(&S)..."), twipsRect(4260, 3075, 1245, 345));
    connect(systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
    // Comes after the caption, font and geometry are set, because the fit compares all three.
    fitCaption(systemInfoButton);

    // Fills the title and version labels, created empty above, so both must exist by now.
    showTitleAndVersion();
}

// The version is shown with three numbers whatever the application version holds: "1.2" gives
// 1.2.0, a fourth number is dropped, and an empty or unreadable version gives 0.0.0.
void AboutDialog::showTitleAndVersion()
{
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(tr("關於 %1").arg(title));
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    versionLabel->setText(tr("版本 %1.%2.%3")
                              .arg(version.majorVersion())
                              .arg(version.minorVersion())
                              .arg(version.microVersion()));
    titleLabel->setText(title);
}

void AboutDialog::startSystemInfo()
{
    if (sysinfo::startSystemInfo(system))
        return;
    dialogs.message(this, tr("無法取得系統資訊!"), QCoreApplication::applicationName(),
                    common::MessageIcon::None, common::MessageButtons::Ok);
}

// The etched separator: a grey line from (90, 2445) to (5654, 2445) twips with a white one, two pixels
// wide, from (105, 2460), just below it.
void AboutDialog::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the separator lies on top of the background.
    QDialog::paintEvent(event);
    using common::twipsToPixels;
    QPainter painter(this);
    // A QRect made from two points includes both corners, hence right - 1 as the last column. The
    // grey line lies in pixel row 163 and the white one in rows 164 and 165.
    const int right = twipsToPixels(5654);
    painter.fillRect(
        QRect(QPoint(twipsToPixels(90), twipsToPixels(2445)), QPoint(right - 1, twipsToPixels(2445))),
        QColor(128, 128, 128));
    painter.fillRect(
        QRect(QPoint(twipsToPixels(105), twipsToPixels(2460)), QPoint(right - 1, twipsToPixels(2460) + 1)),
        Qt::white);
}

} // namespace memory
