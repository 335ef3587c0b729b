// Layout of the rules and about dialogs, in the game's twips like the window. Their OK buttons
// and close buttons close them, and a closed one is freed.
#include "box_pushing/dialogs.h"

#include "box_pushing/controls.h"
#include "box_pushing/layout.h"

#include "common/dialogparts.h"
#include "common/fonts.h"
#include "common/screenfit.h"
#include "common/wrappedlabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using common::ChineseBig5Charset;
using common::windowsFont;

namespace kellisto {

namespace {

// Both dialogs are built wholly in their constructors: setUpDialog prepares the window, then
// makeLabel, makeOk and the drawn frame or line fill it. Every rectangle goes through place(), so
// the numbers below are twips, not pixels. The controls are owned by their Qt parents and the
// constructors hold them only in locals; their object names are the way to find them later.
const QColor Grey(192, 192, 192);

// The dialog's client area at its place on the screen (moved onto a screen too small for it), grey, with
// dark text on a light palette.
void setUpDialog(QDialog *dialog, const QString &name, const QString &caption, const QRect &client,
                 Qt::WindowFlags flags)
{
    // Replaces the whole set of flags, so each caller has to pass Qt::Dialog again; without it a
    // dialog with a parent would become a plain child widget inside that parent. It runs before
    // the placing because changing a widget's window type can reset its position.
    dialog->setWindowFlags(flags);
    common::setUpDialog(dialog, name, caption, client.size());
    // Given this one colour, QPalette works out the remaining roles itself; a grey this light gets
    // black text.
    dialog->setPalette(QPalette(Grey));
    dialog->setAutoFillBackground(true);
    common::placeOnScreen(dialog, client);
}

// A label over the dialog's grey, which shows through it, in the given face and text colour.
template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &where,
                 const QFont &font, const QColor &color = Qt::black)
{
    auto *label = common::placedLabel<Label>(parent, QLatin1String(name), text, where, font);
    // palette() hands out the label's palette read-only, so a copy is changed and set back.
    // WindowText is the role a QLabel draws its text in.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

// Returns the button so that a caller can still change it, as the rules dialog does with its font.
QPushButton *makeOk(QDialog *dialog, const QString &caption, const QRect &where)
{
    return common::acceptButton(dialog, QStringLiteral("OKBut"), caption, where);
}

} // namespace

RulesDialog::RulesDialog(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, QStringLiteral("Rule"), tr("規則與操作說明"), place(1500, 1728, 5412, 4800),
                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // The labels below are children of this frame, so their places count from its corner: Label2
    // at (216, 276) lies at (696, 636) in the dialog.
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place(480, 360, 4512, 3612));

    const QFont system = windowsFont(QStringLiteral("System"), 12, true, ChineseBig5Charset);
    const QColor blue(0, 0, 192);
    makeLabel<common::WrappedLabel>(frame, "Label2",
                                    tr("利用推車將所有的箱子移動到定點上即可過關.碰到牆壁時,"
                                       "則推車無法再前進;不可同時推動兩個箱子."),
                                    place(216, 276, 3828, 1416),
                                    windowsFont(QStringLiteral("細明體"), 12, false, ChineseBig5Charset));
    for (QLabel *label : {makeLabel(frame, "Label1", tr("按鍵："), place(300, 2160, 4068, 288), system, blue),
                          makeLabel(frame, "Label3", tr("利用數字盤的8,2,4,6 可上下左右移動,"),
                                    place(300, 2520, 4188, 288), system, blue),
                          makeLabel(frame, "Label4", tr("BS鍵則可後退, 可後退多步"),
                                    place(300, 2880, 4188, 288), system, blue)})
        label->setWordWrap(true);

    makeOk(this, tr("Ok"), place(3960, 4320, 1035, 360))->setFont(system);
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setUpDialog(this, QStringLiteral("AboutBox"), tr("About Kellisto"), place(2112, 3276, 4848, 2376),
                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                    Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    makeLabel(this, "Kellisto", QStringLiteral("Kellisto"), place(756, 276, 1536, 336),
              windowsFont(QStringLiteral("細明體"), 18, true, ChineseBig5Charset), QColor(255, 0, 0));
    makeLabel(this, "Version", tr("Version 3.00"), place(756, 720, 1476, 240),
              windowsFont(QStringLiteral("MS Sans Serif"), 9.6, true));
    // Line takes points, so place() converts a rectangle of no size and only its corner is used.
    auto *line = new Line(this, place(732, 1080, 0, 0).topLeft(), place(4317, 1095, 0, 0).topLeft(), 2,
                          QColor(64, 64, 64));
    line->setObjectName(QStringLiteral("lin_HorizontalLine1"));
    // The line is drawn and has no text of its own, so a screen reader needs this name for it.
    line->setAccessibleName(tr("分隔線"));
    makeLabel(this, "AuthorLabel", tr("小遊戲工作室 製作"), place(720, 1200, 2760, 348),
              windowsFont(QStringLiteral("MS Sans Serif"), 12, true));
    makeLabel(this, "Label1", tr("九個關卡與所有圖案皆為原創"), place(720, 1680, 3000, 228),
              windowsFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    makeOk(this, tr("OK"), place(3240, 1920, 1035, 360));
}

} // namespace kellisto
