/*
 * Keeps the list of transfer jobs, one queue of questions and the activity held while jobs run. A
 * job enters through addJob() or insertJob() and settles in finish(), which may remove its row
 * later. A question enters through ask(), which suspends its caller on a gate until resolve()
 * passes the chosen value to it. Unmount notifications arrive on another queue and are moved to
 * the main thread, where they cancel and fail the jobs on that volume. The lists and flags have no
 * lock, so the methods must run on the main thread.
 */
#include "Files/TransferCenter.h"

#include "Files/Transfers/CopyEngine.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/Dispatch/Dispatch.h"
#include "Platform/ProcessInfo/ProcessInfo.h"
#include "Platform/Workspace/Workspace.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QTimer>
#include <QVariantList>

#include <algorithm>

namespace Tarsel {

namespace {

TransferCenter *installed = nullptr;

TransferCenter::ByteCountText &byteCountFormatter() {
    static TransferCenter::ByteCountText text;
    return text;
}

// The last part of a path, with trailing slashes ignored: "/media/stick/" is cut to "/media/stick"
// and gives "stick". The loop keeps at least one character, so "/" stays as it is and gives an
// empty string.
QString lastComponent(const QString &path) {
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.section(u'/', -1);
}

// Title and message are taken by value because the coroutine outlives the call that starts it;
// references could dangle while the question waits for its answer.
QCoro::Task<> tellDetached(QPointer<TransferCenter> centre, QString title, QString message) {
    if (!centre)
        co_return;
    auto telling = centre->tell(std::move(title), std::move(message));
    co_await telling;
}

} // namespace

// One question: the prompt and the gate its asker waits on.
struct TransferCenter::Asked {
    TransferPrompt prompt;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<int>> gate;
};

TransferCenter::TransferCenter(QObject *parent)
    : QObject(parent), activities_(Platform::ProcessInfo::makeNoActivities()) {}

TransferCenter::~TransferCenter() {
    if (notifications_ && unmountObserver_)
        notifications_->removeObserver(*unmountObserver_);
    // Clears the pointer only if it is this centre, so shared() can't return a destroyed one and
    // another installed centre stays in place.
    if (installed == this)
        installed = nullptr;
}

TransferCenter &TransferCenter::shared() {
    if (installed)
        return *installed;
    static TransferCenter *own = new TransferCenter; // lives until the process ends
    return *own;
}

void TransferCenter::install(TransferCenter *centre) {
    installed = centre;
}

void TransferCenter::setByteCountText(ByteCountText text) {
    byteCountFormatter() = std::move(text);
}

QString TransferCenter::byteCount(int64_t bytes) {
    // An empty function counts as unset. The fallback uses powers of 1000 and one decimal: 1500000
    // reads as 1.5 MB in an English locale.
    if (const ByteCountText &text = byteCountFormatter())
        return text(bytes);
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// ---- jobs ----

void TransferCenter::insertJob(std::shared_ptr<TransferJob> job) {
    if (!job)
        return;
    // The unique connection keeps a job that is inserted again from calling updateActive() twice
    // for each state change.
    connect(job.get(), &TransferJob::stateChanged, this, &TransferCenter::updateActive,
            Qt::UniqueConnection);
    jobs_.insert(jobs_.begin(), std::move(job));
    emit jobsChanged();
    updateActive();
}

void TransferCenter::addJob(std::shared_ptr<TransferJob> job) {
    insertJob(std::move(job));
    // One activity serves all jobs: a second job added while the first runs finds it set and
    // begins no other. It would otherwise overwrite the token needed to end the first.
    if (!activity_)
        activity_ = activities_->beginActivity("Copying files");
}

void TransferCenter::stop(TransferJob *job) {
    if (!job)
        return;
    if (job->isActive())
        job->control()->cancel();
    // The id is copied so that the comparison below doesn't read the job while its list entry is
    // being removed.
    const QUuid id = job->id();
    const auto before = jobs_.size();
    // The list's reference may be the last one: the job is deleted later, not here.
    std::erase_if(jobs_,
                  [&](const std::shared_ptr<TransferJob> &listed) { return listed->id() == id; });
    if (jobs_.size() != before) {
        emit jobsChanged();
        updateActive();
    }
}

void TransferCenter::finish(TransferJob &job, TransferJob::State state) {
    // Keeps the reason for a failure. When a drive goes, volumeDidUnmount() cancels the job and
    // marks it failed; if the work then ends as cancelled, that must not replace the failure text.
    if (!(job.stateKind() == TransferJob::StateKind::failed &&
          state.kind == TransferJob::StateKind::cancelled))
        job.setState(std::move(state));
    endActivityIfIdle();
    // Read back from the job, as the state passed in may just have been turned down. A failed job
    // gets no timer, so its row stays until stop() removes it.
    const TransferJob::StateKind settled = job.stateKind();
    if (settled != TransferJob::StateKind::finished && settled != TransferJob::StateKind::cancelled)
        return;
    QPointer<TransferJob> weakJob(&job);
    // The row goes only if the job still exists and is in the same state as when the timer
    // started. With the default delay, a job that finished and became active again within 12
    // seconds keeps its row.
    QTimer::singleShot(removalDelay, this, [this, weakJob, settled] {
        if (!weakJob || weakJob->stateKind() != settled)
            return;
        const QUuid id = weakJob->id();
        const auto before = jobs_.size();
        std::erase_if(
            jobs_, [&](const std::shared_ptr<TransferJob> &listed) { return listed->id() == id; });
        if (jobs_.size() != before) {
            emit jobsChanged();
            updateActive();
        }
    });
}

void TransferCenter::endActivityIfIdle() {
    // hasActiveJobs() looks at the whole list, so a job put in by insertJob() also keeps an
    // activity going that addJob() began.
    if (!hasActiveJobs() && activity_) {
        activities_->endActivity(*activity_);
        activity_.reset();
    }
}

bool TransferCenter::hasActiveJob(const QString &volumePath) {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const std::shared_ptr<TransferJob> &job) {
        // Paths are compared exactly: a volume listed as "/media/stick" does not match
        // "/media/stick/".
        return job->isActive() &&
               std::any_of(job->volumes.begin(), job->volumes.end(),
                           [&](const QUrl &volume) { return volume.path() == volumePath; });
    });
}

