#include "core/looks/drawings/YearRuler.h"

#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Paths.h"
#include "core/records/text/Fmt.h"

namespace {

struct BarStyle {
    double width = 0;
    QColor color;
};

BarStyle styleOf(const YearRuler& ruler, int day, Seconds screens, double dayWidth) {
    const Skin skin = ruler.t;
    if (day == ruler.selected)
        return {2.5, skin.light().color()};
    if (day == ruler.hover)
        return {2.5, skin.ink().color()};
    if (hasScreenTime(screens))
        return {std::min(0.65 * dayWidth, 1.8), skin.bar().color(0.9)};
    return {0.8, skin.ink().color(day < ruler.today ? 0.2 : 0.11)};
}

void drawBar(DrawingSurface& surface, const YearRuler& ruler, int day) {
    const double dayWidth = surface.width() / ruler.year.count;
    const double baseline = surface.height() - 26;
    const Seconds screens = day < std::ssize(ruler.year.screens) ? ruler.year.screens[day] : 0;
    const double height = 5 + fullnessOfDay(screens) * (baseline - 8);
    const auto [width, color] = styleOf(ruler, day, screens, dayWidth);
    surface.fill(roundedPath({(day + 0.5) * dayWidth - width / 2, baseline - height, width, height}, width / 2), color);
}

} // namespace

void YearRuler::draw(QPainter& painter, const QRectF& frame) const {
    if (year.count <= 0 || !frame.isValid())
        return;
    DrawingSurface surface(painter, frame);
    const double dayWidth = frame.width() / year.count;
    const double bottom = frame.height();

    for (int day = 0; day < year.count; ++day)
        drawBar(surface, *this, day);

    for (const int firstDay : year.months) {
        const double x = firstDay * dayWidth;
        // Noon stays in its day across a change of the clocks.
        const QString name = Fmt::date(year.start + (firstDay + 0.5) * secondsPerDay, "MMM");
        surface.fill(QRectF(x, bottom - 22, 1, 5), t.ink().color(0.4));
        surface.text({{.text = name, .size = 10.5, .color = t.sub().color()}}, {x, bottom - 8},
                     DrawingSurface::Anchor::leading);
    }
}

void YearRuler::drawHover(QPainter& painter, const QRectF& frame) const {
    if (!hover || *hover < 0 || *hover >= year.count || !frame.isValid())
        return;
    DrawingSurface surface(painter, frame);
    drawBar(surface, *this, *hover);
}

int YearRuler::index(double x, double width, int count) {
    return std::min(std::max(truncated(count * (x / std::max(width, 1.0))), 0), count - 1);
}
