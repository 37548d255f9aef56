#include "core/importers/usage/History.h"

#include "tests/support/Testing.h"

namespace {

using Event = Biome::Event;

Event front(Seconds t, const char* app) { return {t, app, Event::Kind::focus}; }
Event ended(Seconds t) { return {t, "other", Event::Kind::usageEnd}; }
Event started(Seconds t) { return {t, "other", Event::Kind::usageStart}; }
FocusRecord opens(Seconds t, const char* app) { return {t, app, true}; }
FocusRecord leaves(Seconds t, const char* app) { return {t, app, false}; }

QString sketch(const std::vector<Span>& spans) {
    QStringList pieces;
    for (const Span& span : spans) {
        const QString name = span.kind == Span::Kind::idle ? u"idle"_s : span.bundleID.value_or("?");
        pieces.append(u"%1 %2-%3"_s.arg(name).arg(span.start).arg(span.end));
    }
    return pieces.join(", ");
}

} // namespace

TEST(History, TurnsEventsIntoSpans) {
    const char* const login = "com.apple.loginwindow";
    const std::pair<std::vector<Event>, QString> cases[] = {
        {{front(5, "A")}, ""},
        {{front(1100, "B"), front(1000, "A")}, "A 1000-1100"},
        {{front(1000, "A"), front(20000, "B")}, "A 1000-11800, idle 11800-20000"},
        {{front(100, login), started(200), front(400, "A")}, "idle 100-400"},
        {{front(0, "A"), ended(50), ended(60), started(80), started(90), front(100, "B")},
         "A 0-50, idle 50-80, A 80-100"},
        {{started(1), ended(5), front(10, "A"), front(20, "B")}, "A 10-20"},
        {{front(0, "A"), ended(99.9), front(100, "B"), ended(100.05), front(200, "C")}, "A 0-100, B 100-200"},
        {{front(100, "A"), ended(100.25), front(200, "B")}, "idle 100.25-200"},
        {{front(0, "A"), front(10, "A"), front(20, "B")}, "A 0-20"},
        {{front(0, "A"), front(0.5, "B"), front(10, "C")}, "B 0.5-10"},
        {{front(0, "A"), front(0, "B"), front(10, "C")}, "B 0-10"},
        {{front(0, "A"), front(10, "B"), front(50000, "C")}, "A 0-10"},
        {{front(-1e300, "X"), front(0, "A"), front(NAN, "X"), ended(-INFINITY), front(10, "B")}, "A 0-10"},
    };
    for (const auto& [events, expected] : cases)
        EXPECT_EQ(sketch(History::spans(events, 50000)), expected);
}

TEST(History, NamesOnlyActiveSpans) {
    const auto spans =
        History::spans({front(0, "a"), ended(10), front(20, "b")}, 100, [](const QString& id) { return id.toUpper(); });
    EXPECT_THAT(spans, testing::ElementsAre(Span{.start = 0, .end = 10, .bundleID = "a", .app = "A"},
                                            Span{.start = 10, .end = 20, .kind = Span::Kind::idle}));
}

TEST(History, PairsAPhonesRecords) {
    const std::pair<std::vector<FocusRecord>, QString> cases[] = {
        {{leaves(30, "A"), opens(0, "A"), opens(10, "A"), leaves(40, "A"), opens(50, "A")}, "A 10-30"},
        {{opens(0, "A"), leaves(20000, "A")}, "A 0-10800"},
        {{opens(0, "A"), opens(5, "B"), leaves(15, "A"), leaves(10, "B")}, "B 5-10, A 0-15"},
        {{opens(0, "A"), opens(10, "A"), leaves(10, "A"), leaves(20, "A")}, "A 0-10, A 10-20"},
        {{opens(0, "A"), leaves(0.9, "A")}, ""},
        {{opens(0, "com.apple.SpringBoard.lock"), leaves(9, "com.apple.SpringBoard.lock")}, ""},
        {{opens(0, "com.apple.control-center"), leaves(9, "com.apple.control-center")}, ""},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(sketch(History::mobileSpans(records, "phone")), expected);
}

TEST(History, AnotherMacHasOnlyActiveSpans) {
    const auto spans = History::macSpans(
        {opens(0, "A"), leaves(5, "A"), opens(10, "com.apple.loginwindow"), opens(20, "B"), leaves(90, "B")}, "mac");
    EXPECT_THAT(spans, testing::ElementsAre(Span{.start = 0, .end = 10, .bundleID = "A", .device = "mac"}));
}

TEST(History, TellsTheKindOfDevice) {
    const FocusRecord call = opens(0, "com.apple.mobilephone");
    const FocusRecord watchFace = opens(0, "com.apple.carousel.clock");
    EXPECT_EQ(History::kind({call, watchFace, opens(0, "com.apple.loginwindow")}), Device::Kind::mac);
    EXPECT_EQ(History::kind({call, watchFace}), Device::Kind::watch);
    EXPECT_EQ(History::kind({call, opens(0, "com.apple.NanoMail")}), Device::Kind::watch);
    EXPECT_EQ(History::kind({opens(0, "A"), call}), Device::Kind::iPhone);
    EXPECT_EQ(History::kind({opens(0, "A")}), Device::Kind::iPad);
}
