#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <optional>
#include <vector>

// Strict JSON for records. A record lists its members once, under their keys:
//
//     template <class Self, class Field>
//     static void fields(Self& self, Field& field) {
//         field("start", self.start);
//         field("kind", self.kind);
//     }
//
// A member is a number, a bool, a text, an enumeration with raw values, a record, or an optional, a list or a
// std::map<QString, ...> of those. Absent members are left out and unknown keys are ignored. Reading is all or
// nothing, and writing fails on a number that is not finite.
namespace Json {

template <class Value>
std::optional<QJsonValue> write(const Value& value);
template <class Value>
std::optional<Value> read(const QJsonValue& json);

// An object or an array as compact text, keys sorted.
QByteArray compact(const QJsonValue& json);
// Undefined when the text is not a JSON object or array.
QJsonValue parse(const QByteArray& text);

template <class Value>
std::optional<QByteArray> encode(const Value& value) {
    const auto json = write(value);
    return json ? std::optional(compact(*json)) : std::nullopt;
}

template <class Value>
std::optional<Value> decode(const QByteArray& text) {
    return read<Value>(parse(text));
}

} // namespace Json

#include "core/records/base/JsonCoding.h"
