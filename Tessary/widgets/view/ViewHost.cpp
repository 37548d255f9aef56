#include "Tessary/widgets/view/ViewHost.h"

#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/layout/ScrollArea.h"

#include <QEvent>
#include <QVariant>
#include <QtMath>

namespace {

const char* const fittedProperty = "fitted";

ViewHost* hostAround(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* host = qobject_cast<ViewHost*>(widget))
            return host;
    }
    return nullptr;
}

} // namespace

ViewHost::ViewHost(QWidget* parent) : StageWidget(parent) {}

ViewHost::ViewHost(std::function<View()> body, QWidget* parent) : StageWidget(parent), m_makeBody(std::move(body)) {}

View ViewHost::body() { return m_makeBody ? m_makeBody() : View(); }

void ViewHost::refresh() {
    m_body.reset();
    m_stale = true;
    if (std::exchange(m_scheduled, true))
        return;
    if (property(fittedProperty).toBool()) {
        if (ViewHost* outer = hostAround(parentWidget()))
            outer->refresh();
    }
    const auto rebuild = [this] {
        m_scheduled = false;
        if (m_stale && isVisible())
            layOut();
        updateGeometry();
    };
    QMetaObject::invokeMethod(this, rebuild, Qt::QueuedConnection);
}

void ViewHost::reveal(const QString& id, ScrollAnchor anchor) {
    m_reveal.emplace(id, anchor);
    refresh();
}

bool ViewHost::focusControl() {
    QWidgetList order = Stage::readingOrder(*this);
    order.removeIf([this](const QWidget* widget) {
        return widget == this || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(this) ||
               !widget->isEnabled();
    });
    const auto isDefault = [](const QWidget* widget) {
        const auto* button = dynamic_cast<const Pressable*>(widget);
        return button && button->options().isDefault;
    };
    const auto chosen = std::ranges::find_if(order, isDefault);
    QWidget* target = chosen != order.end() ? *chosen : order.value(0);
    if (auto* button = dynamic_cast<Pressable*>(target))
        button->takeFocus();
    else if (target)
        target->setFocus(Qt::TabFocusReason);
    return target != nullptr;
}

void ViewHost::perform(QWidget& control, Action action) {
    // The action is a copy and the host is watched, because an action may well replace or delete both.
    const QPointer<ViewHost> host = hostAround(&control);
    if (action)
        action();
    if (host)
        host->refresh();
}

QSize ViewHost::sizeHint() const {
    const int width = qCeil(currentBody().extent().ideal);
    return {width, heightForWidth(width)};
}

int ViewHost::heightForWidth(int width) const {
    const View& view = currentBody();
    return qCeil(view.heightAt(view.extent().widthFor(width)));
}

const View& ViewHost::currentBody() const {
    // Qt asks for sizes through const members, while bodies capture `this` for their actions.
    if (!m_body)
        m_body = const_cast<ViewHost*>(this)->body();
    return *m_body;
}

void ViewHost::layOut() {
    const View view = currentBody();
    m_stale = false;
    stage().show(view);

    if (const auto wanted = std::exchange(m_reveal, std::nullopt)) {
        for (ScrollArea* area : findChildren<ScrollArea*>())
            area->reveal(wanted->first, wanted->second);
    }
}

bool ViewHost::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize: layOut(); break;
    case QEvent::Show:
        if (m_stale)
            layOut();
        break;
    case QEvent::PaletteChange: refresh(); break;
    default: break;
    }
    return StageWidget::event(event);
}

bool ViewHost::focusNextPrevChild(bool next) {
    // A control that goes grey or goes away while it is laid out again asks for this; the layout finds it a better
    // place when it is done.
    if (Stage::isLayingOut())
        return true;
    // Qt also tabs on when the focused widget is hidden. That must light up no button for somebody who uses the mouse.
    if (QWidget* focused = window()->focusWidget(); focused && !focused->isVisible()) {
        const auto* button = dynamic_cast<Pressable*>(focused);
        if (!button || !button->showsFocus()) {
            focused->clearFocus();
            return true;
        }
    }
    // A cell of a grid or a tab that the arrow keys went to is no Tab stop, and Qt would tab on from its own group's.
    if (QWidget* focused = window()->focusWidget(); focused && !(focused->focusPolicy() & Qt::TabFocus)) {
        if (QWidget* beyond = tabStopBeyond(*focused, next)) {
            beyond->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Qt's tab order is the order of creation, which after a few refreshes is not the order on screen.
    if (!hostAround(parentWidget())) {
        const QWidgetList order = Stage::readingOrder(*this);
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }
    const bool moved = StageWidget::focusNextPrevChild(next);
    // A scroll area follows the focus by itself only when that was already inside it.
    for (ScrollArea* area : findChildren<ScrollArea*>()) {
        if (QWidget* focused = window()->focusWidget(); area->widget()->isAncestorOf(focused))
            area->ensureWidgetVisible(focused);
    }
    return moved;
}

QWidget* ViewHost::tabStopBeyond(QWidget& focused, bool next) {
    const QWidgetList order = Stage::readingOrder(*window(), true);
    const auto* button = dynamic_cast<const Pressable*>(&focused);
    const auto isOfGroup = [&](const QWidget* widget) {
        const auto* other = dynamic_cast<const Pressable*>(widget);
        return button && other && other->parentWidget() == button->parentWidget() &&
               other->options().role == button->options().role &&
               other->options().gridColumns == button->options().gridColumns;
    };
    const qsizetype at = order.indexOf(&focused);
    if (at < 0)
        return nullptr;
    // Round the window, as Tab goes from its last stop to its first.
    for (qsizetype step = 1; step < order.size(); ++step) {
        QWidget* widget = order[(at + (next ? step : order.size() - step)) % order.size()];
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() && !isOfGroup(widget))
            return widget;
    }
    return nullptr;
}

Embed::Embed(QWidget* widget)
    : View(Leaf(Extent::filling(), 0, [guarded = QPointer(widget)](Stage& stage, const QRectF& rect) {
          if (guarded)
              stage.embed(*guarded, rect);
      })) {}

View Embed::fitted(QWidget* widget) {
    auto* host = qobject_cast<ViewHost*>(widget);
    if (!host)
        return Embed(widget).size(widget->sizeHint().width(), widget->sizeHint().height());
    host->setProperty(fittedProperty, true);
    return Wrapped(host->currentBody(),
                   [embedded = Embed(host)](Stage& stage, const QRectF& rect) { embedded.place(stage, rect); });
}
