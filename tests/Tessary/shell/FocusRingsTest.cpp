#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/HistoryImport.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-lists/items/ItemsPane.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/recording/Browser.h"
#include "Tessary/settings/SettingsView.h"
#include "Tessary/settings/first-run/OnboardingFlow.h"
#include "Tessary/shell/windows/AboutView.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/panels/Alert.h"
#include "Tessary/widgets/style/Appearance.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/analytics/Telemetry.h"
#include "core/analytics/TessaryInfo.h"
#include "core/records/base/Configuration.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/privacy/TrackingRules.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Screen.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QDir>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTimer>

namespace {

using Tab = TodayModel::Tab;

// The kit draws every ring this wide, along the inside of its control.
constexpr double ringWidth = 2;

struct RingContrast {
    double outside = 0;
    double inside = 0;
};

// What the person sees where the Tab key stops.
struct Stop {
    QString name;
    bool whole = false; // nothing of the control is cut off by what holds it
    bool clear = true;  // the ring runs through none of its texts
    RingContrast ring;
    QImage picture; // the window around the control
};

double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb one, QRgb other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Where the ring crosses the middle of each side of the control, which is where the focused window differs from the
// unfocused one: its strongest pixel there against what lies beside the ring, outside and inside. A side where nothing
// changed has no ring, and counts as 0.
RingContrast ringContrast(const QImage& before, const QImage& after, const QRect& box) {
    constexpr int depth = 6;
    const auto changed = [&](QPoint point) {
        return after.rect().contains(point) && after.pixel(point) != before.pixel(point);
    };
    const auto across = [&](QPoint edge, QPoint inward) {
        RingContrast side;
        std::optional<QPoint> ring;
        for (int step = 0; step < depth; ++step) {
            const QPoint point = edge + step * inward;
            if (changed(point) && (!ring || contrast(after.pixel(point), before.pixel(point)) >
                                                contrast(after.pixel(*ring), before.pixel(*ring))))
                ring = point;
            else if (ring && !changed(point))
                break;
        }
        if (!ring)
            return side;
        const QRgb colour = after.pixel(*ring);
        // A gap of one pixel does not hold a ring apart from what lies beyond it.
        const auto beside = [&](QPoint direction) {
            QPoint point = *ring + direction;
            while (changed(point))
                point += direction;
            const QPoint beyond = point + direction;
            return after.rect().contains(beyond)
                       ? std::min(contrast(colour, after.pixel(point)), contrast(colour, after.pixel(beyond)))
                       : 0.0;
        };
        side.outside = beside(-inward);
        side.inside = beside(inward);
        return side;
    };
    const QPoint middle = box.center();
    const std::array sides{across({middle.x(), box.top()}, {0, 1}), across({middle.x(), box.bottom()}, {0, -1}),
                           across({box.left(), middle.y()}, {1, 0}), across({box.right(), middle.y()}, {-1, 0})};
    const auto least = [&](double RingContrast::* measure, std::size_t rank = 0) {
        std::array<double, sides.size()> values{};
        std::ranges::transform(sides, values.begin(), [&](const RingContrast& side) { return side.*measure; });
        std::ranges::sort(values);
        return values[rank];
    };
    // Inside, a ring may run along a stripe of its control's own colour on one side, as a selected row's edge: that
    // side looks thicker, not gone.
    return {.outside = least(&RingContrast::outside), .inside = least(&RingContrast::inside, 1)};
}

QString nameOf(const QWidget& widget) {
    const QString name = widget.accessibleName();
    return name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name;
}

class Tour {
public:
    // After a change has faded in: the picture of what was there lies over the window until then.
    explicit Tour(QWidget& window) : m_window(window) {
        EXPECT_TRUE(eventually([&] {
            const QList<QWidget*> above = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            return std::ranges::none_of(
                above, [](const QWidget* child) { return child->testAttribute(Qt::WA_TransparentForMouseEvents); });
        }));
    }

    // Presses Tab until the focus comes back to where it started.
    std::vector<Stop> all() {
        std::vector<Stop> stops;
        QWidget* first = nullptr;
        for (int press = 0; press < 120; ++press) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m_window, Qt::Key_Tab);
            Screen::settle();
            QWidget* focused = QApplication::focusWidget();
            if (!focused || focused == first)
                break;
            first = first ? first : focused;
            stops.push_back(look(*focused));
        }
        return stops;
    }

