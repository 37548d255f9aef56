#pragma once

#include "Tessary/widgets/view/View.h"

class QPainter;
class QPixmap;

// Shapes and drawings fill whatever they are offered: give them a size, or use them as a background.

// Free painting, in the coordinates of the rectangle it is handed. It is not clipped.
struct Drawing : View {
    using Draw = std::function<void(QPainter&, const QRectF&)>;
    using DrawInScheme = std::function<void(QPainter&, const QRectF&, const Scheme&)>;

    explicit Drawing(Draw draw);
    explicit Drawing(DrawInScheme draw);

    // Anything with a `draw(QPainter&, const QRectF&)`, like the drawings of the looks.
    template <class Figure>
    static View of(Figure figure) {
        return Drawing(
            [figure = std::move(figure)](QPainter& painter, const QRectF& rect) { figure.draw(painter, rect); });
    }
};

// A rectangle with continuous corners.
struct Fill : View {
    explicit Fill(const Color& color, double radius = 0);
};

// A line along the inside of such a rectangle.
struct Border : View {
    explicit Border(const Color& color, double radius = 0, double lineWidth = 1);
};

struct Capsule : View {
    explicit Capsule(const Color& color);
};

struct Dot : View {
    Dot(const Color& color, double diameter);
};

struct Hairline : View {
    explicit Hairline(const Color& color = Color::separator, Qt::Orientation orientation = Qt::Horizontal);
};

// An image, smoothly stretched to its frame and clipped to continuous corners.
struct Picture : View {
    explicit Picture(const QPixmap& pixmap, double radius = 0);
};

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color);
void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double lineWidth = 1);
void drawPicture(QPainter& painter, const QRectF& rect, const QPixmap& pixmap, double radius = 0);
