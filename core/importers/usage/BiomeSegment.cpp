#include "core/importers/usage/BiomeSegment.h"

#include <QtEndian>

#include <bit>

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

struct Field {
    quint64 number = 0;
    WireType type = WireType::varint;
    // Of a varint; the other types have `bytes`.
    quint64 value = 0;
    QByteArrayView bytes;
};

// Nothing where the message cannot be followed any further.
std::optional<Field> takeField(QByteArrayView& data) {
    const auto tag = takeVarint(data);
    if (!tag)
        return std::nullopt;
    Field field{.number = *tag >> 3U, .type = static_cast<WireType>(*tag & 7U)};

    std::optional<quint64> length;
    switch (field.type) {
    case WireType::varint:
        if (const auto value = takeVarint(data)) {
            field.value = *value;
            return field;
        }
        break;
    case WireType::fixed64: length = sizeof(double); break;
    case WireType::lengthDelimited: length = takeVarint(data); break;
    case WireType::fixed32: length = sizeof(quint32); break;
    }
    const auto bytes = length ? takeBytes(data, *length) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    field.bytes = *bytes;
    return field;
}

// Takes everything up to and including the next such field.
std::optional<Field> takeNext(QByteArrayView& data, quint64 number, WireType type) {
    while (const auto field = takeField(data)) {
        if (field->number == number && field->type == type)
            return field;
    }
    return std::nullopt;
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

std::optional<quint64> Biome::Fields::ints(quint64 number) const {
    QByteArrayView rest = message;
    const auto field = takeNext(rest, number, WireType::varint);
    return field ? std::optional(field->value) : std::nullopt;
}

std::optional<double> Biome::Fields::doubles(quint64 number) const {
    QByteArrayView rest = message;
    const auto field = takeNext(rest, number, WireType::fixed64);
    return field ? std::optional(std::bit_cast<double>(qFromLittleEndian<quint64>(field->bytes.data()))) : std::nullopt;
}

std::optional<QString> Biome::Fields::strings(quint64 number) const {
    QByteArrayView rest = message;
    while (const auto field = takeNext(rest, number, WireType::lengthDelimited)) {
        if (field->bytes.isValidUtf8())
            return QString::fromUtf8(field->bytes);
    }
    return std::nullopt;
}
