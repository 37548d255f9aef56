#include "Tessary/widgets/controls/Pressable.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/style/Appearance.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "Tessary/widgets/view/ViewHost.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace {

constexpr double disabledOpacity = 0.38;
constexpr int menuGap = 4;

bool isReturn(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

bool isKeyboard(Qt::FocusReason reason) { return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason; }

// A row of tabs or of radio buttons is one Tab stop, its chosen one, and the arrow keys choose among them, as on the
// desktop's own.
bool movesByArrows(ButtonRole role) { return role == ButtonRole::pageTab || role == ButtonRole::radio; }

// How many places on an arrow key goes: across a line, or down a grid's column.
int arrowStep(int key, const PlainButtonOptions& options) {
    const int down = options.gridColumns > 0 ? options.gridColumns : 1;
    switch (key) {
    case Qt::Key_Left: return -1;
    case Qt::Key_Right: return 1;
    case Qt::Key_Up: return -down;
    case Qt::Key_Down: return down;
    default: return 0;
    }
}

} // namespace

Pressable::Pressable(QWidget* parent) : QAbstractButton(parent), m_stage(*this) {
    connect(this, &QAbstractButton::pressed, this, &Pressable::showContent);
    connect(this, &QAbstractButton::released, this, &Pressable::showContent);
    connect(this, &QAbstractButton::clicked, this, &Pressable::activate);
}

void Pressable::configure(PlainButton::Content content, Action action, const PlainButtonOptions& options) {
    const std::optional<bool> wasSelected = std::exchange(m_options.selected, options.selected);
    const std::optional<bool> wasExpanded = std::exchange(m_options.expanded, options.expanded);
    m_content = std::move(content);
    m_action = std::move(action);
    m_options = options;
    showContent();

    const bool isTabStop = options.focusable && !(movesByArrows(options.role) && options.selected == false);
    setFocusPolicy(isTabStop ? Qt::TabFocus : Qt::NoFocus);
    if (cursor().shape() != options.cursor)
        setCursor(options.cursor);
    if (const QString tip = Appearance::plainToolTip(options.help); tip != toolTip())
        setToolTip(tip);
    const QString name = options.name.isEmpty() ? spokenContent() : options.name;
    // A screen reader reads the description after the name, so a tooltip that the name already holds is heard twice.
    QString about = options.description.isEmpty() ? options.help : options.description;
    if (name.contains(about, Qt::CaseInsensitive))
        about.clear();
    if (about != accessibleDescription())
        setAccessibleDescription(about);
    if (name != accessibleName())
        setAccessibleName(name);

    if (options.isDefault && !m_returnKey) {
        m_returnKey = new QShortcut(this);
        m_returnKey->setKeys({Qt::Key_Return, Qt::Key_Enter});
        m_returnKey->setAutoRepeat(false);
        connect(m_returnKey, &QShortcut::activated, this, &QAbstractButton::click);
    }
    if (m_returnKey)
        m_returnKey->setEnabled(options.isDefault);
    if (options.role == ButtonRole::listItem)
        Accessibility::entryChanged(*this);
    // A screen reader hears of a choice only when it is told; it does not ask again by itself.
    if ((wasSelected.has_value() && options.selected.value_or(false) != wasSelected.value_or(false)) ||
        (wasExpanded.has_value() && options.expanded.value_or(false) != wasExpanded.value_or(false)))
        Accessibility::choiceChanged(*this);
}

void Pressable::activate() {
    if (m_options.menu)
        popUpMenu(*this, mapToGlobal(QPoint(0, height() + menuGap)), m_options.menu, showsFocus());
    else
        ViewHost::perform(*this, m_action);
}

void Pressable::showContent() { m_stage.show(m_content({.hovered = m_hovered && isEnabled(), .pressed = isDown()})); }

QString Pressable::spokenContent() const {
    QStringList labels;
    for (const Stage::Element& element : m_stage.elements()) {
        if (!element.label.isEmpty())
            labels.append(element.label);
    }
    return labels.join(u", ");
}

bool Pressable::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        m_hovered = event->type() == QEvent::Enter;
        showContent();
    } else if (event->type() == QEvent::ShortcutOverride && m_focusVisible &&
               isReturn(*static_cast<QKeyEvent*>(event))) {
        // Somebody who tabbed here means this button, not the window's default one.
        event->accept();
        return true;
    }
    return m_stage.handle(*event) || QAbstractButton::event(event);
}

void Pressable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    m_stage.paint(painter, event->rect());
    if (showsRing()) {
        const Color ring = m_options.isDefault ? Color::primary : Color::focusRing;
        strokeRounded(painter, rect(), m_options.cornerRadius, ring.in(Scheme::of(*this)), 2);
    }
}

void Pressable::keyPressEvent(QKeyEvent* event) {
    if (isReturn(*event) && m_focusVisible)
        click();
    else if (event->key() == Qt::Key_Space)
        QAbstractButton::keyPressEvent(event);
    else if (const int step = arrowStep(event->key(), m_options);
             step != 0 && (movesByArrows(m_options.role) || m_options.gridColumns > 0))
        goToNeighbour(step);
    else
        event->ignore(); // The arrow keys belong to the list or the scroll view around the button.
}

void Pressable::goToNeighbour(int step) {
    if (!parentWidget())
        return;
    QList<Pressable*> row = parentWidget()->findChildren<Pressable*>(Qt::FindDirectChildrenOnly);
    row.removeIf([this](const Pressable* sibling) {
        const PlainButtonOptions& options = sibling->options();
        return options.role != m_options.role || options.gridColumns != m_options.gridColumns ||
               !sibling->isVisible() || !sibling->isEnabled();
    });
    // In the order shown: by line, then from the left.
    std::ranges::sort(row, {}, [](const Pressable* button) { return std::pair(button->y(), button->x()); });
    const qsizetype at = row.indexOf(this) + step;
    if (at < 0 || at >= row.size())
        return;
    Pressable* next = row[at];
    next->takeFocus();
    // In a row of choices the arrow keys choose; in a grid they only go from cell to cell.
    if (m_options.gridColumns == 0)
        next->click();
}

void Pressable::takeFocus() {
    m_focusVisible = true;
    setFocus(Qt::TabFocusReason);
    update();
}

void Pressable::showHostFocus(bool shown) {
    if (std::exchange(m_hostFocusVisible, shown) != shown)
        update();
}

void Pressable::focusInEvent(QFocusEvent* event) {
    // A window hands the focus to its first button when it opens; that alone should not light it up. Nor should it go
    // out when a popover or a menu hands the focus back.
    if (isKeyboard(event->reason()))
        m_focusVisible = true;
    else if (event->reason() == Qt::MouseFocusReason)
        m_focusVisible = false;
    QAbstractButton::focusInEvent(event);
}

void Pressable::focusOutEvent(QFocusEvent* event) {
    // Only where the person takes the focus elsewhere; a popover, a menu or another window gives it back.
    if (isKeyboard(event->reason()) || event->reason() == Qt::MouseFocusReason)
        m_focusVisible = false;
    QAbstractButton::focusOutEvent(event);
}
