#include "Platform/SoftwareUpdate/ReplyLimits.h"

#include <QTimer>

namespace Platform::SoftwareUpdate {

void limitReply(QNetworkReply *reply, qint64 maximumBytes,
                std::chrono::milliseconds wholeTransfer) {
    // Qt keeps what it read for the reader; past the limit it stops reading, and the reply ends.
    reply->setReadBufferSize(maximumBytes + 1);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maximumBytes](qint64 received, qint64 total) {
                         if (received > maximumBytes || total > maximumBytes)
                             reply->abort();
                     });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maximumBytes] {
        if (reply->bytesAvailable() > maximumBytes)
            reply->abort();
    });
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    timer->start(wholeTransfer);
}

} // namespace Platform::SoftwareUpdate
