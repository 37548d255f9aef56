#include "core/link/Packets.h"
#include "core/link/network/Frame.h"

#include <cstdlib>

namespace {

// Whatever is accepted must also survive being written and read again.
template <class Packet>
void check(const QByteArray& json) {
    const auto packet = Packet::decode(json);
    if (!packet)
        return;
    const auto written = packet->encode();
    if (!written || Packet::decode(*written) != packet)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace DeviceLink;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto length = Frame::bodySize(input.left(Frame::headerSize)))
        check<PhonePacket>(input.mid(Frame::headerSize, *length));
    check<PhonePacket>(input);
    check<MacPacket>(input);
    return 0;
}