bool TransferCenter::hasActiveJobs() const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [](const std::shared_ptr<TransferJob> &job) { return job->isActive(); });
}

std::shared_ptr<TransferJob> TransferCenter::job(const QUuid &id) const {
    for (const auto &listed : jobs_)
        if (listed->id() == id)
            return listed;
    return nullptr;
}

void TransferCenter::updateActive() {
    const bool active = hasActiveJobs();
    // Signals only a real switch between idle and busy. With two active jobs, the end of the first
    // leaves the value true and emits nothing; the end of the second emits once.
    if (active != lastActive_) {
        lastActive_ = active;
        emit hasActiveJobsChanged();
    }
}

QList<QObject *> TransferCenter::jobObjects() const {
    QList<QObject *> objects;
    objects.reserve(static_cast<qsizetype>(jobs_.size()));
    for (const auto &job : jobs_)
        objects.append(job.get());
    return objects;
}

// ---- questions ----

QCoro::Task<int> TransferCenter::ask(QString title, QString message,
                                     QList<TransferPrompt::Choice> choices) {
    for (TransferPrompt::Choice &choice : choices)
        if (choice.id.isEmpty())
            choice.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto asked =
        std::make_shared<Asked>(Asked{{QUuid::createUuid().toString(QUuid::WithoutBraces),
                                       std::move(title), std::move(message), std::move(choices)},
                                      Platform::Concurrency::ContinuationGate<int>::make()});
    // Taken before asked is moved into show() or the queue, since the wait below needs the gate.
    auto gate = asked->gate;
    // nextPending_ covers the gap between an answer and the next prompt. If A was just answered
    // while B waits, a new question C finds nothing shown but must still line up behind B.
    if (!shown_ && !nextPending_)
        show(std::move(asked));
    else
        waiting_.push_back(std::move(asked));
    auto answered = gate->wait();
    const int value = co_await answered;
    co_return value;
}

QCoro::Task<> TransferCenter::tell(QString title, QString message) {
    auto asking =
        ask(std::move(title), std::move(message),
            {TransferPrompt::Choice{{}, Tarsel::localized("OK"), TransferPrompt::Choice::Role::none, 0}});
    co_await asking;
}

void TransferCenter::tellLater(const QString &title, const QString &message) {
    tellDetached(QPointer<TransferCenter>(this), title, message);
}

void TransferCenter::show(std::shared_ptr<Asked> asked) {
    shown_ = std::move(asked);
    prompt_ = shown_->prompt;
    emit promptChanged();
}

void TransferCenter::resolve(const QString &promptId, int value) {
    if (!shown_ || shown_->prompt.id != promptId)
        return; // a prompt no longer shown: a second press answers nothing else
    answer(shown_, value);
}

