#include "Tessary/looks/SkinStore.h"

#include "Tessary/looks/ApplicationIcon.h"
#include "core/analytics/Telemetry.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/base/Paths.h"

#include <QGuiApplication>
#include <QSettings>

namespace {

constexpr auto settingsKey = "skin";

} // namespace

SkinStore::SkinStore(QSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings),
      m_chosen(Skin::fromStored(settings.value(settingsKey).toString()).value_or(Skin::mountain)) {}

SkinStore& SkinStore::shared() {
    static QSettings settings(Paths::settingsFile(), QSettings::IniFormat);
    static SkinStore store(settings);
    return store;
}

void SkinStore::pick(Skin skin) {
    if (skin != m_chosen || skin != shown()) {
        m_chosen = skin;
        m_settings.setValue(settingsKey, skin.rawValue());
        Telemetry::shared().track(TelemetryEvent::skin(skin.rawValue(), /*preview=*/false));
    }
    emit changed();
    emit NotificationCenter::shared().VelmoraSkinChanged();
}

void SkinStore::setFigure(FigureSet figure) {
    m_figure = std::move(figure);
    emit figureChanged();
}

void SkinStore::applyIcon() const { QGuiApplication::setWindowIcon(applicationIcon(shown())); }
