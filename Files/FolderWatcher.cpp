/*
 * Turns inotify events on one folder into a single delayed onChange call. watch() opens a
 * descriptor and its notifier, and readEvents() drains that descriptor and starts the timer. The
 * timer's timeout then calls onChange.
 */
#include "Files/FolderWatcher.h"
#include "Files/FileNames.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace Tarsel {

FolderWatcher::FolderWatcher(QObject *parent) : QObject(parent) {
    pending_.setSingleShot(true);
    pending_.setInterval(250);
    connect(&pending_, &QTimer::timeout, this, [this] {
        if (onChange)
            onChange();
    });
}

FolderWatcher::~FolderWatcher() {
    stop();
}

void FolderWatcher::stop() {
    // The notifier goes first, as it must not poll a descriptor that is closed or whose number is
    // reused.
    notifier_.reset();
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    pending_.stop();
}

void FolderWatcher::watch(const QUrl &folder) {
    stop();
    if (folder.isEmpty())
        return;
    const int descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0)
        return;
    const QByteArray path = encodedFileName(localPathOf(folder));
    constexpr uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(descriptor, path.constData(), events) < 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
    notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
}

void FolderWatcher::readEvents() {
    alignas(inotify_event) char buffer[8192];
    bool changed = false;
    for (;;) {
        // The descriptor is non-blocking, so once the queue is empty read() returns -1 and ends
        // the loop instead of stalling the thread.
        const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // IN_IGNORED alone only says the watch ended, after the event that ended it.
            if (event->mask != IN_IGNORED)
                changed = true;
            // Events vary in length: a 16-byte header with a name padded to 16 bytes advances by
            // 32, one without a name by 16.
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    // Restarts a running timer: batches at 0, 100 and 200 ms give one call at 450 ms.
    if (changed)
        pending_.start();
}

} // namespace Tarsel
