// Reading the texts off the widgets as a player sees them.
#include "common/testing/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>

namespace common::testing {

namespace {

// The characters of the original texts, and a few more that translations tend to carry over, whose
// Simplified forms differ.
const QString TraditionalOnly = QStringLiteral(
    "來個傷內兩則創動勝區問啟嗎囉圖墊學宮將後戲擁數於時會標樹機檔權歡沒為無燈爺牆獲現盤確紅細終組結統經線績"
    "聖臉與蓋號製規視訊記評該誕說請貓資賠賭贏躍車軍軟載輪輸這連進遊過選還鈕錢鍵閃開關陣階隻離雲電頭額體點"
    "敗負戰難級單簡擇設幫檢顯題聲寫讀錯誤們裡麼樣對從讓雙歷發復總計間長見獎慶廣術認識專業聯絡郵壓鬥顏實際"
    "態歸頁項擊盡給門");

// Judges one UTF-16 unit at a time, so each half of a surrogate pair counts as Han. That catches
// the ideographs beyond U+FFFF, along with whatever else lies up there, such as emoji.
bool isHanOrFullWidth(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x303f) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) ||
           (u >= 0xff00 && u <= 0xffef) || c.isSurrogate();
}

QString withoutMnemonic(QString text)
{
    // A doubled ampersand is parked as U+0001 while the single ones are removed, then comes back
    // as one: "&Save && Quit" becomes "Save & Quit". Removing the single ones first would lose the
    // literal ampersand too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// textsInAnotherLanguage looks for this same ": " to take the object name off again, so the two
// must change together.
QString named(const QObject *object, const QString &text)
{
    return object->objectName() + QStringLiteral(": ") + text;
}

void addMenuTexts(const QMenu *menu, QStringList &texts)
{
    texts += named(menu, menu->title());
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The text of an action with a submenu is not added here: Qt keeps a menu's title on that
        // very action, so the recursive call lists it as the title.
        if (action->menu())
            addMenuTexts(action->menu(), texts);
        else
            texts += named(action, action->text());
    }
}

// The layout of `text` at `width` as a wrapping label lays it out.
struct Wrapped {
    int lines = 0;
    bool brokenInsideAWord = false;
};

Wrapped wrap(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped wrapped;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line is filled only when its width is set, so textLength() must be read after this.
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        // A break falls inside a word when a letter or digit stands on both sides of it. "restart"
        // cut into "rest" and "art" has end 4, between t and a. A break after a space or hyphen
        // passes, as does one beside a Han character, where a line may end without harm. The end
        // of the text is no break.
        if (end > 0 && end < text.size() && text[end - 1].isLetterOrNumber() &&
            text[end].isLetterOrNumber() && !isHanOrFullWidth(text[end - 1]) && !isHanOrFullWidth(text[end]))
            wrapped.brokenInsideAWord = true;
        ++wrapped.lines;
    }
    layout.endLayout();
    return wrapped;
}

// Returns an empty string when the text fits, else the first misfit found: for a wrapping label a
// broken word, then the height; for any other the widest line, then the height.
QString labelMisfit(const QLabel *label)
{
    const QString text = label->text();
    const QRect room = label->contentsRect();
    const QFontMetricsF metrics(label->font());
    if (label->wordWrap()) {
        const Wrapped wrapped = wrap(text, label->font(), room.width());
        if (wrapped.brokenInsideAWord)
            return QStringLiteral("a word broken at %1 px").arg(room.width());
        // Lines at least a pixel apart, as the wrapped label sets them when short of room.
        const qreal needed = (wrapped.lines - 1) * (std::ceil(metrics.height()) + 1) + metrics.height();
        // Three lines of a font 15.2 px high need 2 * (16 + 1) + 15.2 = 49.2 px, so 50 px of room
        // pass and 49 do not.
        if (needed > room.height())
            return QStringLiteral("%1 lines need %2 px of %3")
                .arg(wrapped.lines)
                .arg(needed)
                .arg(room.height());
        return {};
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > room.width())
        return QStringLiteral("%1 px wide in %2").arg(widest).arg(room.width());
    // Line spacing includes the leading, which only separates lines, so the last line's is taken
    // off: two lines of height 15 with leading 2 take 2 * 17 - 2 = 32 px.
    const qreal tall = lines.size() * metrics.lineSpacing() - metrics.leading();
    if (lines.size() > 1 && tall > room.height())
        return QStringLiteral("%1 px tall in %2").arg(tall).arg(room.height());
    return {};
}

QString buttonMisfit(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style decides how much of the button its bevel and margins leave for the text, so the
    // room is asked of it and not taken from the button's size.
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const qreal wide = QFontMetricsF(button->font()).horizontalAdvance(withoutMnemonic(button->text()));
    if (wide > room.width())
        return QStringLiteral("%1 px wide in %2").arg(wide).arg(room.width());
    return {};
}

QString groupBoxMisfit(const QGroupBox *box)
{
    const qreal wide = QFontMetricsF(box->font()).horizontalAdvance(withoutMnemonic(box->title()));
    // The title stands inside the frame, a few pixels in from each side.
    const int room =
        box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) - 6;
    // A box 120 px wide with a 1 px frame leaves 120 - 2 - 6 = 112 px for its title.
    if (wide > room)
        return QStringLiteral("%1 px wide in %2").arg(wide).arg(room);
    return {};
}

} // namespace

QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    if (!root->windowTitle().isEmpty())
        texts += named(root, root->windowTitle());
    // The root is added by hand because findChildren returns descendants only. Visibility is not
    // asked, unlike in textsThatDoNotFit, so texts hidden at the moment are listed too.
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets += child;
    for (const QWidget *widget : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
            texts += named(label, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && !button->text().isEmpty())
            texts += named(button, button->text());
        if (const auto *box = qobject_cast<const QGroupBox *>(widget); box && !box->title().isEmpty())
            texts += named(box, box->title());
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *action : bar->actions())
                action->menu() ? addMenuTexts(action->menu(), texts)
                               : void(texts += named(action, action->text()));
        }
        for (const QString &text :
             {widget->accessibleName(), widget->accessibleDescription(), widget->toolTip()}) {
            if (!text.isEmpty())
                texts += named(widget, text);
        }
    }
    return texts;
}

QStringList textsInAnotherLanguage(const QStringList &texts, const QString &language)
{
    QStringList foreign;
    for (const QString &text : texts) {
        // Entries must have the "name: text" form that named() gives. The cut is at the first
        // separator, so "score: Total: 5" leaves "Total: 5".
        const QString shown = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
        bool other = false;
        for (const QChar c : shown) {
            // For zh_CN only the listed Traditional characters are foreign, as Han characters are
            // expected there. For another named language every Han or full-width character is. The
            // empty name, the original texts, finds nothing foreign.
            if (language == QLatin1String("zh_CN") ? TraditionalOnly.contains(c)
                                                   : !language.isEmpty() && isHanOrFullWidth(c))
                other = true;
        }
        if (other)
            foreign += text;
    }
    return foreign;
}

namespace {

// Where the text of a label or button stands on the screen, within its control: a wrapped or longer
// text fills the control; else the text's own extent, placed by the control's alignment. Empty for a
// control without text.
QRect textExtent(const QWidget *widget, const QWidget *root)
{
    QString text;
    QRect room;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool wraps = false;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        room = label->contentsRect();
        alignment = label->alignment();
        wraps = label->wordWrap();
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        text = withoutMnemonic(button->text());
        room = button->rect();
    }
    if (text.isEmpty())
        return {};
    QRect extent = room;
    if (!wraps) {
        const QFontMetrics metrics(widget->font());
        // TextSingleLine takes line breaks as spaces, so a text of several lines is measured as if
        // they stood in a row, while the height counts each line.
        const QSize size(metrics.boundingRect(QRect(), Qt::TextSingleLine, text).width(),
                         metrics.height() * int(text.count(QLatin1Char('\n')) + 1));
        // A text of 40 by 15 centred in a room of 100 by 25 at the origin lands at (30, 5). The
        // intersection keeps an overlong text from reaching beyond its own control.
        extent = QStyle::alignedRect(widget->layoutDirection(), alignment, size, room) & room;
    }
    // Moved into the root's coordinates, so that controls with different parents can be compared.
    return extent.translated(widget->mapTo(root, QPoint()));
}

// Texts of labels and buttons that stand over each other, as where a label sized to a longer text
// runs into the one beside it.
QStringList overlaps(const QWidget *root)
{
    QList<std::pair<const QWidget *, QRect>> texts;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        // isVisibleTo(root) asks whether the widget would show if the root did, so a window not
        // yet shown can be checked as well.
        const QRect extent = widget->isVisibleTo(root) ? textExtent(widget, root) : QRect();
        if (!extent.isEmpty())
            texts += {widget, extent};
    }
    QStringList found;
    for (qsizetype one = 0; one < texts.size(); ++one) {
        // Starting after the first text reports each pair once and never sets a text against
        // itself.
        for (qsizetype other = one + 1; other < texts.size(); ++other) {
            if (texts[one].second.intersects(texts[other].second))
                found += QStringLiteral("%1 overlaps %2")
                             .arg(texts[one].first->objectName(), texts[other].first->objectName());
        }
    }
    return found;
}

} // namespace

QStringList textsThatDoNotFit(const QWidget *root)
{
    QStringList misfits = overlaps(root);
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root))
            continue;
        QString misfit;
        QString text;
        // Text set as rich is left out, since text() returns its markup and the tags would be
        // measured along with the words.
        if (const auto *label = qobject_cast<const QLabel *>(widget);
            label && !label->text().isEmpty() && label->textFormat() != Qt::RichText) {
            misfit = labelMisfit(label);
            text = label->text();
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget);
                   button && !button->text().isEmpty()) {
            misfit = buttonMisfit(button);
            text = button->text();
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget);
                   box && !box->title().isEmpty()) {
            misfit = groupBoxMisfit(box);
            text = box->title();
        }
        // Still empty for a widget of another kind as well as for a text that fits.
        if (!misfit.isEmpty())
            misfits += named(widget, QStringLiteral("\"%1\" %2").arg(text, misfit));
    }
    return misfits;
}

// An empty result means no faults. A window that yields no texts at all is reported, so that a
// check of nothing cannot pass. The extra texts are checked for their language only, not for their
// fit, and need the "name: text" form as well.
QString languageFaults(const QWidget *window, const QString &language, const QStringList &moreTexts)
{
    const QStringList texts = shownTexts(window) + moreTexts;
    if (texts.isEmpty())
        return QStringLiteral("no texts");
    return (textsInAnotherLanguage(texts, language) + textsThatDoNotFit(window)).join(QLatin1Char('\n'));
}

} // namespace common::testing
