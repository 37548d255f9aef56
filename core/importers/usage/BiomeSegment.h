#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The two layers of a usage-stream file: a segment of indexed records, each holding one protocol-buffers message.
// Both take any bytes at all, and give what came before the first damage.
namespace Biome {

struct Segment {
    /// The live records, in index order. They point into the bytes that were parsed.
    std::vector<QByteArrayView> payloads;
    /// The bytes are cut short or their index is wrong, so records may be missing.
    bool isDamaged = false;
};

Segment segment(QByteArrayView data);

/// The payloads of `segment(data)`.
std::vector<QByteArrayView> records(QByteArrayView data);

/// The top-level fields of one message by field number, looked up in its bytes. The first usable occurrence wins.
struct Fields {
    QByteArrayView message;

    std::optional<quint64> ints(quint64 number) const;
    std::optional<double> doubles(quint64 number) const;
    std::optional<QString> strings(quint64 number) const;
};

inline Fields fields(QByteArrayView data) { return {data}; }

} // namespace Biome
