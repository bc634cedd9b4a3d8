// The thumbnail queue over a maker the test releases by hand: at most four at once however many
// are asked, the newest first, one job per key, and requests cancelled before they start never
// reach the maker.
#include "Files/Views/ThumbnailQueue.h"

#include <QtTest>

#include <qcoro/qcorosignal.h>

using namespace Tarsel;

namespace {

class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

} // namespace

class ThumbnailQueueTest : public QObject {
    Q_OBJECT

private slots:
    void fourAtATimeNewestFirstOnePerKey() {
        Gate gate;
        QStringList started;
        ThumbnailQueue queue([&](QUrl url, double) -> QCoro::Task<std::optional<QImage>> {
            started << url.fileName();
            co_await qCoro(&gate, &Gate::opened);
            co_return QImage(1, 1, QImage::Format_RGB32);
        });
        int done = 0;
        QList<quint64> tickets;
        for (int i = 0; i < 50; ++i)
            tickets << queue.request(QUrl::fromLocalFile(u"/f%1"_qs.arg(i)), 18,
                                     [&done](const std::optional<QImage> &image) {
                                         QVERIFY(image);
                                         ++done;
                                     });
        // A second view of the same file waits for the same job.
        queue.request(QUrl::fromLocalFile(u"/f49"_qs), 18, [&done](auto &&) { ++done; });
        QCOMPARE(queue.running(), 4);
        QCOMPARE(started, (QStringList{u"f0"_qs, u"f1"_qs, u"f2"_qs, u"f3"_qs}));
        // Views scrolled away before their jobs started.
        for (int i = 4; i < 40; ++i)
            queue.cancel(tickets[i]);
        QCOMPARE(queue.waiting(), 10);
        emit gate.opened();
        QTRY_COMPARE(started.size(), 8);
        QCOMPARE(queue.running(), 4);
        // The newest request comes first.
        QCOMPARE(started.mid(4), (QStringList{u"f49"_qs, u"f48"_qs, u"f47"_qs, u"f46"_qs}));
        while (queue.running() > 0) {
            emit gate.opened();
            QCoreApplication::processEvents();
        }
        QCOMPARE(queue.mostRunning(), 4);
        QCOMPARE(started.size(), 14);
        QCOMPARE(started.count(u"f49"_qs), 1);
        QCOMPARE(done, 15);
    }
};

QTEST_GUILESS_MAIN(ThumbnailQueueTest)
#include "ThumbnailQueue_qtest.moc"
