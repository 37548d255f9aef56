#pragma once

#include <QSettings>

// Whether updates are looked for and fetched unasked. Both are on until the person says otherwise.
class UpdatePreferences {
public:
    explicit UpdatePreferences(QSettings& settings) : m_settings(settings) {}

    bool checksAutomatically() const { return m_settings.value(checksKey, true).toBool(); }
    bool downloadsAutomatically() const { return m_settings.value(downloadsKey, true).toBool(); }

    // "Keep Velmora up to date" stands for both.
    bool autoUpdate() const { return checksAutomatically() && downloadsAutomatically(); }
    void setAutoUpdate(bool on) const {
        m_settings.setValue(checksKey, on);
        m_settings.setValue(downloadsKey, on);
    }

private:
    static constexpr auto checksKey = "automaticUpdateChecks";
    static constexpr auto downloadsKey = "automaticUpdateDownloads";

    QSettings& m_settings;
};
