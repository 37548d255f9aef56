#include "core/link/key/Key.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

namespace DeviceLink {
namespace {

// The phone application derives with the same two labels.
constexpr auto tagLabel = "tag";
constexpr auto preSharedKeyLabel = "psk";

constexpr qsizetype tagBytes = 6;

} // namespace

Key Key::random() {
    std::array<quint32, size / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return Key(QByteArray(reinterpret_cast<const char*>(words.data()), size));
}

std::optional<Key> Key::fromSecret(const QByteArray& secret) {
    if (secret.size() != size)
        return std::nullopt;
    return Key(secret);
}

QByteArray Key::derive(const QByteArray& label) const {
    return QMessageAuthenticationCode::hash(label, m_secret, QCryptographicHash::Sha256);
}

QByteArray Key::preSharedKey() const { return derive(preSharedKeyLabel); }

QString Key::tag() const { return QString::fromLatin1(derive(tagLabel).first(tagBytes).toHex()); }

} // namespace DeviceLink
