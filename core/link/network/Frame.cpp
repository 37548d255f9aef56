#include "core/link/network/Frame.h"

#include <QtEndian>

namespace DeviceLink::Frame {

QByteArray around(const QByteArray& body) {
    QByteArray header(headerSize, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), header.data());
    return header + body;
}

std::optional<qsizetype> bodySize(const QByteArray& header) {
    if (header.size() != headerSize)
        return std::nullopt;
    const auto size = qFromBigEndian<quint32>(header.constData());
    if (size == 0 || size > maxBodySize)
        return std::nullopt;
    return size;
}

} // namespace DeviceLink::Frame
