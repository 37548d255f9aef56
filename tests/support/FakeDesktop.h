#pragma once

#include "core/records/base/Text.h"
#include "platform/Applications.h"
#include "platform/BrowserTabs.h"
#include "platform/Desktop.h"
#include "platform/SessionEvents.h"
#include "platform/UserNotifications.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <utility>

// A desktop that shows whatever a test puts on it. Here an app id is the bundle identifier itself.
struct FakeDesktop {
    struct Windows final : WindowSystem {
        bool trusted = true;
        std::optional<FrontWindow> front;
        QStringList open;
        Seconds idle = 0;
        InputCounts input;
        std::function<void()> looked; // Called after each look at the front window.

        bool isTrusted() override { return trusted; }
        std::optional<FrontWindow> frontWindow() override {
            auto shown = front;
            if (looked)
                looked();
            return shown;
        }
        std::vector<WindowOwner> openApplications() override {
            std::vector<WindowOwner> names;
            for (const QString& appID : open)
                names.push_back({appID});
            return names;
        }
        Seconds idleSeconds() override { return idle; }
        InputCounts takeInputCounts() override { return std::exchange(input, {}); }
    } windows;

    struct Installed final : Applications {
        QHash<QString, InstalledApplication> entries;
        QStringList launched;

        std::optional<AppIdentity> identify(const WindowOwner& names) override {
            const QString& appID = names.appID;
            return AppIdentity{appID, entries.contains(appID) ? entries.value(appID).name : appID.section(u'.', -1)};
        }
        std::optional<InstalledApplication> find(const QString& bundleID) override {
            return entries.contains(bundleID) ? std::optional(entries.value(bundleID)) : std::nullopt;
        }
        bool launch(const QString& bundleID) override {
            launched << bundleID;
            return entries.contains(bundleID);
        }
    } applications;

    struct Tabs final : BrowserTabs {
        Answer answer;
        int questions = 0;
        // Of each question, the last few: the benchmarks ask all week long.
        std::vector<Seconds> waits;
        static constexpr std::size_t waitsKept = 64;
        // What the browsers on the bus say of a window by its title, for a window whose program cannot be seen.
        std::function<Answer::Kind(const FrontWindow&)> titled;
        int titledQuestions = 0;
        QSet<QString> reachable;
        bool hasBus = true;
        bool enabled = false;

        std::function<Answer(const FrontWindow&)> answering; // Answers in place of `answer` where it is set.

        Answer frontTab(const QString&, const FrontWindow& window, const OtherTitles&, Seconds wait) override {
            ++questions;
            if (waits.size() == waitsKept)
                waits.erase(waits.begin());
            waits.push_back(wait);
            return answering ? answering(window) : answer;
        }
        Answer::Kind privateWindowTitled(const FrontWindow& window, const QSet<QString>&, Seconds wait) override {
            ++titledQuestions;
            if (waits.size() == waitsKept)
                waits.erase(waits.begin());
            waits.push_back(wait);
            return titled ? titled(window) : Answer::Kind::ordinary;
        }
        bool isReachable(const QString& bundleID) override { return reachable.contains(bundleID); }
        void enable(std::function<void(bool)> done) override { done(enabled = hasBus); }
    } tabs;

    SessionEvents session;

    struct Notifications final : UserNotifications {
        std::vector<UserNotification> posted;

        void post(const UserNotification& notification) override { posted.push_back(notification); }
    } notifications;

    static inline const QString browser = u"org.chromium.Chromium"_s;

    Desktop facilities() { return {windows, applications, tabs, session, notifications}; }

    // These two change what is in front without telling anyone; `windows.activated()` does that.
    void show(const QString& bundleID, const QString& title = {}) { windows.front = FrontWindow{bundleID, title}; }
    void browse(const QString& address, const QString& title) {
        show(browser, title);
        tabs.answer = {BrowserTabs::Answer::Kind::ordinary, address};
    }
};
