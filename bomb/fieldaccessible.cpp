// The field's table and its cells for assistive technology. Cell interfaces are made when a reader
// asks for them and kept, registered, for as long as the table lives; a cell past the current field's
// size (after a change to a smaller level) reports itself invalid.
#include "bomb/fieldaccessible.h"

#include "bomb/fieldarea.h"
#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include "common/numbertext.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace bomb {

// The value is read only in the opened case, so a closed or flagged cell never gives away to the
// listener what lies under it.
QString cellDescription(const State &state, int col, int row)
{
    QString shown;
    switch (state.cellState(col, row)) {
    case CellState::Flagged:
        shown = FieldArea::tr("插旗");
        break;
    case CellState::Opened:
        // Mine is tested before the number is formatted, since an opened mine holds that marker in
        // place of a count.
        shown = state.value(col, row) == Mine
                    ? FieldArea::tr("地雷")
                    : FieldArea::tr("已開 %1").arg(common::plainNumber(state.value(col, row)));
        break;
    case CellState::Closed:
        shown = FieldArea::tr("未開");
        break;
    }
    // All three texts go in through one arg call, so each marker is replaced once and inserted
    // text is not searched for markers again.
    return FieldArea::tr("第 %1 列第 %2 格 %3")
        .arg(QString::number(row + 1), QString::number(col + 1), shown);
}

namespace {

// Worked out afresh from the field on each call, so a change of level shows at once in child
// counts and in the validity of cells already made.
int cellCount(const FieldArea *area)
{
    return area->field().colCount * area->field().rowCount;
}

// One painted cell, known by its index counted row by row. It has no QObject, so Qt can't tie its
// life to one: the table registers it and deletes it by id. The guarded pointer turns null if the
// area goes first.
class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(FieldArea *area, int index) : area(area), index(index) {}

    // The pointer is tested first because cellCount reads through it.
    bool isValid() const override { return area && index < cellCount(area); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return area ? area->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(area); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State shown;
        shown.focusable = true;
        // Validity comes first here too, as both later tests read the area.
        shown.focused = isValid() && area->isCursorFocused() && isCursor();
        return shown;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return QString();
        const State &field = area->field();
        // Turns the index back into a place with the current width: in a field 9 columns wide,
        // index 13 is column 4, row 1.
        return cellDescription(field, index % field.colCount, index / field.colCount);
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const State &field = area->field();
        const int col = index % field.colCount;
        const int row = index / field.colCount;
        // Readers work in screen coordinates. The box is a full pitch wide and high, so
        // neighbouring boxes meet without gaps and a point between two cells still finds one.
        return QRect(area->mapToGlobal(cellCorner(col, row)), QSize(CellPitch, CellPitch));
    }

    bool isCursor() const
    {
        const QPoint cursor = area->cursorCell();
        return index == cursor.y() * area->field().colCount + cursor.x();
    }

private:
    QPointer<FieldArea> area;
    int index;
};

// The client area keeps its own role and widget children (PLAY, the counters, the mine picture);
// the cells follow them.
class AreaAccessible : public QAccessibleWidget {
public:
    explicit AreaAccessible(FieldArea *area) : QAccessibleWidget(area, QAccessible::Client) {}

    ~AreaAccessible() override
    {
        // Qt's registry holds the interfaces once they are registered, and with no QObject behind
        // them nothing else here would release them.
        for (const QAccessible::Id id : std::as_const(cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + cellCount(area()); }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        // Widget children take the first indexes: with 3 of them, child 5 is cell 2. childCount
        // and indexOfChild must keep to the same order.
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return cell(index - widgets);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const int found = QAccessibleWidget::indexOfChild(child); found >= 0)
            return found;
        // Searches just the cells made so far, since an interface never handed out can't be asked
        // about.
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            // A cell kept from a larger field is found but answers -1, because childCount no
            // longer covers it.
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < cellCount(area()) ? QAccessibleWidget::childCount() + it.key() : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *found = QAccessibleWidget::childAt(x, y))
            return found;
        // Goes through the cells in order and makes interfaces as it goes, so a point off every
        // cell ends up making them all.
        for (int index = 0; index < cellCount(area()); ++index) {
            if (QAccessibleInterface *each = cell(index); each->rect().contains(x, y))
                return each;
        }
        return nullptr;
    }

    // While the field has the focus, the reader's focus is the cell under the cursor.
    QAccessibleInterface *focusChild() const override
    {
        if (!area()->hasFocus())
            return QAccessibleWidget::focusChild();
        const QPoint cursor = area()->cursorCell();
        return cell(cursor.y() * area()->field().colCount + cursor.x());
    }

    // Repeated calls for an index give the same interface, which lets indexOfChild compare
    // pointers. An index outside the current field gives null and makes nothing.
    QAccessibleInterface *cell(int index) const
    {
        if (index < 0 || index >= cellCount(area()))
            return nullptr;
        auto found = cells.constFind(index);
        if (found == cells.constEnd())
            found = cells.insert(index,
                                 QAccessible::registerAccessibleInterface(new CellAccessible(area(), index)));
        return QAccessible::accessibleInterface(*found);
    }

private:
    // The cast holds because the constructor takes nothing but a FieldArea.
    FieldArea *area() const { return static_cast<FieldArea *>(widget()); }

    // Keyed by cell index and mutable because the const queries fill it. Entries stay valid across
    // a change of width, as each cell works out its place when asked: index 13 is column 4, row 1
    // at 9 columns, but column 13, row 0 at 16.
    mutable QHash<int, QAccessible::Id> cells;
};

} // namespace

QAccessibleInterface *cellAccessible(FieldArea *area, QPoint cell)
{
    const State &field = area->field();
    // Column and row are checked apart, since the index alone would hide an overrun: at 9 columns,
    // (9, 0) would become index 9, the first cell of the second row.
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= field.colCount || cell.y() >= field.rowCount)
        return nullptr;
    // A missing interface or one of another type both end as null here, so callers must be ready
    // for null even for a cell on the field.
    auto *table = dynamic_cast<AreaAccessible *>(QAccessible::queryAccessibleInterface(area));
    return table ? table->cell(cell.y() * field.colCount + cell.x()) : nullptr;
}

QAccessibleInterface *fieldAccessible(const QString &className, QObject *object)
{
    // Null for any other class leaves that object to other factories. The widget test comes before
    // the cast to FieldArea.
    if (className == QLatin1String(FieldArea::staticMetaObject.className()) && object->isWidgetType())
        return new AreaAccessible(static_cast<FieldArea *>(object));
    return nullptr;
}

} // namespace bomb
