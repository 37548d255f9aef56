#include "Tessary/main-window-views/day/YearSection.h"

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/CachedDrawing.h"
#include "Tessary/main-window-views/SectionHead.h"
#include "Tessary/main-window-views/day/LongSection.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/drawings/YearRuler.h"
#include "core/records/text/L.h"

namespace {

using Hover = std::optional<int>;

constexpr double rulerHeight = 78;

Seconds screensOn(const YearRuler& ruler, int index) {
    return index >= 0 && index < std::ssize(ruler.year.screens) ? ruler.year.screens[static_cast<std::size_t>(index)]
                                                                : 0;
}

bool isRecorded(const YearRuler& ruler, int index) {
    return index <= ruler.today && screensOn(ruler, index) > secondsPerMinute;
}

View section(TodayModel& model, const std::shared_ptr<const YearRuler>& resting, const QString& title,
             const Binding<Hover>& hover) {
    YearRuler ruler = *resting;
    ruler.hover = hover.value;
    const auto indexAt = [count = ruler.year.count](QPointF point, QSizeF size) {
        return YearRuler::index(point.x(), size.width(), count);
    };
    const auto startOf = [&model, first = ruler.year.start](int index) {
        return model.calendar().addDays(first, index);
    };
    const PointerHandlers handlers{
        .moved = [=](std::optional<QPointF> point,
                     QSizeF size) { hover.set(point ? Hover(indexAt(*point, size)) : std::nullopt); },
        .clicked =
            [=, &model](QPointF point, QSizeF size) {
                if (const int index = indexAt(point, size); isRecorded(ruler, index))
                    model.select(startOf(index));
            }};

    const QString note = hover.value && isRecorded(ruler, *hover.value)
                             ? DayLine::text(startOf(*hover.value), screensOn(ruler, *hover.value), 0, model.calendar())
                             : L("One mark is a day");
    const Drawing hovered([ruler](QPainter& painter, const QRectF& rect) { ruler.drawHover(painter, rect); });
    return Column{{.spacing = 10},
                  SectionHead(title, note, Ink(ruler.t)),
                  PointerArea(hovered.height(rulerHeight), handlers).background(CachedDrawing(resting))};
}

View hoverable(TodayModel& model, const Ink& ink) {
    if (!model.year())
        return {};
    const Calendar& calendar = model.calendar();
    const YearRuler::Year& year = *model.year();
    const auto ruler =
        std::make_shared<const YearRuler>(YearRuler{.year = year,
                                                    .t = ink.skin,
                                                    .selected = calendar.daysBetween(year.start, model.selected()),
                                                    .today = calendar.daysBetween(year.start, model.clock().now())});
    // From the date, so that it is right at once when a step crosses into a year that is still loading.
    const QDate date = calendar.date(model.selected());
    const QString title = L("Day %1$d of %2$@", date.dayOfYear(), QString::number(date.year()));
    return Local<Hover>([=, &model](const Binding<Hover>& hover) { return section(model, ruler, title, hover); })
        .id(u"year"_s);
}

} // namespace

YearSection::YearSection(TodayModel& model, const Ink& ink) : View(hoverable(model, ink)) {}
