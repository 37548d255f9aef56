#include "core/importers/usage/BiomeSegment.h"

#include <QtEndian>

#include <bit>
#include <optional>

namespace {

constexpr QByteArrayView magic = "SEGB";
constexpr qint64 smallestSegment = 64;
constexpr qint64 countOffset = 4;
constexpr qint64 headerSize = 32;
constexpr qint64 indexEntrySize = 16;
constexpr qint64 stateOffset = 4;
constexpr qint64 liveState = 1;
constexpr qint64 recordHeaderSize = 8;
constexpr qint64 recordAlignment = 4;

// Real messages have about ten fields. The limit keeps a forged one from filling memory with map entries.
constexpr std::size_t maxFields = 1024;

enum class WireType { varint = 0, fixed64 = 1, lengthDelimited = 2, fixed32 = 5 };

qint64 word(QByteArrayView data, qint64 offset) { return qFromLittleEndian<quint32>(data.data() + offset); }

qint64 aligned(qint64 offset) { return (offset + recordAlignment - 1) / recordAlignment * recordAlignment; }

std::optional<quint64> takeVarint(QByteArrayView& data) {
    quint64 value = 0;
    for (int shift = 0; shift < 64 && !data.isEmpty(); shift += 7) {
        const auto byte = static_cast<quint8>(data.front());
        data = data.sliced(1);
        value |= quint64{byte & 0x7fU} << shift;
        if ((byte & 0x80U) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> takeBytes(QByteArrayView& data, quint64 count) {
    if (count > static_cast<quint64>(data.size()))
        return std::nullopt;
    const QByteArrayView bytes = data.first(static_cast<qsizetype>(count));
    data = data.sliced(bytes.size());
    return bytes;
}

// False where the message cannot be followed any further.
bool takeField(QByteArrayView& data, Biome::Fields& fields) {
    const auto tag = takeVarint(data);
    if (!tag)
        return false;
    const quint64 number = *tag >> 3U;

    switch (static_cast<WireType>(*tag & 7U)) {
    case WireType::varint: {
        const auto value = takeVarint(data);
        if (value)
            fields.ints.try_emplace(number, *value);
        return value.has_value();
    }
    case WireType::fixed64: {
        const auto bytes = takeBytes(data, sizeof(double));
        if (bytes)
            fields.doubles.try_emplace(number, std::bit_cast<double>(qFromLittleEndian<quint64>(bytes->data())));
        return bytes.has_value();
    }
    case WireType::lengthDelimited: {
        const auto length = takeVarint(data);
        const auto bytes = length ? takeBytes(data, *length) : std::nullopt;
        if (bytes && !fields.strings.contains(number) && bytes->isValidUtf8())
            fields.strings.emplace(number, QString::fromUtf8(*bytes));
        return bytes.has_value();
    }
    case WireType::fixed32: return takeBytes(data, sizeof(quint32)).has_value();
    }
    return false;
}

} // namespace

Biome::Segment Biome::segment(QByteArrayView data) {
    const qint64 size = data.size();
    if (size < smallestSegment || !data.startsWith(magic))
        return {.payloads = {}, .isDamaged = true};
    const qint64 count = word(data, countOffset);
    if (count * indexEntrySize >= size)
        return {.payloads = {}, .isDamaged = true};

    Segment segment;
    qint64 start = headerSize;
    for (qint64 i = 0; i < count; ++i) {
        // The index grows backwards from the end of the file.
        const qint64 entry = size - (i + 1) * indexEntrySize;
        const qint64 payloadStart = start + recordHeaderSize;
        const qint64 end = headerSize + word(data, entry);
        if (end > size || end < payloadStart) {
            segment.isDamaged = true;
            break;
        }
        if (word(data, entry + stateOffset) == liveState)
            segment.payloads.push_back(data.sliced(payloadStart, end - payloadStart));
        start = aligned(end);
    }
    return segment;
}

std::vector<QByteArrayView> Biome::records(QByteArrayView data) { return segment(data).payloads; }

Biome::Fields Biome::fields(QByteArrayView data) {
    Fields fields;
    while (takeField(data, fields)) {
        if (fields.ints.size() + fields.doubles.size() + fields.strings.size() == maxFields)
            break;
    }
    return fields;
}