private:
    // A host whose arrow keys drive a list shows its focus on one of the list's entries.
    static QWidget& ringBearer(QWidget& focused) {
        for (Pressable* entry : focused.findChildren<Pressable*>()) {
            if (entry->showsRing())
                return *entry;
        }
        return focused;
    }

    Stop look(QWidget& focused) {
        QWidget& control = ringBearer(focused);
        const QRect box(control.mapTo(&m_window, QPoint()), control.size());
        Stop stop{.name = nameOf(focused)};
        stop.whole = (QRegion(control.rect()) - control.visibleRegion()).isEmpty();
        if (const auto* button = dynamic_cast<const Pressable*>(&control)) {
            const QRectF within = QRectF(control.rect()).adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
            stop.clear = std::ranges::all_of(button->stage().elements(), [&](const Stage::Element& element) {
                return element.label.isEmpty() || element.isGraphic || within.contains(element.rect);
            });
        }
        const QImage after = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        focused.clearFocus();
        Screen::settle();
        const QImage before = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        focused.setFocus(Qt::TabFocusReason);
        Screen::settle();

        stop.ring = ringContrast(before, after, box);
        stop.picture = after.copy(box.adjusted(-16, -12, 16, 12) & after.rect());
        return stop;
    }

    QWidget& m_window;
};

// $VELMORA_SCREENS keeps sheets of every stop of a window, for a person to look at.
void keep(const QString& label, const std::vector<Stop>& stops) {
    const QString folder = qEnvironmentVariable("VELMORA_SCREENS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    constexpr int scale = 2;
    constexpr int caption = 16;
    constexpr int tallest = 1200;
    std::size_t first = 0;
    for (int page = 0; first < stops.size(); ++page) {
        std::size_t end = first;
        int width = 0;
        int height = 0;
        while (end < stops.size() && (end == first || height + stops[end].picture.height() * scale < tallest)) {
            width = std::max(width, stops[end].picture.width() * scale);
            height += stops[end].picture.height() * scale + caption + 8;
            ++end;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter painter(&sheet);
        int y = 0;
        for (std::size_t index = first; index < end; ++index) {
            const Stop& stop = stops[index];
            painter.setPen(Qt::white);
            painter.drawText(4, y + 12,
                             QStringLiteral("%1 %2  whole %3  clear %4  outside %5  inside %6")
                                 .arg(index)
                                 .arg(stop.name)
                                 .arg(stop.whole)
                                 .arg(stop.clear)
                                 .arg(stop.ring.outside, 0, 'f', 2)
                                 .arg(stop.ring.inside, 0, 'f', 2));
            y += caption;
            painter.drawImage(QRect(QPoint(0, y), stop.picture.size() * scale), stop.picture);
            y += stop.picture.height() * scale + 8;
        }
        painter.end();
        sheet.save(QDir(folder).filePath(u"%1-%2.png"_s.arg(label).arg(page)));
        first = end;
    }
}

// Every stop has a ring that is whole and that stands out from what it lies on and from what lies around it.
void expectRings(const QString& label, const std::vector<Stop>& stops) {
    keep(label, stops);
    EXPECT_FALSE(stops.empty()) << label.toStdString();
    for (const Stop& stop : stops) {
        const std::string where = (label + u": "_s + stop.name).toStdString();
        EXPECT_TRUE(stop.whole) << where;
        EXPECT_TRUE(stop.clear) << where;
        EXPECT_GE(stop.ring.outside, 3) << where;
        EXPECT_GE(stop.ring.inside, 3) << where;
    }
}

// What the settings, the first run and the small windows work with.
class Windows {
protected:
    const Seconds now = berlinTime(2025, 6, 18, 16);
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    FakeClock clock{now};
    FakeDesktop desktop;
    NotificationCenter& center = NotificationCenter::shared();
    Browser browser{desktop.tabs, clock};
    RulesKeeper rules{store.directory(), center};
    AppNames names{desktop.applications};
    HistoryImport imports{store, {clock, names, Telemetry::shared(), center}};
    SettingsServices services{store, settings, clock, desktop.facilities(), browser, rules, imports};
};

// Each look colours the main window, light or dark as its sky is.
class MainWindowRings : public Windows, public testing::TestWithParam<Skin> {
protected:
    MainWindowRings() {
        SkinStore::forced = GetParam();
        Appearance::setDark(GetParam().darkSky());
        ItemsPane::pickFirst = true;
    }

    ~MainWindowRings() override {
        SkinStore::forced.reset();
        Appearance::setDark(false);
        ItemsPane::pickFirst = false;
    }

    QString label(const QString& place) const { return GetParam().rawValue() + u"-"_s + place; }
};

TEST_P(MainWindowRings, onEveryTabAndInTheInspector) {
    ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 40, now));
    SkinStore skins(settings);
    TodayModel model(store, clock);
    MainView view(model, skins, ListServices{rules});
    const Screen screen(view, MainView::usualSize);
    const auto tour = [&](const QString& place) {
        ASSERT_TRUE(eventually([&] { return !model.loading(); }));
        Screen::settle();
        expectRings(label(place), Tour(view).all());
    };

    tour(u"day"_s);
    for (const Tab tab : {Tab::apps, Tab::websites, Tab::devices, Tab::patterns}) {
        // The list's focus shows as well where nothing is picked.
        ItemsPane::pickFirst = tab != Tab::devices;
        model.setTab(tab);
        tour(rawValue(tab));
    }
    model.openJournal();
    tour(u"month"_s);
}

