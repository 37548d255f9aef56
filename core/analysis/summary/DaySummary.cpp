#include "core/analysis/summary/DaySummary.h"

namespace {

quint64 fnv1a(const QByteArray& bytes) {
    constexpr quint64 offsetBasis = 0xcbf29ce484222325;
    constexpr quint64 prime = 0x100000001b3;
    quint64 hash = offsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<uchar>(byte)) * prime;
    return hash;
}

bool sameLines(const std::optional<QStringList>& a, const std::optional<QStringList>& b) {
    if (!a || !b)
        return !a && !b;
    return std::ranges::equal(*a, *b, [](const QString& x, const QString& y) { return sameText(x, y); });
}

} // namespace

template <>
std::optional<QJsonValue> Json::write(const DaySummary::Kind& kind) {
    return write(static_cast<int>(kind));
}

template <>
std::optional<DaySummary::Kind> Json::read(const QJsonValue& json) {
    const auto number = read<int>(json);
    if (!number || *number < 0 || *number > static_cast<int>(DaySummary::Kind::life))
        return std::nullopt;
    return static_cast<DaySummary::Kind>(*number);
}

QString DaySummary::json() const { return QString::fromUtf8(Json::encode(*this).value_or(QByteArray())); }

std::optional<DaySummary> DaySummary::from(const OptionalText& json) {
    return json ? Json::decode<DaySummary>(json->toUtf8()) : std::nullopt;
}

QString DaySummary::fingerprint() const {
    constexpr int base = 36;
    DaySummary timeless = *this;
    timeless.made = 0;
    return QString::number(fnv1a(timeless.json().toUtf8()), base);
}

bool DaySummary::yields(const std::optional<DaySummary>& other) const {
    return other && !sameText(mac, other->mac) && other->screens > screens;
}

bool DaySummary::operator==(const DaySummary& other) const {
    const auto plainMembers = [](const DaySummary& it) {
        return std::tie(it.v, it.until, it.parts, it.runs, it.screens, it.sleep, it.life, it.stretches, it.apps,
                        it.sites, it.made, it.types, it.curve, it.layers, it.usual, it.usualScreens);
    };
    return plainMembers(*this) == plainMembers(other) && sameText(day, other.day) &&
           sameText(sentence, other.sentence) && sameText(mac, other.mac) && sameText(skin, other.skin) &&
           sameLines(headline, other.headline);
}
