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
    FrameJudgement::Settling settling;
    const QStringList names{"secret - Chromium (Incognito)"};
    const auto step = FrameJudgement::Settling::settleFor / 4;
    EXPECT_TRUE(settling.isSettled("shared", {}, 0ms)) << "nothing private to wait for";
    EXPECT_FALSE(settling.isSettled("shared", names, 10ms));
    EXPECT_FALSE(settling.isSettled("shared", names, 10ms + 3 * step));
    EXPECT_FALSE(settling.isSettled("secret", names, 10ms + 4 * step)) << "the title changed";
    EXPECT_FALSE(settling.isSettled("secret", names, 10ms + 7 * step));
    EXPECT_FALSE(settling.isSettled("secret", {"x - Chromium (Incognito)"}, 10ms + 8 * step)) << "a name changed";
    EXPECT_FALSE(settling.isSettled("secret", {"x - Chromium (Incognito)"}, 10ms + 11 * step));
    EXPECT_TRUE(settling.isSettled("secret", {"x - Chromium (Incognito)"}, 10ms + 12 * step));
    EXPECT_FALSE(settling.isSettled("secret", {"x - Chromium (Incognito)"}, 0ms)) << "a steady clock never goes back";
}

} // namespace
