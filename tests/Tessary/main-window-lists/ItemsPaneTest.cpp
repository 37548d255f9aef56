#include "Tessary/main-window-lists/items/ItemsPane.h"

#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/RulesKeeper.h"
#include "tests/Tessary/main-window-model/ModelFixture.h"
#include "tests/support/Screen.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QScrollBar>

// Stands in for the browser.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    OpenedAddresses() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler("https"); }

    Q_SLOT void open(const QUrl& url) { all << url.toString(); }

    QStringList all;
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString summaryHint = "Select a row to see";

// The pane under its search field, on a real store.
struct ItemsPaneTest : ModelFixture {
    void SetUp() override {
        SiteTags::load(store);
        Span window = editing(on(6, 18, 9), 3600);
        window.title = "<b>main.cpp</b> & more";
        record({window, browsing(on(6, 18, 11), 1800, "github.com"), browsing(on(6, 18, 13), 600, "youtube.com")});
    }

    void show(Tab tab) {
        if (!model)
            open();
        model->setTab(tab);
        settle();
        window.emplace([this] { return Column{{}, pane->toolbarItem(), Embed(pane)}; });
        pane = new ItemsPane(*model, Ink(), {rules, [this] { ++settingsOpened; }});
        QObject::connect(&center, &NotificationCenter::VelmoraRulesChanged, pane, [this] { model->reload(true); });
        screen.emplace(*window, QSize(950, 700));
        tracked.take();
    }

    void finish() {
        ASSERT_TRUE(eventually([this] { return rules.isIdle() && !model->loading(); }));
    }

    // A row's name is its texts, which the inspector's are not.
    bool lists(const QString& name) const { return screen->shows(name + ", "); }
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) { screen->click(name + ", ", button); }

    QStringList menuOf(const QString& name) {
        screen->click(name, Qt::RightButton);
        QStringList titles;
        if (QWidget* menu = QApplication::activePopupWidget()) {
            for (const QAction* action : menu->actions())
                titles << action->text();
            menu->close();
        }
        return titles;
    }

    // Does `answer` in the next alert.
    void expectAlert(std::function<void(const Screen&)> answer) {
        alertWatch.disconnect();
        alertWatch.callOnTimeout([this, answer = std::move(answer)] {
            if (QWidget* alert = QApplication::activeModalWidget()) {
                alertWatch.stop();
                answer(Screen(*alert, alert->size()));
            }
        });
        alertWatch.start(1);
    }

    QStringList storedSites() const {
        QStringList sites;
        for (const Span& span : store.spans(on(6, 18), on(6, 19))) {
            if (span.domain)
                sites << *span.domain;
        }
        return sites;
    }

    NotificationCenter center;
    RulesKeeper rules{store.directory(), center};
    int settingsOpened = 0;
    QTimer alertWatch;
    std::optional<ViewHost> window;
    ItemsPane* pane = nullptr;
    std::optional<Screen> screen;
};

TEST_F(ItemsPaneTest, ClicksAndKeysPickRowsForTheInspector) {
    show(Tab::apps);
    EXPECT_TRUE(screen->shows(summaryHint));
    click("Code");
    EXPECT_TRUE(screen->state("Code, ").selected);
    EXPECT_TRUE(screen->shows("60% of this time"));
    EXPECT_THAT(screen->texts(), Contains("<b>main.cpp</b> & more"));
    screen->press(Qt::Key_Down);
    EXPECT_TRUE(screen->state("Google Chrome, ").selected);
    EXPECT_TRUE(screen->shows("Times back"));
    screen->press(Qt::Key_Escape);
    EXPECT_TRUE(screen->shows(summaryHint));
}

TEST_F(ItemsPaneTest, ADragAcrossTheChartNarrowsEverythingUntilTheDayChanges) {
    show(Tab::websites);
    click("github.com");
    const QRect chart = screen->rect("Time by type");
    const auto hour = [&](double at) {
        return QPoint(chart.x() + qRound(chart.width() * at / 24), chart.center().y());
    };
    const auto drag = [&] {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, hour(14.5));
        screen->hover(hour(12.5));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, hour(12.5));
    };
    drag();
    EXPECT_TRUE(screen->shows("12:00–15:00"));
    EXPECT_TRUE(screen->shows("10 minutes of 1 hour, 40 minutes at the Mac"));
    EXPECT_FALSE(lists("github.com"));
    EXPECT_THAT(screen->texts(), Contains("0 minutes 0% of this time"));
    screen->click("Show All");
    EXPECT_TRUE(lists("github.com"));

    drag();
    model->setRange(Range::week);
    settle();
    EXPECT_TRUE(screen->shows("This week"));
    EXPECT_TRUE(screen->state("github.com, ").selected);
}

