#include "Tessary/main-window-lists/items/rows/ItemIndex.h"
#include "Tessary/main-window-lists/items/rows/ListState.h"
#include "Tessary/main-window-lists/items/rows/TypeSummary.h"
#include "core/looks/Ink.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Items = std::vector<Detail::Item>;
using enum SiteTag;

Detail::Item item(const QString& id, Seconds seconds, SiteTag tag = work, std::vector<Seconds> buckets = {}) {
    return {.id = id, .name = id, .seconds = seconds, .tag = tag, .buckets = std::move(buckets)};
}

QStringList described(std::span<const ItemRow> rows) {
    QStringList texts;
    for (const ItemRow& row : rows)
        texts << row.name();
    return texts;
}

struct List {
    explicit List(const Items& items, ListKind kind = ListKind::websites)
        : index(kind, {.apps = items, .sites = items, .phoneApps = items, .total = 7200, .hidden = 300}, berlin()) {}

    // "name" or "name: child child".
    QStringList finds(const QString& query) const {
        QStringList texts;
        for (const ItemRow& row : index.rows(query)) {
            const auto children = index.children(row, query);
            texts << row.name() + (children.empty() ? "" : ":");
            for (const Detail::Item* child : children)
                texts.last() += u' ' + child->name;
        }
        return texts;
    }

    ItemIndex index;
    ItemRows rows = index.rows({});
    Sections sections = groups(rows);
};

TEST(ItemRows, OnlyTheUnsearchedApplicationsListLeavesOutWhatIsIncidental) {
    const Items items{item("brief", 29.9), item("kept", 30), item("com.apple.loginwindow", 500), item(" \t", 400)};
    const List apps(items, ListKind::apps);
    EXPECT_THAT(apps.finds(""), ElementsAre("kept"));
    EXPECT_THAT(apps.finds("   "), ElementsAre("kept"));
    EXPECT_THAT(apps.finds("i"), ElementsAre("com.apple.loginwindow", "brief"));
    EXPECT_EQ(List(items, ListKind::websites).rows.size(), 4);
    EXPECT_EQ(List(items, ListKind::devices).rows.size(), 4);
}

TEST(ItemRows, ASearchKeepsAllChildrenOfAMatchingRowAndOtherwiseTheMatchingOnes) {
    const List list({{.id = "org.editor",
                      .name = "Écrire",
                      .children = {{.id = "a/draft", .name = "Notes", .seconds = 5},
                                   {.id = "b/final", .name = "Letter", .seconds = 9}}}});
    for (const char* query : {"", " éCR\t", "ORG.ed"})
        EXPECT_THAT(list.finds(query), ElementsAre("Écrire: Letter Notes")) << query;
    for (const char* query : {"notes", "/draft"})
        EXPECT_THAT(list.finds(query), ElementsAre("Écrire: Notes")) << query;
    for (const char* query : {"x", "notesa", ".*"})
        EXPECT_THAT(list.finds(query), IsEmpty()) << query;
}

TEST(ItemRows, EachListHasItsCaption) {
    const auto caption = [](ListKind kind) {
        const List list({item("a", 60), item("b", 60)}, kind);
        return list.index.caption(list.rows, 120);
    };
    EXPECT_EQ(caption(ListKind::apps), "2 apps · 0:05 in hidden apps");
    EXPECT_EQ(caption(ListKind::websites), "2 sites · 0:02 of 2:00 at the Mac");
    EXPECT_EQ(caption(ListKind::devices), "2 apps on your other devices");
    const List sites({item("a", 60), item("b", 60)}, ListKind::websites);
    EXPECT_EQ(sites.index.caption(sites.rows, 120, true), "2 sites · 2 minutes of 2 hours at the Mac");
}

TEST(Sections, BrowsersAndTheUncategorisedComeLastWhateverTheirTime) {
    const List list(
        {item("o", 9000, other), item("b", 5000, browser), item("w", 100), item("c1", 70, chat), item("c2", 60, chat)});
    QStringList order;
    for (const Section& section : list.sections)
        order << described(section.rows).join(u'+') + u' ' + QString::number(section.seconds);
    EXPECT_THAT(order, ElementsAre("c1+c2 130", "w 100", "b 5000", "o 9000"));
}

TEST(Sections, ASpanRanksRowsByTheirTimeInIt) {
    const List list({item("early", 900, work, {800, 90, 10}), item("late", 100, work, {0, 0, 40, 30, 20, 10}),
                     item("glance", 50, work, {49.5, 0, 0.5})});
    const ItemRows rows = scoped(list.rows, BucketRange{2, 4});
    EXPECT_THAT(described(rows), ElementsAre("late", "early"));
    EXPECT_EQ(totalOf(rows), 100);
    EXPECT_THAT(scoped(list.rows, BucketRange{20, 30}), IsEmpty());
}

