#include "Tessary/main-window-lists/common/TypeBar.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/Swatch.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/surface/Paths.h"
#include "core/records/text/Fmt.h"

#include <QPainter>

namespace {

using Totals = std::vector<Detail::TypeTotal>;

constexpr double smallestShare = 0.004;
constexpr double gap = 2;
constexpr double narrowestSegment = 2;

View segments(const Totals& shown, Seconds total, const Ink& ink) {
    return Drawing([=](QPainter& painter, const QRectF& rect) {
        const double usable = rect.width() - gap * (static_cast<double>(shown.size()) - 1);
        double x = rect.left();
        for (const auto& [tag, seconds] : shown) {
            const double width = std::max(seconds / total * usable, narrowestSegment);
            TypeBar::fillSegment(painter, rect, x, width, ink.tag(tag));
            x += width + gap;
        }
    });
}

View legendEntry(const Detail::TypeTotal& entry, const Ink& ink) {
    return Row{{.spacing = 5},
               Swatch(entry.tag, ink),
               Text(label(entry.tag), {.size = 12, .color = ink.sub()}),
               Text(InstrumentSheet::hm(entry.seconds),
                    {.size = 11, .color = ink.sub(), .spoken = Fmt::spokenDuration(entry.seconds)})
                   .opacity(0.8)}
        .padding(0, 2);
}

View typeBar(Totals totals, const Ink& ink, double height) {
    Seconds total = 0;
    for (const Detail::TypeTotal& entry : totals)
        total += entry.seconds;
    total = std::max(total, 1.0);
    std::erase_if(totals, [&](const Detail::TypeTotal& entry) { return !(entry.seconds / total >= smallestShare); });

    return Column{{.spacing = 10},
                  segments(totals, total, ink).height(height),
                  FlowLayout({.spacing = 14, .lineSpacing = 6},
                             ForEach(totals, [&](const Detail::TypeTotal& entry) { return legendEntry(entry, ink); }))};
}

} // namespace

void TypeBar::fillSegment(QPainter& painter, const QRectF& bar, double left, double width, const QColor& color) {
    // Intersected rather than clipped, because a painter's clip has jagged edges.
    const QPainterPath slice = roundedPath({left, bar.top() - 1, width, bar.height() + 2}, 0);
    painter.fillPath(roundedPath(bar, bar.height() / 2).intersected(slice), color);
}

TypeBar::TypeBar(const Totals& totals, const Ink& ink, double height) : View(typeBar(totals, ink, height)) {}
