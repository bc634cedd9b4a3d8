// The one transfer centre: it carries out every file operation the browser starts, keeps the list
// of transfer jobs the panel shows, asks the user's questions one at a time, holds off idle
// suspend while jobs run, and stops the jobs of a drive that is unplugged. Main thread.
#pragma once

#include "Drives/Core/Expected.h"
#include "Files/CopyAndMove.h"
#include "Files/FileError.h"
#include "Files/TransferJob.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::ProcessInfo {
class Activities;
}
namespace Platform::Workspace {
class NotificationCenter;
}

namespace Tarsel {

// A refused or failed new folder or rename: its user text.
struct RenameError {
    QString message;
    bool operator==(const RenameError &) const = default;
};

// One question of the centre and its buttons.
struct TransferPrompt {
    struct Choice {
        enum class Role { none, cancel, destructive };
        QString id; // made when empty
        QString title;
        Role role = Role::none;
        int value = 0; // what ask() returns for this button
    };
    QString id;
    QString title;
    QString message;
    QList<Choice> choices;
};

class TransferCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    // id, title, message and choices (each with title, role "none", "cancel" or "destructive",
    // and value); empty while no question is shown.
    Q_PROPERTY(QVariantMap prompt READ promptMap NOTIFY promptChanged)
    // The jobs, newest first.
    Q_PROPERTY(QList<QObject *> jobs READ jobObjects NOTIFY jobsChanged)
    Q_PROPERTY(bool hasActiveJobs READ hasActiveJobs NOTIFY hasActiveJobsChanged)

public:
    using ByteCountText = std::function<QString(int64_t)>;

    explicit TransferCenter(QObject *parent = nullptr);
    ~TransferCenter() override;

    // The installed centre, else the process's own, made on first use.
    static TransferCenter &shared();
    // Installs `centre` (not owned; it must outlive its use); nullptr returns to the own one.
    static void install(TransferCenter *centre);

    // How byte counts read in job texts; until set, QLocale's decimal format.
    static void setByteCountText(ByteCountText text);
    static QString byteCount(int64_t bytes);

    // ---- jobs ----
    const std::vector<std::shared_ptr<TransferJob>> &jobs() const { return jobs_; }
    // Puts the job first in the list and holds the activity while jobs run.
    void addJob(std::shared_ptr<TransferJob> job);
    // Puts the job first in the list without the activity (a compression).
    void insertJob(std::shared_ptr<TransferJob> job);
    // The user's Stop or dismiss: an active job is cancelled; the row goes in any state.
    Q_INVOKABLE void stop(Tarsel::TransferJob *job);
    // Ends a job: a failed job stays failed when later cancelled; finished and cancelled rows go
    // after removalDelay; the activity ends with the last active job.
    void finish(TransferJob &job, TransferJob::State state);
    // Whether an active job lists the volume at exactly `volumePath`.
    virtual bool hasActiveJob(const QString &volumePath);
    bool hasActiveJobs() const;
    std::shared_ptr<TransferJob> job(const QUuid &id) const;

    // Ids of the jobs whose copy engine runs; the unplugged drive's name of such a job, for its
    // report.
    QSet<QUuid> copying;
    QHash<QUuid, QString> unplugged;

    // Called with the root of a read-only destination in place of the centre's own message.
    std::function<void(const QString &rootPath)> readOnlyHandler;

    // ---- questions ----
    // Shows (or queues) the question and returns the chosen button's value.
    QCoro::Task<int> ask(QString title, QString message, QList<TransferPrompt::Choice> choices);
    // A question with the one choice "OK".
    virtual QCoro::Task<> tell(QString title, QString message);
    // tell() without waiting for it.
    void tellLater(const QString &title, const QString &message);
    const std::optional<TransferPrompt> &prompt() const { return prompt_; }
    QVariantMap promptMap() const;
    // Answers the prompt with `promptId` if it is the one shown; any other id does nothing.
    Q_INVOKABLE void resolve(const QString &promptId, int value);
    // Questions asked and not answered, the one shown included.
    int pendingCount() const;