TEST(Sections, EveryBarHasEveryTypeWithTheLargestAtTheBottom) {
    const List list({item("c", 50, chat, {50}), item("w1", 40, work, {0, 40, 999}), item("w2", 30, work, {0, 30})});
    const Ink ink(Skin::sea);
    EXPECT_EQ(stacks(list.rows, 2, ink),
              (BarStacks{{{ink.tag(work), 0}, {ink.tag(chat), 50}}, {{ink.tag(work), 70}, {ink.tag(chat), 0}}}));
}

TEST(ListState, ShortRowsAreFoldedAndSkippedUntilOpenedOrSearched) {
    const List list({item("a", 500), item("b", 400), item("c", 300), item("d", 60), item("e", 59), item("v", 5, chat),
                     item("x", 4, chat), item("y", 3, chat), item("z", 2, chat)});
    const auto walk = [&](ListState state) {
        QString passed;
        for (OptionalText before; state.move(1, list.sections), state.picked != before; before = state.picked)
            passed += *state.picked;
        return passed;
    };
    EXPECT_EQ(walk({}), "abcdvxy");
    EXPECT_EQ(walk({.more = {work}}), "abcdevxy");
    EXPECT_EQ(walk({.query = " "}), "abcdevxyz");
    EXPECT_EQ(walk({.filter = chat, .picked = "a"}), "vxy");
    EXPECT_EQ(walk({.filter = play}), "");

    ListState state;
    for (int presses = 0; presses < 2; ++presses) {
        state.move(-1, list.sections);
        EXPECT_EQ(state.picked, "a");
    }
}

TEST(ListState, OnlyASecondClickOnTheSelectedBucketClearsTheSpan) {
    ListState state;
    const auto gesture = [&](int from, int to, double distance, int buckets = 24) {
        state.drag(from, to);
        state.endDrag(distance, buckets);
        return state.span;
    };
    EXPECT_EQ(gesture(9, 2, -70), (BucketRange{2, 9}));
    EXPECT_EQ(gesture(5, 5, 0), (BucketRange{5, 5}));
    EXPECT_EQ(gesture(7, 7, 0), (BucketRange{7, 7}));
    EXPECT_EQ(gesture(7, 7, 2), std::nullopt);

    gesture(7, 7, 0);
    EXPECT_EQ(gesture(7, 7, 3), (BucketRange{7, 7})) << "a short drag is no click";
    gesture(7, 7, 0);
    state.clearSpan();
    EXPECT_EQ(gesture(7, 7, 0), (BucketRange{7, 7})) << "a click after Show All must not be lost";
    gesture(0, 0, 0, 1);
    EXPECT_EQ(gesture(0, 0, 0, 1), (BucketRange{0, 0}));
}

TEST(TypeSummary, NamesTheLargestTellingTypeAndGivesSharesOrChanges) {
    const List list({item("b", 6941, browser), item("w", 1000), item("c", 30, chat), item("p", 29, play)});
    const auto figures = [](const TypeSummary& summary) {
        QStringList texts;
        for (const TypeSummary::Line& line : summary.lines)
            texts << rawValue(line.tag) + u' ' + line.figure;
        return texts;
    };
    const TypeSummary shares(list.sections, {});
    EXPECT_EQ(shares.headline, "Most of it went to " + label(work) + " (13%).");
    EXPECT_THAT(figures(shares), ElementsAre("work 13%", "chat 0%", "browser 87%"));
    EXPECT_THAT(figures(TypeSummary(list.sections, {{work, 701}, {chat, 200}, {chat, 130}})),
                ElementsAre("work ·", "chat −5 min", "browser +1:56"));
    // A screen reader hears the change in words.
    QStringList spoken;
    for (const TypeSummary::Line& line : TypeSummary(list.sections, {{work, 701}, {chat, 200}, {chat, 130}}).lines)
        spoken << line.spokenFigure;
    EXPECT_THAT(spoken, ElementsAre("about the same", "5 minutes less", "1 hour, 56 minutes more"));
    EXPECT_EQ(TypeSummary(List({item("b", 99, browser), item("o", 99, other)}).sections, {}).headline, "");
}

} // namespace

TEST(ListState, APickedRowThatGoesLeavesThePickOnTheRowAfterItOrElseBeforeIt) {
    const List all({item("a", 600), item("b", 500), item("c", 400)});
    ListState state{.picked = "b"};
    const QStringList shown = state.visibleIDs(all.sections);
    EXPECT_EQ(shown, QStringList({"a", "b", "c"}));

    state.keepPickNear(shown, List({item("a", 600), item("c", 400)}).sections);
    EXPECT_EQ(state.picked, "c");
    state.keepPickNear({"a", "c"}, List({item("a", 600)}).sections);
    EXPECT_EQ(state.picked, "a");
    state.keepPickNear({"a"}, List({}).sections);
    EXPECT_EQ(state.picked, std::nullopt);
    // A row that is still there keeps the pick, and one that was never shown is left alone.
    state.picked = "a";
    state.keepPickNear(shown, all.sections);
    EXPECT_EQ(state.picked, "a");
    state.picked = "gone";
    state.keepPickNear(shown, all.sections);
    EXPECT_EQ(state.picked, "gone");
}
