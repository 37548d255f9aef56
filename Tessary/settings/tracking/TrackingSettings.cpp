#include "Tessary/settings/tracking/TrackingSettings.h"

#include "Tessary/recording/Pause.h"
#include "Tessary/settings/Pieces.h"
#include "Tessary/settings/PollWhileShown.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/panels/Alert.h"
#include "Tessary/widgets/panels/NotSavedAlert.h"
#include "core/records/base/Clock.h"
#include "core/records/text/L.h"

#include <QAction>
#include <QApplication>

namespace {

View pauseRow(TrackingModel& model) {
    if (!model.isPaused()) {
        return FormRow(L("Recording"), Row{{.spacing = 8},
                                           Button(L("Pause 1 Hour"), [&] { model.pauseForAnHour(); }),
                                           Button(L("Until Tomorrow"), [&] { model.pauseUntilTomorrow(); })});
    }
    return FormRow(Pause::untilText(model.rules().pausedUntil, model.clock()),
                   Button(L("Resume"), [&] { model.resume(); }));
}

View pausing(TrackingModel& model) {
    return FormSection{
        {.header = L("Pause"),
         .footer = L("While paused nothing is recorded. The time shows as no record, not as time away.")},
        pauseRow(model).id(u"pause"_s)};
}

View websites(TrackingModel& model) {
    const auto row = [&](const BrowserConsent::Entry& browser) {
        const View ask =
            Button(L("Allow…"), [&model, id = browser.id] { model.allow(id); }, {.name = L("Allow %@…", browser.name)});
        return Column{{.spacing = 8},
                      FormRow(browser.name, browser.allowed == true ? OnMark() : ask),
                      Notice(model.notice(browser.id))}
            .id(u"browser "_s + browser.id);
    };
    return FormSection{
        {.header = L("Websites"),
         .footer = L("Velmora reads the address of the tab in front to show which sites and pages your "
                     "time went to. Private and incognito windows are left out. Firefox can't be read.")},
        model.browsers().empty() ? Placeholder(BrowserConsent::noBrowserText()) : View(),
        ForEach(model.browsers(), row)};
}

View details(TrackingModel& model) {
    return FormSection{
        {.header = L("Details to Keep"),
         .footer = L("With these off, Velmora keeps only which app or site, and for how long.")},
        FormToggle(L("Page titles and addresses"), model.rules().keepPages, [&](bool on) { model.setKeepPages(on); }),
        FormToggle(L("Window titles"), model.rules().keepWindowTitles,
                   [&](bool on) { model.setKeepWindowTitles(on); })};
}

QString titleOf(Sensitive::Kind kind) {
    switch (kind) {
    case Sensitive::Kind::adult: break;
    case Sensitive::Kind::dating: return L("Dating sites");
    case Sensitive::Kind::gambling: return L("Gambling and betting sites");
    }
    return L("Adult sites");
}

View timeOnly(TrackingModel& model) {
    const auto named = [&](const TrackingModel::NamedSite& site) {
        return FormRow(site.label, Button(L("Stop"), [&model, hash = site.hash] { model.stopNaming(hash); },
                                          {.name = L("Stop naming %@", site.label)}))
            .id(u"named "_s + site.hash);
    };
    const auto kind = [&](Sensitive::Kind which) {
        return FormToggle(titleOf(which), model.rules().privateKinds.contains(which),
                          [&model, which](bool on) { model.setPrivate(which, on); });
    };
    const TextField label(model.rules().autoLabel, [&](const QString& text) { model.setAutoLabel(text); },
                          {.placeholder = L("Unnamed site"), .name = L("Show these as")});
    return FormSection{
        {.header = L("Time Only"),
         .footer = L("For these sites Velmora keeps how long you were there, under the name you choose, and leaves out "
                     "the address and page titles. Turning a kind on also changes what's already recorded. Stopping "
                     "only affects visits from now on.")},
        ForEach(model.namedList(), named),
        model.rules().namedSites.empty()
            ? Placeholder(L("None yet. Right-click a site in Websites and choose Keep Time Only."))
            : View(),
        ForEach(allCases<Sensitive::Kind>(), kind),
        FormRow(L("Show these as"), label.width(180))};
}

View hiddenApps(TrackingModel& model) {
    const auto row = [&](const QString& id) {
        const QString name = model.appName(id);
        return FormRow(name, Button(L("Show"), [&model, id] { model.showApp(id); }, {.name = L("Show %@ again", name)}))
            .id(u"app "_s + id);
    };
    const auto offer = [&](QMenu& menu) {
        const std::vector<AppIdentity> apps = model.runningApps();
        for (const AppIdentity& app : apps)
            addMenuItem(menu, app.name, [&model, id = app.bundleID] { model.hideApp(id); });
        // A menu of one grey item tells a screen reader nothing; an empty one is not shown, so this says it.
        if (apps.empty())
            QMetaObject::invokeMethod(
                qApp, [] { Alert{.message = L("No other apps are open"), .buttons = {L("OK")}}.run(); },
                Qt::QueuedConnection);
    };
    return FormSection{{.header = L("Hidden Apps"),
                        .footer = L("Time in a hidden app still counts as screen time, as \"Hidden\", with no app "
                                    "name, window or page.")},
                       ForEach(model.rules().hiddenApps, row),
                       MenuButton(L("Hide an App…"), offer)};
}

View hiddenSites(TrackingModel& model) {
    const auto row = [&](const QString& site) {
        return FormRow(site, Button(L("Show"), [&model, site] { model.removeSite(site); },
                                    {.name = L("Show %@ again", site)}))
            .id(u"site "_s + site);
    };
    const Action add = [&] { model.addSite(); };
    return FormSection{
        {.header = L("Hidden Websites"),
         .footer = L("Pages on a hidden site, and its subdomains, are kept as time in the browser only.")},
        ForEach(model.rules().hiddenSites, row),
        Row{{.spacing = 8},
            TextField(model.newSite, [&](const QString& text) { model.newSite = text; },
                      {.placeholder = u"example.com"_s, .name = L("Hide a website"), .submit = add}),
            Button(L("Hide"), add).disabled(!TrackingRules::normalizeSite(model.newSite))}};
}

} // namespace

TrackingSettings::TrackingSettings(const SettingsServices& services, QWidget* parent)
    : ViewHost(parent), m_model(services) {
    connect(&m_model, &TrackingModel::changed, this, &ViewHost::refresh);
    connect(&m_model, &TrackingModel::failed, this, [] { showNotSavedAlert(); }, Qt::QueuedConnection);
    pollWhileShown(*this, TrackingModel::pollInterval, [this] { m_model.refresh(); });
}

View TrackingSettings::body() {
    return Form({pausing(m_model), websites(m_model), details(m_model), timeOnly(m_model), hiddenApps(m_model),
                 hiddenSites(m_model)});
}
