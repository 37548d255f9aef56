#include "Tessary/widgets/panels/Popover.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "core/looks/surface/Paths.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int arrowHeight = 9;
constexpr int edgeMargin = 10;
constexpr double cornerRadius = 14;
constexpr int shadowReach = 16;

// A screen reader reads out what takes the focus, and the popover itself has nothing to say: the choice that is made
// takes it, else the first control. Its ring shows when the popover was opened from the keyboard.
bool focusInside(QWidget& content, bool ring) {
    Pressable* first = nullptr;
    for (Pressable* button : content.findChildren<Pressable*>()) {
        if (!button->isVisibleTo(&content) || !button->isEnabled() || !(button->focusPolicy() & Qt::TabFocus))
            continue;
        const PlainButtonOptions& options = button->options();
        if (options.role == ButtonRole::radio && options.selected.value_or(false)) {
            first = button;
            break;
        }
        first = first ? first : button;
    }
    if (first && ring)
        first->takeFocus();
    else if (first)
        first->setFocus(Qt::OtherFocusReason);
    return first != nullptr;
}

} // namespace

Popover::Popover(QWidget& parent, const QRect& anchor, QWidget* content, int inset)
    : QWidget(&parent), m_arrowX(anchor.center().x()), m_previousFocus(parent.window()->focusWidget()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(parent.rect());
    parent.installEventFilter(this);

    content->setParent(this);
    const QMargins margins(inset, inset, inset, inset);
    const QSize size = content->sizeHint().grownBy(margins);
    const int left = std::max(edgeMargin, std::min(m_arrowX - size.width() / 2, width() - size.width() - edgeMargin));
    m_panel = {{left, anchor.bottom() + arrowHeight + 3}, size};
    content->setGeometry(m_panel.marginsRemoved(margins));

    show();
    const auto* opener = dynamic_cast<const Pressable*>(m_previousFocus.data());
    m_openedFromKeyboard = opener && opener->showsFocus();
    if (!focusInside(*content, m_openedFromKeyboard))
        setFocus();
}

bool Popover::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        close();
    // A refresh of the parent may bring its own children to the front.
    else if (event->type() == QEvent::Paint && parent()->children().constLast() != this)
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    return false;
}

void Popover::paintEvent(QPaintEvent*) {
    const Scheme scheme = Scheme::of(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int spread = shadowReach; spread > 0; spread -= 2) {
        const QRect ring = m_panel.translated(0, 5).adjusted(-spread, -spread + 4, spread, spread);
        fillRounded(painter, ring, cornerRadius + spread, QColor(0, 0, 0, 2 + (shadowReach - spread) / 3));
    }

    const double x = m_arrowX;
    const double base = m_panel.top() + 1;
    const QPainterPath outline =
        roundedPath(m_panel, cornerRadius)
            .united(polygonPath(
                QList<QPointF>{{x - arrowHeight - 1, base}, {x, base - arrowHeight}, {x + arrowHeight + 1, base}}));
    painter.strokePath(outline, QPen(Color(Color::primary).opacity(0.16).in(scheme), 2));
    painter.fillPath(outline, Color(Color::card).in(scheme));
}

void Popover::mousePressEvent(QMouseEvent* event) {
    if (!m_panel.contains(event->pos()))
        close();
}

void Popover::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
}

void Popover::closeEvent(QCloseEvent*) {
    // The button that opened it from the keyboard takes the focus back with its ring, which the card took over.
    if (auto* opener = dynamic_cast<Pressable*>(m_previousFocus.data()); opener && m_openedFromKeyboard)
        opener->takeFocus();
    else if (m_previousFocus)
        m_previousFocus->setFocus();
}

bool Popover::focusNextPrevChild(bool next) {
    // The rest of the window is out of reach while the popover is open.
    const auto step = [next](QWidget* from) { return next ? from->nextInFocusChain() : from->previousInFocusChain(); };
    QWidget* current = focusWidget() ? focusWidget() : this;
    for (QWidget* candidate = step(current); candidate != current; candidate = step(candidate)) {
        if (candidate != this && isAncestorOf(candidate) && candidate->isVisible() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}
