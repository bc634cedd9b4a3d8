/*
 * Builds transfer jobs in a chosen state without copying a file, so a QML test can show each state
 * at once. Jobs go into the centre that QML reads through the center property, and clear() empties
 * it again between tests.
 */
#include "TransferTesting.h"

namespace Tarsel::test {

QObject *TransferTesting::addJob(const QString &kind, const QString &state, double totalBytes,
                                 double doneBytes, const QStringList &results) {
    using Kind = TransferJob::Kind;
    using StateKind = TransferJob::StateKind;
    // An unknown kind falls back to copy, and below an unknown state to preparing, so a misspelt
    // name raises no error.
    const Kind jobKind = kind == u"move"          ? Kind::move
                         : kind == u"importMedia" ? Kind::importMedia
                         : kind == u"compress"    ? Kind::compress
                                                  : Kind::copy;
    auto job = TransferJob::make(jobKind, 3, QStringLiteral("Backup"),
                                 QUrl::fromLocalFile(QStringLiteral("/media/Backup")));
    // QML numbers arrive as doubles; the cast drops any fraction, so 1536.7 becomes 1536 bytes.
    job->setTotalBytes(static_cast<qint64>(totalBytes));
    job->setDoneBytes(static_cast<qint64>(doneBytes));
    QList<QUrl> urls;
    for (const QString &result : results)
        urls.append(QUrl::fromLocalFile(result));
    job->setResultURLs(urls);
    const StateKind stateKind = state == u"running"     ? StateKind::running
                                : state == u"finished"  ? StateKind::finished
                                : state == u"cancelled" ? StateKind::cancelled
                                : state == u"failed"    ? StateKind::failed
                                                        : StateKind::preparing;
    job->setState(TransferJob::State(stateKind, stateKind == StateKind::failed
                                                    ? QStringLiteral("Backup was unplugged")
                                                    : QString()));
    // Inserted last, with bytes, results and state already set.
    centre_.insertJob(job);
    return job.get();
}

void TransferTesting::clear() {
    // Takes the front afresh each time, as stop() changes the list. The loop ends only because
    // stop() removes the job before it returns.
    while (!centre_.jobs().empty())
        centre_.stop(centre_.jobs().front().get());
}

} // namespace Tarsel::test