TEST_F(ItemsPaneTest, AnotherTabTakesNeitherThePickNorTheFilter) {
    open();
    model->setTypeFocus(SiteTag::browser);
    show(Tab::apps);
    EXPECT_EQ(model->typeFocus(), std::nullopt);
    EXPECT_FALSE(lists("Code"));
    EXPECT_TRUE(screen->shows("2 apps")) << "the filter leaves the totals alone";

    screen->click("Search");
    screen->type("G");
    click("Google Chrome");
    screen->click("Counted by site in Websites");
    EXPECT_EQ(model->tab(), Tab::websites);
    EXPECT_TRUE(screen->shows(summaryHint));
    screen->click("Search");
    screen->type("it");
    EXPECT_TRUE(lists("github.com"));
    EXPECT_FALSE(lists("youtube.com"));
}

// In a narrow window the browsers' link goes below their name, and the plate must show under the pointer there too.
TEST_F(ItemsPaneTest, AHeaderOfTwoLinesShowsItsPlateWhereverThePointerIsOnIt) {
    show(Tab::apps);
    screen->hover({1, 1});
    window->resize(640, 700);
    Screen::settle();
    const auto buttons = window->findChildren<Pressable*>();
    const auto byName = std::ranges::find_if(buttons, [](Pressable* button) {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name) == "Counted by site in Websites";
    });
    ASSERT_NE(byName, buttons.end());
    const QRect link((*byName)->mapTo(&*window, QPoint()), (*byName)->size());
    const QRect header = screen->rect(label(SiteTag::browser) + ", ");
    ASSERT_GT(link.top(), header.top() + 5) << "the link is beside the name";
    const QPoint besideLink(link.right() + 40, link.center().y());
    const QRgb resting = window->grab().toImage().pixel(besideLink);
    screen->hover(besideLink);
    EXPECT_NE(window->grab().toImage().pixel(besideLink), resting);
}

TEST_F(ItemsPaneTest, ATypeFiltersTheListAndAgainShowsAll) {
    show(Tab::websites);
    screen->click(label(SiteTag::video) + ", 25%, 10 minutes");
    EXPECT_FALSE(lists("github.com"));
    screen->click(label(SiteTag::video) + ", 10 minutes, 25%");
    EXPECT_TRUE(lists("github.com"));
    EXPECT_THAT(events(), ElementsAre("type_filter video"));
}

// A filter turned off from the keyboard leaves the focus on its header, out of sight below the sections that come back
// above it, which the list then brings into view.
TEST_F(ItemsPaneTest, AFilterTurnedOffBelowTheFoldKeepsTheFocus) {
    std::vector<Span> glances;
    for (int i = 0; i < 60; ++i)
        glances.push_back(browsing(on(6, 18, 1) + 20 * i, 12, QString("s%1.github.com").arg(i)));
    record(glances);
    show(Tab::websites);
    screen->click("58 more under a minute");
    const QString video = label(SiteTag::video) + ", ";
    auto& page = *std::ranges::max(window->findChildren<ScrollArea*>(), {}, &QWidget::width);
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
    ASSERT_TRUE(screen->waitFor(video));
    qobject_cast<Pressable*>(screen->find(video)->object())->takeFocus();

    screen->press(Qt::Key_Space);
    EXPECT_FALSE(lists("github.com"));
    screen->press(Qt::Key_Space);
    EXPECT_TRUE(eventually([&] { return screen->shows(video) && screen->state(video).focused; }));
    EXPECT_TRUE(eventually([&] { return window->rect().contains(screen->rect(video)); }));
}

TEST_F(ItemsPaneTest, ALongListBuildsOnlyWhatIsNearAndUnfoldsItsShortRows) {
    std::vector<Span> glances;
    for (int i = 0; i < 500; ++i)
        glances.push_back(browsing(on(6, 18, 1) + 20 * i, 12, QString("s%1.github.com").arg(i)));
    record(glances);
    show(Tab::websites);
    screen->click("498 more under a minute, 1h 40m in all");
    EXPECT_TRUE(lists("s5.github.com"));
    EXPECT_FALSE(lists("s60.github.com"));
    click("s5.github.com");
    for (int i = 5; i < 60; ++i)
        screen->press(Qt::Key_Down);
    ASSERT_TRUE(screen->waitFor("s60.github.com, "));
    EXPECT_TRUE(screen->state("s60.github.com, ").selected);
}

TEST_F(ItemsPaneTest, AnEmptyListExplainsItselfAndHasNoSearch) {
    ASSERT_TRUE(store.deleteAllRecords());
    show(Tab::websites);
    EXPECT_FALSE(screen->shows("Search"));
    screen->click("Open Tracking Settings…");
    EXPECT_EQ(settingsOpened, 1);
    model->setTab(Tab::devices);
    EXPECT_TRUE(screen->shows("No other devices"));
}

