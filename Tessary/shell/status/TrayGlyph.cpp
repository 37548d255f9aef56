#include "Tessary/shell/status/TrayGlyph.h"

#include "core/looks/drawings/MenuGlyph.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr QColor body(250, 250, 250);
constexpr QColor rim(30, 32, 36);
constexpr double rimWidth = 1;
constexpr int rimDirections = 12;

QPixmap glyphOfSize(Skin skin, int pixels) {
    constexpr double side = MenuGlyph::side + 2 * rimWidth;
    const QRectF frame(0, 0, side, side);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(pixels / side, pixels / side);
    for (int step = 0; step < rimDirections; ++step) {
        const double angle = 2 * std::numbers::pi * step / rimDirections;
        MenuGlyph{skin, rim}.draw(painter, frame.translated(rimWidth * std::cos(angle), rimWidth * std::sin(angle)));
    }
    MenuGlyph{skin, body}.draw(painter, frame);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QIcon trayGlyph(Skin skin) {
    QIcon icon;
    for (const int pixels : {16, 22, 24, 32, 44, 64})
        icon.addPixmap(glyphOfSize(skin, pixels));
    return icon;
}
