#include "Tessary/main-window-views/day/DayStory.h"

#include "core/records/text/L.h"

DayStory::Headline DayStory::headline(const FigureSet& figure, const std::optional<DayShape>& shape) {
    if (const QStringList lines = figure.headline(); !lines.isEmpty()) {
        return {.lines = lines,
                .compares = true,
                .note = sentence(shape),
                .spokenLines = figure.spokenHeadline(),
                .spokenNote = sentence(shape, true)};
    }

    Headline plain{.lines = {sentence(shape)}, .spokenLines = {sentence(shape, true)}};
    if (!figure.hasUsual() && figure.day.screens > secondsPerMinute)
        plain.note = L("After three days of screens, Velmora starts comparing each day with your usual one.");
    return plain;
}

QString DayStory::sentence(const std::optional<DayShape>& shape, bool spoken) {
    if (!shape)
        return {};
    const bool blank = shape->exactScreens < secondsPerMinute && !shape->slept;
    if (blank && shape->until < secondsPerDay)
        return L("Your day starts here. Velmora fills this in as it goes, nothing to log.");
    if (blank && !shape->known)
        return L("Nothing recorded this day.");
    const QString told = shape->sentence(spoken);
    return told.isEmpty() ? L("A quiet day on this Mac.") : told;
}

Seconds DayStory::away(const std::optional<DayShape>& shape) {
    using Kind = DayShape::Kind;
    if (!shape || shape->total(Kind::life) <= 0)
        return 0;
    return std::max(0.0, shape->until - shape->exactScreens - shape->total(Kind::sleep) - shape->total(Kind::moving));
}
