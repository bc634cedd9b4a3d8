// The thumbnails the views ask for, made a few at a time: at most `maxRunning` at once (each may
// start a thumbnailer process), the newest request first (what scrolled into view last), one job
// per cache key however many views wait for it, and a request whose view went away before its
// job started is dropped. Main thread only.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace Tarsel {

class ThumbnailQueue {
public:
    using Done = std::function<void(const std::optional<QImage> &)>;
    using Maker = std::function<QCoro::Task<std::optional<QImage>>(QUrl, double)>;

    static ThumbnailQueue &shared();
    // A queue over `maker` (FileIcons' thumbnails for the shared one).
    explicit ThumbnailQueue(Maker maker);

    int maxRunning = 4;

    // Asks for the thumbnail of `url` at `size`; `done` is called once with the result, unless
    // the request is cancelled first. Returns the request's ticket.
    quint64 request(const QUrl &url, double size, Done done);
    // Forgets the request: `done` is not called; a job nobody waits for any more is dropped
    // when it has not started (one that runs ends and fills the cache).
    void cancel(quint64 ticket);

    int running() const { return running_; }
    int waiting() const { return int(pending_.size()); }
    // The most that ran at once since the queue was made.
    int mostRunning() const { return mostRunning_; }

private:
    struct Job {
        QUrl url;
        double size = 0;
        bool started = false;
        QList<QPair<quint64, Done>> waiters;
    };
    void startNext();
    QCoro::Task<> run(QString key);

    Maker maker_;
    QHash<QString, Job> jobs_;
    QList<QString> pending_; // keys not started, oldest first
    QHash<quint64, QString> tickets_;
    quint64 nextTicket_ = 1;
    int running_ = 0;
    int mostRunning_ = 0;
};

} // namespace Tarsel
