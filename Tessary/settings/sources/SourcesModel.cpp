#include "Tessary/settings/sources/SourcesModel.h"

#include "Tessary/importing/HistoryImport.h"
#include "Tessary/importing/ImportState.h"
#include "Tessary/phone/BodySync.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/importers/TimingImport.h"
#include "core/records/base/Configuration.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/text/L.h"
#include "core/records/text/Language.h"
#include "platform/WindowSystem.h"
#include "platform/freedesktop/FileManager.h"

#include <QDesktopServices>
#include <QPointer>

SourcesModel::SourcesModel(const SettingsServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_consent(services.browser, services.desktop),
      m_phonePage(Permissions::iPhoneApp(Configuration::load(services.settings).webSite, Language::current())),
      m_state(probe()) {}

QString SourcesModel::backfillSummary() const {
    const Store& store = m_services.store;
    const auto number = [&](const QString& key) { return store.meta(key).value_or(QString()).toLongLong(); };
    const qint64 sites = number(ImportState::backfillSites);
    if (sites == 0)
        return L("Read your browsers' history. Nothing from before Velmora needed it.");
    const QString placed = L("%d sites, %d hours of past browser time, put back where they belong.", sites,
                             number(ImportState::backfillHours));
    const bool safariFailed = store.meta(ImportState::backfillSafari) == ImportState::noAccess;
    return safariFailed ? placed + u' ' + L("Safari's history needs Full Disk Access.") : placed;
}

void SourcesModel::refresh() {
    const State before = std::exchange(m_state, probe());
    // "Reopen the browser" must not come back when a browser that was reopened is closed.
    if (m_state.websites)
        m_notices.remove(Source::websites);
    if (m_state != before)
        emit changed();
}

void SourcesModel::allowWindows() {
    setNotice(Source::computer, Permissions::openAccessibility(m_services.desktop.windows));
}

void SourcesModel::showStreams() {
    FileManager::reveal(Permissions::streamsFolder());
    setNotice(Source::streams,
              L("Give your account permission to read %@ and everything in it.", Permissions::streamsFolder()));
}

void SourcesModel::allowWebsites() {
    m_consent.requestAny(this, [this](const QString& notice) { setNotice(Source::websites, notice); });
}

void SourcesModel::runBackfill() {
    m_services.imports.runBrowserBackfill(true, [model = QPointer(this)](int) {
        if (!model)
            return;
        const bool failed = model->m_services.store.meta(ImportState::backfill) != ImportState::done;
        model->setNotice(Source::backfill, failed ? L("That didn't work, and nothing was changed.") : QString());
        Accessibility::announce(failed ? L("That didn't work, and nothing was changed.") : model->backfillSummary());
    });
    setNotice(Source::backfill, {});
}

void SourcesModel::importTiming() {
    m_importing = m_services.imports.runTimingIfNeeded([model = QPointer(this)](int) {
        if (model) {
            model->m_importing = false;
            const bool failed = model->m_services.store.meta(ImportState::timing) != ImportState::done;
            model->setNotice(Source::timing, failed ? L("That didn't work, and nothing was changed.") : QString());
            Accessibility::announce(failed ? L("That didn't work, and nothing was changed.")
                                           : L("Your earlier records are brought in."));
        }
        emit NotificationCenter::shared().VelmoraDataChanged();
    });
    setNotice(Source::timing, {});
}

void SourcesModel::getPhoneApp() const {
    if (BodySync::shared)
        BodySync::shared->expectPhone();
    QDesktopServices::openUrl(m_phonePage);
}

bool SourcesModel::setDeviceIncluded(const QString& id, bool included) {
    const bool written = m_services.store.setDeviceIncluded(id, included);
    refresh();
    emit NotificationCenter::shared().VelmoraDataChanged();
    return written;
}

SourcesModel::State SourcesModel::probe() const {
    const Store& store = m_services.store;
    State state{.ax = m_services.desktop.windows.isTrusted(),
                .streams = Permissions::streams(),
                .health = Permissions::health(store, m_services.clock),
                .activity = Permissions::activity(store, m_services.clock),
                .devices = store.devices(),
                .timingInstalled = TimingImport::isInstalled(),
                .timing = store.meta(ImportState::timing) == ImportState::done,
                .websites = m_consent.anyAllowed(),
                .backfill = store.meta(ImportState::backfill).value_or(QString()),
                .coverageStart = store.coverageStart()};
    std::erase_if(state.devices, [](const Device& device) { return device.kind == Device::Kind::watch; });
    return state;
}

void SourcesModel::setNotice(Source source, const QString& text) {
    m_notices.insert(source, text);
    refresh();
    emit changed();
}