TEST_F(ItemsPaneTest, EachKindOfRowHasItsOwnCommands) {
    const auto app = [](int hour, const QString& name) {
        return Span{.start = on(6, 18, hour), .end = on(6, 18, hour, 5), .app = name};
    };
    Span unnamed = app(3, "Google Chrome");
    unnamed.domain = "·Break";
    record({app(1, TrackingRules::hiddenName), app(2, "Nameless"), unnamed});
    show(Tab::apps);
    EXPECT_THAT(menuOf("Code, "), ElementsAre("Type", "Hide This App"));
    EXPECT_THAT(menuOf("Nameless, "), ElementsAre("Type"));
    EXPECT_THAT(menuOf("Hidden, "), IsEmpty());
    click("Code");
    EXPECT_THAT(menuOf("main.cpp"), IsEmpty());

    model->setTab(Tab::websites);
    EXPECT_THAT(menuOf("github.com, "), ElementsAre("Type", "", "Keep Time Only…", "Hide This Site"));
    EXPECT_THAT(menuOf("Break, "), ElementsAre("Type"));
    click("Break");
    EXPECT_FALSE(screen->shows("Open Website"));
}

TEST_F(ItemsPaneTest, PagesAndSitesCanBeOpenedAndCopied) {
    const OpenedAddresses opened;
    show(Tab::websites);
    click("github.com");
    screen->click("Open Website");
    for (const char* command : {"Open Page", "Copy Address"}) {
        screen->click("A page", Qt::RightButton);
        Screen::choose(command);
    }
    EXPECT_THAT(opened.all, ElementsAre("https://github.com", "https://github.com/page"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://github.com/page");
}

TEST_F(ItemsPaneTest, APhoneApplicationIsTypedByItsBundleIdentifierAlone) {
    const Span use{.start = on(6, 18, 8), .end = on(6, 18, 9), .bundleID = "org.example.Zyx", .device = "phone"};
    ASSERT_TRUE(store.replaceDeviceSpans({.id = "phone", .included = true}, 0, {use}, use.end));
    show(Tab::devices);
    click("Zyx");
    screen->click("Sort…");
    Screen::choose(label(SiteTag::play));
    finish();
    EXPECT_EQ(store.meta("site_tags"), "org.example.zyx\tplay");
    EXPECT_TRUE(screen->shows(label(SiteTag::play) + ", 100%"));
    EXPECT_THAT(events(), ElementsAre("type_changed app"));
}

TEST_F(ItemsPaneTest, HidingRewritesTheRecordsAndTheList) {
    show(Tab::websites);
    click("youtube.com", Qt::RightButton);
    Screen::choose("Hide This Site");
    finish();
    EXPECT_THAT(storedSites(), ElementsAre("github.com"));
    EXPECT_FALSE(lists("youtube.com"));
    EXPECT_THAT(events(), ElementsAre("tracking_change hide_site"));

    model->setTab(Tab::apps);
    click("Code");
    screen->click("Hide This App");
    finish();
    EXPECT_TRUE(screen->shows("1 hour in hidden apps"));
    const TrackingRules saved = TrackingRules::load(store);
    EXPECT_THAT(saved.hiddenSites, ElementsAre("youtube.com"));
    EXPECT_THAT(saved.hiddenApps, ElementsAre("com.microsoft.VSCode"));
}

TEST_F(ItemsPaneTest, KeepingOnlyTheTimeAsksForAName) {
    show(Tab::websites);
    const auto keep = [&](const QString& site, const QByteArray& name, const QString& button) {
        expectAlert([=](const Screen& alert) {
            alert.type(name);
            alert.click(button);
        });
        click(site, Qt::RightButton);
        Screen::choose("Keep Time Only…");
        finish();
    };
    keep("youtube.com", "Break", "Cancel");
    EXPECT_THAT(storedSites(), ElementsAre("github.com", "youtube.com"));
    keep("youtube.com", " Tea break ", "Keep Time Only");
    keep("github.com", "  ", "Keep Time Only");
    EXPECT_THAT(storedSites(), ElementsAre("·Unnamed site", "·Tea break"));
    EXPECT_TRUE(lists("Tea break"));
    EXPECT_THAT(events(), ElementsAre("tracking_change time_only", "tracking_change time_only"));
}

TEST_F(ItemsPaneTest, AChangeThatCannotBeSavedIsToldAndNotCounted) {
    show(Tab::websites);
    ASSERT_TRUE(
        store.connection().exec("CREATE TRIGGER refuse BEFORE INSERT ON meta BEGIN SELECT RAISE(ABORT, 'full'); END"));
    for (const QStringList& path : {QStringList{"Hide This Site"}, QStringList{"Type", label(SiteTag::play)}}) {
        bool told = false;
        expectAlert([&](const Screen& alert) {
            told = alert.shows("The change couldn't be saved");
            alert.click("OK");
        });
        click("youtube.com", Qt::RightButton);
        for (const QString& title : path)
            Screen::choose(title);
        finish();
        EXPECT_TRUE(told) << path.first().toStdString();
    }
    EXPECT_THAT(storedSites(), Contains("youtube.com"));
    EXPECT_THAT(events(), IsEmpty());
}

} // namespace

#include "ItemsPaneTest.moc"
