#include "Tessary/recording/Collector.h"

#include "Tessary/recording/Pause.h"
#include "Tessary/recording/WindowInfo.h"
#include "core/records/Address.h"
#include "core/records/base/Clock.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/classification/AppCatalog.h"
#include "platform/Applications.h"
#include "platform/SessionEvents.h"
#include "platform/applications/PrivateWindows.h"
#include "platform/process/Process.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <utility>

namespace {

// Its debug lines, off unless asked for, say when each sample was taken.
Q_LOGGING_CATEGORY(recordingLog, "velmora.recording", QtInfoMsg)

constexpr std::chrono::seconds period(5);
constexpr Seconds idleAfter = 120;
// Samples further apart than this mean a sleep that was not announced, a frozen process or a clock that jumped.
constexpr Seconds longestGap = 60;
// How long a browser's window is looked at again for a title by which the browser knows it, how often, how often the
// browser is asked meanwhile, and how long the title may stand still. A window that several looks in a row could not
// tell apart is not looked at so again for a while, since each look keeps asking the browser.
constexpr Seconds lookAgainFor = 1.5;
constexpr Seconds titleStillFor = 1;
constexpr std::chrono::milliseconds lookAgainEvery(20);
constexpr Seconds askAgainEvery = 0.25;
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
    m_lookAgain.setInterval(lookAgainEvery);
    QObject::connect(&m_lookAgain, &QTimer::timeout, &m_timer, [this] { lookAgain(); });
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
    {
        // Whatever changed, the look is over.
        const Store::Impatient impatient(m_store);
        endLook();
    }
    if (m_writer.followFile())
        followNewFile();
    const Store::Impatient impatient(m_store);
    Pause::saveIfOwed(m_store);
    const Seconds now = m_clock.now();
    countInput(now);
    const bool isRecording = !m_asleep && !m_desktop.session.isLocked() && !m_rules.isPaused(now);
    const auto window = isRecording ? m_desktop.windows.frontWindow() : std::nullopt;
    // Once the sample is over: which window it saw, by the number that the desktop tells its windows apart by, and
    // never by its title.
    const auto logged = qScopeGuard([&window] {
        if (window)
            qCDebug(recordingLog, "sampled window %llu", static_cast<unsigned long long>(window->id));
        else
            qCDebug(recordingLog, "sampled no window");
    });
    if (!window) {
        closeSpan();
        return;
    }
    leaveGap(now);
    const Seconds idle = m_desktop.windows.idleSeconds();
    const Span::Kind kind = idle >= idleAfter ? Span::Kind::idle : Span::Kind::active;
    bool hidden = false;
    Judged judged = Judged::asIs;
    Span span = observe(*window, kind, hidden, judged);
    if (kind == Span::Kind::active && !hidden) {
        beginLook(span, *window, judged, now, idle);
    } else {
        m_lastShown = window;
        record(std::move(span), now, idle);
    }
}

