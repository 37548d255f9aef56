#include "Tessary/phone/directory/Downloader.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr auto watchInterval = 50ms;

// Qt numbers the errors of the transfer below those that only echo an HTTP status.
bool transferFailed(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

std::optional<QByteArray> Downloader::get(const QUrl& address, qint64 maxSize) {
    if (m_stopping)
        return std::nullopt;
    // Addresses come from outside, and Qt would also read "file:" ones. It follows redirects to these two only.
    if (address.scheme() != u"https" && address.scheme() != u"http")
        return QByteArray();

    const std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(address)));
    reply->setReadBufferSize(maxSize + 1);
    const QDeadlineTimer deadline(m_timeout);
    QByteArray body;
    QEventLoop loop;
    const auto watch = [&] {
        if (reply->bytesAvailable() > 0)
            body += reply->read(maxSize + 1 - body.size());
        if (reply->isFinished() || body.size() > maxSize || deadline.hasExpired() || m_stopping)
            loop.quit();
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, watch);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, watch);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, watch);
    timer.start(watchInterval);
    loop.exec();

    if (body.size() > maxSize)
        return QByteArray();
    return reply->isFinished() && !transferFailed(reply->error()) ? std::optional(body) : std::nullopt;
}
