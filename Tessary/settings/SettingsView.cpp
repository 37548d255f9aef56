#include "Tessary/settings/SettingsView.h"

#include "Tessary/looks/SkinPicker.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/settings/data/PrivacySettings.h"
#include "Tessary/settings/general/GeneralSettings.h"
#include "Tessary/settings/sources/SourcesSettings.h"
#include "Tessary/settings/tracking/TrackingSettings.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/L.h"

#include <QSettings>

namespace {

constexpr auto tabKey = "settingsTab";

class LookSettings : public ViewHost {
    View body() override {
        return Form({FormSection{{.footer = L("The look changes the main window, the menu bar and the Dock icon here, "
                                              "and Velmora on your iPhone.")},
                                 Embed::fitted(m_picker).fillWidth(Qt::AlignCenter).padding(0, 8)}});
    }

    SkinPicker* m_picker = new SkinPicker(SkinStore::shared(), 168, {}, this);
};

} // namespace

SettingsView::SettingsView(const SettingsServices& services, QWidget* parent)
    : ViewHost(parent), m_services(services),
      m_tab(fromRawValue<Tab>(services.settings.value(tabKey).toString()).value_or(Tab::general)) {}

void SettingsView::select(Tab tab) {
    m_tab = tab;
    m_services.settings.setValue(tabKey, rawValue(tab));
    refresh();
}

View SettingsView::body() {
    const SegmentedControl tabs({{L("General"), u"gearshape"_s},
                                 {L("Look"), u"paintpalette"_s},
                                 {L("Tracking"), u"record.circle"_s},
                                 {L("Sources"), u"square.stack.3d.up"_s},
                                 {L("Privacy"), u"hand.raised"_s}},
                                static_cast<int>(m_tab), [this](int index) { select(static_cast<Tab>(index)); });
    QWidget*& page = m_pages[m_tab];
    if (!page) {
        page = makePage(m_tab);
        page->setParent(this);
    }
    return Column{{.align = Qt::AlignHCenter}, tabs.padding(8, 12), Hairline(), Embed(page)}.size(620, 560);
}

QWidget* SettingsView::makePage(Tab tab) {
    switch (tab) {
    case Tab::general: break;
    case Tab::look: return new LookSettings;
    case Tab::tracking: return new TrackingSettings(m_services);
    case Tab::sources: return new SourcesSettings(m_services);
    case Tab::privacy: return new PrivacySettings(m_services);
    }
    return new GeneralSettings(m_services);
}
