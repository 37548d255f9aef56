#include "Tessary/shell/windows/Panels.h"

#include "Tessary/shell/windows/AboutView.h"
#include "Tessary/shell/windows/Panel.h"
#include "Tessary/shell/windows/Windows.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/analytics/Telemetry.h"
#include "core/analytics/TessaryInfo.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/text/L.h"

#include <QSettings>

namespace {

constexpr auto onboardingKey = "onboardingVersion";
constexpr int onboardingVersion = 1;

} // namespace

Panels::Panels(QSettings& settings) : m_settings(settings) {}

Panels::~Panels() = default;

void Panels::showAbout(const TessaryInfo& info) {
    const auto makeView = [&] {
        auto* view = new ViewHost([info] { return AboutView(info); });
        QObject::connect(&NotificationCenter::shared(), &NotificationCenter::VelmoraSkinChanged, view,
                         &ViewHost::refresh);
        return view;
    };
    show(m_about, makeView, {}, Escape::closes);
    // The window keeps its empty title; a screen reader still has to say which window this is.
    m_about->setAccessibleName(L("About Velmora"));
    Telemetry::shared().track(TelemetryEvent::aboutOpen());
}

void Panels::showSettings(const MakeView& makeView) {
    show(m_settingsWindow, makeView, L("Velmora Settings"), Escape::closes);
    Telemetry::shared().track(TelemetryEvent::settingsOpen());
}

bool Panels::isFirstRun() const { return m_settings.value(onboardingKey).toInt() < onboardingVersion; }

void Panels::showOnboarding(const MakeFlow& makeFlow, Action finish) {
    Telemetry::shared().track(TelemetryEvent::onboarding(false));
    m_onboarding.reset();
    m_flowCompleted = false;
    const Action end = [this] {
        m_flowCompleted = true;
        if (m_onboarding)
            m_onboarding->close();
    };
    // Escape would end the first run by accident.
    show(m_onboarding, [&] { return makeFlow(end); }, L("Welcome to Velmora"), Escape::staysOpen);
    QObject::connect(
        m_onboarding.get(), &Panel::closed, m_onboarding.get(),
        [this, finish = std::move(finish)] { onboardingClosed(finish); }, Qt::SingleShotConnection);
}

void Panels::show(std::unique_ptr<Panel>& slot, const MakeView& makeView, const QString& title, Escape escape) {
    if (!slot) {
        slot = std::make_unique<Panel>(makeView(), title);
        if (escape == Escape::closes)
            slot->closeOnEscape();
        if (m_windowMade)
            m_windowMade(*slot);
    }
    Windows::bringToFront(*slot);
}

void Panels::onboardingClosed(const Action& finish) {
    // Its pages keep probing the sources for as long as they exist.
    m_onboarding.release()->deleteLater();
    const bool wasFirstRun = isFirstRun();
    m_settings.setValue(onboardingKey, onboardingVersion);
    if (m_flowCompleted)
        Telemetry::shared().track(TelemetryEvent::onboarding(true));
    if (m_flowCompleted || wasFirstRun)
        finish();
}