    // ---- services ----
    // Follows unmounts: the jobs on a drive that goes are stopped.
    void observeUnmounts(std::shared_ptr<Platform::Workspace::NotificationCenter> centre);
    // What a did-unmount of `volumePath` does (the observer calls it on the main thread).
    void volumeDidUnmount(const QString &volumePath);
    // The activities jobs hold; until set, none that hold anything.
    void setActivities(std::shared_ptr<Platform::ProcessInfo::Activities> activities);
    // How long a finished or cancelled row stays.
    std::chrono::milliseconds removalDelay{12000};

    // ---- file operations ----
    // Copies or moves the items into `folder` as one job; asks and reports everything itself.
    virtual QCoro::Task<> transfer(QList<QUrl> urls, QUrl folder, bool move);
    // transfer() without waiting for it.
    void startTransfer(const QList<QUrl> &urls, const QUrl &folder, bool move);
    // Asks about a copy that failed its check; true for Try Again.
    QCoro::Task<bool> reportCheckFailure(CopyEngine::CheckFailure failure,
                                         CopyEngine::Outcome outcome, int itemsBefore, bool move,
                                         QString destinationName);
    // What copy and move planning looks up: the disk's unless a test sets its own.
    CopyAndMove::Facts transferFacts = CopyAndMove::Facts::disk();
    // Moves each item to the Trash; offers to delete those that can't go there.
    virtual QCoro::Task<> moveToTrash(QList<QUrl> urls);
    // Asks for confirmation, then removes the items.
    virtual QCoro::Task<> deleteNow(QList<QUrl> urls);
    // Removes the items for good and tells the failures.
    QCoro::Task<> deleteItems(QList<QUrl> urls);
    // Copies each item into its own folder under a free name.
    virtual void duplicate(const QList<QUrl> &urls);
    // One zip archive of items of one folder.
    virtual void compress(const QList<QUrl> &urls);
    // The compress job's work: the archive made in a private folder of `folder`, then moved to
    // the first free name of `archive`'s.
    QCoro::Task<> runCompression(QUrl folder, QList<QUrl> items, QUrl archive,
                                 std::shared_ptr<TransferJob> job);
    // The zip program; the system's when empty.
    std::string archiverPath;
    // Makes "untitled folder" (or a free numbered variant) in `folder`; its URL.
    virtual Expected<QUrl, RenameError> newFolder(const QUrl &folder);
    // Renames the item; its new URL.
    virtual Expected<QUrl, RenameError> rename(const QUrl &url, const QString &name);

signals:
    void promptChanged();
    void jobsChanged();
    void hasActiveJobsChanged();

private:
    struct Asked;
    QCoro::Task<> moveWithinVolume(CopyAndMove::Plan plan);
    QCoro::Task<> copyWithEngine(CopyAndMove::Plan plan, bool move, bool sameVolume);
    QList<QObject *> jobObjects() const;
    void show(std::shared_ptr<Asked> asked);
    void answer(const std::shared_ptr<Asked> &asked, int value);
    void updateActive();
    void endActivityIfIdle();

    // Compressions whose archiver runs or whose private folder is out, so that another one that
    // would take it into its archive waits for it to end.
    struct Compression;
    std::vector<std::shared_ptr<Compression>> compressions_;
    std::vector<std::shared_ptr<TransferJob>> jobs_;
    std::optional<TransferPrompt> prompt_;
    std::shared_ptr<Asked> shown_;
    std::deque<std::shared_ptr<Asked>> waiting_;
    bool nextPending_ = false; // a prompt taken off the queue shows on the next turn
    std::shared_ptr<Platform::ProcessInfo::Activities> activities_;
    std::optional<uint64_t> activity_;
    std::shared_ptr<Platform::Workspace::NotificationCenter> notifications_;
    std::optional<uint64_t> unmountObserver_;
    bool lastActive_ = false;
};

// The user text of a file error: the copy engine's text for its errno, else its description.
QString fileErrorText(const FileError &error);

} // namespace Tarsel
