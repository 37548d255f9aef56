#pragma once

#include <QNetworkAccessManager>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <optional>

// Fetches over HTTP or HTTPS and waits for the answer. For a background thread.
class Downloader {
public:
    // Every request ends after `timeout`, and soon after `stopping` is set.
    Downloader(std::chrono::milliseconds timeout, const std::atomic<bool>& stopping)
        : m_timeout(timeout), m_stopping(stopping) {}

    // The body, whatever the status. Empty for any other scheme or a body over the limit; nothing when the transfer
    // failed.
    std::optional<QByteArray> get(const QUrl& address, qint64 maxSize);

private:
    std::chrono::milliseconds m_timeout;
    const std::atomic<bool>& m_stopping;
    QNetworkAccessManager m_network;
};
