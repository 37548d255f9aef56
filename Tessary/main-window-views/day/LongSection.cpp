#include "Tessary/main-window-views/day/LongSection.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/CachedDrawing.h"
#include "Tessary/main-window-views/SectionHead.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/drawings/LongView.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using Days = std::shared_ptr<const LongView>;
using Hover = std::optional<int>;

constexpr std::ptrdiff_t daysShown = 28;
constexpr std::ptrdiff_t leastKnownDays = 5;

int count(const LongView& view) { return static_cast<int>(view.days.size()); }

int peakHour(const std::vector<DayCurve>& days) {
    std::array<double, 24> sums{};
    for (const DayCurve& day : days) {
        for (std::size_t bin = 0; day.known() && bin < DayCurve::n; ++bin)
            sums[bin / DayCurve::binsPerHour] += day.levels[bin];
    }
    return static_cast<int>(std::ranges::max_element(sums) - sums.begin());
}

View picked(LongView view, int index) {
    view.pick = index;
    return Drawing::of(std::move(view));
}

View section(TodayModel& model, const Days& view, const QString& title, const Binding<Hover>& hover) {
    const auto indexAt = [view](QPointF point, QSizeF size) {
        return LongView::index(view->t, point, count(*view), size);
    };
    const PointerHandlers handlers{
        .moved = [=](std::optional<QPointF> point,
                     QSizeF size) { hover.set(point ? indexAt(*point, size) : std::nullopt); },
        .clicked =
            [=, &model](QPointF point, QSizeF size) {
                if (const Hover index = indexAt(point, size))
                    model.select(view->days[static_cast<std::size_t>(*index)].start);
            }};

    QString note = view->t.key();
    View pick = Spacer{}.fill();
    if (hover.value && *hover.value < count(*view)) {
        const DayCurve& day = view->days[static_cast<std::size_t>(*hover.value)];
        note = DayLine::text(day.start, day.screens, day.asleep, view->calendar);
        pick = picked(*view, *hover.value);
    }

    const View drawing = PointerArea(pick, handlers).background(CachedDrawing(view)).described(title);
    return Column{{.spacing = 12}, SectionHead(title, note, Ink(view->t)), WithWidth([=](double width) {
                      return drawing.height(std::round(LongView::height(view->t, count(*view), width)));
                  })};
}

View hoverable(TodayModel& model, const Days& view) {
    if (view->days.size() < 2)
        return {};
    const QString title = LongSection::title(view->days, model.clock().now(), model.calendar());
    return Local<Hover>([=, &model](const Binding<Hover>& hover) { return section(model, view, title, hover); })
        .id(u"long"_s);
}

} // namespace

LongSection::LongSection(TodayModel& model, const Days& drawing) : View(hoverable(model, drawing)) {}

std::vector<DayCurve> LongSection::daysOf(const FigureSet& figure) {
    return {figure.history.end() - std::min(std::ssize(figure.history), daysShown), figure.history.end()};
}

QString LongSection::title(const std::vector<DayCurve>& days, Seconds now, const Calendar& calendar) {
    if (std::ranges::count_if(days, &DayCurve::known) < leastKnownDays)
        return L("Your last %d days", days.size());
    const Seconds peak = calendar.instant(calendar.date(now), peakHour(days));
    return L("In these %1$d days, you were on screens most around %2$@.", days.size(),
             Fmt::date(peak, "jmm", calendar));
}

QString DayLine::text(Seconds start, Seconds screens, Seconds asleep, const Calendar& calendar) {
    QStringList parts{Fmt::date(start, "MMMdEEE", calendar)};
    if (screens > 0)
        parts.append(L("Screens %@", InstrumentSheet::hm(screens)));
    if (asleep > 0)
        parts.append(L("Sleep %@", InstrumentSheet::hm(asleep)));
    return parts.join(u" · ");
}
