#include "Tessary/widgets/Kit.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

namespace {

View box(const QString& name, double width, double height = 10) {
    return Fill(Qt::red).size(width, height).described(name);
}

TEST(Stacks, SpacersTakeWhatIsLeftAndEmptyViewsTakeNoSpacing) {
    ViewHost host(
        [] { return Row{{.spacing = 5}, box("a", 20), View().padding(9), box("b", 30, 20), Spacer{}, box("c", 10)}; });
    const Screen screen(host, {200, 50});

    EXPECT_EQ(screen.rect("a"), QRect(0, 5, 20, 10));
    EXPECT_EQ(screen.rect("b"), QRect(25, 0, 30, 20));
    EXPECT_EQ(screen.rect("c"), QRect(190, 5, 10, 10));
}

TEST(Stacks, ALongTextGivesWayAndAShortOneDoesNot) {
    const QString longText(200, u'x');
    ViewHost host([&] { return Row{{}, Text(longText), Spacer{6}, Text("1:05")}; });
    const Screen screen(host, {200, 50});

    EXPECT_EQ(screen.rect("1:05").width(), Text("1:05").extent().ideal);
    EXPECT_EQ(screen.rect("1:05").right(), 199);
    EXPECT_EQ(screen.rect(longText).width(), 194 - screen.rect("1:05").width());
}

TEST(Text, WrapsUpToItsLineLimit) {
    const QString words = QString("several words ").repeated(20);
    const auto heightOf = [&](int lines) { return Text(words, {.size = 10, .lines = lines}).heightAt(100); };

    EXPECT_EQ(heightOf(1), 12);
    EXPECT_EQ(heightOf(2), 25);
    EXPECT_GT(heightOf(TextStyle::anyLines), 100);
    EXPECT_EQ(Text("two\nlines").heightAt(500), Text("one").heightAt(500));
}

TEST(FlowLayout, StartsALineBelowTheTallestAndNeverSplitsAChild) {
    const FlowLayout flow({.spacing = 10, .lineSpacing = 4},
                          {box("wide", 150), box("a", 45, 20), box("b", 45), box("c", 1)});
    ViewHost host([&] { return flow; });
    const Screen screen(host, {100, 80});

    EXPECT_EQ(flow.extent().ideal, 271);
    EXPECT_EQ(screen.rect("wide"), QRect(0, 0, 150, 10));
    EXPECT_EQ(screen.rect("b").topLeft(), QPoint(55, 14));
    EXPECT_EQ(screen.rect("c").topLeft(), QPoint(0, 38));
}

TEST(Grid, HasAsManyEqualColumnsAsFit) {
    ViewHost host(
        [] { return Grid({.minColumnWidth = 100, .columnSpacing = 20}, {box("a", 5), box("b", 5), box("c", 5)}); });
    const Screen screen(host, {338, 80});
    EXPECT_EQ(screen.rect("b").topLeft(), QPoint(179, 0));
    EXPECT_EQ(screen.rect("c").topLeft(), QPoint(0, 10));

    host.resize(340, 80);
    EXPECT_EQ(screen.rect("c").topLeft(), QPoint(240, 0));
}

TEST(LazyColumn, BuildsOnlyRowsNearTheViewportAndKeepsItsPlaceOnRefresh) {
    ViewHost host([] {
        std::vector<LazyRow> rows;
        for (int i = 0; i < 5000; ++i)
            rows.push_back({QString::number(i), 20, [i] { return PlainButton(Text(u"row %1."_s.arg(i)).fill(), {}); }});
        return ScrollView({}, LazyColumn(rows));
    });
    const Screen screen(host, {200, 200});

    host.reveal("4000", ScrollAnchor::top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.shows("row 4000.") && screen.rect("row 4000.").top() == 0; }));
    EXPECT_LT(screen.texts().size(), 50);

    const QObject* row = screen.find("row 4001.")->object();
    host.refresh();
    EXPECT_EQ(screen.rect("row 4000.").top(), 0);
    EXPECT_EQ(screen.find("row 4001.")->object(), row);
}

// Walks down from `node`, failing where a child and its parent disagree on where it stands; gives what it met.
std::vector<QAccessibleInterface*> walk(QAccessibleInterface* node) {
    std::vector<QAccessibleInterface*> met{node};
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        EXPECT_TRUE(child && child->isValid()) << node->text(QAccessible::Name).toStdString() << " " << index;
        if (!child)
            continue;
        EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(node->indexOfChild(child), index) << child->text(QAccessible::Name).toStdString();
        std::ranges::copy(walk(child), std::back_inserter(met));
    }
    return met;
}

