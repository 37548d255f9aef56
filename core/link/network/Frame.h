#pragma once

#include <QByteArray>

#include <optional>

// A message on the stream is its length, in four big-endian bytes, and then its body.
namespace DeviceLink::Frame {

constexpr qsizetype headerSize = 4;
// Bounds the memory that a peer can claim before anything it sent has been looked at.
constexpr qsizetype maxBodySize = 1 << 24;

QByteArray around(const QByteArray& body);
// The length that a header announces; none for an empty or oversized body.
std::optional<qsizetype> bodySize(const QByteArray& header);

} // namespace DeviceLink::Frame
