#include "Tessary/widgets/view/Accessibility.h"

#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/view/StageWidget.h"
#include "core/records/text/L.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keeps screen readers on the selected item of a host that drives a list from its arrow keys.
class SelectionFollower : public QObject {
public:
    explicit SelectionFollower(QWidget& host) : QObject(&host), m_host(host) { host.installEventFilter(this); }

    static SelectionFollower* around(const QWidget& item) {
        for (QWidget* widget = item.parentWidget(); widget; widget = widget->parentWidget()) {
            for (QObject* child : widget->children()) {
                if (auto* follower = dynamic_cast<SelectionFollower*>(child))
                    return follower;
            }
        }
        return nullptr;
    }

    bool isCurrent(const QWidget& item) const { return m_host.hasFocus() && m_told == &item; }

    // After the layout that is under way, which may still replace the selected item.
    void schedule() {
        if (!std::exchange(m_scheduled, true))
            QMetaObject::invokeMethod(this, [this] { tell(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // As a button's ring: the keyboard or the pointer decides, a popover or a menu that gives it back does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                m_ringVisible = event->type() == QEvent::FocusIn;
            else if (reason == Qt::MouseFocusReason)
                m_ringVisible = false;
            schedule();
            break;
        }
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
                return openMenu();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)
                return openMenu();
            break;
        }
        default: break;
        }
        return false;
    }

private:
    Pressable* selected() const {
        for (Pressable* item : m_host.findChildren<Pressable*>()) {
            const PlainButtonOptions& options = item->options();
            if (options.role == ButtonRole::listItem && options.selected.value_or(false) && item->isVisibleTo(&m_host))
                return item;
        }
        return nullptr;
    }

    // The topmost entry in view, where the arrow keys start while none is selected.
    Pressable* topmost() const {
        Pressable* found = nullptr;
        const auto top = [this](const QWidget& item) { return item.mapTo(&m_host, QPoint()).y(); };
        for (Pressable* item : m_host.findChildren<Pressable*>()) {
            if (item->options().role == ButtonRole::listItem && !item->visibleRegion().isEmpty() &&
                (!found || top(*item) < top(*found)))
                found = item;
        }
        return found;
    }

    // Someone who tabbed here sees where the arrow keys are, on the selected entry or else on the first in view.
    void showRing(Pressable* selectedItem) {
        Pressable* ringed = m_host.hasFocus() ? (selectedItem ? selectedItem : topmost()) : nullptr;
        if (m_ringed && m_ringed != ringed)
            m_ringed->showHostFocus(false);
        m_ringed = ringed;
        if (ringed)
            ringed->showHostFocus(m_ringVisible);
    }

    void tell() {
        m_scheduled = false;
        Pressable* now = m_host.hasFocus() ? selected() : nullptr;
        showRing(now);
        // The host keeps its item widgets from one layout to the next, so the same one may now stand for another day.
        const QString name = now ? now->accessibleName() : QString();
        if (now == m_told && name == m_toldName)
            return;
        const QPointer<QWidget> before = std::exchange(m_told, now);
        m_toldName = name;
        if (before && before != now) {
            QAccessibleEvent deselected(before, QAccessible::Selection);
            QAccessible::updateAccessibility(&deselected);
        }
        if (now) {
            QAccessibleEvent focus(now, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            QAccessibleEvent selection(now, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
            QAccessibleEvent within(&m_host, QAccessible::SelectionWithin);
            QAccessible::updateAccessibility(&within);
        }
    }

    bool openMenu() {
        Pressable* item = selected();
        // The item's menu may belong to a view around it, which the request reaches on its way up.
        if (!item || m_openingMenu)
            return item != nullptr;
        const QScopedValueRollback opening(m_openingMenu, true);
        const QPoint middle = item->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, item->mapToGlobal(middle));
        QCoreApplication::sendEvent(item, &request);
        return true;
    }

    QWidget& m_host;
    QPointer<QWidget> m_told;
    QPointer<Pressable> m_ringed;
    QString m_toldName;
    bool m_ringVisible = false;
    bool m_scheduled = false;
    bool m_openingMenu = false;
};

// The painted element at one position of a stage; it follows the stage from one layout to the next.
class PaintedElement : public QAccessibleInterface {
public:
    PaintedElement(StageWidget* staged, std::size_t index) : m_widget(staged), m_index(index) {}

