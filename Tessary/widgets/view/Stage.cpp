#include "Tessary/widgets/view/Stage.h"

#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/style/Appearance.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "Tessary/widgets/view/StageWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QVariant>

#include <cmath>

namespace {

// Glyphs, strokes and shadows may reach this far past their view.
constexpr double overhang = 16;
// Lazy views fill this much beyond the viewport, so that most scroll steps need no layout.
constexpr double lazyMargin = 240;

// Inner views are placed later, so the last match is the innermost.
template <class Value>
const std::pair<QRectF, Value>* innermostAt(const std::vector<std::pair<QRectF, Value>>& regions, const QPoint& point) {
    const auto found = std::find_if(regions.rbegin(), regions.rend(),
                                    [&](const auto& region) { return region.first.contains(point); });
    return found == regions.rend() ? nullptr : &*found;
}

QWidgetList widgetsOf(const std::vector<Stage::Element>& elements) {
    QWidgetList widgets;
    for (const Stage::Element& element : elements) {
        if (element.widget)
            widgets.append(element.widget);
    }
    return widgets;
}

const char* const embeddedProperty = "embedded";

// Embedded widgets are somebody's members, and must not go down with the container they happened to be in.
void rescueEmbedded(const QWidget& doomed, QWidget& newParent) {
    for (QWidget* child : doomed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property(embeddedProperty).toBool()) {
            child->setParent(&newParent);
            child->hide();
        } else {
            rescueEmbedded(*child, newParent);
        }
    }
}

// How many layouts are under way, one inside another.
int layingOut = 0;

bool canTakeFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isVisible() && widget.isEnabled();
}

double distance(const QRect& one, const QRect& other) {
    const QPoint apart = one.center() - other.center();
    return std::hypot(apart.x(), apart.y());
}

// Qt would hand the focus on to the next control in the window, which may be far away and in another part of it; a
// screen reader then reads that part as if the person had gone there. The nearest control is usually the one that
// took the place of the focused one, or its neighbour.
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* focused)
        : m_focused(focused), m_rect(focused ? QRect(focused->mapToGlobal(QPoint()), focused->size()) : QRect()) {
        const auto* button = dynamic_cast<const Pressable*>(focused);
        m_ring = !button || button->showsFocus();
        if (focused && m_ring) {
            const QWidgetList order = Stage::readingOrder(*focused->window());
            for (QWidget* widget : order.first(std::max<qsizetype>(order.indexOf(focused), 0)))
                m_preceding.insert(widget);
        }
    }

    void restore() const {
        if (!m_focused || (m_focused->isVisible() && m_focused->isEnabled()))
            return;
        // Somebody who clicked the control has no use for the focus elsewhere.
        if (!m_ring) {
            if (m_focused->hasFocus())
                m_focused->clearFocus();
            return;
        }
        // Whatever the layout's action gave the focus to deliberately keeps it.
        if (QWidget* now = QApplication::focusWidget(); now && now != m_focused && canTakeFocus(*now))
            return;
        QWidget* next = m_focused->isVisible() ? nullptr : following();
        if (!next)
            next = nearest();
        if (auto* button = dynamic_cast<Pressable*>(next))
            button->takeFocus();
        else if (next)
            next->setFocus(Qt::OtherFocusReason);
    }

private:
    // A control that went away leaves the focus where it stood, as a reader would go on: on what took its place, the
    // next row, or else what follows the rows; never back up the window.
    QWidget* following() const {
        const QWidgetList order = Stage::readingOrder(*m_focused->window());
        qsizetype from = 0;
        for (qsizetype index = 0; index < order.size(); ++index) {
            if (m_preceding.contains(order[index]))
                from = index + 1;
        }
        const auto next = std::find_if(order.begin() + from, order.end(), [this](QWidget* widget) {
            return widget != m_focused && canTakeFocus(*widget);
        });
        return next == order.end() ? nullptr : *next;
    }

    // Its neighbours in the same part of the window come first, however near another part's controls are.
    QWidget* nearest() const {
        QWidget* found =
            m_focused->parentWidget() ? nearestIn(*m_focused->parentWidget(), Qt::FindDirectChildrenOnly) : nullptr;
        for (QWidget* within = m_focused->parentWidget(); within && !found; within = within->parentWidget()) {
            found = nearestIn(*within, Qt::FindChildrenRecursively);
            if (within->isWindow())
                break;
        }
        return found;
    }

    QWidget* nearestIn(const QWidget& within, Qt::FindChildOptions depth) const {
        QWidget* nearest = nullptr;
        double nearestDistance = 0;
        for (QWidget* candidate : within.findChildren<QWidget*>(depth)) {
            if (candidate == m_focused || candidate->window() != within.window() || !canTakeFocus(*candidate))
                continue;
            const double away = distance(m_rect, QRect(candidate->mapToGlobal(QPoint()), candidate->size()));
            if (!nearest || away < nearestDistance) {
                nearest = candidate;
                nearestDistance = away;
            }
        }
        return nearest;
    }

    QPointer<QWidget> m_focused;
    QRect m_rect;
    // Only compared with what is shown afterwards, never followed.
    QSet<const QWidget*> m_preceding;
    bool m_ring = false;
};

} // namespace

