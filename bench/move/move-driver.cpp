// Runs one copy or move through the transfer centre without a window, answering every question
// with its first choice, then flushes the destination's volume and prints "key value" lines: the
// time taken (the flush included) and the job's end.
//
//   move-driver [--copy] [--items-in FOLDER | ITEM...] DESTINATION
#include "Files/TransferCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace Tarsel;

namespace {

// Awaits one TransferCenter transfer in a coroutine while main runs the Qt event loop until done
// turns true. Questions raised meanwhile are answered by the promptChanged handler. The coroutine
// holds centre and done by reference, so both must outlive it, which main ensures by waiting
// before it returns.
QCoro::Task<> runTransfer(TransferCenter &centre, QList<QUrl> items, QUrl destination, bool move,
                          bool &done) {
    auto transferring = centre.transfer(std::move(items), std::move(destination), move);
    co_await transferring;
    done = true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    bool move = true;
    QString itemsIn;
    if (!arguments.isEmpty() && arguments.front() == u"--copy") {
        move = false;
        arguments.pop_front();
    }
    if (arguments.size() >= 2 && arguments.front() == u"--items-in") {
        arguments.pop_front();
        itemsIn = arguments.takeFirst();
    }
    // With --items-in the destination alone is enough; otherwise at least one item must come
    // before it.
    if (arguments.isEmpty() || (itemsIn.isEmpty() && arguments.size() < 2)) {
        std::fprintf(stderr, "usage: move-driver [--copy] [--items-in FOLDER | ITEM...] DEST\n");
        return 2;
    }
    // Taken off before the loops below, so the destination is not queued as an item.
    const QString destination = arguments.takeLast();
    QList<QUrl> items;
    if (!itemsIn.isEmpty())
        for (const QString &name :
             QDir(itemsIn).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            items << QUrl::fromLocalFile(itemsIn + u'/' + name);
    for (const QString &item : arguments)
        items << QUrl::fromLocalFile(QDir(item).absolutePath());

    TransferCenter centre;
    // Connected before the transfer starts, so a question asked straight away is answered too;
    // unanswered, it could leave the wait loop below running forever.
    QObject::connect(&centre, &TransferCenter::promptChanged, &centre, [&] {
        if (const auto &prompt = centre.prompt())
            centre.resolve(prompt->id, prompt->choices.front().value);
    });
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    runTransfer(centre, items, QUrl::fromLocalFile(QDir(destination).absolutePath()), move, done);
    // The transfer may already have ended without suspending, in which case the loop is skipped.
    // Otherwise it sleeps between events instead of spinning.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The flush comes before the clock is read, so data still in the page cache counts towards the
    // time.
    const int fd = ::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    std::printf("seconds %.4f\n", clock.nsecsElapsed() / 1e9);
    const auto &jobs = centre.jobs();
    std::printf("job %s\n", jobs.empty()
                                ? "none"
                                : qPrintable(QString::number(int(jobs.front()->stateKind()))));
    if (!jobs.empty())
        std::printf("status %s\n", qPrintable(jobs.front()->statusLine()));
    // A transfer that leaves no job exits with 0, as a finished one does.
    return jobs.empty() || jobs.front()->stateKind() == TransferJob::StateKind::finished ? 0 : 1;
}
