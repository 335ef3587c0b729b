// The games' accessibility on the web: what QAccessible says of the game's windows is handed to the
// page (web/site/mirror.js), which keeps a tree of elements with ARIA roles and names in step with it,
// so that a screen reader in the browser reads the game as one on the desktop does. The widgets'
// updates arrive through QAccessible's update handler (the platform plugin's accessibility is always
// active, cmake/web/qt-patches); they are gathered and handed over once the event at hand is done, so a
// move that changes many things changes the page once. The page answers through the functions bound at
// the end: the reader's focus and activation reach the game's objects.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

EM_JS(void, web_mirror_apply, (const char *changes), {
    if (window.smallgamesMirror)
        window.smallgamesMirror.apply(JSON.parse(UTF8ToString(changes)));
});

namespace {

using Id = QAccessible::Id;

// The ARIA role each of Qt's roles is read as; a role left out is a plain element, named if it has a
// name.
QString ariaRole(const QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::Window:
        return QStringLiteral("region");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return node->state().checkable ? QStringLiteral("menuitemcheckbox") : QStringLiteral("menuitem");
    case QAccessible::Separator:
        return QStringLiteral("separator");
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
        return node->state().checkable ? QStringLiteral("switch") : QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::Cell:
        return QStringLiteral("gridcell");
    case QAccessible::Table:
        return QStringLiteral("grid");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::SpinBox:
        return QStringLiteral("spinbutton");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::ProgressBar:
        return QStringLiteral("progressbar");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::ToolBar:
        return QStringLiteral("toolbar");
    case QAccessible::Grouping:
    case QAccessible::Client:
    case QAccessible::Pane:
        return QStringLiteral("group");
    default:
        return QString();
    }
}

// What a reader says of `node`: its name, or for a control that shows a value (a counter) the value
// when it has no name.
QString spokenName(QAccessibleInterface *node)
{
    QString name = node->text(QAccessible::Name);
    if (name.isEmpty())
        name = node->text(QAccessible::Value);
    if (name.isEmpty())
        if (QAccessibleValueInterface *value = node->valueInterface())
            name = value->currentValue().toString();
    return name.simplified();
}

bool isModalWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

// Where the node stands on the screen; a hidden widget has no rectangle for a reader, yet its place
// on a board, which it keeps while hidden (a maze's tile outside this level's walls).
QRect placeOf(QAccessibleInterface *node)
{
    const auto *widget = qobject_cast<const QWidget *>(node->object());
    if (widget && widget->isHidden())
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return node->rect();
}

// The node's own part of the page's tree: its place, role, name and states, without its children.
QJsonObject describe(QAccessibleInterface *node)
{
    const QAccessible::State state = node->state();
    QJsonObject described{
        {QStringLiteral("id"), qint64(QAccessible::uniqueId(node))},
        {QStringLiteral("role"), ariaRole(node)},
        {QStringLiteral("name"), spokenName(node)},
    };
    const QString description = node->text(QAccessible::Description).simplified();
    if (!description.isEmpty())
        described.insert(QStringLiteral("description"), description);
    if (node->role() == QAccessible::Cell || node->role() == QAccessible::Graphic) {
        // Where it stands, for the page to lay a board's cells out in the rows of a grid.
        const QRect place = placeOf(node);
        described.insert(QStringLiteral("rect"),
                         QJsonArray{place.x(), place.y(), place.width(), place.height()});
    }
    if (state.invisible)
        described.insert(QStringLiteral("hidden"), true);
    if (state.disabled)
        described.insert(QStringLiteral("disabled"), true);
    if (state.checkable)
        described.insert(QStringLiteral("checked"), bool(state.checked));
    if (state.focusable)
        described.insert(QStringLiteral("focusable"), true);
    if (state.modal || isModalWindow(node->object()))
        described.insert(QStringLiteral("modal"), true);
    return described;
}

// The node with every descendant, as the page builds it when a window or a part of one is shown.
QJsonObject describeTree(QAccessibleInterface *node)
{
    QJsonObject described = describe(node);
    QJsonArray children;
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface *child = node->child(index); child && child->isValid())
            children.append(describeTree(child));
    described.insert(QStringLiteral("children"), children);
    return described;
}

bool isTopLevel(QAccessibleInterface *node)
{
    QAccessibleInterface *parent = node->parent();
    return !parent || parent->role() == QAccessible::Application;
}

// The window that holds `node`, a child of the application's node.
QAccessibleInterface *windowOf(QAccessibleInterface *node)
{
    while (node && !isTopLevel(node))
        node = node->parent();
    return node;
}

