#include "core/link/Packets.h"

#include "core/link/network/Frame.h"
#include "tests/support/Testing.h"

using namespace DeviceLink;

namespace {

TEST(LinkPackets, AFrameIsItsBigEndianLengthAndItsBody) {
    EXPECT_EQ(Frame::around("abc").toHex(), "00000003616263");
    const std::pair<const char*, std::optional<qsizetype>> headers[]{
        {"00000000", {}}, {"00000001", 1}, {"01000000", 16'777'216}, {"01000001", {}}, {"ffffffff", {}}};
    for (const auto& [header, size] : headers)
        EXPECT_EQ(Frame::bodySize(QByteArray::fromHex(header)), size) << header;
}

TEST(LinkPackets, EveryKeyIsRequiredAndOthersAreIgnored) {
    const std::pair<const char*, bool> fromPhone[]{
        {R"({"v":7,"bodies":[],"later":true})", true},
        {R"({"v":1})", false},
        {R"({"bodies":[]})", false},
        {R"({"v":1.5,"bodies":[]})", false},
        {R"({"v":1,"bodies":[{"asleep":0,"stages":[],"source":"Watch"}]})", false},
    };
    for (const auto& [json, readable] : fromPhone)
        EXPECT_EQ(PhonePacket::decode(json).has_value(), readable) << json;

    EXPECT_TRUE(MacPacket::decode(R"({"v":1,"mac":"A","stored":0,"sharing":false,"days":[],"later":1})"));
    EXPECT_FALSE(MacPacket::decode(R"({"v":1,"mac":"A","stored":0,"days":[]})"));
    EXPECT_EQ((MacPacket{.mac = "A", .stored = 2}.encode()),
              R"({"days":[],"mac":"A","sharing":true,"stored":2,"v":1})");
}

} // namespace