    bool isValid() const override { return m_widget && m_index < m_widget->stage().elements().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? element().label : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override {
        const Stage::Element shown = element();
        return shown.isGraphic   ? QAccessible::Graphic
               : shown.isHeading ? QAccessible::Heading
                                 : QAccessible::StaticText;
    }

    QRect rect() const override {
        return isValid() ? element().rect.toRect().translated(m_widget->mapToGlobal(QPoint())) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !m_widget->isVisible();
        return state;
    }

private:
    Stage::Element element() const { return isValid() ? m_widget->stage().elements()[m_index] : Stage::Element{}; }

    QPointer<StageWidget> m_widget;
    std::size_t m_index;
};

// What a row that has not been built would tell: it is built aside, once for each layout of its list.
struct RowReading {
    QString name;
    QAccessible::Role role = QAccessible::ListItem;
    QAccessible::State state;
};

RowReading readRow(const View& view, QSize size) {
    StageWidget aside;
    aside.resize(size);
    aside.stage().show(view);
    QStringList labels;
    for (const Stage::Element& element : aside.stage().elements()) {
        if (element.widget) {
            if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(element.widget.data()))
                return {control->text(QAccessible::Name), control->role(), control->state()};
        }
        if (!element.label.isEmpty())
            labels.append(element.label);
    }
    // A row of texts alone, such as a name and its time, is an item all the same, read as one.
    return {labels.join(u", "), labels.isEmpty() ? QAccessible::StaticText : QAccessible::ListItem, {}};
}

class ListInterface;
class StageInterface;

// The buttons inside a button, such as a link in a section's header: a screen reader hears them beside it, as the
// header's own state is no part of them.
QWidgetList buttonsInside(const QWidget* control) {
    QWidgetList inside;
    if (const auto* button = dynamic_cast<const Pressable*>(control)) {
        for (const Stage::Element& element : button->stage().elements()) {
            if (dynamic_cast<Pressable*>(element.widget.data()))
                inside.append(element.widget);
        }
    }
    return inside;
}

// A row of a list that has no widget, being out of reach or made of texts alone: it is a list's item all the same.
class UnbuiltRow : public QAccessibleInterface {
public:
    UnbuiltRow(ListInterface& list, std::size_t row) : m_list(list), m_row(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? reading().name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return reading().role; }
    QRect rect() const override;

    QAccessible::State state() const override;

    std::size_t row() const { return m_row; }
    const ListInterface& list() const { return m_list; }

private:
    const RowReading& reading() const;

    ListInterface& m_list;
    std::size_t m_row;
    mutable RowReading m_reading;
    mutable std::optional<std::size_t> m_readAt;
};

// The rows of a lazy column, which a screen reader counts to say where in the list a row is; or a grouping of such
// lists, with what is heard beside them.
class ListInterface : public QAccessibleInterface {
public:
    ListInterface(StageWidget* staged, std::size_t list) : m_widget(staged), m_list(list) {}

    ~ListInterface() override {
        for (const QAccessible::Id id : std::as_const(m_unbuilt))
            QAccessible::deleteAccessibleInterface(id);
    }

    Q_DISABLE_COPY_MOVE(ListInterface)

    bool isValid() const override { return m_widget && m_list < m_widget->stage().lists().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? stage()->window() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return isValid() ? static_cast<int>(places().size()) : 0; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto [row, beside] = places()[static_cast<std::size_t>(index)];
        if (beside)
            return QAccessible::queryAccessibleInterface(beside);
        if (const std::optional<std::size_t> inner = list().inner[row])
            return listAt(*inner);
        if (QWidget* control = list().widgets[row])
            return QAccessible::queryAccessibleInterface(control);
        const int key = static_cast<int>(row);
        if (!m_unbuilt.contains(key))
            m_unbuilt.insert(
                key, QAccessible::registerAccessibleInterface(new UnbuiltRow(const_cast<ListInterface&>(*this), row)));
        return QAccessible::accessibleInterface(m_unbuilt[key]);
    }