// Changes gathered since the page was last told, handed over in the next turn of the event loop.
class Mirror final : public QObject {
public:
    Mirror()
    {
        flushTimer.setSingleShot(true);
        connect(&flushTimer, &QTimer::timeout, this, &Mirror::flush);
    }

    static Mirror &instance()
    {
        static Mirror *mirror = new Mirror;
        return *mirror;
    }

    void take(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::ObjectDestroyed) {
            forget(event->object());
            return;
        }
        QAccessibleInterface *node = event->accessibleInterface();
        if (!node || !node->isValid())
            return;
        switch (event->type()) {
        case QAccessible::ObjectShow:
            rebuild(node);
            break;
        case QAccessible::ObjectHide:
            hide(node);
            break;
        case QAccessible::Focus:
            focus(node);
            break;
        case QAccessible::Alert:
            alert(node);
            break;
        case QAccessible::NameChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextUpdated:
        case QAccessible::DescriptionChanged:
            change(node, true);
            break;
        case QAccessible::StateChanged:
            change(node, false);
            break;
        default:
            break;
        }
    }

private:
    void rebuild(QAccessibleInterface *node)
    {
        const Id id = QAccessible::uniqueId(node);
        if (!rebuilt.contains(id))
            rebuilt.append(id);
        soon();
    }

    // A window or menu that closes gives the focus back without saying so: the page asks for it anew.
    void hide(QAccessibleInterface *node)
    {
        if (isTopLevel(node) || node->role() == QAccessible::PopupMenu)
            focusLost = true;
        if (isTopLevel(node)) {
            removed.append(QAccessible::uniqueId(node));
            rebuilt.removeAll(QAccessible::uniqueId(node));
        } else {
            changed.insert(QAccessible::uniqueId(node));
        }
        soon();
    }

    void forget(QObject *object)
    {
        const auto found = mirrored.constFind(object);
        if (found == mirrored.constEnd())
            return;
        removed.append(found.value());
        shown.remove(found.value());
        rebuilt.removeAll(found.value());
        changed.remove(found.value());
        mirrored.erase(found);
        soon();
    }

    // A control that keeps a focus of its own inside it (a board's cursor cell) hands it on.
    void focus(QAccessibleInterface *node)
    {
        for (QAccessibleInterface *inner = node->focusChild(); inner && inner != node;
             inner = node->focusChild())
            node = inner;
        focused = QAccessible::uniqueId(node);
        changed.insert(focused);
        soon();
    }

    // A box that opens is read whole: its title, text and buttons.
    void alert(QAccessibleInterface *node)
    {
        QAccessibleInterface *box = windowOf(node);
        rebuild(box);
        QStringList words{spokenName(box)};
        const QString text = box->text(QAccessible::Value).simplified();
        if (!text.isEmpty() && !words.contains(text))
            words.append(text);
        announce(words.join(QStringLiteral(" ")));
    }

    // A change the player hears of at once: a move's cell, a count, a new text.
    void change(QAccessibleInterface *node, bool spoken)
    {
        const Id id = QAccessible::uniqueId(node);
        changed.insert(id);
        // A name given while a window is built is no news: only what the page already shows is heard.
        if (spoken && shown.contains(id) && !heard.contains(id))
            heard.append(id);
        soon();
    }

    void announce(const QString &words)
    {
        if (!words.isEmpty() && !announcements.contains(words))
            announcements.append(words);
        soon();
    }

    void focusOnFocusWidget()
    {
        if (QWidget *widget = QApplication::focusWidget())
            if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget))
                focus(node);
    }

    void soon()
    {
        if (!flushTimer.isActive())
            flushTimer.start(0);
    }

    // The page learns every change at once, the trees shown first so that focus and names find their
    // elements.
    void flush()
    {
        QJsonArray trees;
        for (const Id id : std::as_const(rebuilt)) {
            QAccessibleInterface *node = QAccessible::accessibleInterface(id);
            if (!node || !node->isValid() || isInside(node, rebuilt))
                continue;
            QJsonObject tree = describeTree(node);
            remember(node);
            if (QAccessibleInterface *parent = node->parent(); parent && !isTopLevel(node)) {
                tree.insert(QStringLiteral("parent"), qint64(QAccessible::uniqueId(parent)));
                tree.insert(QStringLiteral("index"), parent->indexOfChild(node));
            }
            trees.append(tree);
        }
        QJsonArray nodes;
        for (const Id id : std::as_const(changed))
            if (QAccessibleInterface *node = QAccessible::accessibleInterface(id); node && node->isValid())
                nodes.append(describe(node));
        QJsonArray gone;
        for (const Id id : std::as_const(removed))
            gone.append(qint64(id));
        QJsonObject changes{{QStringLiteral("trees"), trees},
                            {QStringLiteral("nodes"), nodes},
                            {QStringLiteral("removed"), gone},
                            {QStringLiteral("heard"), heardNodes()},
                            {QStringLiteral("announce"), announcements.join(QStringLiteral("; "))}};
        if (!focused && focusLost)
            focusOnFocusWidget();
        if (focused)
            changes.insert(QStringLiteral("focus"), qint64(focused));
        rebuilt.clear();
        changed.clear();
        removed.clear();
        heard.clear();
        announcements.clear();
        focused = 0;
        focusLost = false;
        web_mirror_apply(QJsonDocument(changes).toJson(QJsonDocument::Compact).constData());
    }

    // The changed nodes still shown, which the page says what it makes of in its live region.
    QJsonArray heardNodes() const
    {
        QJsonArray ids;
        for (const Id id : std::as_const(heard))
            if (QAccessibleInterface *node = QAccessible::accessibleInterface(id);
                node && node->isValid() && !node->state().invisible)
                ids.append(qint64(id));
        return ids;
    }

    static bool isInside(QAccessibleInterface *node, const QList<Id> &roots)
    {
        for (QAccessibleInterface *above = node->parent(); above; above = above->parent())
            if (roots.contains(QAccessible::uniqueId(above)))
                return true;
        return false;
    }

    // The nodes mirrored, and their objects, so that one destroyed can leave the page (its interface
    // is gone by then).
    void remember(QAccessibleInterface *node)
    {
        const Id id = QAccessible::uniqueId(node);
        shown.insert(id);
        if (QObject *object = node->object())
            mirrored.insert(object, id);
        for (int index = 0; index < node->childCount(); ++index)
            if (QAccessibleInterface *child = node->child(index); child && child->isValid())
                remember(child);
    }

    QTimer flushTimer;
    QList<Id> rebuilt;
    QSet<Id> changed;
    QList<Id> removed;
    QList<Id> heard;
    QStringList announcements;
    Id focused = 0;
    bool focusLost = false;
    QSet<Id> shown;
    QHash<const QObject *, Id> mirrored;
};