Stage::Stage(QWidget& owner) : m_owner(owner) { Accessibility::install(); }

bool Stage::isLayingOut() { return layingOut > 0; }

bool Stage::holdsFocusIn(const QString& id) const {
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    for (auto slot = m_widgets.cbegin(); slot != m_widgets.cend(); ++slot) {
        if (slot.value() == focused)
            return slot.key().contains(u'/' + id + u'\n') || slot.key().contains(u'/' + id + u'/');
    }
    return false;
}

QWidgetList Stage::readingOrder(QWidget& root, bool everyWidget) {
    QWidgetList order;
    if (everyWidget || root.focusPolicy() != Qt::NoFocus)
        order.append(&root);
    QWidgetList children;
    if (const auto* staged = dynamic_cast<StageWidget*>(&root)) {
        for (const Stage::Element& element : staged->stage().elements())
            children.append(element.widget);
    } else {
        children = root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    for (QWidget* child : std::as_const(children)) {
        if (child && !child->isWindow())
            order += readingOrder(*child, everyWidget);
    }
    return order;
}

void Stage::show(const View& view) {
    QWidget* focused = QApplication::focusWidget();
    const FocusKeeper keeper(layingOut == 0 && focused && m_owner.isAncestorOf(focused) ? focused : nullptr);
    ++layingOut;
    place(view);
    --layingOut;
    keeper.restore();
}

void Stage::place(const View& view) {
    const QWidgetList previous = widgetsOf(std::exchange(m_elements, {}));
    m_lists.clear();
    ++m_generation;
    // Kept until the new ones are made, which can then share their shaped texts.
    const auto formerLayers = std::exchange(m_layers, {});
    m_toolTips.clear();
    m_menus.clear();
    m_anchors.clear();
    m_anchorFinders.clear();
    m_counts.clear();
    m_filled.reset();
    m_environment = {.scheme = Scheme::of(m_owner)};

    view.place(*this, m_owner.rect());

    if (const QWidgetList widgets = widgetsOf(m_elements); widgets != previous) {
        retireAllBut(widgets, previous);
        for (QWidget* widget : widgets) {
            widget->raise();
            widget->show();
        }
    }
    m_owner.update();
}

void Stage::retireAllBut(const QWidgetList& placed, const QWidgetList& previous) {
    for (QWidget* widget : previous) {
        if (widget->parentWidget() == &m_owner && !placed.contains(widget))
            widget->hide();
    }
    m_widgets.removeIf([&](const auto& entry) {
        QWidget* widget = entry.value();
        if (!widget || placed.contains(widget))
            return !widget;
        rescueEmbedded(*widget, m_owner);
        // Its own click may be what removed it.
        widget->deleteLater();
        return true;
    });
}

void Stage::paint(QPainter& painter, const QRect& exposed) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF reach = QRectF(exposed).adjusted(-overhang, -overhang, overhang, overhang);
    for (const Layer& layer : m_layers) {
        if (!layer.rect.intersects(reach))
            continue;
        painter.save();
        painter.setOpacity(painter.opacity() * layer.opacity);
        layer.painting(painter);
        painter.restore();
    }
}

bool Stage::handle(QEvent& event) const {
    if (event.type() == QEvent::ToolTip) {
        QToolTip::setPalette(Scheme::of(*m_owner.window()).palette());
        const auto& help = static_cast<QHelpEvent&>(event);
        if (const auto* tip = innermostAt(m_toolTips, help.pos())) {
            QToolTip::showText(help.globalPos(), Appearance::plainToolTip(tip->second), &m_owner, tip->first.toRect());
            event.accept();
            return true;
        }
    } else if (event.type() == QEvent::ContextMenu) {
        const auto& request = static_cast<QContextMenuEvent&>(event);
        if (const auto* menu = innermostAt(m_menus, request.pos())) {
            popUpMenu(m_owner, request.globalPos(), menu->second, request.reason() == QContextMenuEvent::Keyboard);
            event.accept();
            return true;
        }
    }
    return false;
}

