#include "Tessary/main-window-views/day/Readings.h"

#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <cmath>
#include <numeric>

namespace {

using InstrumentSheet::hm;

constexpr Seconds leastAway = 600;

struct Reading {
    QString label;
    QString value;
    std::optional<Seconds> change;
    QString spoken; // the value, where it is a length of time
};

std::vector<Reading> readingsOf(const FigureSet& figure, Seconds away) {
    const DayCurve& day = figure.day;
    const bool comparable = figure.hasUsual() && day.known();
    std::vector<Reading> readings{{L("On screens"), hm(day.screens),
                                   comparable ? std::optional(day.screens - figure.usualScreens) : std::nullopt,
                                   Fmt::spokenDuration(day.screens)}};
    if (day.asleep > 0)
        readings.push_back({L("Asleep"), hm(day.asleep), figure.sleepDelta(), Fmt::spokenDuration(day.asleep)});
    if (away > leastAway)
        readings.push_back({L("Away from screens"), hm(away), std::nullopt, Fmt::spokenDuration(away)});

    if (const std::optional<BodyDay>& body = figure.body) {
        if (body->rhr)
            readings.push_back({L("Resting HR"), Fmt::number(*body->rhr, 0)});
        if (body->hrv)
            readings.push_back({L("HRV"), Fmt::number(*body->hrv, 0)});
        if (body->activity && body->activity->steps)
            readings.push_back({L("Steps"), Fmt::integer(truncated<qint64>(*body->activity->steps))});
    }
    return readings;
}

// A screen reader reads "−1:10" as a time of day.
QString spokenChange(Seconds change) {
    const QString amount = Fmt::spokenDuration(std::abs(change));
    return change < 0 ? L("%@ less than usual", amount) : L("%@ more than usual", amount);
}

View cell(const Reading& reading, const Ink& ink) {
    const TextStyle small{.size = 12, .color = ink.sub()};
    return Readable(Column{
        {.spacing = 3},
        Text(reading.value, {.size = 34, .weight = QFont::Light, .color = ink.ink(), .spoken = reading.spoken}),
        Row{{.spacing = 6},
            Text(reading.label, small),
            reading.change ? Text(InstrumentSheet::signedHM(*reading.change),
                                  {.size = small.size, .color = small.color, .spoken = spokenChange(*reading.change)})
                           : View()}});
}

View partRow(const QString& name, Seconds seconds, const RGB& color, const Ink& ink) {
    return Row{{.spacing = 8},
               Dot(color.color(), 8),
               Text(name, {.size = 12, .color = ink.sub()}).fillWidth(),
               Text(hm(seconds), {.size = 12, .color = ink.ink(), .spoken = Fmt::spokenDuration(seconds)}).fixed()};
}

View parts(const FigureSet& figure, const Ink& ink, const Action& open) {
    const DayCurve& day = figure.day;
    if (day.layers.size() != DayCurve::layerCount || day.screens <= secondsPerMinute)
        return {};
    const auto layer = [&](const QString& name, std::size_t index) {
        const Seconds total = std::reduce(day.layers[index].begin(), day.layers[index].end()) * DayCurve::binLength;
        return partRow(name, total, ink.skin.parts()[2 - index], ink);
    };
    const View rows =
        Column{{.spacing = 7},
               layer(L("AI and learning"), 2),
               layer(L("Work and browsing"), 1),
               layer(L("Chat and life"), 0),
               figure.hasUsual() ? partRow(L("Your usual"), figure.usualScreens, ink.skin.usual(), ink) : View()};
    return HoverButton(rows, ink, {10, 8, 10, 8}, open, {.cornerRadius = 8}).padding({.top = 8});
}

View arranged(const View& numbers, const View& split) {
    return FirstThatFits(
        Row{{.spacing = 30, .align = Qt::AlignTop},
            numbers.frame({.minWidth = 480, .idealWidth = 480, .maxWidth = unlimited, .align = Qt::AlignLeft}),
            split.width(200)},
        Column{{.spacing = 22}, numbers, split.frame({.maxWidth = 300})});
}

} // namespace

Readings::Readings(const FigureSet& figure, Seconds away, const Ink& ink, const Action& open)
    : View(arranged(
          FlowLayout({.spacing = 28, .lineSpacing = 16},
                     ForEach(readingsOf(figure, away), [&](const Reading& reading) { return cell(reading, ink); })),
          parts(figure, ink, open))) {}
