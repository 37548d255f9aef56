#pragma once

#include "Tessary/widgets/view/View.h"

class Panel;
class QSettings;
class QWidget;
struct TessaryInfo;

// The three small windows. The about and settings windows are made once; the first-run window anew each time.
class Panels {
public:
    using MakeView = std::function<QWidget*()>;
    // The flow calls `end` when the person completes its last page.
    using MakeFlow = std::function<QWidget*(Action end)>;

    explicit Panels(QSettings& settings);
    ~Panels();

    // Hands each window made from now on what every window of ours has, such as the application's shortcuts.
    void onEveryWindow(std::function<void(QWidget&)> made) { m_windowMade = std::move(made); }

    void showAbout(const TessaryInfo& info);
    void showSettings(const MakeView& makeView);

    // Whether the first-run window has never been closed.
    bool isFirstRun() const;
    // `finish` follows a completed flow, and at the first run also one that was only closed.
    void showOnboarding(const MakeFlow& makeFlow, Action finish);

private:
    enum class Escape { closes, staysOpen };
    void show(std::unique_ptr<Panel>& slot, const MakeView& makeView, const QString& title, Escape escape);
    void onboardingClosed(const Action& finish);

    QSettings& m_settings;
    std::unique_ptr<Panel> m_about;
    std::unique_ptr<Panel> m_settingsWindow;
    std::unique_ptr<Panel> m_onboarding;
    bool m_flowCompleted = false;
    std::function<void(QWidget&)> m_windowMade;
};