    int indexOfChild(const QAccessibleInterface* wanted) const override {
        if (!wanted || !isValid())
            return -1;
        if (const auto* unbuilt = dynamic_cast<const UnbuiltRow*>(wanted))
            return &unbuilt->list() == this ? placeOf(unbuilt->row()) : -1;
        if (const auto* inner = dynamic_cast<const ListInterface*>(wanted)) {
            if (inner->m_widget != m_widget)
                return -1;
            const auto found = std::ranges::find(list().inner, std::optional(inner->m_list));
            return found == list().inner.end() ? -1 : placeOf(found - list().inner.begin());
        }
        if (!wanted->object())
            return -1;
        const std::vector<Place>& all = places();
        const auto found = std::ranges::find_if(all, [&](const Place& place) {
            return place.beside ? place.beside == wanted->object() : list().widgets[place.row] == wanted->object();
        });
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

    // A list's row, with any buttons inside it after it.
    struct Place {
        std::size_t row;
        QWidget* beside = nullptr;
    };

    // A screen reader walks a list by asking for each of its children in turn, and each answer needs the places of
    // all: they are kept until the event loop turns, when a row may have been built or its buttons changed, or until
    // the stage is laid out afresh.
    const std::vector<Place>& places() const {
        if (m_places->kept && m_places->generation == generation())
            return m_places->all;
        std::vector<Place> all;
        for (std::size_t row = 0; row < list().rows.size(); ++row) {
            all.push_back({row});
            for (QWidget* inside : buttonsInside(list().widgets[row]))
                all.push_back({row, inside});
        }
        *m_places = {.all = std::move(all), .generation = generation(), .kept = true};
        QTimer::singleShot(0, m_widget, [kept = std::weak_ptr(m_places)] {
            if (const auto places = kept.lock())
                places->kept = false;
        });
        return m_places->all;
    }

    int placeOf(std::ptrdiff_t row) const {
        const std::vector<Place>& all = places();
        const auto found = std::ranges::find_if(
            all, [&](const Place& place) { return !place.beside && std::cmp_equal(place.row, row); });
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? list().name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override {
        return isValid() && list().isGrouping ? QAccessible::Grouping : QAccessible::List;
    }

    QRect rect() const override { return isValid() ? global(list().rect) : QRect(); }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !m_widget->isVisible();
        return state;
    }

    QRect global(const QRectF& rect) const { return rect.toRect().translated(m_widget->mapToGlobal(QPoint())); }
    const Stage::List& list() const { return m_widget->stage().lists()[m_list]; }
    std::size_t generation() const { return m_widget ? m_widget->stage().generation() : 0; }

private:
    QAccessibleInterface* stage() const { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface* listAt(std::size_t index) const;

    struct Places {
        std::vector<Place> all;
        std::size_t generation = 0;
        bool kept = false;
    };

    QPointer<StageWidget> m_widget;
    std::size_t m_list;
    mutable QHash<int, QAccessible::Id> m_unbuilt;
    std::shared_ptr<Places> m_places = std::make_shared<Places>();
};

bool UnbuiltRow::isValid() const {
    return m_list.isValid() && m_row < m_list.list().rows.size() && !m_list.list().inner[m_row];
}

QWindow* UnbuiltRow::window() const { return m_list.window(); }

QAccessibleInterface* UnbuiltRow::parent() const { return &m_list; }

QAccessible::State UnbuiltRow::state() const {
    QAccessible::State state = reading().state;
    // A row of texts alone is built and shown without a control of its own.
    const bool shown = isValid() && m_list.list().built[m_row] && m_list.state().invisible == 0;
    state.focused = false;
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = true;
    return state;
}

QRect UnbuiltRow::rect() const { return isValid() ? m_list.global(m_list.list().rows[m_row]) : QRect(); }

const RowReading& UnbuiltRow::reading() const {
    if (!isValid())
        return m_reading = {};
    if (m_readAt != m_list.generation()) {
        const Stage::List& list = m_list.list();
        m_reading = readRow(list.makeRow(m_row), list.rows[m_row].size().toSize());
        m_readAt = m_list.generation();
    }
    return m_reading;
}

QAccessible::Role roleOf(const StageWidget& staged) {
    if (staged.isWindow())
        return QAccessible::Window;
    const QVariant role = staged.property(Accessibility::roleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Pane;
}

class StageInterface : public QAccessibleWidget {
public:
    explicit StageInterface(StageWidget* staged) : QAccessibleWidget(staged) {}

    // Asked each time, because a widget may be made before it has a parent or a role.
    QAccessible::Role role() const override {
        const auto* staged = dynamic_cast<const StageWidget*>(object());
        return staged ? roleOf(*staged) : QAccessible::Pane;
    }

    ~StageInterface() override {
        for (const QAccessible::Id id : std::as_const(m_painted))
            QAccessible::deleteAccessibleInterface(id);
        for (const QAccessible::Id id : std::as_const(m_lists))
            QAccessible::deleteAccessibleInterface(id);
    }

    Q_DISABLE_COPY_MOVE(StageInterface)

    int childCount() const override {
        return readsWhole() ? 0 : static_cast<int>(presented().size() + others().size());
    }

    QAccessibleInterface* listInterface(std::size_t list) const {
        const int key = static_cast<int>(list);
        if (!m_lists.contains(key))
            m_lists.insert(key, QAccessible::registerAccessibleInterface(
                                    new ListInterface(static_cast<StageWidget*>(widget()), list)));
        return QAccessible::accessibleInterface(m_lists[key]);
    }

    // The list whose row this control stands for, if any.
    QAccessibleInterface* listHolding(const QWidget& control) const {
        const auto found = std::ranges::find_if(
            elements(), [&](const Stage::Element& element) { return element.widget == &control && element.list; });
        return found == elements().end() ? nullptr : listInterface(*found->list);
    }

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty() && readsWhole()) {
            QStringList texts;
            for (const Stage::Element& element : elements()) {
                if (!element.widget && !element.isGraphic && !element.isList && !element.label.isEmpty())
                    texts.append(element.label);
            }
            return texts.join(u' ');
        }
        if (kind != QAccessible::Name || !own.isEmpty() ||
            !object()->property(Accessibility::namedByHeadingProperty).toBool())
            return own;
        const auto heading = std::ranges::find_if(elements(), [](const Stage::Element& element) {
            return !element.widget && !element.isGraphic && !element.isList && !element.label.isEmpty();
        });
        return heading == elements().end() ? own : heading->label;
    }

    QAccessibleInterface* child(int index) const override {
        const std::vector<std::size_t> shown = presented();
        if (index < 0 || index >= childCount())
            return nullptr;
        if (static_cast<std::size_t>(index) >= shown.size())
            return QAccessible::queryAccessibleInterface(others()[index - static_cast<int>(shown.size())]);
        const std::size_t position = shown[static_cast<std::size_t>(index)];
        const Stage::Element& element = elements()[position];
        if (element.isList)
            return listInterface(*element.list);
        if (QWidget* control = element.widget)
            return QAccessible::queryAccessibleInterface(control);
        const int key = static_cast<int>(position);
        if (!m_painted.contains(key))
            m_painted.insert(key, QAccessible::registerAccessibleInterface(
                                      new PaintedElement(static_cast<StageWidget*>(widget()), position)));
        return QAccessible::accessibleInterface(m_painted[key]);
    }

    int indexOfChild(const QAccessibleInterface* wanted) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index) == wanted)
                return index;
        }
        return -1;
    }