bool Collector::finish() {
    m_timer.stop();
    m_lookAgain.stop();
    m_look.reset();
    // The store may have become writable since the last sample, or been replaced.
    if (m_writer.followFile())
        followNewFile();
    Pause::saveIfOwed(m_store);
    countInput(m_clock.now());
    handOverInput();
    closeSpan();
    if (!m_writer.isWaiting())
        return true;
    qCCritical(recordingLog).noquote() << "Quitting with records that the store could not take, which are lost:"
                                       << m_store.unwritable().value_or(u"the store is busy or full"_s);
    return false;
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
    m_lookAgain.stop();
    m_look.reset();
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
// not be asked whether a window is private, and a private window's title would be kept. So the program that a window's
// process runs names it first. A class that a desktop entry claims vouches for nothing, since a launcher may give a
// browser's windows any installed application's class, unless the window's program is the one that the entry runs; an
// entry that runs a browser makes its windows that browser's. Where the program is not known, as for a renamed copy,
// another user's or a sandbox's process, the window's title or role tells. Last, where the program cannot be seen at
// all, a browser on the accessibility bus may hold a private window by that title. Firefox, GNOME Web and Falkon cannot
// be asked, but their windows' titles or their processes' switches tell their private windows.
Collector::Owner Collector::ownerOf(const FrontWindow& window, const std::optional<AppIdentity>& byWindow,
                                    Span::Kind kind) const {
    const QString program = window.pid ? Process::programOf(*window.pid) : QString();
    const QString programName = program.section(u'/', -1);
    const auto installed = byWindow ? m_desktop.applications.find(byWindow->bundleID) : std::nullopt;
    auto browser = Browser::ofProgram(program);
    if (!browser && !PrivateWindows::isBrowserProgram(program)) {
        browser = installed ? Browser::ofCommand(installed->program) : std::nullopt;
        const bool vouched = installed && !program.isEmpty() && programName == installed->program;
        if (!browser && !vouched)
            browser = Browser::ofWindow(window);
    }

    Owner owner{byWindow};
    if (browser && (!byWindow || byWindow->bundleID != *browser)) {
        const auto application = m_desktop.applications.find(*browser);
        owner.application =
            AppIdentity{*browser, application ? application->name : AppCatalog::name(*browser).value_or(*browser)};
    } else if (!browser && PrivateWindows::isBrowserProgram(program)) {
        if (auto named = m_desktop.applications.identify({programName}))
            owner.application = std::move(named);
    }

    const QStringList arguments = program.isEmpty() ? QStringList() : Process::argumentsOf(*window.pid);
    if (PrivateWindows::isMarkedPrivate(window, arguments))
        owner.judged = Judged::privately;
    else if (owner.application && Browser::chromeFamily().contains(owner.application->bundleID))
        owner.judged = Judged::byBrowser;
    else if (program.isEmpty() && kind == Span::Kind::active)
        owner.judged = Judged::byTitle;
    return owner;
}

Span Collector::observe(const FrontWindow& window, Span::Kind kind, bool& hidden, Judged& judged) {
    Span span{.kind = kind};
    const auto byWindow = m_desktop.applications.identify(window.owner());
    const Owner owner = ownerOf(window, byWindow, kind);
    judged = owner.judged;
    if (const auto& application = owner.application) {
        // Hiding the application that the window's class names still hides the window.
        hidden = m_rules.hidesApp(application->bundleID) || (byWindow && m_rules.hidesApp(byWindow->bundleID));
        if (hidden)
            return {.kind = kind, .app = TrackingRules::hiddenName};
        span.bundleID = application->bundleID;
        span.app = application->name;
    }
    return span;
}

// The titles of the windows other than this one, which may bear a name on the bus that fits this one's title too.
std::optional<QStringList> Collector::otherTitles(const FrontWindow& window) const {
    auto titles = m_desktop.windows.openTitles();
    if (titles)
        titles->removeOne(window.title);
    return titles;
}

Browser::Page Collector::ask(const QString& bundleID, const FrontWindow& window, Judged judged, Seconds wait) {
    switch (judged) {
    case Judged::privately: return {Browser::Page::Kind::privateWindow};
    case Judged::byBrowser:
        return m_browser.current(bundleID, window, [this, &window] { return otherTitles(window); }, wait);
    case Judged::byTitle: return m_browser.privateByTitle(window, wait);
    case Judged::asIs: break;
    }
    return {Browser::Page::Kind::none};
}

// A page that changes its title, as a clock does, gives its window and its name on the bus the new title at not quite
// the same moment, and a look in between cannot tell the window apart. Samples come at whole seconds, and so may fall
// in between each time. The window is then looked at again for a short while, from the event loop so that the windows
// paint and the compositor's news of the title comes meanwhile, and the browser asked again whenever the title changes
// and every little while; the span keeps the title last shown.
void Collector::beginLook(const Span& span, const FrontWindow& window, Judged judged, Seconds now, Seconds idle) {
    using Kind = Browser::Page::Kind;
    Look look{.span = span,
              .shown = window,
              .judged = judged,
              .now = now,
              .idle = idle,
              .deadline = now + Browser::longestWait};
    // Finding out who owns the window may have taken some of the wait.
    look.page = ask(span.bundleID.value_or(QString()), window, judged, look.deadline - m_clock.now());
    look.leftAlone = look.page.kind == Kind::untitled && m_fruitless && isSameWindow(window, m_fruitless->window) &&
                     m_fruitless->looks >= fruitlessLooks && now - m_fruitless->since >= 0 &&
                     now - m_fruitless->since < fruitlessWindowLeftFor;
    if (look.leftAlone)
        look.page.kind = Kind::unknown;
    const Seconds asked = m_clock.now();
    look.giveUpAt = asked + lookAgainFor;
    look.stillUntil = asked + titleStillFor;
    look.askAgainAt = asked + askAgainEvery;
    m_look = std::move(look);
    if (m_look->page.kind == Kind::untitled)
        m_lookAgain.start();
    else
        endLook();
}

void Collector::lookAgain() {
    const Store::Impatient impatient(m_store);
    if (!m_look) {
        m_lookAgain.stop();
        return;
    }
    Look& look = *m_look;
    const Seconds at = m_clock.now();
    // A clock that jumped ends the look too.
    if (at < look.now || at >= look.giveUpAt || at >= look.stillUntil || at >= look.deadline) {
        endLook();
        return;
    }
    auto again = m_desktop.windows.frontWindow();
    if (!again || !isSameWindow(*again, look.shown)) {
        endLook();
        return;
    }
    if (again->title != look.shown.title) {
        look.shown = *std::move(again);
        look.stillUntil = at + titleStillFor;
    } else if (at < look.askAgainAt) {
        return;
    }
    look.askAgainAt = at + askAgainEvery;
    look.page = ask(look.span.bundleID.value_or(QString()), look.shown, look.judged, look.deadline - at);
    if (look.page.kind != Browser::Page::Kind::untitled)
        endLook();
}

// Records what the look found.
void Collector::endLook() {
    m_lookAgain.stop();
    auto look = std::exchange(m_look, std::nullopt);
    if (!look)
        return;
    if (look->page.kind == Browser::Page::Kind::untitled) {
        if (m_fruitless && isSameWindow(look->shown, m_fruitless->window))
            ++m_fruitless->looks;
        else
            m_fruitless = Fruitless{look->shown};
        m_fruitless->since = look->now;
    } else if (!look->leftAlone) {
        m_fruitless.reset();
    }
    // No private window was found by any title that the window showed: it is what it says it is.
    if (look->judged == Judged::byTitle &&
        (look->page.kind == Browser::Page::Kind::untitled || look->page.kind == Browser::Page::Kind::quiet))
        look->page = {Browser::Page::Kind::none};
    addPage(look->span, look->shown, look->page);
    m_lastShown = look->shown;
    record(std::move(look->span), look->now, look->idle);
}

void Collector::addPage(Span& span, const FrontWindow& shown, const Browser::Page& page) {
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
        // Most likely the window that was in front before the browser hung still shows what it showed then. Any other
        // of its windows may be a private one.
        if (const Span* open = m_writer.open(); open && open->kind == span.kind && open->bundleID == span.bundleID &&
                                                m_lastShown && shown.id != 0 && isSameWindow(shown, *m_lastShown))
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
