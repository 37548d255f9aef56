#include "Tessary/self-tests/render/SettingsScreens.h"

#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/HistoryImport.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/recording/Browser.h"
#include "Tessary/self-tests/SelfTest.h"
#include "Tessary/settings/SettingsView.h"
#include "Tessary/settings/first-run/ImportReportView.h"
#include "Tessary/settings/first-run/OnboardingView.h"
#include "Tessary/settings/first-run/SkinStep.h"
#include "Tessary/settings/sources/SourcesSettings.h"
#include "Tessary/settings/tracking/TrackingSettings.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/analytics/Telemetry.h"
#include "core/records/base/NotificationCenter.h"
#include "platform/SystemDesktop.h"

namespace {

// What the application's delegate otherwise owns. None of it starts any work by itself.
struct IdleServices : QObject {
    IdleServices(const SelfTest& test, Store& store)
        : browser(desktop.facilities().tabs, test.clock), rules(store.directory(), NotificationCenter::shared()),
          imports(store, {test.clock, AppNames::shared(), Telemetry::shared(), NotificationCenter::shared()}),
          all{store, test.settings, test.clock, desktop.facilities(), browser, rules, imports} {}

    SystemDesktop desktop;
    Browser browser;
    RulesKeeper rules;
    HistoryImport imports;
    SettingsServices all;
};

template <class Screen>
Screen* withServices(const SelfTest& test, Store& store, const auto&... arguments) {
    auto* services = new IdleServices(test, store);
    auto* screen = new Screen(services->all, arguments...);
    services->setParent(screen);
    return screen;
}

} // namespace

QWidget* SettingsScreens::settings(const SelfTest& test, Store& store) {
    return withServices<SettingsView>(test, store);
}

QWidget* SettingsScreens::tracking(const SelfTest& test, Store& store) {
    return withServices<TrackingSettings>(test, store);
}

QWidget* SettingsScreens::sources(const SelfTest& test, Store& store) {
    return withServices<SourcesSettings>(test, store);
}

QWidget* SettingsScreens::look(const SelfTest& test, Store& store) {
    constexpr int days = 28;
    const FigureLoader::Window window(store, test.clock.startOfToday(), days, test.clock.calendar(), test.clock.now());
    SkinStore::shared().setFigure(window.figure(0, days));
    auto* view = withServices<SettingsView>(test, store);
    view->select(SettingsView::Tab::look);
    return view;
}

QWidget* SettingsScreens::skinStep(const SelfTest&, Store&) { return new SkinStep(Action()); }

QWidget* SettingsScreens::report(const SelfTest& test, Store& store) {
    return new ImportReportView(store, test.clock, Action());
}

QWidget* SettingsScreens::onboarding(const SelfTest& test, Store& store) {
    return withServices<OnboardingView>(test, store, Action());
}
