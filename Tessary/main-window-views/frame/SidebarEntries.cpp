#include "Tessary/main-window-views/frame/SidebarEntries.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "core/analytics/Telemetry.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using Tab = TodayModel::Tab;

constexpr double cornerRadius = 10;
// "Aujourd'hui" reaches into the gap before the day's drawing.
constexpr double longWordRoom = 10;

View plate(const View& content, const Ink& ink, Action action, PlainButtonOptions options) {
    options.cornerRadius = cornerRadius;
    const auto onPlate = [content = content.padding(10, 0), ink,
                          selected = options.selected.value_or(false)](ButtonState state) {
        const double shade = selected ? 0.1 : state.hovered ? 0.05 : 0;
        return content.background(Fill(ink.skin.title().color(shade), cornerRadius));
    };
    return PlainButton(onPlate, std::move(action), options);
}

View heading(const QString& text, const Ink& ink) {
    return Text(text, {.size = 17, .weight = QFont::DemiBold, .color = ink.title()});
}

// Some languages add a suffix or an ideograph to the day of the month.
QString digitsOf(QString text) {
    return text.removeIf([](QChar character) { return !character.isNumber(); });
}

} // namespace

View SidebarEntries::patterns(TodayModel& model, const Ink& ink) {
    const View subtitle = model.historyDays() >= 1
                              ? Text(model.patternsTitle(), {.size = 12, .color = ink.titleSub(), .lines = 2})
                              : View();
    const auto open = [&model] {
        if (model.tab() == Tab::patterns)
            return;
        model.setTab(Tab::patterns);
        Telemetry::shared().track(TelemetryEvent::tabOpen(u"patterns"_s));
    };
    // A button beside the days, not one of them, or a screen reader would count it among the entries around it.
    return plate(Column{{.spacing = 2}, heading(L("Patterns"), ink), subtitle}.fillWidth().padding(0, 9), ink, open,
                 {.selected = model.tab() == Tab::patterns});
}

View SidebarEntries::month(TodayModel& model, const Ink& ink, Seconds start) {
    const Calendar& calendar = model.calendar();
    const bool selected = model.showingMonth() == start;
    const bool thisYear = calendar.startOfYear(start) == calendar.startOfYear(model.clock().now());
    const View content =
        Row{{.spacing = 6},
            heading(Fmt::date(start, thisYear ? "MMMM" : "MMMM yyyy", calendar), ink),
            selected ? View()
                     : Symbol(u"chevron.right"_s, {.size = 10, .weight = QFont::DemiBold, .color = ink.titleSub()}),
            Spacer{4}};
    return plate(content.height(monthHeight), ink, [&model, start] { model.showMonth(start); }, {.selected = selected});
}

View SidebarEntries::day(TodayModel& model, const Ink& ink, const DayCurve& curve) {
    const auto date = [&](const char* skeleton) { return Fmt::date(curve.start, skeleton, model.calendar()); };
    const bool selected = curve.start == model.selected() && !model.showingMonth() && model.tab() != Tab::patterns;
    const QFont::Weight weight = selected ? QFont::DemiBold : QFont::Normal;
    const QColor color = selected ? ink.title() : ink.titleSub();
    const QString screens = curve.screens > secondsPerMinute ? InstrumentSheet::hm(curve.screens) : u"–"_s;

    const View content =
        Row{{.spacing = 12},
            Column{{},
                   Text(digitsOf(date("d")),
                        {.size = 22, .weight = selected ? QFont::Normal : QFont::Light, .color = ink.title()}),
                   Text(curve.start == model.today() ? L("Today") : date("EEE"),
                        {.size = 11, .weight = weight, .color = color, .minScale = 0.75})
                       .padding({.right = -longWordRoom})}
                .width(36, Qt::AlignLeft),
            Drawing::of(MiniDay{.day = curve, .skin = ink.skin, .on = selected, .sky = true}).height(34),
            Text(screens, {.weight = weight, .color = color}).width(42, Qt::AlignRight)};

    const QString fullDate = date("EEEE MMMM d");
    return plate(
        content.height(dayHeight), ink, [&model, start = curve.start] { model.select(start); },
        {.name = fullDate + u", "_s + (curve.screens > secondsPerMinute ? Fmt::spokenDuration(curve.screens) : screens),
         .help = fullDate,
         .selected = selected,
         .focusable = false,
         .role = ButtonRole::listItem});
}
