#include "Tessary/importing/ImportState.h"
#include "Tessary/recording/Collector.h"
#include "Tessary/settings/data/CsvExport.h"
#include "Tessary/settings/data/PrivacySettings.h"
#include "core/records/classification/SiteTags.h"
#include "tests/Tessary/settings/SettingsFixture.h"

#include <QClipboard>
#include <QDir>

#include <sys/stat.h>

namespace {

using namespace testing;

const QByteArray header = "start,end,seconds,state,device,app,bundle_id,window_title,url,domain\n";
constexpr Seconds newYear = 1'767'225'600; // 2026-01-01T00:00:00Z

class Data : public SettingsFixture {
protected:
    CsvExport::Result write(const Calendar& calendar = berlin()) const {
        return CsvExport::write(store.directory(), home.path(file), now, calendar, false);
    }

    QString exportedBy(DataModel& model, const QString& path) const {
        model.exportTo(path);
        EXPECT_TRUE(eventually([&] { return !model.isExporting(); }));
        return model.exported();
    }

    void addDevice(const QString& id, bool included, const std::vector<Seconds>& starts) {
        std::vector<Span> spans;
        for (const Seconds start : starts)
            spans.push_back({.start = start, .end = start + 5, .device = id});
        ASSERT_TRUE(store.replaceDeviceSpans({.id = id, .included = included}, 0, spans, now));
    }

    const QString file = u"out/all.csv"_s;
};

TEST_F(Data, TheTableIsExactToTheByte) {
    EXPECT_EQ(write().records, 0);
    EXPECT_EQ(home.read(file), header);

    store.insertSpan({.start = newYear + 10.9, .end = newYear + 70.8, .kind = Span::Kind::idle});
    store.insertSpan(
        {newYear, newYear + 10, Span::Kind::active, "org.b", "Zoë", "say \"hi\",\nbye", "https://a.b/", "a.b"});
    addDevice("phone", true, {newYear - 5, newYear, newYear + 100});
    addDevice("left out", false, {newYear + 1});

    EXPECT_EQ(write().records, 5);
    EXPECT_EQ(home.read(file),
              header + R"(2026-01-01T00:59:55+01:00,2026-01-01T01:00:00+01:00,5,active,"phone","","","","",""
2026-01-01T01:00:00+01:00,2026-01-01T01:00:10+01:00,10,active,"This Mac","Zoë","org.b","say ""hi"",
bye","https://a.b/","a.b"
2026-01-01T01:00:00+01:00,2026-01-01T01:00:05+01:00,5,active,"phone","","","","",""
2026-01-01T01:00:10+01:00,2026-01-01T01:01:10+01:00,59,idle,"This Mac","","","","",""
2026-01-01T01:01:40+01:00,2026-01-01T01:01:45+01:00,5,active,"phone","","","","",""
)");
}

TEST_F(Data, EachTimeCarriesTheOffsetItHad) {
    const Seconds clocksChange = berlinTime(2025, 3, 30, 3);
    store.insertSpan({.start = clocksChange - 1, .end = clocksChange});
    for (const auto& [zone, times] : {std::pair{"UTC", "2025-03-30T00:59:59Z,2025-03-30T01:00:00Z,1,"},
                                      {"Europe/Berlin", "2025-03-30T01:59:59+01:00,2025-03-30T03:00:00+02:00,1,"},
                                      {"America/St_Johns", "2025-03-29T22:29:59-02:30,2025-03-29T22:30:00-02:30,1,"}}) {
        write(Calendar(QTimeZone(zone)));
        EXPECT_THAT(home.read(file).toStdString(), StartsWith((header + times).toStdString()));
    }
    EXPECT_EQ(CsvExport::suggestedName(now, berlin()), "Velmora 01-14-2026.csv");
}

// It is written under another name first, and that file would take its mode from the umask.
TEST_F(Data, TheExportIsThePersonsAloneWhateverTheUmask) {
    const mode_t umask = ::umask(0);
    const auto restore = qScopeGuard([umask] { ::umask(umask); });
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(write().records, 0);
        EXPECT_EQ(QFile::permissions(home.path(file)) & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::setPermissions(home.path(file), QFile::Permissions(0x6666)));
    }
}

