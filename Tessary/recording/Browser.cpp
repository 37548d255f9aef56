#include "Tessary/recording/Browser.h"

#include "core/records/base/Clock.h"
#include "platform/applications/BundleIdentifier.h"
#include "platform/freedesktop/FrameName.h"

using namespace Qt::StringLiterals;

namespace {

// A browser that hangs must not stall every sample.
constexpr Seconds quietPeriod = 30;

// Each browser's program file, with its folder, as the browser's packages install it.
constexpr std::pair<const char*, const char*> browserPrograms[] = {
    {"chromium/chromium", "org.chromium.Chromium"},
    {"chromium-browser/chromium-browser", "org.chromium.Chromium"},
    {"chromium-browser/chrome", "org.chromium.Chromium"},
    {"chromium/chrome", "org.chromium.Chromium"},
    {"chrome/chrome", "com.google.Chrome"},
    {"chrome-beta/chrome", "com.google.Chrome.beta"},
    {"chrome-unstable/chrome", "com.google.Chrome.beta"},
    {"brave/brave", "com.brave.Browser"},
    {"brave-beta/brave", "com.brave.Browser"},
    {"brave-nightly/brave", "com.brave.Browser"},
    {"msedge/msedge", "com.microsoft.edgemac"},
    {"msedge-beta/msedge", "com.microsoft.edgemac"},
    {"msedge-dev/msedge", "com.microsoft.edgemac"},
    {"vivaldi/vivaldi-bin", "com.vivaldi.Vivaldi"},
    {"vivaldi-snapshot/vivaldi-bin", "com.vivaldi.Vivaldi"},
};

} // namespace

const QSet<QString>& Browser::chromeFamily() {
    static const QSet<QString> family{
        "com.google.Chrome",          "com.google.Chrome.beta", "com.brave.Browser",      "com.microsoft.edgemac",
        "company.thebrowser.Browser", "com.vivaldi.Vivaldi",    "com.citrolabs.ego.lite", "company.thebrowser.dia",
        "ai.perplexity.comet",        "org.chromium.Chromium",
    };
    return family;
}

std::optional<QString> Browser::ofProgram(const QString& path) {
    const QString file = path.section(u'/', -2);
    for (const auto& [program, bundleID] : browserPrograms) {
        if (file == QLatin1String(program))
            return QString::fromLatin1(bundleID);
    }
    // Built from source, the browser is a file "chrome" in a folder of the builder's choosing.
    if (file.section(u'/', -1) == "chrome"_L1)
        return u"org.chromium.Chromium"_s;
    return {};
}

std::optional<QString> Browser::ofCommand(const QString& program) {
    if (const auto bundleID = BundleIdentifier::wellKnown(program); bundleID && chromeFamily().contains(*bundleID))
        return bundleID;
    return ofProgram(program);
}

std::optional<QString> Browser::ofWindow(const FrontWindow& window) {
    // A channel that the tables do not know is taken for the browser itself.
    const QString product = FrameName::productOf(window.title);
    if (const auto bundleID = BundleIdentifier::wellKnown(product); bundleID && chromeFamily().contains(*bundleID))
        return bundleID;
    if (const auto bundleID = BundleIdentifier::wellKnown(product.section(u' ', 0, -2));
        bundleID && chromeFamily().contains(*bundleID))
        return bundleID;
    // The Chromium family's windows of a web application name no product.
    if (window.role == "browser"_L1)
        return chromeFamily().contains(window.appID) ? window.appID : u"org.chromium.Chromium"_s;
    return {};
}

// The question goes to every supported browser on the bus, and so has a quiet period of its own.
Browser::Page Browser::privateByTitle(const FrontWindow& window, Seconds wait) {
    using Answer = BrowserTabs::Answer::Kind;
    static const QString everyBrowser;
    if (isQuiet(everyBrowser))
        return {Page::Kind::quiet};
    switch (m_tabs.privateWindowTitled(window, chromeFamily(), std::clamp(wait, 0.0, longestWait))) {
    case Answer::privateWindow: return {Page::Kind::privateWindow};
    case Answer::untitled: return {Page::Kind::untitled};
    case Answer::unknown: return {Page::Kind::unknown};
    case Answer::timedOut: m_quietSince.insert(everyBrowser, m_clock.now()); return {Page::Kind::quiet};
    case Answer::ordinary:
    case Answer::refused: break;
    }
    return {Page::Kind::none};
}

bool Browser::isQuiet(const QString& key) const {
    // A clock that was set back ends the quiet period rather than stretching it.
    if (const auto since = m_quietSince.constFind(key); since != m_quietSince.cend()) {
        if (const Seconds elapsed = m_clock.now() - *since; elapsed >= 0 && elapsed < quietPeriod)
            return true;
    }
    return false;
}

Browser::Page Browser::current(const QString& bundleID, const FrontWindow& window,
                               const BrowserTabs::OtherTitles& others, Seconds wait) {
    using Answer = BrowserTabs::Answer::Kind;
    if (!chromeFamily().contains(bundleID))
        return {Page::Kind::none};
    if (m_denied.contains(bundleID))
        return {Page::Kind::unknown};
    if (isQuiet(bundleID))
        return {Page::Kind::quiet};

    const auto [answer, address] = m_tabs.frontTab(bundleID, window, others, std::clamp(wait, 0.0, longestWait));
    switch (answer) {
    case Answer::ordinary: return address.isEmpty() ? Page{Page::Kind::none} : Page{Page::Kind::url, address};
    case Answer::privateWindow: return {Page::Kind::privateWindow};
    case Answer::timedOut: m_quietSince.insert(bundleID, m_clock.now()); return {Page::Kind::quiet};
    case Answer::refused: m_denied.insert(bundleID); break;
    case Answer::untitled: return {Page::Kind::untitled};
    case Answer::unknown: break;
    }
    return {Page::Kind::unknown};
}

std::optional<bool> Browser::permission(const QString& bundleID) {
    if (m_denied.contains(bundleID))
        return false;
    return m_tabs.isReachable(bundleID) ? std::optional(true) : std::nullopt;
}

void Browser::allow(const QStringList& bundleIDs, std::function<void(bool)> done) {
    for (const QString& bundleID : bundleIDs) {
        m_denied.remove(bundleID);
        m_quietSince.remove(bundleID);
    }
    m_quietSince.remove(QString());
    m_tabs.enable(std::move(done));
}
