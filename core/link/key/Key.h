#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace DeviceLink {

// The secret that a person's devices share. It is never used directly: the TLS key and the tag that devices
// recognise each other by are derived from it, so that the public tag tells nothing about the TLS key.
class Key {
public:
    static constexpr qsizetype size = 32;

    static Key random();
    // None unless there are exactly `size` bytes.
    static std::optional<Key> fromSecret(const QByteArray& secret);

    const QByteArray& secret() const { return m_secret; }
    // HMAC-SHA256 of the label under the secret.
    QByteArray derive(const QByteArray& label) const;
    QByteArray preSharedKey() const;
    // Twelve hexadecimal digits that begin the advertised name of every device with this key.
    QString tag() const;

    bool operator==(const Key&) const = default;

private:
    explicit Key(QByteArray secret) : m_secret(std::move(secret)) {}

    QByteArray m_secret;
};

} // namespace DeviceLink
