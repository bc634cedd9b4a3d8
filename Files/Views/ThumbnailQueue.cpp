/*
 * Runs thumbnail jobs as coroutines, with jobs_ holding the waiters of each key, pending_ the
 * order of unstarted keys and tickets_ the way back from a ticket to its key. A request joins or
 * creates a job, startNext fills the free slots, and each finished run frees its slot, answers its
 * waiters and calls startNext again.
 */
#include "Files/Views/ThumbnailQueue.h"

#include "Files/FileIcons.h"

namespace Tarsel {

ThumbnailQueue &ThumbnailQueue::shared() {
    // Allocated and never deleted, so no destructor runs at exit while a coroutine may still refer
    // to the queue.
    static ThumbnailQueue *queue = new ThumbnailQueue(
        [](QUrl url, double size) { return FileIcons::shared().thumbnail(url, size); });
    return *queue;
}

ThumbnailQueue::ThumbnailQueue(Maker maker) : maker_(std::move(maker)) {}

quint64 ThumbnailQueue::request(const QUrl &url, double size, Done done) {
    const QString key = FileIcons::thumbnailKey(url, size);
    const quint64 ticket = nextTicket_++;
    tickets_.insert(ticket, key);
    Job &job = jobs_[key];
    if (job.waiters.isEmpty() && !job.started) {
        job.url = url;
        job.size = size;
    }
    job.waiters.append({ticket, std::move(done)});
    if (!job.started) {
        // Asking again for a waiting key moves it to the end, which startNext serves first.
        pending_.removeOne(key);
        pending_.append(key);
    }
    startNext();
    return ticket;
}

void ThumbnailQueue::cancel(quint64 ticket) {
    auto found = tickets_.find(ticket);
    if (found == tickets_.end())
        return;
    const QString key = *found;
    tickets_.erase(found);
    auto job = jobs_.find(key);
    if (job == jobs_.end())
        return;
    job->waiters.removeIf([ticket](const auto &waiter) { return waiter.first == ticket; });
    if (job->waiters.isEmpty() && !job->started) {
        pending_.removeOne(key);
        jobs_.erase(job);
    }
}

void ThumbnailQueue::startNext() {
    while (running_ < maxRunning && !pending_.isEmpty()) {
        const QString key = pending_.takeLast();
        jobs_[key].started = true;
        ++running_;
        mostRunning_ = std::max(mostRunning_, running_);
        run(key);
    }
}

QCoro::Task<> ThumbnailQueue::run(QString key) {
    // The reference serves only to pass the arguments. After the await the job is looked up
    // afresh, since other requests may have changed the hash meanwhile.
    const Job &job = jobs_[key];
    std::optional<QImage> image = co_await maker_(job.url, job.size);
    --running_;
    auto found = jobs_.find(key);
    if (found != jobs_.end()) {
        const QList<QPair<quint64, Done>> waiters = std::move(found->waiters);
        // The job leaves the hash before the callbacks run, so a callback that asks for the same
        // key creates a new job.
        jobs_.erase(found);
        for (const auto &waiter : waiters) {
            tickets_.remove(waiter.first);
            waiter.second(image);
        }
    }
    startNext();
}

} // namespace Tarsel
