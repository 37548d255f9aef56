#include "core/importers/usage/History.h"

#include "core/importers/ForeignFiles.h"
#include "core/importers/LongList.h"

#include <QHash>

namespace {

using Event = Biome::Event;

constexpr Seconds shortestSpan = 1;
constexpr Seconds largestJoinedGap = 1;
constexpr Seconds endOfTime = std::numeric_limits<Seconds>::infinity();

const QString loginWindow = u"com.apple.loginwindow"_s;

bool isFocus(const Event& event) { return event.kind == Event::Kind::focus; }

qint64 tenths(Seconds t) { return rounded<qint64>(t * 10); }

// The items before `before` in order of time. At one instant, what ends comes before what begins.
template <class Item, class Begins>
std::vector<const Item*> inOrder(const std::vector<Item>& items, Seconds before, Begins begins) {
    std::vector<const Item*> sorted;
    sorted.reserve(items.size());
    for (const Item& item : items) {
        if (ForeignFiles::isMoment(item.t) && item.t < before)
            sorted.push_back(&item);
    }
    std::ranges::stable_sort(sorted, {}, [&](const Item* item) { return std::pair(item->t, begins(*item)); });
    return sorted;
}

void dropShort(std::vector<Span>& spans) {
    std::erase_if(spans, [](const Span& span) { return span.duration() < shortestSpan; });
}

bool isSystemSurface(const QString& bundleID) {
    return bundleID.startsWith(u"com.apple.springboard") || bundleID.startsWith(u"com.apple.SpringBoard") ||
           bundleID == u"com.apple.control-center" || bundleID == u"com.apple.ScreenshotServicesService" ||
           bundleID == u"com.apple.PassbookUIService";
}

// Follows which application is in front and whether anybody is using it.
class Timeline {
public:
    explicit Timeline(std::size_t eventCount) { LongList::reserve(m_spans, eventCount); }

    void bringToFront(const QString& bundleID, Seconds t) {
        close(t);
        m_front = bundleID;
        m_away = History::awayApps().contains(bundleID);
    }

    void setInUse(bool inUse, Seconds t) {
        const bool away = !inUse || !m_front || History::awayApps().contains(*m_front);
        if (away == m_away)
            return;
        close(t);
        m_away = away;
    }

    std::vector<Span> takeSpans() { return std::move(m_spans); }

private:
    void close(Seconds t) {
        const std::optional<Seconds> last = std::exchange(m_last, t);
        if (!last)
            return;
        const Seconds activeUntil = m_away ? *last : std::min(*last + History::maxRun, t);
        if (*last < activeUntil)
            push({.start = *last, .end = activeUntil, .bundleID = m_front});
        if (activeUntil < t)
            push({.start = activeUntil, .end = t, .kind = Span::Kind::idle});
    }

    void push(Span span) {
        Span* last = m_spans.empty() ? nullptr : &m_spans.back();
        if (last && last->kind == span.kind && last->bundleID == span.bundleID &&
            std::abs(last->end - span.start) < largestJoinedGap)
            last->end = span.end;
        else
            m_spans.push_back(std::move(span));
    }

    std::vector<Span> m_spans;
    OptionalText m_front;
    std::optional<Seconds> m_last;
    bool m_away = true;
};

} // namespace

const QSet<QString>& History::awayApps() {
    static const QSet<QString> apps{loginWindow, u"com.apple.ScreenSaver.Engine"_s,
                                    u"com.apple.SecurityAgentHelper.arm64"_s, u"com.apple.SecurityAgent"_s};
    return apps;
}

std::vector<Span> History::spans(const std::vector<Event>& events, Seconds before, const AppName& appName) {
    const std::vector<const Event*> sorted = inOrder(events, before, isFocus);

    // Every change of the front application also ends one use and starts another. Those are not pauses.
    std::vector<qint64> focusTenths;
    for (const Event* event : sorted) {
        if (isFocus(*event))
            focusTenths.push_back(tenths(event->t));
    }
    const auto accompaniesFocus = [&](Seconds t) {
        const auto next = std::ranges::lower_bound(focusTenths, tenths(t) - 1);
        return next != focusTenths.end() && *next <= tenths(t) + 1;
    };

    Timeline timeline(sorted.size());
    for (const Event* event : sorted) {
        if (isFocus(*event))
            timeline.bringToFront(event->bundleID, event->t);
        else if (!accompaniesFocus(event->t))
            timeline.setInUse(event->kind == Event::Kind::usageStart, event->t);
    }

    std::vector<Span> spans = timeline.takeSpans();
    dropShort(spans);
    for (Span& span : spans) {
        if (appName && span.bundleID)
            span.app = appName(*span.bundleID);
    }
    return spans;
}

Device::Kind History::kind(const std::vector<FocusRecord>& records) {
    const auto has = [&](auto test) { return std::ranges::any_of(records, test, &FocusRecord::bundleID); };
    if (has([](const QString& id) { return id == loginWindow; }))
        return Device::Kind::mac;
    if (has([](const QString& id) { return id.startsWith(u"com.apple.carousel") || id.startsWith(u"com.apple.Nano"); }))
        return Device::Kind::watch;
    if (has([](const QString& id) { return id == u"com.apple.InCallService" || id == u"com.apple.mobilephone"; }))
        return Device::Kind::iPhone;
    return Device::Kind::iPad;
}

std::vector<Span> History::mobileSpans(const std::vector<FocusRecord>& records, const QString& device) {
    std::vector<Span> spans;
    QHash<QString, Seconds> openSince;
    for (const FocusRecord* record : inOrder(records, endOfTime, std::mem_fn(&FocusRecord::starting))) {
        if (isSystemSurface(record->bundleID))
            continue;
        if (record->starting) {
            openSince.insert(record->bundleID, record->t);
        } else if (openSince.contains(record->bundleID)) {
            const Seconds start = openSince.take(record->bundleID);
            spans.push_back({.start = start,
                             .end = std::min(start + maxRun, record->t),
                             .bundleID = record->bundleID,
                             .device = device});
        }
    }
    dropShort(spans);
    return spans;
}

std::vector<Span> History::macSpans(const std::vector<FocusRecord>& records, const QString& device) {
    std::vector<Event> events;
    for (const FocusRecord& record : records) {
        if (record.starting)
            events.push_back({record.t, record.bundleID, Event::Kind::focus});
    }
    std::vector<Span> active = spans(events, endOfTime);
    std::erase_if(active, [](const Span& span) { return span.kind == Span::Kind::idle; });
    for (Span& span : active)
        span.device = device;
    return active;
}
