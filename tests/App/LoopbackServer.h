// A plain HTTP server on the loopback address for the shell's tests: it records each request as
// it came on the wire and answers with a canned status, a redirect, or never.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// A request goes from readyRead into read(), which gathers it, records it in requests and looks up
// the answer by path. All of it runs on the event loop of the thread that made the server, so a
// test has to process events while it waits.
class LoopbackServer : public QObject {
public:
    // Tests fill this by position, as in {307, {}, "Location: ..."}, so the order of the fields
    // matters. When hang is set, endless is not looked at.
    struct Response {
        int status = 200;
        QByteArray body = {};
        QByteArray extraHeaders = {}; // "Name: value\r\n" lines
        bool hang = false;            // never answer
        // Never end the body: as fast as the client reads (flood), or a byte every 50 ms
        // (trickle, so that the connection never falls silent).
        enum class Endless { no, flood, trickle } endless = Endless::no;
    };
    struct Request {
        QByteArray method, path;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    LoopbackServer() {
        // With no port given the system picks a free one, which base() then reports.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                // The sockets now belong to this object and live as long as it does, so a pointer
                // used as a key in buffers_ is not taken over by a later connection.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this,
                                 [this, socket] { read(socket); });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // The answer for a path; unknown paths get 404.
    void answer(const QByteArray &path, Response response) { responses_[path] = response; }
    QList<Request> requests;

private:
    // Runs on each arrival of data and returns early until the request is complete. With the blank
    // line at 200 and a Content-Length of 120, it waits for 200 + 4 + 120 = 324 bytes.
    void read(QTcpSocket *socket) {
        QByteArray &buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.clear();
        // Recorded before the answer is chosen, so a request left hanging is counted too.
        requests.append(request);
        const Response response = responses_.value(request.path, Response{404});
        if (response.hang)
            return;
        if (response.endless != Response::Endless::no) {
            // Without a Content-Length the body lasts until the connection closes, so the client
            // can't take it for finished.
            socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n\r\n{");
            if (response.endless == Response::Endless::flood) {
                const QByteArray chunk(64 << 10, ' ');
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
                    // Refilling only below one chunk keeps less than two chunks, 128 KiB, waiting
                    // however slowly the client reads.
                    if (socket->bytesToWrite() < chunk.size())
                        socket->write(chunk);
                });
                // The first write sets off the bytesWritten signals that keep the flood going.
                socket->write(chunk);
            } else {
                auto *timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                timer->start(50);
            }
            return;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n" +
                      response.extraHeaders +
                      "Content-Length: " + QByteArray::number(response.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + response.body);
        // Closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Response> responses_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};
