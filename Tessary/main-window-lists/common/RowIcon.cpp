#include "Tessary/main-window-lists/common/RowIcon.h"

#include "Tessary/main-window-lists/common/SiteIcons.h"
#include "Tessary/phone/AppDirectory.h"
#include "Tessary/phone/AppIcons.h"
#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/content/Symbol.h"
#include "Tessary/widgets/view/Stage.h"
#include "core/looks/surface/Font.h"

#include <QPainter>

namespace {

using Kind = IconSource::Kind;

struct IconPainter {
    QPainter& painter;
    QRectF rect;
    Scheme scheme;

    void symbol(const QString& name, Color color = Color::secondary) const {
        Symbol::paint(painter, rect, name, {.size = rect.width() * 0.85}, color.in(scheme));
    }

    void application(const QIcon& icon, double radius, const QString& standIn) const {
        if (icon.isNull())
            symbol(standIn);
        else
            drawIcon(painter, rect, icon, radius);
    }

    void letterTile(const QString& domain) const {
        fillRounded(painter, rect, 4, RowIcon::tileColor(domain));
        painter.setFont(systemFont(std::max(9.0, rect.width() / 2), QFont::Bold));
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, domain.isEmpty() ? u"·"_s : firstCharacters(domain, 1).toUpper());
    }

    void site(const QString& domain) const {
        const QPixmap favicon = SiteIcons::shared().icon(domain);
        if (favicon.isNull()) {
            letterTile(domain);
        } else if (scheme.dark) {
            // Favicons are made for light tab bars, and many are plain black.
            fillRounded(painter, rect, 3, Qt::white);
            drawPicture(painter, rect.adjusted(1.5, 1.5, -1.5, -1.5), favicon);
        } else {
            drawPicture(painter, rect, favicon, 3);
        }
    }

    void draw(const IconSource& icon) const {
        switch (icon.kind) {
        case Kind::app: return application(AppIcons::icon(icon.key), 0, u"app.dashed"_s);
        case Kind::site: return site(icon.key);
        case Kind::phone: return application(AppDirectory::shared().icon(icon.key), 4, u"iphone"_s);
        case Kind::privateSite: return symbol(u"lock.fill"_s);
        case Kind::page: return symbol(u"doc.text"_s, Color::tertiary);
        case Kind::window: return symbol(u"macwindow"_s, Color::tertiary);
        case Kind::hidden: return symbol(u"eye.slash"_s);
        }
    }
};

void repaintWhenIconsArrive(QWidget& widget, Kind kind) {
    constexpr auto update = qOverload<>(&QWidget::update);
    if (kind == Kind::site)
        QObject::connect(&SiteIcons::shared(), &SiteIcons::iconsChanged, &widget, update, Qt::UniqueConnection);
    else if (kind == Kind::phone)
        QObject::connect(&AppDirectory::shared(), &AppDirectory::iconsChanged, &widget, update, Qt::UniqueConnection);
}

} // namespace

void drawIcon(QPainter& painter, const QRectF& rect, const QIcon& icon, double radius) {
    drawPicture(painter, rect, icon.pixmap(rect.size().toSize(), painter.device()->devicePixelRatioF()), radius);
}

RowIcon::RowIcon(const IconSource& icon, double side)
    : View(Leaf(Extent::exactly(side), side, [icon](Stage& stage, const QRectF& rect) {
          repaintWhenIconsArrive(stage.owner(), icon.kind);
          stage.addPainting(rect, [icon, rect, scheme = stage.environment().scheme](QPainter& painter) {
              IconPainter{painter, rect, scheme}.draw(icon);
          });
      })) {}

QColor RowIcon::tileColor(const QString& domain) {
    uint hash = 0;
    for (const uint scalar : domain.toUcs4())
        hash = (hash * 31 + scalar) % 65536;
    return QColor::fromHsvF(static_cast<float>(hash % 360) / 360, 0.45F, 0.82F);
}
