#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <optional>

// A web server on the loopback address, driven by the event loop. It answers one request on each connection.
class HttpServer {
public:
    struct Response {
        QByteArray body;
        int status = 200;
        // Whole lines, each ending in "\r\n".
        QByteArray headers;
    };

    // Without a response the request is left waiting.
    std::function<std::optional<Response>(const QUrl& target)> respond;
    // The path and query of every request so far.
    std::vector<QUrl> targets;

    HttpServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void serve(QTcpSocket& socket) {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        targets.push_back(QUrl::fromEncoded(socket.readAll().split(' ').value(1)));
        if (const auto response = respond(targets.back())) {
            socket.write("HTTP/1.1 " + QByteArray::number(response->status) + " Status\r\nConnection: close\r\n" +
                         "Content-Length: " + QByteArray::number(response->body.size()) + "\r\n" + response->headers +
                         "\r\n" + response->body);
            socket.disconnectFromHost();
        }
    }

    QTcpServer m_server;
};