TEST_P(MainWindowRings, inAStretchAndAtTheLeastSize) {
    ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 3, now));
    SkinStore skins(settings);
    TodayModel model(store, clock);
    MainView view(model, skins, ListServices{rules});
    const Screen screen(view, MainView::leastSize);
    ASSERT_TRUE(eventually([&] { return !model.loading(); }));
    expectRings(label(u"least"_s), Tour(view).all());

    model.toggleFocus(std::ranges::max(model.detail()->stretches, {}, &Detail::Stretch::active));
    ASSERT_TRUE(eventually([&] { return !model.loading(); }));
    Screen::settle();
    expectRings(label(u"stretch"_s), Tour(view).all());
}

TEST_P(MainWindowRings, inTheLookPopover) {
    SkinStore skins(settings);
    TodayModel model(store, clock);
    MainView view(model, skins, ListServices{rules});
    const Screen screen(view, MainView::usualSize);
    ASSERT_TRUE(eventually([&] { return !model.loading(); }));
    for (int press = 0; press < 40 && QApplication::focusWidget()->accessibleName() != u"Look"_s; ++press)
        screen.press(Qt::Key_Tab);
    screen.press(Qt::Key_Space);
    expectRings(label(u"look-popover"_s), Tour(view).all());
}

INSTANTIATE_TEST_SUITE_P(Looks, MainWindowRings, testing::ValuesIn(Skin::allCases()),
                         [](const auto& info) { return info.param.rawValue().toStdString(); });

class WindowRings : public Windows, public testing::TestWithParam<bool> {
protected:
    WindowRings() {
        Appearance::setDark(dark());
        settings.setValue(u"Configuration/webSite"_s, u"https://velmora.example"_s);
        settings.setValue(u"Configuration/feedbackAddress"_s, u"hello@velmora.example"_s);
    }

    ~WindowRings() override { Appearance::setDark(false); }

    bool dark() const { return GetParam(); }
    QString label(const QString& window) const { return window + (dark() ? u"-dark"_s : u"-light"_s); }
};

TEST_P(WindowRings, inSettingsOnEveryTab) {
    // Each rule has a row, and the rows have buttons.
    ASSERT_TRUE((TrackingRules{
        .hiddenApps = {"org.gone"}, .hiddenSites = {"bank.example"}, .namedSites = {{"0123456789abcdef", "Therapy"}}}
                     .save(store)));
    SettingsView view(services);
    const Screen screen(view, {620, 640});
    for (const auto tab : {SettingsView::Tab::general, SettingsView::Tab::look, SettingsView::Tab::tracking,
                           SettingsView::Tab::sources, SettingsView::Tab::privacy}) {
        view.select(tab);
        Screen::settle();
        expectRings(label(u"settings-"_s + rawValue(tab)), Tour(view).all());
    }
}

TEST_P(WindowRings, onEveryFirstRunPage) {
    for (int page = 0; page < 3; ++page) {
        OnboardingFlow flow(services, [] {});
        const Screen screen(flow);
        for (int turn = 0; turn < page; ++turn)
            screen.press(Qt::Key_Return);
        ASSERT_TRUE(eventually([&] {
            const QList<QGraphicsEffect*> fades = flow.findChildren<QGraphicsEffect*>();
            return std::ranges::none_of(fades, &QGraphicsEffect::isEnabled);
        }));
        expectRings(label(u"first-run-%1"_s.arg(page)), Tour(flow).all());
    }
}

TEST_P(WindowRings, inAboutAndInAlerts) {
    ViewHost about([info = TessaryInfo(Configuration::load(settings))] { return AboutView(info); });
    const Screen screen(about, {320, 380});
    expectRings(label(u"about"_s), Tour(about).all());

    const std::vector<Alert> alerts{
        {.message = u"Delete all records?"_s,
         .detail = u"This can't be undone."_s,
         .buttons = {u"Delete All"_s, u"Cancel"_s},
         .destructive = true},
        {.message = u"Hide a website"_s,
         .buttons = {u"Hide"_s, u"Cancel"_s},
         .field = Alert::Field{.placeholder = u"example.com"_s}},
        {.message = u"Saved 12 records."_s, .buttons = {u"OK"_s}},
    };
    for (int index = 0; const Alert& alert : alerts) {
        std::vector<Stop> stops;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                watch.stop();
                stops = Tour(*window).all();
                window->close();
            }
        });
        watch.start(5);
        alert.run(&about);
        expectRings(label(u"alert-%1"_s.arg(index++)), stops);
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, WindowRings, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

} // namespace
