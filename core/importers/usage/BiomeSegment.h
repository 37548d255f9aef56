#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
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

/// The top-level fields of one message by field number. The first occurrence of a number wins.
struct Fields {
    std::map<quint64, quint64> ints;
    std::map<quint64, double> doubles;
    std::map<quint64, QString> strings;
};

Fields fields(QByteArrayView data);

} // namespace Biome
