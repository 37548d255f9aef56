#include "Tessary/recording/Collector.h"

#include "Tessary/recording/Pause.h"
#include "Tessary/recording/WindowInfo.h"
#include "core/records/Address.h"
#include "core/records/base/Clock.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/classification/AppCatalog.h"
#include "platform/Applications.h"
#include "platform/SessionEvents.h"
#include "platform/process/Process.h"

#include <QDeadlineTimer>

#include <thread>
#include <utility>

namespace {

constexpr std::chrono::seconds period(5);
constexpr Seconds idleAfter = 120;
// Samples further apart than this mean a sleep that was not announced, a frozen process or a clock that jumped.
constexpr Seconds longestGap = 60;
// How long a browser's window is looked at again for a title by which the browser knows it, how often the browser is
// asked meanwhile, and how long the title may stand still. A window that several looks in a row could not tell apart
// is not looked at so again for a while, since each look keeps the main thread waiting.
constexpr std::chrono::milliseconds lookAgainFor(1500);
constexpr std::chrono::milliseconds titleStillFor(1000);
constexpr std::chrono::milliseconds lookAgainEvery(20);
constexpr std::chrono::milliseconds askAgainEvery(250);
constexpr int fruitlessLooks = 3;
constexpr Seconds fruitlessWindowLeftFor = 60;

qint64 minuteOf(Seconds moment) { return truncated<qint64>(moment / secondsPerMinute); }

// An application that changes its name has not been left, so the name is no part of the key.
bool haveSameKey(const Span& a, const Span& b) {
    const auto same = [&](OptionalText Span::* text) {
        return sameText((a.*text).value_or(QString()), (b.*text).value_or(QString()));
    };
    return a.kind == b.kind && same(&Span::bundleID) && same(&Span::title) && same(&Span::url) && same(&Span::domain);
}

// The same window, whatever its title.
bool isSameWindow(FrontWindow window, const FrontWindow& other) {
    window.title = other.title;
    return window == other;
}

void keepOnlyDomain(Span& span, OptionalText domain) {
    span.title.reset();
    span.url.reset();
    span.domain = std::move(domain);
}

void applySiteRules(Span& span, const TrackingRules& rules) {
    if (rules.hidesDomain(span.domain))
        keepOnlyDomain(span, std::nullopt);
    else if (const auto marker = span.url ? rules.marker(span.domain, span.title) : std::nullopt)
        keepOnlyDomain(span, marker);
    else if (span.domain && !rules.keepPages)
        keepOnlyDomain(span, span.domain);
    else if (!span.domain && !rules.keepWindowTitles)
        span.title.reset();
}

} // namespace

Collector::Collector(Store& store, const Desktop& desktop, Browser& browser, const Clock& clock)
    : m_store(store), m_desktop(desktop), m_browser(browser), m_clock(clock), m_rules(TrackingRules::load(store)),
      m_writer(store), m_minute(minuteOf(clock.now())) {
    QObject::connect(&NotificationCenter::shared(), &NotificationCenter::VelmoraRulesChanged, &m_timer,
                     [this] { reloadRules(); });
}

void Collector::start() {
    const auto on = [this](auto* sender, auto signal, auto action) {
        QObject::connect(sender, signal, &m_timer, action);
    };
    on(&m_timer, &QTimer::timeout, [this] { tick(); });
    on(&m_desktop.windows, &WindowSystem::activated, [this] { tick(); });
    on(&m_desktop.session, &SessionEvents::screenLocked, [this] { interrupt(); });
    on(&m_desktop.session, &SessionEvents::screenUnlocked, [this] { tick(); });
    on(&m_desktop.session, &SessionEvents::willSleep, [this] {
        m_asleep = true;
        interrupt();
    });
    on(&m_desktop.session, &SessionEvents::didWake, [this] {
        m_asleep = false;
        tick();
    });
    // On the whole second, like the slower timers, so that one wake-up serves them all.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_timer.start(period);
    tick();
}

