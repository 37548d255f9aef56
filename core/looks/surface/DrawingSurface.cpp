#include "core/looks/surface/DrawingSurface.h"

#include "core/looks/surface/Blur.h"
#include "core/looks/surface/Font.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr double miterLimit = 10;

// A wide blur leaves no fine detail, so it is worked out on pixels large enough that it spans only this many.
constexpr double coarsestBlur = 3;

// Fonts come in whole pixels only. Set at twice their size and drawn at half scale, they come in halves.
constexpr double textMagnification = 2;

QImage transparentImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF grown(const QRectF& rect, double margin) { return rect.adjusted(-margin, -margin, margin, margin); }

QRectF boundsOf(const std::vector<QPainterPath>& shapes) {
    QRectF bounds;
    for (const QPainterPath& shape : shapes)
        bounds |= shape.controlPointRect();
    return bounds;
}

// Erases what lies outside all the shapes, with an antialiased edge.
void cutOut(QImage& image, const std::vector<QPainterPath>& shapes, const QTransform& toImage) {
    QImage mask = transparentImage(image.size());
    QPainter painter(&mask);
    {
        DrawingSurface surface(painter, mask.rect());
        painter.setTransform(toImage);
        for (const QPainterPath& shape : shapes)
            surface.fill(shape, Qt::black);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, image);
    painter.end();
    image = mask;
}

} // namespace

DrawingSurface::DrawingSurface(QPainter& painter, const QRectF& frame) : m_painter(painter), m_size(frame.size()) {
    m_painter.save();
    m_painter.translate(frame.topLeft());
    // Clipping on whole pixels, before antialiasing is switched on, keeps the painter on its fast paths.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setClipRect(frame.isValid() ? rect() : QRectF(), Qt::IntersectClip);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

DrawingSurface::~DrawingSurface() { m_painter.restore(); }

void DrawingSurface::fill(QPainterPath path, const QBrush& brush) {
    path.setFillRule(Qt::WindingFill);
    m_painter.fillPath(path, brush);
}

void DrawingSurface::fill(const QRectF& rect, const QBrush& brush) {
    if (!rect.isValid())
        return;
    QPainterPath path;
    path.addRect(rect);
    m_painter.fillPath(path, brush);
}

void DrawingSurface::fillCircle(QPointF centre, double radius, const QBrush& brush) {
    fill(circlePath(centre, radius), brush);
}

void DrawingSurface::glow(QPointF centre, double startRadius, double endRadius, const QColor& color) {
    fillCircle(centre, endRadius, radialGradient(centre, startRadius, endRadius, color, cleared(color)));
}

void DrawingSurface::stroke(const QPainterPath& path, const Stroke& style) {
    // To Qt a width of zero means one pixel.
    if (!(style.width > 0))
        return;
    QPen pen(style.color, style.width, Qt::SolidLine, style.cap, style.join);
    pen.setMiterLimit(miterLimit);
    m_painter.strokePath(path, pen);
}

void DrawingSurface::image(const QImage& image, const QRectF& rect) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.drawImage(rect, image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

namespace {

QFont fontOf(const DrawingSurface::Run& run) { return systemFont(run.size * textMagnification, run.weight); }

// Where each run begins and where the text's baseline lies below its middle, magnified.
struct TextLayout {
    std::vector<double> starts;
    double advance = 0;
    double baseline = 0;
};

TextLayout layoutOf(const std::vector<DrawingSurface::Run>& runs) {
    TextLayout layout;
    for (const DrawingSurface::Run& run : runs) {
        const QFontMetricsF metrics(fontOf(run));
        layout.starts.push_back(layout.advance);
        layout.advance += metrics.horizontalAdvance(run.text);
        layout.baseline = std::max(layout.baseline, metrics.capHeight() / 2);
    }
    return layout;
}

} // namespace

double DrawingSurface::length(const std::vector<Run>& runs) { return layoutOf(runs).advance / textMagnification; }

double DrawingSurface::text(const std::vector<Run>& runs, QPointF point, Anchor anchor) {
    const TextLayout layout = layoutOf(runs);
    const double length = layout.advance / textMagnification;
    const double beforePoint = anchor == Anchor::leading ? 0 : anchor == Anchor::centre ? length / 2 : length;
    const double left = std::max(std::min(point.x() - beforePoint, width() - length), 0.0);

    m_painter.save();
    m_painter.translate(left, point.y());
    m_painter.scale(1 / textMagnification, 1 / textMagnification);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        m_painter.setFont(fontOf(runs[i]));
        m_painter.setPen(runs[i].color);
        m_painter.drawText(QPointF(layout.starts[i], layout.baseline), runs[i].text);
    }
    m_painter.restore();
    return left + length;
}

void DrawingSurface::layer(const Layer& style, const Drawing& content) {
    const QTransform toDevice = m_painter.deviceTransform();
    const double deviceScale = std::sqrt(std::abs(toDevice.determinant()));
    const double coarseness = std::max(style.blur * deviceScale / coarsestBlur, 1.0);
    const QTransform toLayer = toDevice * QTransform::fromScale(1 / coarseness, 1 / coarseness);

    const double reach = gaussianReach * style.blur;
    QRectF area = rect();
    if (!style.clip.empty())
        area &= boundsOf(style.clip);
    if (style.bounds)
        area &= grown(*style.bounds, reach);
    if (!area.isValid())
        return;
    // Content just outside the area is blurred into it.
    const QRect pixels = toLayer.mapRect(grown(area, reach)).toAlignedRect();
    QImage image = transparentImage(pixels.size());
    if (image.isNull())
        return;

    const QTransform toImage = toLayer * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    {
        QPainter painter(&image);
        painter.setTransform(toImage);
        DrawingSurface surface(painter, rect());
        painter.setClipping(false);
        content(surface);
    }
    gaussianBlur(image, style.blur * deviceScale / coarseness);
    if (!style.clip.empty())
        cutOut(image, style.clip, toImage);

    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, coarseness > 1);
    m_painter.setOpacity(m_painter.opacity() * style.opacity);
    m_painter.setTransform(toImage.inverted(), true);
    m_painter.drawImage(0, 0, image);
    m_painter.restore();
}

void DrawingSurface::shadow(const QPainterPath& shape, const Shadow& style) {
    const QPainterPath cast = shape.translated(style.offset);
    layer({.blur = style.radius, .bounds = cast.controlPointRect()},
          [&](DrawingSurface& surface) { surface.fill(cast, style.color); });
}

QImage renderImage(QSizeF size, double scale, const std::function<void(QPainter&, const QRectF&)>& draw) {
    const QSize pixels = QRectF({}, size * scale).toAlignedRect().size();
    if (size.isEmpty() || pixels.isEmpty())
        return {};
    QImage image = transparentImage(pixels);
    if (image.isNull())
        return image;
    // Scaled by hand, because a painter ignores a pixel ratio below 1.
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter, QRectF({}, size));
    painter.end();
    image.setDevicePixelRatio(std::max(scale, 1.0));
    return image;
}
