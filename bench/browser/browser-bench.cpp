// The browser's listing (with the name sort the pane shows) and its whole-drive walk, timed in
// this process, for bench/browser/run.
//   browser-bench list FOLDER      seconds, then resident bytes per listed item
//   browser-bench walk ROOT TEXT   seconds, then the number of matches
#include "Files/DriveWalk.h"
#include "Files/FileItem.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

using namespace Tarsel;

namespace {

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QUrl root = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));
    // The type caches are made once, before the measurement, as the pane's first listing does.
    auto warm = FileItem::listFolder(QUrl::fromLocalFile(QStringLiteral("/")), false);
    Q_UNUSED(warm);
    if (mode == u"list") {
        const long before = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        auto listing = FileItem::listFolder(root, false);
        if (!listing)
            return 1;
        QList<FileItem> items = std::move(listing).value();
        QList<FileItem> displayed = items; // the pane keeps both
        const FileSort sort;
        sortItems(displayed, sort);
        const double elapsed = seconds(start);
        const long after = residentBytes();
        std::printf("%.4f %.0f %lld\n", elapsed, double(after - before) / double(items.size()),
                    (long long)items.size());
        return 0;
    }
    if (mode == u"walk" && argc >= 4) {
        const auto start = std::chrono::steady_clock::now();
        qint64 matches = 0;
        DriveWalk::run(root, QString::fromLocal8Bit(argv[3]), false, {},
                       [&](QList<FileItem> batch) { matches += batch.size(); });
        std::printf("%.4f %lld\n", seconds(start), (long long)matches);
        return 0;
    }
    return 2;
}