TEST_F(Data, AnExportThatFailsSaysSoAndLeavesTheFileAsItWas) {
    ASSERT_TRUE(store.insertSpans(std::vector<Span>(1234, {.start = newYear, .end = newYear + 1})));
    DataModel model(services);
    EXPECT_EQ(exportedBy(model, home.path(file)), "Saved 1,234 records.");
    const QByteArray before = home.read(file);

    EXPECT_TRUE(exportedBy(model, home.path(file) + "/below-a-file.csv").startsWith("Couldn't save: "));
    ASSERT_TRUE(store.connection().exec("DROP TABLE spans"));
    EXPECT_EQ(exportedBy(model, home.path(file)), "Couldn't save: The records could not be read.");

    EXPECT_EQ(home.read(file), before);
    EXPECT_THAT(QFileInfo(home.path(file)).dir().entryList(QDir::Files), ElementsAre("all.csv"));
    EXPECT_THAT(events.all(), AllOf(SizeIs(3), Each(TelemetryEvent::tracking("export"))));
}

TEST_F(Data, DeletingAsksFirstAndLeavesNothingThatCouldComeBack) {
    ASSERT_TRUE(SiteTags::set(store, "example.org", SiteTag::work));
    ASSERT_TRUE((TrackingRules{.hiddenSites = {"bank.example"}}.save(store)));
    Collector sampler(store, desktop.facilities(), browser, clock);
    desktop.show("org.example.editor", "A secret plan");
    sampler.tick();
    clock.advance(5.25);
    desktop.windows.input.keys = 7;
    sampler.tick();
    desktop.show("org.example.editor", "Afterwards");

    PrivacySettings tab(services);
    const Screen screen(tab, {620, 560});
    answerAlert("Cancel");
    screen.click("Delete All Data…");
    EXPECT_THAT(alertTexts, Contains("Delete everything Velmora has recorded?"));
    EXPECT_THAT(stored(), SizeIs(1));

    answerAlert("Delete All Data");
    screen.click("Delete All Data…");
    ASSERT_TRUE(eventually([&] { return dataChanges > 0; }));
    settle();
    sampler.finish();

    EXPECT_THAT(stored(), ElementsAre(AllOf(Field(&Span::start, clock.now()), Field(&Span::title, "Afterwards"))));
    EXPECT_EQ(store.inputTotals(0, 2 * now).keys, 0);
    EXPECT_EQ(ImportState::deletedAt(store), clock.now());
    EXPECT_EQ(store.meta(ImportState::timing), ImportState::done);
    EXPECT_THAT(TrackingRules::load(store).hiddenSites, ElementsAre("bank.example"));
    EXPECT_THAT(SiteTags::current.get().user, IsEmpty());
    for (const QString& path : {store.fileURL(), store.fileURL() + "-wal"}) {
        QFile bytes(path);
        EXPECT_FALSE(bytes.open(QIODevice::ReadOnly) && bytes.readAll().contains("secret plan"));
    }
    EXPECT_THAT(events.all(), ElementsAre(TelemetryEvent::tracking("delete_all")));
}

TEST_F(Data, ADeletionThatFailsIsToldAndChangesNothing) {
    store.insertSpan({.start = newYear, .end = newYear + 1});
    refuseSettings();
    PrivacySettings tab(services);
    const Screen screen(tab, {620, 560});
    answerAlert("Delete All Data");
    answerAlert("OK");
    screen.click("Delete All Data…");

    ASSERT_TRUE(eventually([&] { return alertTexts.contains("Nothing was deleted"); }));
    EXPECT_THAT(stored(), SizeIs(1));
    EXPECT_FALSE(store.meta(ImportState::history));
    EXPECT_EQ(dataChanges, 0);
    EXPECT_THAT(events.all(), IsEmpty());
}

TEST_F(Data, TheDiagnosticIDCopiesItselfWithTheVersion) {
    const Configuration build = Configuration::load(settings);
    PrivacySettings tab(services);
    const Screen screen(tab, {620, 560});
    // Named by what it does, it still lets the ID itself be heard.
    EXPECT_EQ(screen.find("Copy the diagnostic ID")->text(QAccessible::Description), Telemetry::diagnosticID());
    screen.click("Copy the diagnostic ID");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "ID " + Telemetry::diagnosticID() + " · v" + build.version + " (" + build.buildNumber + ")");
}

} // namespace