QAccessibleInterface* grouping(QWidget& window) {
    for (QAccessibleInterface* node : walk(QAccessible::queryAccessibleInterface(&window))) {
        if (node->role() == QAccessible::Grouping)
            return node;
    }
    return nullptr;
}

// What a screen reader finds in turn at each place: its role, and its name or, for a list, its name and its count.
std::vector<std::pair<QAccessible::Role, QString>> places(const QAccessibleInterface& node) {
    std::vector<std::pair<QAccessible::Role, QString>> found;
    for (int index = 0; index < node.childCount(); ++index) {
        const QAccessibleInterface* child = node.child(index);
        const bool isList = child->role() == QAccessible::List;
        found.emplace_back(child->role(), child->text(QAccessible::Name) +
                                              (isList ? u" of %1"_s.arg(child->childCount()) : QString()));
    }
    return found;
}

TEST(LazyColumn, CountsARowAmongItsSectionsRowsAloneAndHearsEachHeadingBesideItsList) {
    std::vector<std::pair<QString, int>> sections{{"Mail", 2}, {"Games", 400}, {"Empty", 0}};
    ViewHost host([&] {
        std::vector<LazyRow> rows;
        for (const auto& section : sections) {
            // Named apart, as clang 14 captures no structured binding in a lambda.
            const QString name = section.first;
            const int count = section.second;
            rows.push_back(
                {.id = name, .height = 20, .make = [name] { return PlainButton(Text(name), {}); }, .heads = name});
            for (int i = 0; i < count; ++i)
                rows.push_back({name + QString::number(i), 20, [name, i] {
                                    return PlainButton(Text(u"%1 %2"_s.arg(name).arg(i)).fill(), {},
                                                       {.focusable = false, .role = ButtonRole::listItem});
                                }});
            if (name == u"Mail")
                rows.push_back({.id = u"more"_s,
                                .height = 20,
                                .make = [] { return PlainButton(Text(u"3 more"_s), {}); },
                                .beside = true});
        }
        return ScrollView({}, LazyColumn(rows, 0, u"Things"_s));
    });
    const Screen screen(host, {200, 300});

    QAccessibleInterface* held = grouping(host);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->text(QAccessible::Name), u"Things");
    using Places = std::vector<std::pair<QAccessible::Role, QString>>;
    EXPECT_EQ(places(*held), Places({{QAccessible::Button, u"Mail"_s},
                                     {QAccessible::List, u"Mail of 2"_s},
                                     {QAccessible::Button, u"3 more"_s},
                                     {QAccessible::Button, u"Games"_s},
                                     {QAccessible::List, u"Games of 400"_s},
                                     {QAccessible::Button, u"Empty"_s}}));
    // A built row, and one far out of reach, each at its place in its section.
    QAccessibleInterface* built = screen.find(u"Mail 1"_s);
    EXPECT_EQ(built->parent(), held->child(1));
    EXPECT_EQ(built->parent()->indexOfChild(built), 1);
    const QAccessibleInterface* games = held->child(4);
    EXPECT_EQ(games->child(350)->text(QAccessible::Name), u"Games 350");
    EXPECT_EQ(games->indexOfChild(games->child(350)), 350);

    // Rebuilt with a section fewer, the places that are left still agree with what stands in them.
    sections.erase(sections.begin());
    host.refresh();
    Screen::settle();
    held = grouping(host);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(places(*held), Places({{QAccessible::Button, u"Games"_s},
                                     {QAccessible::List, u"Games of 400"_s},
                                     {QAccessible::Button, u"Empty"_s}}));
    EXPECT_EQ(held->child(1)->child(350)->text(QAccessible::Name), u"Games 350");
}

TEST(Embed, FollowsTheInnerHostsSizeAndOutlivesItsContainer) {
    double height = 30;
    bool scrolls = true;
    const QPointer inner = new ViewHost([&] { return box("inner", 10, height); });
    ViewHost host(
        [&] { return scrolls ? ScrollView({}, Column{{}, Embed::fitted(inner), box("below", 10)}) : View(); });
    const Screen screen(host, {100, 100});

    height = 50;
    inner->refresh();
    EXPECT_EQ(screen.rect("below").top(), 50);

    scrolls = false;
    host.refresh();
    EXPECT_FALSE(screen.shows("inner"));
    EXPECT_TRUE(inner);
}

} // namespace
