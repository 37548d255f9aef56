#include "Tessary/widgets/view/Accessibility.h"

#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/view/StageWidget.h"

#include <QAccessibleWidget>

namespace {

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

class StageInterface : public QAccessibleWidget {
public:
    explicit StageInterface(StageWidget* staged)
        : QAccessibleWidget(staged, staged->isWindow() ? QAccessible::Window : QAccessible::Pane) {}

    ~StageInterface() override {
        for (const QAccessible::Id id : std::as_const(m_painted))
            QAccessible::deleteAccessibleInterface(id);
    }

    Q_DISABLE_COPY_MOVE(StageInterface)

    int childCount() const override { return static_cast<int>(elements().size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto position = static_cast<std::size_t>(index);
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
    const std::vector<Stage::Element>& elements() const {
        // While a widget is being destroyed Qt still reports on it, after its stage is gone.
        static const std::vector<Stage::Element> none;
        const auto* staged = dynamic_cast<const StageWidget*>(object());
        return staged ? staged->stage().elements() : none;
    }

    mutable QHash<int, QAccessible::Id> m_painted;
};

class PressableInterface : public QAccessibleWidget {
public:
    explicit PressableInterface(Pressable* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const Pressable* pressable = button()) {
            state.selectable = pressable->options().selected.has_value();
            state.selected = pressable->options().selected.value_or(false);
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

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* staged = dynamic_cast<StageWidget*>(object))
        return new StageInterface(staged);
    if (auto* button = dynamic_cast<Pressable*>(object))
        return new PressableInterface(button);
    return nullptr;
}

} // namespace

void Accessibility::install() { QAccessible::installFactory(interfaceFor); }
