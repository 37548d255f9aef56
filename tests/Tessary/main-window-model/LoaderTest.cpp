#include "Tessary/main-window-model/Loader.h"

#include "core/records/base/Guarded.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <future>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Key = Loader::Key;

namespace {

// Holds reads up, so that the test decides in which order they end.
class Gate {
public:
    void pass() {
        ++m_arrived;
        m_opened.wait();
    }
    void open() { m_promise.set_value(); }
    [[nodiscard]] bool reachedBy(int reads) const {
        return eventually([&] { return m_arrived == reads; });
    }

private:
    std::promise<void> m_promise;
    std::shared_future<void> m_opened = m_promise.get_future();
    std::atomic<int> m_arrived = 0;
};

struct LoaderTest : testing::Test {
    // A load that does nothing but give its name.
    void request(Key key, const QString& signature, const std::string& name, Gate* holdUp = nullptr,
                 Loader::Priority priority = Loader::Priority::onScreen) {
        loader->once(
            key, signature, priority,
            [this, name, holdUp](const Store&) {
                if (holdUp)
                    holdUp->pass();
                read.with([&](auto& names) { names.push_back(name); });
                return name;
            },
            [this](const std::string& result) { applied.push_back(result); });
    }

    void settle() {
        ASSERT_TRUE(eventually([&] { return !loader->busy(); }));
    }

    TemporaryStore store;
    Gate gate;
    Guarded<std::vector<std::string>> read;
    std::vector<std::string> applied;
    std::optional<Loader> loader{std::in_place, store.directory()};
};

TEST_F(LoaderTest, ReadsOnAnotherThreadAndAppliesOnItsOwn) {
    ASSERT_TRUE(store.setMeta("greeting", "hello"));
    const auto mainThread = std::this_thread::get_id();
    OptionalText greeting;
    int settled = 0;
    QObject::connect(&*loader, &Loader::settled, [&] { ++settled; });

    loader->once(
        Key::year, "a", Loader::Priority::later,
        [&](const Store& reading) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            EXPECT_NE(&reading, &store);
            return reading.meta("greeting");
        },
        [&](const OptionalText& result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            greeting = result;
        });
    settle();

    EXPECT_EQ(greeting, "hello");
    EXPECT_EQ(settled, 1);
}

TEST_F(LoaderTest, IdenticalRequestsFoldIntoOneRerunOfTheLast) {
    for (const char* name : {"first", "second", "third"})
        request(Key::figure, "a", name);
    settle();
    request(Key::figure, "a", "afterwards");
    settle();

    EXPECT_THAT(read.get(), ElementsAre("first", "third", "afterwards"));
    EXPECT_EQ(applied, read.get());
}

TEST_F(LoaderTest, KeysNeitherFoldNorWaitForEachOther) {
    request(Key::habits, "a", "habits", &gate);
    request(Key::findings, "a", "findings");
    EXPECT_TRUE(eventually([&] { return !applied.empty(); }));
    gate.open();
    settle();

    EXPECT_THAT(applied, ElementsAre("findings", "habits"));
}

TEST_F(LoaderTest, WhatIsForLaterBeginsOnceTheScreenIsServedAndOnlyInItsNewestForm) {
    request(Key::figure, "a", "figure", &gate);
    request(Key::year, "a", "replaced", nullptr, Loader::Priority::later);
    request(Key::year, "b", "year", nullptr, Loader::Priority::later);
    request(Key::year, "b", "rerun", nullptr, Loader::Priority::later);
    request(Key::detail, "a", "detail");
    EXPECT_TRUE(eventually([&] { return !applied.empty(); }));
    gate.open();
    settle();

    EXPECT_THAT(read.get(), ElementsAre("detail", "figure", "year", "rerun"));
    EXPECT_EQ(applied, read.get());
}

TEST_F(LoaderTest, AReplacedLoadIsDroppedWithItsRerunWhenItEndsLast) {
    request(Key::detail, "a", "stale", &gate);
    request(Key::detail, "a", "rerun");
    EXPECT_TRUE(gate.reachedBy(1));
    request(Key::detail, "b", "fresh");
    settle();
    gate.open();
    ASSERT_TRUE(eventually([&] { return read.get().size() == 2; }));
    request(Key::detail, "c", "next");
    settle();

    EXPECT_THAT(applied, ElementsAre("fresh", "next"));
}

TEST_F(LoaderTest, ComingBackToASignatureDoesNotReviveItsOldResult) {
    Gate second;
    Gate last;
    request(Key::detail, "a", "stale", &gate);
    EXPECT_TRUE(gate.reachedBy(1));
    request(Key::detail, "b", "also stale", &second);
    EXPECT_TRUE(second.reachedBy(1));
    request(Key::detail, "c", "never begun");
    request(Key::detail, "a", "fresh", &last);
    gate.open();
    second.open();
    EXPECT_TRUE(last.reachedBy(1));
    EXPECT_TRUE(eventually([&] { return read.get().size() == 2; }));
    last.open();
    settle();

    EXPECT_THAT(read.get(), UnorderedElementsAre("stale", "also stale", "fresh"));
    EXPECT_THAT(applied, ElementsAre("fresh"));
}

TEST_F(LoaderTest, ARerunYieldsToWhatTheResultItselfAskedFor) {
    loader->once(
        Key::detail, "a", Loader::Priority::onScreen, [](const Store&) { return 0; },
        [this](int) { request(Key::detail, "b", "newest"); });
    request(Key::detail, "a", "rerun");
    settle();

    EXPECT_THAT(applied, ElementsAre("newest"));
}

TEST_F(LoaderTest, AStoreThatCannotBeOpenedLeavesTheKeyFreeForTheNextTry) {
    const QString folder = store.directory() + "/later";
    loader.emplace(folder);
    request(Key::figure, "a", "too early");
    settle();

    const Store made(folder);
    request(Key::figure, "a", "in time");
    settle();

    EXPECT_THAT(applied, ElementsAre("in time"));
}

TEST_F(LoaderTest, QuittingWaitsForTheReadAndAppliesNothing) {
    request(Key::month, "a", "finished");
    while (read.get().empty())
        std::this_thread::yield();
    std::promise<void> begun;
    std::atomic<bool> ended = false;
    loader->once(
        Key::days, "a", Loader::Priority::onScreen,
        [&](const Store& reading) {
            begun.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ended = true;
            return reading.coverageStart();
        },
        [this](std::optional<Seconds>) { applied.emplace_back("running"); });
    request(Key::days, "a", "rerun");
    begun.get_future().wait();

    loader.reset();
    EXPECT_TRUE(ended);
    QCoreApplication::processEvents();

    EXPECT_THAT(read.get(), ElementsAre("finished"));
    EXPECT_THAT(applied, IsEmpty());
}

TEST_F(LoaderTest, SynchronousLoadsAreAllAppliedAtOnce) {
    const QScopedValueRollback synchronous(Loader::synchronous, true);
    request(Key::figure, "a", "first");
    request(Key::figure, "a", "second");

    EXPECT_THAT(applied, ElementsAre("first", "second"));
    EXPECT_FALSE(loader->busy());
}

} // namespace
