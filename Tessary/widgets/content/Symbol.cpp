#include "Tessary/widgets/content/Symbol.h"

#include "Tessary/widgets/content/Shapes.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(widgetsLog, "velmora.widgets")

// The icons fill their square of 16 units; this margin leaves room for the outline that makes them bolder.
constexpr QRectF viewBox(-1, -1, 18, 18);

double sideOf(const SymbolStyle& style) { return std::round(style.size * 1.15); }

// The icons come in one thin weight, so they are outlined to keep up with the text beside them.
double outlineOf(const SymbolStyle& style) {
    if (style.weight >= QFont::Medium)
        return style.size < 14 ? 1.1 : 0.6;
    return style.size < 14 ? 0.25 : 0;
}

QPixmap rendered(const QString& name, int pixels, double outline, const QColor& color) {
    const QString key = u"symbol %1 %2 %3 %4"_s.arg(name).arg(pixels).arg(outline).arg(color.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QFile file(u":/symbols/%1.svg"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(widgetsLog, "There is no symbol named %s", qPrintable(name));
        return {};
    }
    QByteArray svg = file.readAll();
    if (outline > 0)
        svg.replace("<svg ",
                    "<svg stroke='black' stroke-linejoin='round' stroke-width='" + QByteArray::number(outline) + "' ");
    QSvgRenderer renderer(svg);
    renderer.setViewBox(viewBox);

    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

Symbol::Symbol(const QString& name, const SymbolStyle& style)
    : View(Drawing([=](QPainter& painter, const QRectF& rect, const Scheme& scheme) {
               paint(painter, rect, name, style, style.color.in(scheme));
           }).size(sideOf(style), sideOf(style))) {}

void Symbol::paint(QPainter& painter, const QRectF& rect, const QString& name, const SymbolStyle& style,
                   const QColor& color) {
    const double side = sideOf(style);
    const QPixmap pixmap =
        rendered(name, qRound(side * painter.device()->devicePixelRatioF()), outlineOf(style), color);
    const QPointF corner(std::round(rect.center().x() - side / 2), std::round(rect.center().y() - side / 2));
    painter.drawPixmap(QRectF(corner, QSizeF(side, side)), pixmap, pixmap.rect());
}
