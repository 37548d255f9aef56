#pragma once

#include "Tessary/main-window-model/TodayModel.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

// A model on a real store, at three in the afternoon of Wednesday, 18 June 2025.
struct ModelFixture : testing::Test {
    using Tab = TodayModel::Tab;
    using Range = TodayModel::Span_;
    using Lens = TodayModel::Lens;

    static Seconds on(int month, int day, int hour = 0, int minute = 0) {
        return berlinTime(2025, month, day, hour, minute);
    }

    static Span editing(Seconds start, Seconds length) {
        return {.start = start, .end = start + length, .bundleID = "com.microsoft.VSCode", .app = "Code"};
    }
    static Span browsing(Seconds start, Seconds length, const QString& domain) {
        return {.start = start,
                .end = start + length,
                .bundleID = "com.google.Chrome",
                .app = "Google Chrome",
                .title = "A page",
                .url = "https://" + domain + "/page",
                .domain = domain};
    }
    void record(const std::vector<Span>& spans) { ASSERT_TRUE(store.insertSpans(spans)); }

    void open() {
        model.emplace(store, clock);
        settle();
    }
    void settle() {
        ASSERT_TRUE(eventually([this] { return !model->loading(); }));
    }
    void reload(bool changed) {
        model->reload(changed);
        settle();
    }

    // The usage events since the last call.
    QStringList events() {
        QStringList texts;
        for (const TelemetryEvent& event : tracked.take())
            texts << event.name + u' ' + event.properties.first().toString();
        return texts;
    }

    TemporaryStore store;
    FakeClock clock{on(6, 18, 15)};
    TrackedEvents tracked;
    std::optional<TodayModel> model;
};

inline void PrintTo(const Place& place, std::ostream* out) {
    *out << berlin().date(place.selected).toString(Qt::ISODate).toStdString() << ' '
         << rawValue(place.tab).toStdString() << ' ' << rawValue(place.range).toStdString() << ' '
         << berlin().date(place.journalMonth).toString(Qt::ISODate).toStdString();
}