std::optional<QRectF> Stage::anchor(const QString& id) const {
    if (const auto found = m_anchors.constFind(id); found != m_anchors.cend())
        return *found;
    for (const AnchorFinder& find : m_anchorFinders) {
        if (const std::optional<QRectF> rect = find(id))
            return rect;
    }
    return std::nullopt;
}

bool Stage::missesViewport() const { return m_filled && m_viewport && !m_filled->contains(*m_viewport); }

QRectF Stage::claimVisibleArea() {
    m_filled = m_viewport.value_or(m_owner.rect()).adjusted(0, -lazyMargin, 0, lazyMargin);
    return *m_filled;
}

void Stage::addPainting(const QRectF& rect, Painting painting) {
    m_layers.push_back({rect, m_environment.opacity, std::move(painting)});
}

void Stage::addLabel(const QRectF& rect, const QString& label, bool isGraphic, bool isHeading, bool isCut) {
    if (!label.isEmpty() && m_environment.labelled)
        m_elements.push_back(
            {.rect = rect, .label = label, .isGraphic = isGraphic, .isHeading = isHeading, .isCut = isCut});
}

std::size_t Stage::beginList(const QRectF& rect, const QString& name, std::function<View(std::size_t)> makeRow) {
    m_lists.push_back({.rect = rect, .name = name, .makeRow = std::move(makeRow)});
    const std::size_t list = m_lists.size() - 1;
    m_elements.push_back({.rect = rect, .label = name, .list = list, .isList = true});
    return list;
}

std::size_t Stage::beginGrouping(const QRectF& rect, const QString& name, std::function<View(std::size_t)> makeRow) {
    const std::size_t grouping = beginList(rect, name, std::move(makeRow));
    m_lists[grouping].isGrouping = true;
    return grouping;
}

std::size_t Stage::beginListWithin(std::size_t grouping, const QRectF& rect, const QString& name,
                                   std::function<View(std::size_t)> makeRow) {
    const std::size_t list = beginList(rect, name, std::move(makeRow));
    m_lists[list].within = grouping;
    List& places = m_lists[grouping];
    places.rows.push_back(rect);
    places.built.push_back(true);
    places.widgets.emplace_back();
    places.inner.emplace_back(list);
    return list;
}

void Stage::addListRow(std::size_t list, const QRectF& rect, std::size_t firstElement) {
    List& rows = m_lists[list];
    rows.rows.push_back(rect);
    rows.built.push_back(firstElement < m_elements.size());
    rows.inner.emplace_back();
    QPointer<QWidget>& control = rows.widgets.emplace_back();
    for (std::size_t index = firstElement; index < m_elements.size(); ++index) {
        Element& element = m_elements[index];
        element.list = list;
        if (!control && element.widget)
            control = element.widget;
    }
}

void Stage::addToolTip(const QRectF& rect, const QString& text) { m_toolTips.emplace_back(rect, text); }

void Stage::addMenu(const QRectF& rect, MenuBuilder build) { m_menus.emplace_back(rect, std::move(build)); }

void Stage::addAnchor(const QRectF& rect, const QString& id) { m_anchors.insert(id, rect); }

void Stage::addAnchorFinder(AnchorFinder find) { m_anchorFinders.push_back(std::move(find)); }

void Stage::embed(QWidget& widget, const QRectF& rect) {
    if (widget.parentWidget() != &m_owner)
        widget.setParent(&m_owner);
    widget.setProperty(embeddedProperty, true);
    position(widget, rect);
}

void Stage::position(QWidget& widget, const QRectF& rect) {
    if (Scheme::of(widget) != m_environment.scheme)
        widget.setPalette(m_environment.scheme.palette());
    widget.setEnabled(m_environment.enabled);
    widget.setGeometry(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
    m_elements.push_back({.rect = rect, .widget = &widget});
}

QPointer<QWidget>& Stage::slotFor(const std::type_info& type) {
    const QString kind = m_environment.scope + u'\n' + QLatin1StringView(type.name());
    return m_widgets[kind + u'#' + QString::number(m_counts[kind]++)];
}