private:
    bool readsWhole() const { return object() && object()->property(Accessibility::namedByTextsProperty).toBool(); }

    // The elements in reading order, where a list stands for its rows and a grouping for its lists.
    std::vector<std::size_t> presented() const {
        std::vector<std::size_t> shown;
        const auto* staged = dynamic_cast<const StageWidget*>(object());
        for (std::size_t index = 0; index < elements().size(); ++index) {
            const Stage::Element& element = elements()[index];
            if (!element.list || (element.isList && staged && !staged->stage().lists()[*element.list].within))
                shown.push_back(index);
        }
        return shown;
    }

    // Shown children that are no part of the view, such as a popover.
    QWidgetList others() const {
        QWidgetList found;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->isHidden() &&
                std::ranges::none_of(elements(),
                                     [child](const Stage::Element& element) { return element.widget == child; }))
                found.append(child);
        }
        return found;
    }

    const std::vector<Stage::Element>& elements() const {
        // While a widget is being destroyed Qt still reports on it, after its stage is gone.
        static const std::vector<Stage::Element> none;
        const auto* staged = dynamic_cast<const StageWidget*>(object());
        return staged ? staged->stage().elements() : none;
    }

    mutable QHash<int, QAccessible::Id> m_painted;
    mutable QHash<int, QAccessible::Id> m_lists;
};

QAccessibleInterface* ListInterface::parent() const {
    if (const std::optional<std::size_t> within = isValid() ? list().within : std::nullopt)
        return listAt(*within);
    return stage();
}

QAccessibleInterface* ListInterface::listAt(std::size_t index) const {
    auto* staged = dynamic_cast<StageInterface*>(stage());
    return staged ? staged->listInterface(index) : nullptr;
}

