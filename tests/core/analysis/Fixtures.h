#pragma once

#include "core/analysis/figure/DayCurve.h"
#include "core/records/Span.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

inline const QString code = u"com.microsoft.VSCode"_s;
inline const QString slack = u"com.tinyspeck.slackmacgap"_s;
inline const QString chrome = u"com.google.Chrome"_s;

// Named after the last part of its identifier.
inline Span inApp(const QString& bundleID, Seconds start, Seconds end, OptionalText title = {}) {
    return {.start = start, .end = end, .bundleID = bundleID, .app = bundleID.section(u'.', -1), .title = title};
}

inline Span onSite(const QString& domain, Seconds start, Seconds end, const QString& path = u"/"_s,
                   OptionalText title = u"Page"_s) {
    Span span = inApp(chrome, start, end, std::move(title));
    span.domain = domain;
    span.url = u"https://"_s + domain + path;
    return span;
}

inline Span idle(Span span) {
    span.kind = Span::Kind::idle;
    return span;
}

inline Span onDevice(const QString& id, Span span) {
    span.device = id;
    return span;
}

inline Span hiddenApp(Seconds start, Seconds end) { return {.start = start, .end = end, .app = u"Hidden"_s}; }

// A day of June 2025, which is far from any change of the clocks. The 18th is a Wednesday.
inline Seconds june(int day, double hour = 0) { return berlinTime(2025, 6, day) + hour * secondsPerHour; }

// The named member of each element.
template <class List, class Member>
auto each(const List& list, Member member) {
    std::vector<std::decay_t<std::invoke_result_t<Member, const typename List::value_type&>>> members;
    for (const auto& element : list)
        members.push_back(std::invoke(member, element));
    return members;
}

inline void PrintTo(const Interval& interval, std::ostream* out) { *out << interval.start << ".." << interval.end; }
inline void PrintTo(const HourRange& range, std::ostream* out) { *out << range.lower << ".." << range.upper; }