void TransferCenter::answer(const std::shared_ptr<Asked> &asked, int value) {
    // The argument refers to shown_ itself, which the next line empties; this copy keeps the
    // question and its gate alive until the end.
    const std::shared_ptr<Asked> keep = asked;
    shown_.reset();
    prompt_.reset();
    emit promptChanged();
    if (!waiting_.empty()) {
        // The answered alert closes before the next one opens.
        nextPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                nextPending_ = false;
                // The queue may have changed since this call was posted, so both conditions are
                // checked again. A shown question must not be replaced, as its asker would never
                // be answered.
                if (shown_ || waiting_.empty())
                    return;
                auto next = waiting_.front();
                waiting_.pop_front();
                show(std::move(next));
            },
            Qt::QueuedConnection);
    }
    // Comes last, when the old prompt is cleared and the next one is scheduled, so an asker that
    // goes on to ask again meets a consistent queue.
    keep->gate->complete(value);
}

int TransferCenter::pendingCount() const {
    return static_cast<int>(waiting_.size()) + (shown_ ? 1 : 0);
}

QVariantMap TransferCenter::promptMap() const {
    if (!prompt_)
        return {};
    QVariantList choices;
    for (const TransferPrompt::Choice &choice : prompt_->choices) {
        const QString role = choice.role == TransferPrompt::Choice::Role::cancel ? "cancel"
                             : choice.role == TransferPrompt::Choice::Role::destructive
                                 ? "destructive"
                                 : "none";
        choices.append(QVariantMap{{QStringLiteral("id"), choice.id},
                                   {QStringLiteral("title"), choice.title},
                                   {QStringLiteral("role"), role},
                                   {QStringLiteral("value"), choice.value}});
    }
    return {{QStringLiteral("id"), prompt_->id},
            {QStringLiteral("title"), prompt_->title},
            {QStringLiteral("message"), prompt_->message},
            {QStringLiteral("choices"), choices}};
}

// ---- services ----

void TransferCenter::setActivities(std::shared_ptr<Platform::ProcessInfo::Activities> activities) {
    // The token belongs to the old service, so it must be ended there before the service is
    // replaced. If jobs are active, a new activity then begins with the new service.
    if (activity_) {
        activities_->endActivity(*activity_);
        activity_.reset();
    }
    activities_ = activities ? std::move(activities) : Platform::ProcessInfo::makeNoActivities();
    if (hasActiveJobs())
        activity_ = activities_->beginActivity("Copying files");
}

void TransferCenter::observeUnmounts(
    std::shared_ptr<Platform::Workspace::NotificationCenter> centre) {
    // The observer is removed from the old notification centre before that one is let go. Passing
    // null therefore just ends the following of unmounts.
    if (notifications_ && unmountObserver_)
        notifications_->removeObserver(*unmountObserver_);
    unmountObserver_.reset();
    notifications_ = std::move(centre);
    if (!notifications_)
        return;
    // The callback runs on a global queue, where this object could be destroyed at any moment. It
    // therefore only carries the guarded pointer along, which is tested on the main thread.
    QPointer<TransferCenter> self(this);
    unmountObserver_ = notifications_->addObserver(
        Platform::Workspace::NotificationName::didUnmount,
        Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated),
        [self](const Platform::Workspace::Notification &notification) {
            const QString path = QString::fromStdString(notification.volumePath);
            if (path.isEmpty())
                return;
            // Handed to the main thread; nothing happens once the centre is gone.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, path] {
                    if (self)
                        self->volumeDidUnmount(path);
                },
                Qt::QueuedConnection);
        });
}

void TransferCenter::volumeDidUnmount(const QString &volumePath) {
    // A copy of the list: telling may run other work before the loop ends.
    const auto listed = jobs_;
    for (const auto &job : listed) {
        if (!job->isActive())
            continue;
        const bool onVolume =
            std::any_of(job->volumes.begin(), job->volumes.end(),
                        [&](const QUrl &volume) { return volume.path() == volumePath; });
        if (!onVolume)
            continue;
        // Cancelling comes before the failed state: stop() and finish() act on the state, and a
        // job marked failed first would no longer tell that its work had to be halted.
        job->control()->cancel();
        const QString name = lastComponent(volumePath);
        job->setState(TransferJob::State::failed(Tarsel::localized("%1 was unplugged").arg(name)));
        // A job with a running copy engine gets no message here; its drive name is stored under
        // the job's id for the report on that copy. Other jobs are reported at once, without
        // waiting for the answer, so the loop goes on.
        if (!copying.contains(job->id()))
            tellLater(Tarsel::localized("%1 was unplugged during the copy").arg(name),
                      Tarsel::localized("Always eject a drive before unplugging it. Plug it back in and "
                                "try again."));
        else
            unplugged.insert(job->id(), name);
    }
}

QString fileErrorText(const FileError &error) {
    // Any nonzero code wins over the description, even when both are set.
    if (error.code != 0)
        return QString::fromStdString(CopyEngine::message(error.code));
    return error.description;
}

} // namespace Tarsel
