#pragma once

#include "core/records/base/Text.h"
#include "platform/BrowserTabs.h"

#include <QHash>
#include <QSet>

class Clock;

// Asks the supported browsers for their front tab, and remembers which of them are not worth asking.
class Browser {
public:
    struct Page {
        enum class Kind {
            url,
            privateWindow,
            // Not a supported browser, or an ordinary window without an address.
            none,
            // The window may be a private one, so not even its title may be kept.
            unknown,
            // As `unknown`, but the browser has named the window by a title that it may take in a moment.
            untitled,
            // The browser hung a moment ago and was not asked.
            quiet,
        };

        Kind kind = Kind::none;
        QString url;

        bool operator==(const Page&) const = default;
    };

    Browser(BrowserTabs& tabs, const Clock& clock) : m_tabs(tabs), m_clock(clock) {}

    // The bundle identifiers of the supported browsers.
    static const QSet<QString>& chromeFamily();

    // The supported browser that this program file is, whatever window class or app id its windows take.
    static std::optional<QString> ofProgram(const QString& path);

    // The supported browser that a desktop entry's command runs, as `DesktopEntry::runs` names its program.
    static std::optional<QString> ofCommand(const QString& program);

    // The supported browser that a window says it belongs to, by its title or its role, whatever its class or program:
    // a copy of the browser under another name, or one whose program cannot be seen from here.
    static std::optional<QString> ofWindow(const FrontWindow& window);

    // The longest that a sample may wait for the browser, all its questions together.
    static constexpr Seconds longestWait = 2;

    // For a window whose program cannot be seen: `privateWindow` when a supported browser holds it as a private one,
    // `untitled` when it may do so by the title that the window takes next, `unknown` when a private window that bears
    // no title yet may be this one, `quiet` when the browsers hung a moment ago, and `none` otherwise, whoever holds an
    // ordinary window by that title. Blocks for `wait` at most.
    Page privateByTitle(const FrontWindow& window, Seconds wait = longestWait);

    // `others` as `BrowserTabs::frontTab` has them. Blocks for `wait` at most.
    Page current(const QString& bundleID, const FrontWindow& window, const BrowserTabs::OtherTitles& others = {},
                 Seconds wait = longestWait);

    // True when the browser can be asked and false when it has refused. Absent when it is not running or has to be
    // reopened after allow(). Never prompts.
    std::optional<bool> permission(const QString& bundleID);

    // "Allow…": forgets a refusal and a quiet period, and switches the accessibility bus on, which a browser notices
    // only when it starts. Returns at once; `done` gets false when the desktop has no such bus.
    void allow(const QStringList& bundleIDs, std::function<void(bool)> done);

private:
    BrowserTabs& m_tabs;
    const Clock& m_clock;
    QSet<QString> m_denied;
    // When each browser last timed out.
    QHash<QString, Seconds> m_quietSince;

    bool isQuiet(const QString& key) const;
};