QAccessible::Role roleOf(ButtonRole role) {
    switch (role) {
    case ButtonRole::button: break;
    case ButtonRole::listItem: return QAccessible::ListItem;
    case ButtonRole::pageTab: return QAccessible::PageTab;
    case ButtonRole::radio: return QAccessible::RadioButton;
    // Qt's bridge to the accessibility bus has no toggle button, and a screen reader says nothing when a push button
    // stays pressed; a check box's state it reads out as it changes.
    case ButtonRole::toggle: return QAccessible::CheckBox;
    }
    return QAccessible::Button;
}

// Before 6.8 Qt's bridge to the accessibility bus gives a menu button the role of a push button and leaves out that
// it has a popup, so a screen reader would not say that it opens a menu.
bool bridgeTellsMenuButtons() {
    static const bool tells = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return tells;
}

class PressableInterface : public QAccessibleWidget {
public:
    explicit PressableInterface(Pressable* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        if (!button())
            return QAccessible::Button;
        // A button that opens a menu says so, as a desktop's menu buttons do.
        const PlainButtonOptions& options = button()->options();
        return options.menu && options.role == ButtonRole::button ? QAccessible::ButtonMenu : roleOf(options.role);
    }

    // Qt falls back on the tooltip, which the button has already taken as its description unless its name says it.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description || !button())
            return QAccessibleWidget::text(kind);
        const QString own = button()->accessibleDescription();
        if (role() != QAccessible::ButtonMenu || bridgeTellsMenuButtons())
            return own;
        const QString opens = L("Opens a menu.");
        if (own.isEmpty())
            return opens;
        return own + (own.endsWith(u'.') || own.endsWith(u'…') ? u" "_s : u". "_s) + opens;
    }

    // Buttons inside it are heard beside it.
    int childCount() const override { return static_cast<int>(ownChildren().size()); }
    QAccessibleInterface* child(int index) const override { return ownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface* wanted) const override {
        return static_cast<int>(ownChildren().indexOf(const_cast<QAccessibleInterface*>(wanted)));
    }

    // A row of a list is the list's own item, and a button inside it stands beside it.
    QAccessibleInterface* parent() const override {
        if (const Pressable* pressable = button(); pressable && dynamic_cast<Pressable*>(pressable->parentWidget())) {
            QAccessibleInterface* around = QAccessible::queryAccessibleInterface(pressable->parentWidget());
            if (QAccessibleInterface* list = around ? around->parent() : nullptr; dynamic_cast<ListInterface*>(list))
                return list;
        }
        if (const Pressable* pressable = button(); pressable && pressable->parentWidget()) {
            if (auto* stage =
                    dynamic_cast<StageInterface*>(QAccessible::queryAccessibleInterface(pressable->parentWidget())))
                if (QAccessibleInterface* list = stage->listHolding(*pressable))
                    return list;
        }
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const Pressable* pressable = button();
        if (!pressable)
            return state;
        const PlainButtonOptions& options = pressable->options();
        if (options.role == ButtonRole::radio || options.role == ButtonRole::toggle) {
            state.checkable = true;
            state.checked = options.selected.value_or(false);
        } else {
            state.selectable = options.selected.has_value();
            state.selected = options.selected.value_or(false);
        }
        state.hasPopup = options.menu != nullptr;
        // Opened, it is expanded rather than selected, as a tree's row is.
        state.expandable = options.expanded.has_value();
        state.expanded = options.expanded.value_or(false);
        state.collapsed = state.expandable && !state.expanded;
        if (options.role == ButtonRole::listItem) {
            const SelectionFollower* follower = SelectionFollower::around(*pressable);
            state.focusable = state.focusable || follower != nullptr;
            state.focused = state.focused || (follower && follower->isCurrent(*pressable));
        }
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override {
        if (name == pressAction() && button())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Pressable* button() const { return dynamic_cast<Pressable*>(object()); }

    QList<QAccessibleInterface*> ownChildren() const {
        const bool isRow = dynamic_cast<ListInterface*>(parent()) != nullptr;
        QList<QAccessibleInterface*> own;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* child = QAccessibleWidget::child(index);
            if (child && !(isRow && dynamic_cast<Pressable*>(child->object())))
                own.append(child);
        }
        return own;
    }
};

// Qt has no announcement of its own here. Screen readers speak a notification as it comes into view, so the outcome
// is told by one that stays in the window, unseen, and is shown again for each new outcome.
class Announcement : public QWidget {
public:
    static constexpr char objectName[] = "announcement";

