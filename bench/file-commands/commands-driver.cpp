// Runs one command of the transfer centre without a window, answering every question with its
// first choice (Delete), then flushes the items' volume and prints "key value" lines: the time
// taken (the flush included) and, for compress, the job's end.
//
//   commands-driver delete|trash|compress ITEM...
#include "Files/TransferCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace Tarsel;

namespace {

QCoro::Task<> awaitTask(QCoro::Task<> task, bool &done) {
    co_await task;
    done = true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: commands-driver delete|trash|compress ITEM...\n");
        return 2;
    }
    const QString command = arguments.takeFirst();
    QList<QUrl> items;
    for (const QString &item : arguments)
        items << QUrl::fromLocalFile(QDir(item).absolutePath());

    TransferCenter centre;
    QObject::connect(&centre, &TransferCenter::promptChanged, &centre, [&] {
        if (const auto &prompt = centre.prompt())
            centre.resolve(prompt->id, prompt->choices.front().value);
    });
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    if (command == u"delete") {
        awaitTask(centre.deleteItems(items), done);
    } else if (command == u"trash") {
        awaitTask(centre.moveToTrash(items), done);
    } else if (command == u"compress") {
        centre.compress(items);
        QObject::connect(&centre, &TransferCenter::hasActiveJobsChanged, &centre,
                         [&] { done = !centre.hasActiveJobs(); });
        done = !centre.hasActiveJobs();
    } else {
        std::fprintf(stderr, "commands-driver: unknown command\n");
        return 2;
    }
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QString folder = QFileInfo(items.front().toLocalFile()).path();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    std::printf("seconds %.4f\n", clock.nsecsElapsed() / 1e9);
    if (!centre.jobs().empty())
        std::printf("status %s\n", qPrintable(centre.jobs().front()->statusLine()));
    return 0;
}
