#include "Tessary/widgets/content/Shapes.h"

#include "Tessary/widgets/view/Stage.h"
#include "core/looks/surface/Paths.h"

#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace {

// The painter's own scaling skips pixels, which shows when a large icon is drawn small.
QPixmap fitted(const QPixmap& source, const QSize& pixels, double radius) {
    if (source.size() == pixels && radius == 0)
        return source;
    const QString key =
        u"picture %1 %2 %3 %4"_s.arg(source.cacheKey()).arg(pixels.width()).arg(pixels.height()).arg(radius);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    QPixmap scaled = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    result = QPixmap(pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(result.rect(), radius), scaled);
    painter.end();
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color) {
    if (color.alpha() == 0)
        return;
    if (radius > 0)
        painter.fillPath(roundedPath(rect, radius), color);
    else
        painter.fillRect(rect, color);
}

void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double lineWidth) {
    const double half = lineWidth / 2;
    painter.strokePath(roundedPath(rect.adjusted(half, half, -half, -half), std::max(radius - half, 0.0)),
                       QPen(color, lineWidth));
}

void drawPicture(QPainter& painter, const QRectF& rect, const QPixmap& pixmap, double radius) {
    const double scale = painter.device()->devicePixelRatioF();
    const QSize pixels = (rect.size() * scale).toSize();
    if (!pixmap.isNull() && !pixels.isEmpty())
        painter.drawPixmap(rect, fitted(pixmap, pixels, radius * scale), QRectF(QPointF(), pixels));
}

Drawing::Drawing(DrawInScheme draw)
    : View(Leaf(Extent::filling(), 0,
                [draw = std::make_shared<DrawInScheme>(std::move(draw))](Stage& stage, const QRectF& rect) {
                    stage.addPainting(rect, [draw, rect, scheme = stage.environment().scheme](QPainter& painter) {
                        (*draw)(painter, rect, scheme);
                    });
                })) {}

Drawing::Drawing(Draw draw)
    : Drawing([draw = std::move(draw)](QPainter& painter, const QRectF& rect, const Scheme&) { draw(painter, rect); }) {
}

Fill::Fill(const Color& color, double radius)
    : View(Drawing([=](QPainter& painter, const QRectF& rect, const Scheme& scheme) {
          fillRounded(painter, rect, radius, color.in(scheme));
      })) {}

Border::Border(const Color& color, double radius, double lineWidth)
    : View(Drawing([=](QPainter& painter, const QRectF& rect, const Scheme& scheme) {
          strokeRounded(painter, rect, radius, color.in(scheme), lineWidth);
      })) {}

Capsule::Capsule(const Color& color)
    : View(Drawing([=](QPainter& painter, const QRectF& rect, const Scheme& scheme) {
          fillRounded(painter, rect, rect.height() / 2, color.in(scheme));
      })) {}

Dot::Dot(const Color& color, double diameter)
    : View(Drawing([=](QPainter& painter, const QRectF& rect, const Scheme& scheme) {
               painter.fillPath(circlePath(rect.center(), diameter / 2), color.in(scheme));
           }).size(diameter, diameter)) {}

Hairline::Hairline(const Color& color, Qt::Orientation orientation)
    : View(orientation == Qt::Horizontal ? Fill(color).height(1) : Fill(color).width(1)) {}

Picture::Picture(const QPixmap& pixmap, double radius)
    : View(Drawing([=](QPainter& painter, const QRectF& rect) { drawPicture(painter, rect, pixmap, radius); })) {}
