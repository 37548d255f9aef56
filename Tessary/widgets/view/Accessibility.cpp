#include "Tessary/widgets/view/Accessibility.h"

#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/view/StageWidget.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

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
        case QEvent::FocusOut: schedule(); break;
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

    void tell() {
        m_scheduled = false;
        Pressable* now = m_host.hasFocus() ? selected() : nullptr;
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
    QString m_toldName;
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
        return element().isGraphic ? QAccessible::Graphic : QAccessible::StaticText;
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
    }

    Q_DISABLE_COPY_MOVE(StageInterface)

    int childCount() const override { return static_cast<int>(elements().size() + others().size()); }

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty() ||
            !object()->property(Accessibility::namedByHeadingProperty).toBool())
            return own;
        const auto heading = std::ranges::find_if(elements(), [](const Stage::Element& element) {
            return !element.widget && !element.isGraphic && !element.label.isEmpty();
        });
        return heading == elements().end() ? own : heading->label;
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto position = static_cast<std::size_t>(index);
        if (position >= elements().size())
            return QAccessible::queryAccessibleInterface(others()[index - static_cast<int>(elements().size())]);
        if (QWidget* control = elements()[position].widget)
            return QAccessible::queryAccessibleInterface(control);
        if (!m_painted.contains(index))
            m_painted.insert(index, QAccessible::registerAccessibleInterface(
                                        new PaintedElement(static_cast<StageWidget*>(widget()), position)));
        return QAccessible::accessibleInterface(m_painted[index]);
    }

    int indexOfChild(const QAccessibleInterface* wanted) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index) == wanted)
                return index;
        }
        return -1;
    }

private:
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
};

QAccessible::Role roleOf(ButtonRole role) {
    switch (role) {
    case ButtonRole::button: break;
    case ButtonRole::listItem: return QAccessible::ListItem;
    case ButtonRole::pageTab: return QAccessible::PageTab;
    case ButtonRole::radio: return QAccessible::RadioButton;
    case ButtonRole::toggle: break;
    }
    return QAccessible::Button;
}

class PressableInterface : public QAccessibleWidget {
public:
    explicit PressableInterface(Pressable* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        return button() ? roleOf(button()->options().role) : QAccessible::Button;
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
            state.pressed = options.role == ButtonRole::toggle && state.checked;
        } else {
            state.selectable = options.selected.has_value();
            state.selected = options.selected.value_or(false);
        }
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
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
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
    install();
    host.setProperty(roleProperty, static_cast<int>(QAccessible::List));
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
    changed.pressed = now.checkable;
    changed.selected = now.selectable;
    QAccessibleStateChangeEvent stateChange(&button, changed);
    QAccessible::updateAccessibility(&stateChange);
    // Tabs and list entries are heard as the selection of what holds them.
    if (now.selectable) {
        QAccessibleEvent selection(&button, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
}

void Accessibility::entryChanged(QWidget& item) {
    if (SelectionFollower* follower = SelectionFollower::around(item))
        follower->schedule();
}