    explicit Announcement(QWidget& window) : QWidget(&window) {
        setObjectName(objectName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        m_lapse.setSingleShot(true);
        // Left in view, it would be found and read again as a reader walks the window.
        m_lapse.setInterval(std::chrono::seconds(10));
        connect(&m_lapse, &QTimer::timeout, this, &QWidget::hide);
    }

    void tell(const QString& text) {
        hide();
        setAccessibleName(text);
        show();
        m_lapse.start();
    }

private:
    QTimer m_lapse;
};

// An outcome is told in the window in front. Just after a dialog closes there can be none for a moment, until the
// window manager gives the focus back to the window under it. An outcome that comes then, as that of a small export
// can, waits for the next window to come to the front, for a few seconds; one told while nothing of ours comes forward
// is not kept for later.
class Teller : public QObject {
public:
    static Teller& shared() {
        static QPointer<Teller> teller;
        if (!teller)
            teller = new Teller(*qApp);
        return *teller;
    }

    void tell(const QString& text) {
        m_waiting.append(text);
        m_patience.start();
        tellWaiting();
    }

private:
    explicit Teller(QCoreApplication& application) : QObject(&application) {
        m_patience.setSingleShot(true);
        m_patience.setInterval(std::chrono::seconds(5));
        connect(&m_patience, &QTimer::timeout, this, [this] { m_waiting.clear(); });
        // Queued, so that the application has taken in the new window in front before it is asked for it.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Teller::tellWaiting, Qt::QueuedConnection);
    }

    void tellWaiting() {
        // Nobody would hear it in a window that is hidden.
        QWidget* window = QApplication::activeWindow();
        if (!window || !window->isVisible() || m_waiting.isEmpty())
            return;
        m_patience.stop();
        // Without a meta-object of its own, the window's announcement is found by its name.
        auto* announcement = dynamic_cast<Announcement*>(
            window->findChild<QWidget*>(Announcement::objectName, Qt::FindDirectChildrenOnly));
        if (!announcement)
            announcement = new Announcement(*window);
        for (const QString& text : std::exchange(m_waiting, {}))
            announcement->tell(text);
    }

    QStringList m_waiting;
    QTimer m_patience;
};

// Qt's bridge to the accessibility bus tells of a change of only a few states, not of one that opens or closes. It is
// told here as the bridge tells the others, on the bridge's own connection, so that it comes from the program's object.
void tellExpanded(QAccessibleInterface& accessible, bool expanded) {
    const QDBusConnection bridge(u"a11y"_s);
    if (!bridge.isConnected())
        return;
    // A reader keeps each state as it was last told, so the other of the pair changes too, and first.
    const QString path = u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(&accessible));
    for (const auto& [state, on] : {std::pair(u"collapsed"_s, !expanded), std::pair(u"expanded"_s, expanded)}) {
        QDBusMessage change = QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s);
        change << state << (on ? 1 : 0) << 0 << QVariant::fromValue(QDBusVariant(0))
               << QVariant::fromValue(QVariantMap());
        bridge.send(change);
    }
}

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    if (auto* staged = dynamic_cast<StageWidget*>(object))
        return new StageInterface(staged);
    if (auto* button = dynamic_cast<Pressable*>(object))
        return new PressableInterface(button);
    // Qt's own classes have had their turn by now. What is left is one of our windows, which Qt takes for a filler.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && className == u"QWidget" && widget->isWindow() && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void Accessibility::install() { QAccessible::installFactory(interfaceFor); }

void Accessibility::followSelection(QWidget& host) {
    // The host is no list itself: its lazy columns are, and a reader counts only their rows.
    install();
    new SelectionFollower(host);
}

void Accessibility::choiceChanged(QWidget& button) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    if (!accessible)
        return;
    const QAccessible::State now = accessible->state();
    QAccessible::State changed;
    changed.checked = now.checkable;
    changed.selected = now.selectable;
    changed.expanded = now.expandable;
    changed.collapsed = now.expandable;
    QAccessibleStateChangeEvent stateChange(&button, changed);
    QAccessible::updateAccessibility(&stateChange);
    if (now.expandable)
        tellExpanded(*accessible, now.expanded);
    // Tabs and list entries are heard as the selection of what holds them.
    if (now.selectable) {
        QAccessibleEvent selection(&button, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
}

void Accessibility::announce(const QString& text) {
    if (QAccessible::isActive())
        tellInFront(text);
}

void Accessibility::tellInFront(const QString& text) {
    if (text.isEmpty())
        return;
    install();
    Teller::shared().tell(text);
}

void Accessibility::entryChanged(QWidget& item) {
    if (SelectionFollower* follower = SelectionFollower::around(item))
        follower->schedule();
}
