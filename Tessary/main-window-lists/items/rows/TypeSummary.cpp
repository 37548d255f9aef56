#include "Tessary/main-window-lists/items/rows/TypeSummary.h"

#include "core/findings/TypeReport.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr Seconds shortestLine = 30;
constexpr Seconds smallestChange = 5 * secondsPerMinute;

Seconds changeOf(const Section& section, const std::vector<Detail::TypeTotal>& before) {
    Seconds change = section.seconds;
    for (const auto& [tag, seconds] : before)
        change -= tag == section.tag ? seconds : 0;
    return change;
}

QString changeText(Seconds change) { return std::abs(change) < smallestChange ? u"·"_s : TypeReport::signedHm(change); }

QString spokenChange(Seconds change) {
    if (std::abs(change) < smallestChange)
        return L("about the same");
    const QString amount = Fmt::spokenDuration(std::abs(change));
    return change < 0 ? L("%@ less", amount) : L("%@ more", amount);
}

} // namespace

TypeSummary::TypeSummary(const Sections& sections, const std::vector<Detail::TypeTotal>& before) {
    Seconds total = 0;
    for (const Section& section : sections)
        total += section.seconds;

    for (const Section& section : sections) {
        if (section.seconds < shortestLine)
            continue;
        const double share = section.seconds / total;
        if (before.empty()) {
            lines.push_back({section.tag, section.seconds, share, percentText(share)});
        } else {
            const Seconds change = changeOf(section, before);
            lines.push_back({section.tag, section.seconds, share, changeText(change), spokenChange(change)});
        }
    }

    if (const auto first = std::ranges::find_if(lines, tellable, &Line::tag); first != lines.end())
        headline = L("Most of it went to %1$@ (%2$d%%).", label(first->tag), rounded(first->share * 100));
}

QString percentText(double share) { return QString::number(rounded(share * 100)) + u'%'; }
