#include "platform/freedesktop/AccessibleTabs.h"

#include "tests/support/Testing.h"

using namespace std::chrono_literals;
using FrameJudgement::Kind;

namespace {

const Accessible ordinary{":1.5", "/ordinary"};
const Accessible incognito{":1.5", "/incognito"};

std::vector<Accessible> framesOf(const FrameJudgement::Verdict& verdict) {
    return verdict.kind == Kind::ordinary ? verdict.frames : std::vector<Accessible>();
}

// An ordinary window shows "shared", and so, for a moment, does a private one whose name on the bus is still the one
// it had before: the window in front may be either.
TEST(FrameJudgement, takesNoWindowForOrdinaryWhileAPrivateOneMayBeItUnderANameThatLags) {
    const std::vector<FrameJudgement::Named> shared{{ordinary, "shared - Chromium"},
                                                    {incognito, "secret - Chromium (Incognito)"}};
    const struct {
        std::vector<FrameJudgement::Named> named;
        QStringList titles;
        bool settled;
        Kind kind;
    } cases[] = {
        {shared, {"shared - Chromium"}, false, Kind::untitled},
        {shared, {"shared - Chromium"}, true, Kind::ordinary},
        {shared, {"secret - Chromium"}, false, Kind::privateWindow},
        {shared, {"secret - Chromium"}, true, Kind::privateWindow},
        // A title of a moment ago that the private window has since taken.
        {shared, {"shared - Chromium", "secret - Chromium"}, true, Kind::privateWindow},
        {{{ordinary, "shared - Chromium"}, {incognito, "other - Chromium - Alex (Work)"}},
         {"shared - Chromium"},
         false,
         Kind::ordinary},
        {{{ordinary, "shared - Chromium"}}, {"shared - Chromium"}, false, Kind::ordinary},
        {{{incognito, "secret - Chromium (Incognito)"}}, {"shared - Chromium"}, true, Kind::untitled},
        {{}, {"shared - Chromium"}, true, Kind::untitled},
    };
    for (const auto& [named, titles, settled, kind] : cases) {
        const auto verdict = FrameJudgement::judge(named, titles, settled);
        EXPECT_EQ(verdict.kind, kind) << titles.join(" / ").toStdString() << (settled ? ", settled" : "");
        if (kind == Kind::ordinary) {
            EXPECT_EQ(framesOf(verdict), std::vector{ordinary});
        }
    }
}

TEST(FrameJudgement, privateNamesSettleOnlyOnceTheyAndTheTitleHaveStoodStill) {
    using FrameJudgement::Settling;
    Settling settling;
    const QStringList names{"secret - Chromium (Incognito)"};
    const QStringList other{"x - Chromium (Incognito)"};
    const auto step = Settling::settleFor / 4;
    static_assert(Settling::settleFor / 4 < Settling::longestUnseen);
    // Seen at every step; each row is the title and the names seen then, and whether they have settled.
    const struct {
        QString title;
        QStringList names;
        bool settled;
        const char* why;
    } looks[] = {
        {"shared", {}, true, "nothing private to wait for"},
        {"shared", names, false, ""},
        {"shared", names, false, ""},
        {"shared", names, false, ""},
        {"secret", names, false, "the title changed"},
        {"secret", names, false, ""},
        {"secret", names, false, ""},
        {"secret", other, false, "a name changed"},
        {"secret", other, false, ""},
        {"secret", other, false, ""},
        {"secret", other, false, ""},
        {"secret", other, true, "stood still for long enough"},
    };
    std::chrono::milliseconds now = 10ms;
    for (const auto& look : looks) {
        EXPECT_EQ(settling.isSettled(look.title, look.names, now), look.settled) << look.why << " at " << now.count();
        now += step;
    }
    EXPECT_FALSE(settling.isSettled("secret", other, 0ms)) << "a steady clock never goes back";

    // A page that flips between two titles may show the same one at two looks far apart, and did not stand still.
    Settling flipping;
    EXPECT_FALSE(flipping.isSettled("shared", names, 10ms));
    EXPECT_FALSE(flipping.isSettled("shared", names, 10ms + Settling::longestUnseen + 1ms));
    EXPECT_FALSE(flipping.isSettled("shared", names, 5010ms));
    EXPECT_FALSE(flipping.isSettled("shared", names, 10010ms));
}

} // namespace
