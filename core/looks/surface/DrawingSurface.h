#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// What the drawings draw on: one rectangle of a painter, with its origin at the top left, antialiased, and clipped
// to itself. The painter is left as it was found.
class DrawingSurface {
public:
    struct Stroke {
        QColor color;
        double width = 1;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::SvgMiterJoin;
    };

    // How something drawn apart is laid onto the surface.
    struct Layer {
        double opacity = 1;
        // Only what lies in one of these shows. The finished layer is cut once, so its edge stays clean however much
        // is drawn across it.
        std::vector<QPainterPath> clip = {};
        // The standard deviation of a Gaussian blur.
        double blur = 0;
        // Where the content lies before it is blurred, when that is known. It saves pixels.
        std::optional<QRectF> bounds = {};
    };

    struct Shadow {
        QColor color;
        double radius = 0;
        QPointF offset = {};
    };

    struct Run {
        QString text;
        double size = 11;
        QFont::Weight weight = QFont::Normal;
        QColor color;
    };

    // The part of a text that stands on the given point. Texts are always centred vertically.
    enum class Anchor { leading, centre, trailing };

    using Drawing = std::function<void(DrawingSurface&)>;

    DrawingSurface(QPainter& painter, const QRectF& frame);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    QSizeF size() const { return m_size; }
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    QRectF rect() const { return {{}, m_size}; }
    // For placing one drawing inside another.
    QPainter& painter() { return m_painter; }

    // Fills by the non-zero winding rule.
    void fill(QPainterPath path, const QBrush& brush);
    void fill(const QRectF& rect, const QBrush& brush);
    void fillCircle(QPointF centre, double radius, const QBrush& brush);
    // A disc of `color` that fades from `startRadius` outwards to nothing at `endRadius`.
    void glow(QPointF centre, double startRadius, double endRadius, const QColor& color);
    void stroke(const QPainterPath& path, const Stroke& style);
    // Stretches a soft-edged image over a rectangle.
    void image(const QImage& image, const QRectF& rect);
    // A text that would be cut off at a side, as a long translation may, moves inwards. Gives the x at which it ends.
    double text(const std::vector<Run>& runs, QPointF point, Anchor anchor = Anchor::centre);
    // The width of the runs as one text.
    static double length(const std::vector<Run>& runs);

    void layer(const Layer& style, const Drawing& content);
    // Draws only the shadow; the shape is filled over it.
    void shadow(const QPainterPath& shape, const Shadow& style);

private:
    QPainter& m_painter;
    QSizeF m_size;
};

// Draws onto a transparent image of `size` logical pixels at a device scale. An empty size gives a null image.
QImage renderImage(QSizeF size, double scale, const std::function<void(QPainter&, const QRectF&)>& draw);

// The same for anything with a `draw(QPainter&, const QRectF&)`, as all the drawings of the looks have.
template <typename Figure>
QImage renderFigure(const Figure& figure, QSizeF size, double scale = 1) {
    return renderImage(size, scale, [&](QPainter& painter, const QRectF& frame) { figure.draw(painter, frame); });
}
