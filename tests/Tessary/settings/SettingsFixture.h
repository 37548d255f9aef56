#pragma once

#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/HistoryImport.h"
#include "Tessary/recording/Browser.h"
#include "Tessary/settings/SettingsServices.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/privacy/RulesKeeper.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Screen.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"
#include "tests/support/imports/ForeignHome.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTimer>

class SettingsFixture : public testing::Test {
protected:
    SettingsFixture() {
        QObject::connect(&center, &NotificationCenter::VelmoraDataChanged, &settings, [this] { ++dataChanges; });
    }

    void settle() {
        ASSERT_TRUE(eventually([&] { return rules.isIdle() && imports.isIdle(); }));
    }

    void install(const QString& bundleID, const QString& name) {
        desktop.applications.entries.insert(bundleID, {bundleID, name});
    }

    void refuseSettings() {
        ASSERT_TRUE(store.connection().exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON meta BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }

    // Presses that button of the next alert that has it, and keeps what the alert said.
    void answerAlert(const QString& button) {
        alertTexts.clear();
        auto* watch = new QTimer(&settings);
        QObject::connect(watch, &QTimer::timeout, [this, watch, button] {
            if (QWidget* alert = QApplication::activeModalWidget()) {
                watch->stop();
                const Screen screen(*alert, alert->size());
                if (!screen.texts().contains(button))
                    return watch->start();
                alertTexts = screen.texts();
                screen.click(button);
            }
        });
        watch->start(5);
    }

    // The switch or button itself, where a label of the same name stands before it.
    static QAbstractButton& control(const QWidget& window, const QString& name) {
        Screen::settle();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->accessibleName() == name)
                return *button;
        }
        throw std::runtime_error("no control named " + name.toStdString());
    }

    std::vector<Span> stored() const { return store.spans(0, 2 * now); }

    const Seconds now = berlinTime(2026, 1, 14, 15);
    ForeignHome home;
    TemporaryStore store;
    QSettings settings{home.path(u"settings.conf"_s), QSettings::IniFormat};
    FakeClock clock{now};
    FakeDesktop desktop;
    TrackedEvents events;
    NotificationCenter& center = NotificationCenter::shared();
    Browser browser{desktop.tabs, clock};
    RulesKeeper rules{store.directory(), center};
    AppNames names{desktop.applications};
    HistoryImport imports{store, {clock, names, Telemetry::shared(), center}};
    SettingsServices services{store, settings, clock, desktop.facilities(), browser, rules, imports};
    int dataChanges = 0;
    QStringList alertTexts;
};
