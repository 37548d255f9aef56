#include "core/link/Await.h"
#include "core/link/Failure.h"
#include "core/link/PhoneRole.h"
#include "tests/support/Testing.h"
#include "tests/support/link/FakeDiscovery.h"

#include <QTimer>

using namespace DeviceLink;
using namespace testing;
using namespace std::chrono_literals;

namespace {

using DeviceLink::Key; // Not the matcher.

class LinkSearch : public Test {
protected:
    const Key key = Key::random();
    FakeDiscovery network;
    QObject scope;
};

TEST_F(LinkSearch, FindsEveryComputerWithTheKeySoonAfterTheFirst) {
    const ServiceEndpoint first{.name = key.tag() + "-AAAAAAAA"};
    const ServiceEndpoint late{.name = key.tag() + "-BBBBBBBB"};
    network.present = {{.name = Key::random().tag() + "-AAAAAAAA"}, {.name = key.tag() + "AAAAAAAA"}, first};
    QTimer::singleShot(500ms, &scope, [&] { network.present.push_back(late); });

    EXPECT_THAT(awaited(find(network, key, 60s)), ElementsAre(first, late));
    // A search looks a few times a second, and fewer on a busy machine: one that ran out its limit would have looked
    // hundreds of times.
    EXPECT_LT(network.looks, 30);
    EXPECT_EQ(network.browsers, 0);
}

TEST_F(LinkSearch, SaysWhyItFoundNothing) {
    network.present = {{.name = key.tag() + "-AAAAAAAA"}};
    QTimer::singleShot(300ms, &scope, [&] { network.present.clear(); });
    EXPECT_THAT([&] { awaited(find(network, key, 700ms)); }, ThrowsMessage<Error>("notFound"));

    network.refusing = true;
    EXPECT_THAT([&] { awaited(find(network, key, 0ms)); }, ThrowsMessage<Error>("localNetworkOff"));
}

TEST_F(LinkSearch, CancellingEndsTheBrowsing) {
    auto search = find(network, key, 1h);
    search.cancel();
    EXPECT_TRUE(eventually([&] { return search.isFinished() && network.browsers == 0; }));
}

} // namespace