void takeUpdate(QAccessibleEvent *event)
{
    Mirror::instance().take(event);
}

void installMirror()
{
    QAccessible::installUpdateHandler(takeUpdate);
}

// The node of `id`, unless it is gone or a modal box keeps the player out of its window, as the mouse
// and the keyboard are kept out.
QAccessibleInterface *found(unsigned id)
{
    QAccessibleInterface *node = QAccessible::accessibleInterface(id);
    if (!node || !node->isValid())
        return nullptr;
    const QWidget *modal = QApplication::activeModalWidget();
    const QAccessibleInterface *window = windowOf(node);
    if (modal && window && window->object() != modal && window->object() != QApplication::activePopupWidget())
        return nullptr;
    return node;
}

// A left click in the middle of what `node` shows, for the parts that act on a click alone (a board's
// cells drawn on one widget).
void clickMiddle(QAccessibleInterface *node)
{
    const QPoint middle = node->rect().center();
    QWidget *target = QApplication::widgetAt(middle);
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, local, local, middle, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &click);
    }
}

// The reader moved its focus to the element of `id`: the game's focus goes there too.
void focusFromPage(unsigned id)
{
    QAccessibleInterface *node = found(id);
    if (!node || node->state().focused)
        return;
    if (QAccessibleActionInterface *actions = node->actionInterface();
        actions && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction())) {
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        return;
    }
    if (auto *widget = qobject_cast<QWidget *>(node->object());
        widget && widget->focusPolicy() != Qt::NoFocus) {
        widget->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
    }
}

// A menu's command pressed closes the menus, as a click on it does: its action alone leaves them open.
void closeMenusAfter(QAccessibleInterface *node, const QString &action)
{
    if (node->role() != QAccessible::MenuItem || action != QAccessibleActionInterface::pressAction())
        return;
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// The reader activated the element of `id`: the object's own action (a button's press, a menu's
// opening), else a click where it stands.
void activateFromPage(unsigned id)
{
    QAccessibleInterface *node = found(id);
    if (!node || node->state().disabled)
        return;
    if (QAccessibleActionInterface *actions = node->actionInterface()) {
        const QStringList names = actions->actionNames();
        for (const QString &action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction(),
              QAccessibleActionInterface::toggleAction()}) {
            if (names.contains(action)) {
                actions->doAction(action);
                closeMenusAfter(node, action);
                return;
            }
        }
    }
    clickMiddle(node);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installMirror)

EMSCRIPTEN_BINDINGS(smallgames_mirror)
{
    emscripten::function("mirrorFocus", &focusFromPage);
    emscripten::function("mirrorActivate", &activateFromPage);
}