void Collector::tick() {
    if (m_writer.followFile())
        followNewFile();
    const Store::Impatient impatient(m_store);
    Pause::saveIfOwed(m_store);
    const Seconds now = m_clock.now();
    countInput(now);
    const bool isRecording = !m_asleep && !m_desktop.session.isLocked() && !m_rules.isPaused(now);
    const auto window = isRecording ? m_desktop.windows.frontWindow() : std::nullopt;
    if (!window) {
        closeSpan();
        return;
    }
    leaveGap(now);
    const Seconds idle = m_desktop.windows.idleSeconds();
    record(observe(*window, idle >= idleAfter ? Span::Kind::idle : Span::Kind::active), now, idle);
}

void Collector::finish() {
    m_timer.stop();
    Pause::saveIfOwed(m_store);
    countInput(m_clock.now());
    handOverInput();
    closeSpan();
}

// The file was deleted, or replaced by another such as a restored backup, which has records and rules of its own.
void Collector::followNewFile() {
    m_rules = TrackingRules::load(m_store);
    m_writer.redactUnwritten(m_rules);
    QTimer::singleShot(0, &m_timer, [] {
        emit NotificationCenter::shared().VelmoraDataChanged();
        emit NotificationCenter::shared().VelmoraRulesChanged();
    });
}

void Collector::reloadRules() {
    m_rules = TrackingRules::load(m_store);
    m_writer.redactUnwritten(m_rules);
    tick();
}

void Collector::countInput(Seconds now) {
    const InputCounts more = m_desktop.windows.takeInputCounts();
    m_counts.keys += more.keys;
    m_counts.clicks += more.clicks;
    m_counts.scrolls += more.scrolls;
    if (minuteOf(now) != m_minute) {
        handOverInput();
        m_minute = minuteOf(now);
    }
}

void Collector::handOverInput() { m_writer.addInput(m_minute, std::exchange(m_counts, {})); }

// Nothing is known about the time since the last sample, so the open span ends there.
void Collector::leaveGap(Seconds now) {
    if (const Span* open = m_writer.open(); open && (now < open->end || now - open->end > longestGap))
        m_writer.close();
}

void Collector::interrupt() {
    const Store::Impatient impatient(m_store);
    closeSpan();
}

void Collector::closeSpan() {
    const Seconds now = m_clock.now();
    leaveGap(now);
    m_writer.setEnd(now);
    m_writer.close();
    m_writer.flush();
}

// A browser may give its windows any class or app id (Chromium's --class), and stays the browser: otherwise it would
// not be asked whether a window is private, and a private window's title would be kept. Where its program is not
// known, as for a renamed copy, another user's or a sandbox's process, the window's title or role tells; such a window
// of an application that is installed under that class is taken at its word.
std::optional<AppIdentity> Collector::ownerOf(const FrontWindow& window,
                                              const std::optional<AppIdentity>& byWindow) const {
    auto browser = window.pid ? Browser::ofProgram(Process::programOf(*window.pid)) : std::nullopt;
    if (!browser && (!byWindow || !Browser::chromeFamily().contains(byWindow->bundleID)) &&
        (!byWindow || !m_desktop.applications.find(byWindow->bundleID)))
        browser = Browser::ofWindow(window);
    if (!browser || (byWindow && byWindow->bundleID == *browser))
        return byWindow;
    const auto installed = m_desktop.applications.find(*browser);
    return AppIdentity{*browser, installed ? installed->name : AppCatalog::name(*browser).value_or(*browser)};
}

Span Collector::observe(const FrontWindow& window, Span::Kind kind) {
    Span span{.kind = kind};
    const auto byWindow = m_desktop.applications.identify(window.owner());
    if (const auto application = ownerOf(window, byWindow)) {
        // Hiding the application that the window's class names still hides the window.
        if (m_rules.hidesApp(application->bundleID) || (byWindow && m_rules.hidesApp(byWindow->bundleID)))
            return {.kind = kind, .app = TrackingRules::hiddenName};
        span.bundleID = application->bundleID;
        span.app = application->name;
    }
    if (kind == Span::Kind::active)
        addPage(span, window);
    return span;
}

