// Tells its owner, once a burst of changes has settled (0.25 s after the last one), that the
// watched folder's entries changed: created, deleted, moved in or out, or the folder itself
// deleted or moved. Built on inotify, which keeps no volume from being unmounted.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace Tarsel {

class FolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit FolderWatcher(QObject *parent = nullptr);
    ~FolderWatcher() override;

    std::function<void()> onChange;

    // Stops the current watch; then watches `folder` unless it is empty. A folder that can't be
    // watched is not (nothing is reported).
    void watch(const QUrl &folder);
    bool isWatching() const { return descriptor_ >= 0; }

private:
    void stop();
    void readEvents();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer pending_;
};

} // namespace Tarsel
