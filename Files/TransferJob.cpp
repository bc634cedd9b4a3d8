/*
 * Holds the counts and state of one transfer and turns them into the title, the progress fraction
 * and the status line. Setters store a value, emit its own signal and, where shown text or
 * progress may depend on it, displayChanged as well; the computed texts are not cached but rebuilt
 * on each call. Engine reports enter through update(), which stores the counts first and resamples
 * the speed last, because the sample is taken from those counts. The life-cycle state is set
 * separately through setState().
 */
#include "Files/TransferJob.h"

#include "Files/FileItem.h"
#include "Files/TransferCenter.h"
#include "Platform/Bundle/Localized.h"

#include <QLocale>
#include <QQmlEngine>

#include <cmath>

namespace Tarsel {

namespace {

const QString separator = QStringLiteral(" · ");

QString bytesText(int64_t bytes) {
    return TransferCenter::byteCount(bytes);
}

} // namespace

// The control is created with the job and its pointer is never replaced, so a worker that keeps a
// shared copy can go on reading the flags after the job is gone.
TransferJob::TransferJob(Kind kind, int itemCount, QString destinationName, QUrl destination,
                         QObject *parent)
    : QObject(parent), id_(QUuid::createUuid()), kind_(kind), itemCount_(itemCount),
      destinationName_(std::move(destinationName)), destination_(std::move(destination)),
      control_(std::make_shared<TransferControl>()) {}

std::shared_ptr<TransferJob> TransferJob::make(Kind kind, int itemCount, QString destinationName,
                                               QUrl destination) {
    // No parent is given: a parent would delete the job as well, behind the back of the shared
    // pointers.
    auto *job =
        new TransferJob(kind, itemCount, std::move(destinationName), std::move(destination));
    // QML shows the job but never owns it.
    QQmlEngine::setObjectOwnership(job, QQmlEngine::CppOwnership);
    return std::shared_ptr<TransferJob>(job, [](TransferJob *made) { made->deleteLater(); });
}

void TransferJob::setItemCount(int count) {
    if (count == itemCount_)
        return;
    itemCount_ = count;
    emit itemCountChanged();
    emit displayChanged();
}

void TransferJob::setState(State state) {
    // The comparison covers the message too, so a second failure with another text is still
    // announced. No order of states is enforced here.
    if (state == state_)
        return;
    state_ = std::move(state);
    emit stateChanged();
    emit displayChanged();
}

void TransferJob::setPaused(bool paused) {
    const bool changed = paused != isPaused_;
    isPaused_ = paused;
    // Written before the signals go out, so a slot that looks at control() finds the flag already
    // set.
    control_->setPaused(paused);
    if (changed) {
        emit isPausedChanged();
        emit displayChanged();
    }
}

void TransferJob::setTotalBytes(qint64 bytes) {
    if (bytes == totalBytes_)
        return;
    totalBytes_ = bytes;
    emit totalBytesChanged();
    emit displayChanged();
}

void TransferJob::setDoneBytes(qint64 bytes) {
    if (bytes == doneBytes_)
        return;
    doneBytes_ = bytes;
    emit doneBytesChanged();
    emit displayChanged();
}

void TransferJob::setFilesDone(int files) {
    if (files == filesDone_)
        return;
    filesDone_ = files;
    emit filesDoneChanged();
    emit displayChanged();
}

// Leaves out displayChanged because neither the title, the progress, isActive() nor the status
// line reads the URLs.
void TransferJob::setResultURLs(QList<QUrl> urls) {
    if (urls == resultURLs_)
        return;
    resultURLs_ = std::move(urls);
    emit resultURLsChanged();
}

void TransferJob::setNote(std::optional<QString> note) {
    // No note and an empty note count as different here, though noteText() and the status line
    // treat them alike.
    if (note == note_)
        return;
    note_ = std::move(note);
    emit noteChanged();
    emit displayChanged();
}

QString TransferJob::kindName() const {
    switch (kind_) {
    case Kind::copy:
        return QStringLiteral("copy");
    case Kind::move:
        return QStringLiteral("move");
    case Kind::importMedia:
        return QStringLiteral("importMedia");
    case Kind::compress:
        return QStringLiteral("compress");
    }
    return {};
}

QString TransferJob::stateName() const {
    switch (state_.kind) {
    case StateKind::failed:
        return QStringLiteral("failed");
    case StateKind::preparing:
        return QStringLiteral("preparing");
    case StateKind::running:
        return QStringLiteral("running");
    case StateKind::finished:
        return QStringLiteral("finished");
    case StateKind::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

QString TransferJob::title() const {
    const QString count = countText(itemCount_, QStringLiteral("item"));
    // Only a finished job gets the past tense; a failed or cancelled one keeps the "Copying" form.
    const bool finished = state_.kind == StateKind::finished;
    switch (kind_) {
    case Kind::copy:
        // Both values go into one arg() call, which fills the places in a single pass: a
        // destination whose name contains "%1" is not filled in again.
        return (finished ? Tarsel::localized("Copied %1 to %2") : Tarsel::localized("Copying %1 to %2"))
            .arg(count, destinationName_);
    case Kind::move:
        return (finished ? Tarsel::localized("Moved %1 to %2") : Tarsel::localized("Moving %1 to %2"))
            .arg(count, destinationName_);
    case Kind::importMedia:
        return (finished ? Tarsel::localized("Imported %1 to %2") : Tarsel::localized("Importing %1 to %2"))
            .arg(count, destinationName_);
    case Kind::compress:
        return (finished ? Tarsel::localized("Compressed %1") : Tarsel::localized("Compressing %1")).arg(count);
    }
    return {};
}

int64_t TransferJob::workTotal() const {
    return checks ? totalBytes_ * 2 : totalBytes_;
}

double TransferJob::progress() const {
    if (state_.kind == StateKind::finished)
        return 1;
    // A total of 0 means no size is set yet; returning early also avoids dividing by zero.
    const int64_t total = workTotal();
    if (total < 1)
        return 0;
    // With checks on and 100 MB in total, 100 MB copied and 50 MB checked give 150 / 200 = 0.75.
    // The cap holds when more bytes are counted than the total announced.
    return std::min(1.0, double(doneBytes_ + checkedBytes_) / double(total));
}

bool TransferJob::isActive() const {
    return state_.kind == StateKind::preparing || state_.kind == StateKind::running;
}

QString TransferJob::statusLine() const {
    switch (state_.kind) {
    case StateKind::preparing:
        return Tarsel::localized("Getting ready…");
    case StateKind::cancelled:
        return Tarsel::localized("Stopped");
    case StateKind::failed:
        return state_.message;
    case StateKind::finished: {
        QStringList parts;
        if (totalBytes_ < 1) {
            const QString done = Tarsel::localized("transfer.status.done");
            // Getting the key itself back is taken as having no translation, and the plain word is
            // used.
            parts << (done == u"transfer.status.done" ? QStringLiteral("Done") : done);
        } else {
            parts << Tarsel::localized("%1 · done").arg(bytesText(totalBytes_));
        }
        if (checks)
            parts << Tarsel::localized("every file checked");
        if (note_ && !note_->isEmpty())
            parts << *note_;
        return parts.join(separator);
    }
    case StateKind::running:
        break;
    }
    // Compression leaves here, before the byte counts, the pause and the speed are looked at.
    if (kind_ == Kind::compress)
        return Tarsel::localized("Working…");
    const QString progressText =
        checking_
            ? Tarsel::localized("Checking · %1 of %2").arg(bytesText(checkedBytes_), bytesText(totalBytes_))
            : Tarsel::localized("%1 of %2").arg(bytesText(doneBytes_), bytesText(totalBytes_));
    if (isPaused_)
        return Tarsel::localized("Paused · %1").arg(progressText);
    // Covers the time before a first rate is known, and keeps the division below away from zero.
    if (bytesPerSecond_ <= 1)
        return progressText;
    const QString speed = Tarsel::localized("%1/s").arg(bytesText(static_cast<int64_t>(bytesPerSecond_)));
    // Counts copying and checking together: 200 MB of work with 140 MB behind it at 10 MB/s leaves
    // 6 seconds.
    int64_t remaining = workTotal() - (doneBytes_ + checkedBytes_);
    if (remaining < 1)
        remaining = 0;
    return QStringList{progressText, speed, timeLeftText(double(remaining) / bytesPerSecond_)}.join(
        separator);
}

void TransferJob::update(const CopyEngine::Progress &progress) {
    setDoneBytes(progress.copied);
    if (progress.checked != checkedBytes_) {
        checkedBytes_ = progress.checked;
        emit checkedBytesChanged();
        emit displayChanged();
    }
    setFilesDone(progress.files);
    if (progress.checking != checking_) {
        checking_ = progress.checking;
        emit checkingChanged();
        emit displayChanged();
    }
    sampleSpeed();
}

// Leaves the checked bytes, the total and the state as they are.
void TransferJob::setDone(qint64 bytes, int files) {
    setDoneBytes(bytes);
    setFilesDone(files);
    sampleSpeed();
}

std::chrono::steady_clock::time_point TransferJob::now() const {
    return clock ? clock() : std::chrono::steady_clock::now();
}

void TransferJob::sampleSpeed() {
    const auto time = now();
    const int64_t bytes = doneBytes_ + checkedBytes_;
    // The first call only sets the starting point; a rate needs two samples.
    if (!lastSample_) {
        lastSample_ = Sample{time, bytes};
        return;
    }
    const double seconds = std::chrono::duration<double>(time - lastSample_->time).count();
    // The old sample stays in place, so frequent reports add up to one interval of at least half a
    // second.
    if (seconds < 0.5)
        return;
    const double rate = double(bytes - lastSample_->bytes) / seconds;
    // Smooths out jumps: at 10 MB/s, a new rate of 20 MB/s gives 7 + 6 = 13 MB/s. A speed of 0 has
    // nothing to blend with, so the rate is taken whole.
    const double speed = bytesPerSecond_ == 0 ? rate : 0.7 * bytesPerSecond_ + 0.3 * rate;
    lastSample_ = Sample{time, bytes};
    if (speed != bytesPerSecond_) {
        bytesPerSecond_ = speed;
        emit bytesPerSecondChanged();
        emit displayChanged();
    }
}

QString timeLeftText(double seconds) {
    if (seconds < 5)
        return Tarsel::localized("a few seconds left");
    if (seconds < 60)
        return Tarsel::localized("about %1 seconds left")
            .arg(QLocale().toString(qint64(std::round(seconds))));
    // Rounded before the unit is chosen: 89 seconds is "about a minute", 90 seconds is 2 minutes,
    // and 3570 seconds rounds to 60 minutes and so is shown in hours, as 1.0.
    const auto minutes = qint64(std::round(seconds / 60));
    if (minutes > 59)
        return Tarsel::localized("about %1 hours left").arg(QLocale().toString(seconds / 3600, 'f', 1));
    if (minutes == 1)
        return Tarsel::localized("about a minute left");
    return Tarsel::localized("about %1 minutes left").arg(QLocale().toString(minutes));
}

} // namespace Tarsel