// A page that changes its title, as a clock does, gives its window and its name on the bus the new title at not quite
// the same moment, and a look in between cannot tell the window apart. Samples come at whole seconds, and so may fall
// in between each time. The window is then looked at again for a short while, and the browser asked again whenever the
// title changes and every little while; the span keeps the title last shown.
void Collector::addPage(Span& span, const FrontWindow& window) {
    using Kind = Browser::Page::Kind;
    const QString bundleID = span.bundleID.value_or(QString());
    FrontWindow shown = window;
    Browser::Page page = m_browser.current(bundleID, shown);
    const Seconds now = m_clock.now();
    const bool leftAlone = page.kind == Kind::untitled && m_fruitless && isSameWindow(shown, m_fruitless->window) &&
                           m_fruitless->looks >= fruitlessLooks && now - m_fruitless->since >= 0 &&
                           now - m_fruitless->since < fruitlessWindowLeftFor;
    if (leftAlone)
        page.kind = Kind::unknown;
    const QDeadlineTimer giveUp(lookAgainFor);
    QDeadlineTimer still(titleStillFor);
    QDeadlineTimer askAgain(askAgainEvery);
    while (page.kind == Kind::untitled && !giveUp.hasExpired() && !still.hasExpired()) {
        std::this_thread::sleep_for(lookAgainEvery);
        auto again = m_desktop.windows.frontWindow();
        if (!again || !isSameWindow(*again, shown))
            break;
        if (again->title != shown.title) {
            shown = *std::move(again);
            still.setRemainingTime(titleStillFor);
        } else if (!askAgain.hasExpired()) {
            continue;
        }
        askAgain.setRemainingTime(askAgainEvery);
        page = m_browser.current(bundleID, shown);
    }
    if (page.kind == Kind::untitled) {
        if (m_fruitless && isSameWindow(shown, m_fruitless->window))
            ++m_fruitless->looks;
        else
            m_fruitless = Fruitless{shown};
        m_fruitless->since = now;
    } else if (!leftAlone) {
        m_fruitless.reset();
    }
    switch (page.kind) {
    case Browser::Page::Kind::url:
        span.url = page.url;
        span.domain = siteOfAddress(page.url);
        [[fallthrough]];
    case Browser::Page::Kind::none:
        span.title = WindowInfo::focusedTitle(shown);
        applySiteRules(span, m_rules);
        break;
    case Browser::Page::Kind::privateWindow: span.domain = Sensitive::incognito; break;
    case Browser::Page::Kind::quiet:
        // Most likely it still shows what it showed before it hung.
        if (const Span* open = m_writer.open(); open && open->kind == span.kind && open->bundleID == span.bundleID)
            span = *open;
        break;
    case Browser::Page::Kind::untitled:
    case Browser::Page::Kind::unknown: break;
    }
}

void Collector::record(Span span, Seconds now, Seconds idle) {
    span.start = span.end = now;
    if (const Span* open = m_writer.open()) {
        if (haveSameKey(*open, span)) {
            m_writer.setEnd(now);
        } else {
            // Idleness is noticed late: it began with the last input.
            Span next = span;
            next.start = span.kind == Span::Kind::idle ? std::max(open->start, now - idle) : now;
            m_writer.setEnd(next.start);
            m_writer.begin(std::move(next));
        }
        m_writer.flush();
        // The flush closes a span whose row has been deleted. The input of this minute went with it.
        if (!m_writer.open())
            m_counts = {};
    }
    if (!m_writer.open()) {
        m_writer.begin(std::move(span));
        m_writer.flush();
    }
}
