#include "Tessary/widgets/layout/Group.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/style/Scheme.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "Tessary/widgets/view/StageWidget.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QPainter>
#include <QVariant>

namespace {

// Across, and above and below, where lines already have some air.
constexpr double ringRoom = 6;
constexpr double ringRoomAbove = 3;

// A stage of its own, so that the controls are its children.
class GroupWidget : public StageWidget {
public:
    using StageWidget::StageWidget;
};

// Reached by Tab, it shows its ring; the pointer and a window that hands it the focus do not light it up.
class ReadableWidget : public StageWidget {
public:
    explicit ReadableWidget(QWidget* parent) : StageWidget(parent) {
        setFocusPolicy(Qt::TabFocus);
        setProperty(Accessibility::roleProperty, static_cast<int>(QAccessible::Section));
        setProperty(Accessibility::namedByTextsProperty, true);
    }

    double cornerRadius = 8;

protected:
    void paintEvent(QPaintEvent* event) override {
        StageWidget::paintEvent(event);
        if (!hasFocus() || !m_ringShown)
            return;
        QPainter painter(this);
        const Color ring = Color::focusRing;
        strokeRounded(painter, rect(), cornerRadius, ring.in(Scheme::of(*this)), 2);
    }

    void focusInEvent(QFocusEvent* event) override {
        m_ringShown = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        StageWidget::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        StageWidget::focusOutEvent(event);
        update();
    }

private:
    bool m_ringShown = false;
};

QAccessible::Role roleOf(GroupRole role) {
    switch (role) {
    case GroupRole::list: break;
    case GroupRole::pageTabList: return QAccessible::PageTabList;
    }
    return QAccessible::List;
}

} // namespace

Group::Group(GroupRole role, const View& content)
    : View(Wrapped(content, [=](Stage& stage, const QRectF& rect) {
          auto& group = stage.widget<GroupWidget>(rect);
          group.setProperty(Accessibility::roleProperty, static_cast<int>(roleOf(role)));
          group.stage().show(content);
      })) {}

// The ring runs around the text, clear of it, where the layout has not made room for it.
Readable::Readable(const View& content, double cornerRadius)
    : View(Wrapped(content.padding(ringRoom, ringRoomAbove), [=](Stage& stage, const QRectF& rect) {
               auto& readable = stage.widget<ReadableWidget>(rect);
               readable.cornerRadius = cornerRadius;
               readable.stage().show(content.padding(ringRoom, ringRoomAbove));
           }).padding(-ringRoom, -ringRoomAbove)) {}
