#pragma once

#include <QString>

#include <stdexcept>

namespace DeviceLink {

// What can go wrong in the link itself, as opposed to in the network, the cloud folder or a packet's JSON.
enum class Failure {
    notFound,        // A search ended without a computer that holds the same key.
    localNetworkOff, // The same, and this program is not allowed to search the local network.
    badData,         // A frame is cut or has an impossible length, or the key record is damaged.
    timeout,
    noAccount,
};

// A `Failure` as an exception; `what()` is the name of the case.
class Error : public std::runtime_error {
public:
    explicit Error(Failure failure);

    Failure failure() const { return m_failure; }

private:
    Failure m_failure;
};

// A socket or TLS error, in the network library's words.
class NetworkError : public std::runtime_error {
public:
    explicit NetworkError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// A packet that cannot be read from JSON or written as JSON.
class CodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace DeviceLink
