#include "Tessary/main-window-views/day/FigureHover.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/SkinBackdrop.h"
#include "core/looks/drawings/SceneView.h"
#include "core/records/base/Calendar.h"
#include "core/records/text/L.h"

namespace {

using Scene = std::shared_ptr<const SceneView>;

constexpr double usualLabelTop = 106;
constexpr double labelHeight = 24;
constexpr double gapUnderHeadline = 3;
constexpr double edgeMargin = 8;
// The time ruler just under the baseline still belongs to the day.
constexpr double rulerDepth = 34;
constexpr double faintestLevel = 0.05;

double hourAt(const SceneView& scene, double x, double width) {
    const double left = SceneView::edge(width, scene.inset);
    return (x - left) / (width - 2 * left) * 24;
}

bool isOnDay(const SceneView& scene, QPointF point, QSizeF size) {
    return point.y() < size.height() - scene.floor + rulerDepth;
}

View readOut(const SceneView& scene, const Calendar& calendar, const View& headline, double x, double width) {
    const double hour = hourAt(scene, x, width);
    if (!FigureHover::reads(scene.f, hour, calendar))
        return {};
    const View label = Text(FigureHover::read(scene.f, hour, calendar),
                            {.size = 12, .weight = QFont::Medium, .color = SkinBackdrop::top(scene.t)})
                           .padding(10, 5)
                           .background(Capsule(scene.t.title().color()));
    const double labelTop = std::max(usualLabelTop, headline.heightAt(width) + gapUnderHeadline);
    const double labelWidth = label.extent().ideal;
    const double left =
        clamped(std::round(x - labelWidth / 2), edgeMargin, std::max(width - labelWidth - edgeMargin, edgeMargin));
    return Hairline(scene.t.title().color(0.45), Qt::Vertical)
        .padding({.left = std::floor(x), .top = labelTop + labelHeight, .bottom = scene.floor})
        .fill(Qt::AlignLeft)
        .overlay(label.padding({.left = left, .top = labelTop, .right = edgeMargin}), Qt::AlignLeft | Qt::AlignTop);
}

View hoverLayer(const View& content, const View& headline, const Scene& scene, const Calendar& calendar,
                const std::function<void(double)>& open) {
    const auto clicked = [=](QPointF point, QSizeF size) {
        const double hour = hourAt(*scene, point.x(), size.width());
        if (isOnDay(*scene, point, size) && hour >= 0 && hour < 24)
            open(hour);
    };
    return Local<std::optional<double>>([=](const Binding<std::optional<double>>& at) {
        const auto moved = [=](std::optional<QPointF> point, QSizeF size) {
            at.set(point && isOnDay(*scene, *point, size) ? std::optional(point->x()) : std::nullopt);
        };
        const WithWidth shown([scene, calendar, headline, x = at.value](
                                  double width) { return x ? readOut(*scene, calendar, headline, *x, width) : View(); },
                              true);
        return PointerArea(content.overlay(shown), {.moved = moved, .clicked = clicked});
    });
}

} // namespace

FigureHover::FigureHover(const View& content, const View& headline, const Scene& scene, const Calendar& calendar,
                         const std::function<void(double)>& open)
    : View(hoverLayer(content, headline, scene, calendar, open)) {}

bool FigureHover::reads(const FigureSet& figure, double hour, const Calendar& calendar) {
    // The drawing has 24 hours; a day of 23 has none to name in the last.
    const double hours = (calendar.addDays(figure.day.start, 1) - figure.day.start) / secondsPerHour;
    return hour >= 0 && hour < std::min(figure.day.until, hours);
}

QString FigureHover::read(const FigureSet& figure, double hour, const Calendar& calendar) {
    const auto slot = static_cast<std::size_t>(std::clamp(truncated(hour * DayCurve::binsPerHour), 0, DayCurve::n - 1));
    // The drawing runs on elapsed time, but on a day of 23 or 25 hours the clock on the wall is what the stretches and
    // the day bar name.
    const QString time =
        InstrumentSheet::clock24(calendar.timeOfDay(figure.day.start + hour * secondsPerHour)) + u"  "_s;
    if (const OptionalText& name = figure.tops.at(slot); name && figure.day.levels.at(slot) > faintestLevel)
        return time + *name;
    return time + (figure.day.sleeping(hour) ? L("Asleep") : L("Away from screens"));
}
