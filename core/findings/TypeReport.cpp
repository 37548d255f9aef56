#include "core/findings/TypeReport.h"

#include "core/analysis/Statistics.h"
#include "core/analysis/Tally.h"
#include "core/records/text/L.h"

using TypeReport::Change;
using TypeReport::hm;
using TypeReport::Totals;

namespace {

constexpr Seconds minNamed = 300;
constexpr Seconds minWeek = secondsPerHour;
constexpr Seconds minChange = 1800;
constexpr std::size_t changesNamed = 2;

QString minutesText(qint64 minutes) {
    return minutes < 60 ? L("%d min", minutes) : QString::asprintf("%lld:%02lld", minutes / 60, minutes % 60);
}

Seconds sum(const Totals& totals) { return Statistics::sum(Statistics::valuesOf(totals, &Detail::TypeTotal::seconds)); }

QString weekAgainst(Seconds now, Seconds before) {
    if (std::abs(now - before) < minChange)
        return L("Last week: %@ on screens, about the same as the week before.", hm(now));
    return now > before ? L("Last week: %1$@ on screens, %2$@ more than the week before.", hm(now), hm(now - before))
                        : L("Last week: %1$@ on screens, %2$@ less than the week before.", hm(now), hm(before - now));
}

QStringList movedMost(std::vector<Change> changes) {
    const auto size = [](const Change& change) { return std::abs(change.delta); };
    std::erase_if(changes, [&](const Change& change) { return !(tellable(change.tag) && size(change) >= minChange); });
    std::ranges::stable_sort(changes, numberGreater, size);
    changes.resize(std::min(changes.size(), changesNamed));

    QStringList pieces;
    for (const Change& change : changes)
        pieces.append(label(change.tag) + u' ' + TypeReport::signedHm(change.delta));
    return pieces;
}

} // namespace

QString TypeReport::line(const Totals& totals) {
    Totals named = totals;
    std::erase_if(named, [](const auto& total) { return !(tellable(total.tag) && total.seconds >= minNamed); });
    sortBySeconds(named);

    if (named.empty())
        return {};
    if (named.size() == 1)
        return L("Most of the screen time went to %1$@ (%2$@).", label(named[0].tag), hm(named[0].seconds));
    return L("Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).", label(named[0].tag),
             hm(named[0].seconds), label(named[1].tag), hm(named[1].seconds));
}

QString TypeReport::week(const Totals& now, const Totals& before) {
    if (sum(now) < minWeek)
        return {};
    if (sum(before) < minWeek)
        return L("Last week: %@ on screens.", hm(sum(now)));

    const QString text = weekAgainst(sum(now), sum(before));
    const QStringList moved = movedMost(change(now, before));
    return moved.isEmpty() ? text : text + u' ' + L("Moved most: %@.", moved.join(L(", ")));
}

std::vector<Change> TypeReport::change(const Totals& now, const Totals& before, double scale) {
    struct Pair {
        Seconds now = 0;
        Seconds before = 0;
    };
    std::map<SiteTag, Pair> byType;
    for (const auto& [tag, seconds] : before)
        byType[tag].before += seconds * scale;
    for (const auto& [tag, seconds] : now)
        byType[tag].now = seconds;

    std::vector<Change> changes;
    changes.reserve(byType.size());
    for (const auto& [tag, pair] : byType)
        changes.push_back({tag, pair.now, pair.now - pair.before});
    std::ranges::stable_sort(changes, numberGreater, &Change::now);
    return changes;
}

QString TypeReport::hm(Seconds seconds) {
    return minutesText(std::max<qint64>(rounded<qint64>(seconds / secondsPerMinute), 1));
}

QString TypeReport::signedHm(Seconds seconds) {
    return (seconds >= 0 ? u"+"_s : u"−"_s) + minutesText(rounded<qint64>(std::abs(seconds) / secondsPerMinute));
}
