#include "Tessary/widgets/style/PopupStyle.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/content/Symbol.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int itemHeight = 26;
constexpr int separatorHeight = 11;
constexpr int itemInset = 10;
constexpr int markWidth = 18;
constexpr int shortcutGap = 24;
constexpr double menuRadius = 10;
constexpr double toolTipRadius = 6;

int textInset(const QStyleOptionMenuItem& item) { return itemInset + (item.menuHasCheckableItems ? markWidth : 0); }

void drawPanel(QPainter& painter, const QStyleOption& option, double radius) {
    const Scheme scheme = Scheme::of(option.palette);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, option.rect, radius, Color(Color::card).in(scheme));
    strokeRounded(painter, option.rect, radius, Color(Color::primary).opacity(0.2).in(scheme));
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item) {
    const Scheme scheme = Scheme::of(item.palette);
    const QRect rect = item.rect;
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(rect.left() + itemInset, rect.center().y(), rect.width() - 2 * itemInset, 1,
                         Color(Color::separator).in(scheme));
        return;
    }

    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    const bool highlighted = enabled && item.state.testFlag(QStyle::State_Selected);
    painter.setRenderHint(QPainter::Antialiasing);
    if (highlighted)
        fillRounded(painter, rect, 6, scheme.accent);

    const QColor color = Color(highlighted ? Color::onAccent : enabled ? Color::primary : Color::secondary).in(scheme);
    if (item.checked) {
        const QRectF mark(rect.left() + itemInset - 3, rect.top(), markWidth, rect.height());
        Symbol::paint(painter, mark, u"checkmark"_s, {.size = 11, .weight = QFont::DemiBold}, color);
    }
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRectF arrow(rect.right() - markWidth - 2, rect.top(), markWidth, rect.height());
        Symbol::paint(painter, arrow, u"chevron.right"_s, {.size = 9, .weight = QFont::DemiBold}, color);
    }

    const QRect textRect = rect.adjusted(textInset(item), 0, -itemInset, 0);
    constexpr int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
    painter.setFont(item.font);
    painter.setPen(color);
    painter.drawText(textRect, flags | Qt::AlignLeft, item.text.section(u'\t', 0, 0));
    painter.setOpacity(0.6);
    painter.drawText(textRect, flags | Qt::AlignRight, item.text.section(u'\t', 1));
}

} // namespace

PopupStyle::PopupStyle(std::function<bool()> hasCompositor)
    : QProxyStyle(u"Fusion"_s), m_hasCompositor(std::move(hasCompositor)) {}

void PopupStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const bool isPopup = widget->inherits("QMenu") || widget->windowType() == Qt::ToolTip;
    // A window cannot become translucent once the window system has made it.
    if (isPopup && !widget->testAttribute(Qt::WA_WState_Created) && m_hasCompositor && m_hasCompositor())
        widget->setAttribute(Qt::WA_TranslucentBackground);
}

void PopupStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_PanelMenu || element == PE_PanelTipLabel) {
        const bool round = widget && widget->testAttribute(Qt::WA_TranslucentBackground);
        const double radius = element == PE_PanelMenu ? menuRadius : toolTipRadius;
        painter->save();
        drawPanel(*painter, *option, round ? radius : 0);
        painter->restore();
    } else if (element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void PopupStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item) {
        painter->save();
        drawMenuItem(*painter, *item);
        painter->restore();
    } else if (element != CE_MenuEmptyArea) {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

QSize PopupStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {size.width(), separatorHeight};
    return {textInset(*item) + size.width() + shortcutGap + itemInset, itemHeight};
}

int PopupStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin: return 6;
    case PM_MenuPanelWidth: return 0;
    case PM_ToolTipLabelFrameWidth: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int PopupStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* result) const {
    switch (hint) {
    case SH_Menu_Scrollable:
    case SH_ScrollBar_LeftClickAbsolutePosition: return 1;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}
