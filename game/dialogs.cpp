// Layout of the help and about dialogs, in twips at 15 to the pixel; OK and the close button both
// close them, and a closed one is freed.
#include "game/dialogs.h"

#include "common/dialogparts.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "common/wrappedlabel.h"

#include <QFrame>
#include <QLabel>

using common::placedLabel;
using common::twipsRect;
using common::windowsFont;

namespace noughts {

namespace {

const QSize DialogSize = common::twipsSize(3750, 2565);

QFrame *makeFrame(QWidget *parent, const QRect &place)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

void addOkButton(QDialog *dialog, const QString &caption, const QRect &place, const QFont &font)
{
    common::acceptButton(dialog, QStringLiteral("OK"), caption, place)->setFont(font);
}

} // namespace

HelpDialog::HelpDialog(QWidget *parent) : QDialog(parent)
{
    common::setUpDialog(this, QStringLiteral("Content"), tr(" 操作說明"), DialogSize);
    const QFont font = windowsFont(QStringLiteral("新細明體"), 10.5, false, common::ChineseBig5Charset);

    QFrame *frame = makeFrame(this, twipsRect(240, 120, 3252, 1932));
    placedLabel<common::WrappedLabel>(frame, QStringLiteral("Label1"), helpText(), twipsRect(240, 240, 2892, 1452),
                                      font);
    addOkButton(this, tr("確定"), twipsRect(2520, 2160, 852, 372), font);
}

QString HelpDialog::helpText()
{
    return tr("兩人輪流在九個方格上選取，第一個選取的人會在該位置上出現\"Ｏ\"，第二個人會出現\"Ｘ\""
              "，如此兩人輪流在位置上標記，直到有人連成一直線或是九個位置都被選取為止。");
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    common::setUpDialog(this, QStringLiteral("AboutBox"), tr("About Larnimo"), DialogSize);
    const QFont dialogFont = windowsFont(QStringLiteral("新細明體"), 10.5, false, common::ChineseBig5Charset);
    setFont(dialogFont);
    const QFont sansSerif = windowsFont(QStringLiteral("MS Sans Serif"), 8.25);

    QFrame *frame = makeFrame(this, twipsRect(120, 0, 3252, 2052));
    frame->setFont(sansSerif);
    placedLabel(frame, QStringLiteral("Label1"), QStringLiteral("Larnimo"), twipsRect(240, 240, 2772, 372),
                dialogFont);
    // The line fills its label at the face's own widths; where the font engine hints the letters wider
    // (GDI on Windows), it takes the label's second line rather than losing its last letters. The
    // label reaches a pixel into Label3 below it, so its text keeps out of that pixel.
    QLabel *creditLabel = placedLabel(frame, QStringLiteral("Label2"), tr("Noughts and crosses for two at one mouse"),
                                      twipsRect(240, 600, 2892, 372), windowsFont(QStringLiteral("Arial"), 7.5));
    creditLabel->setWordWrap(true);
    creditLabel->setContentsMargins(0, 0, 0, 1);
    placedLabel(frame, QStringLiteral("Label3"), tr("小遊戲工作室 製作"), twipsRect(240, 960, 2772, 252),
                windowsFont(QStringLiteral("新細明體"), 7.5, false, common::ChineseBig5Charset));
    addOkButton(this, tr("OK"), twipsRect(2640, 2160, 852, 372), sansSerif);
}

} // namespace noughts
