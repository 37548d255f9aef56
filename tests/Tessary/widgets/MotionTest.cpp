#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/content/Disclosure.h"
#include "Tessary/widgets/view/CrossFade.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace {

TEST(Motion, ACrossFadeKeepsOnlyThePictureAndLeavesNothingBehind) {
    int clicks = 0;
    ViewHost host(
        [&] { return PlainButton(Fill(clicks == 0 ? Qt::black : Qt::white), [&] { ++clicks; }, {.name = "Plate"}); });
    const Screen screen(host, {100, 100});
    const auto lightness = [&] { return host.grab().toImage().pixelColor(50, 50).lightness(); };
    const qsizetype children = host.children().size();

    crossFade(host, 1h);
    screen.click("Plate");
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(lightness(), 50);
    delete host.children().last();

    crossFade(host, 10ms);
    EXPECT_TRUE(eventually([&] {
        Screen::settle();
        return host.children().size() == children;
    }));
    EXPECT_EQ(lightness(), 255);
}

TEST(Motion, ADisclosureTurnsToWhereOneThatStartedOpenStands) {
    bool open = false;
    ViewHost turning([&] { return Disclosure(open, {.size = 20}); });
    ViewHost opened([] { return Disclosure(true, {.size = 20}); });
    const Screen first(opened, {40, 40});
    const Screen second(turning, {40, 40});
    EXPECT_NE(turning.grab().toImage(), opened.grab().toImage());

    open = true;
    turning.refresh();
    EXPECT_TRUE(eventually([&] { return turning.grab().toImage() == opened.grab().toImage(); }));
}

} // namespace
