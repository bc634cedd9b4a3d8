// Transfer jobs: titles, progress, status lines and speed by an injected clock, time left, and the
// pause flag shared with the worker.
#include "Files/TransferCenter.h"
#include "Files/TransferJob.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Tarsel;
using namespace std::chrono_literals;
using Kind = TransferJob::Kind;
using StateKind = TransferJob::StateKind;

class TransferJobTest : public QObject {
    Q_OBJECT

private slots:
    // The formatter is set on the class, so it holds for the status lines of all the tests that
    // follow.
    void initTestCase() {
        // Plain byte counts, so the expected texts read plainly.
        TransferCenter::setByteCountText(
            [](int64_t bytes) { return QString::number(bytes) + " B"; });
    }

    // Only a finished job takes the past form. The rows also cover the singular for one item, the
    // grouped digits of 1,200 and a compression, whose title names no destination.
    void titles_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<StateKind>("state");
        QTest::addColumn<QString>("title");
        QTest::newRow("copying") << Kind::copy << 3 << StateKind::running
                                 << "Copying 3 items to Backup";
        QTest::newRow("copied") << Kind::copy << 1 << StateKind::finished
                                << "Copied 1 item to Backup";
        QTest::newRow("cancelled keeps -ing")
            << Kind::copy << 3 << StateKind::cancelled << "Copying 3 items to Backup";
        QTest::newRow("failed keeps -ing")
            << Kind::move << 2 << StateKind::failed << "Moving 2 items to Backup";
        QTest::newRow("moved") << Kind::move << 2 << StateKind::finished
                               << "Moved 2 items to Backup";
        QTest::newRow("importing")
            << Kind::importMedia << 1200 << StateKind::running << "Importing 1,200 items to Backup";
        QTest::newRow("imported") << Kind::importMedia << 5 << StateKind::finished
                                  << "Imported 5 items to Backup";
        QTest::newRow("compressing")
            << Kind::compress << 4 << StateKind::preparing << "Compressing 4 items";
        QTest::newRow("compressed")
            << Kind::compress << 1 << StateKind::finished << "Compressed 1 item";
    }
    void titles() {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(StateKind, state);
        QFETCH(QString, title);
        TransferJob job(kind, count, "Backup", QUrl::fromLocalFile("/media/Backup"));
        // The state carries a text as a failure would; the expected titles show that it stays out
        // of the title.
        job.setState(TransferJob::State(state, "x"));
        QCOMPARE(job.title(), title);
    }

    void progressAndStatus() {
        TransferJob job(Kind::copy, 3, "Backup", QUrl::fromLocalFile("/media/Backup"));
        QCOMPARE(job.statusLine(), QString("Getting ready…"));
        QCOMPARE(job.progress(), 0.0);
        job.setState(StateKind::running);
        QCOMPARE(job.progress(), 0.0); // no byte count yet
        job.setTotalBytes(1000);
        // With checking on, each byte counts twice, once copied and once checked, so 1,000 bytes
        // make 2,000 of work.
        job.checks = true;
        job.update({1000, 0, 2, false});
        QCOMPARE(job.progress(), 0.5); // copied, not yet checked
        // 1,000 copied and 250 checked out of 2,000 give 0.625. The last field switches the status
        // line to the checking phase, which counts the checked bytes against the plain total.
        job.update({1000, 250, 2, true});
        QCOMPARE(job.progress(), 0.625);
        QCOMPARE(job.statusLine(), QString("Checking · 250 B of 1000 B"));
        job.setPaused(true);
        QCOMPARE(job.statusLine(), QString("Paused · Checking · 250 B of 1000 B"));
        // More bytes than announced would give 10,000 / 2,000 = 5, so the value is held at 1.
        job.update({5000, 5000, 3, false});
        QCOMPARE(job.progress(), 1.0); // capped

        job.setNote(QString("2 items were left out"));
        job.setState(StateKind::finished);
        // The finished line shows the announced total, not the 5,000 bytes last reported, and puts
        // the note at the end. The stopped and failed lines below drop both.
        QCOMPARE(job.statusLine(),
                 QString("1000 B · done · every file checked · 2 items were left out"));
        job.setState(StateKind::cancelled);
        QCOMPARE(job.statusLine(), QString("Stopped"));
        job.setState(TransferJob::State::failed("Backup was unplugged"));
        QCOMPARE(job.statusLine(), QString("Backup was unplugged"));

        // A job with no bytes has nothing to divide by, so the finished state alone must give full
        // progress.
        TransferJob empty(Kind::copy, 1, "Backup", {});
        empty.setState(StateKind::finished);
        QCOMPARE(empty.progress(), 1.0);
        QCOMPARE(empty.statusLine(), QString("Done")); // the key, untranslated, reads "Done"

        // A compression shows no byte counts, even when it has a total and has reported some.
        TransferJob compress(Kind::compress, 2, "", {});
        compress.setState(StateKind::running);
        compress.setTotalBytes(10);
        compress.update({5, 0, 1, false});
        QCOMPARE(compress.statusLine(), QString("Working…"));
    }

    void speedIsSampledEveryHalfSecond() {
        auto now = std::chrono::steady_clock::time_point{} + 100s;
        TransferJob job(Kind::copy, 1, "Backup", {});
        // Time moves only when the test changes now, so the speeds below come out exactly.
        job.clock = [&] { return now; };
        job.setState(StateKind::running);
        job.setTotalBytes(100'000);
        job.checks = true; // the time left counts 200,000 bytes of work
        job.update({0, 0, 0, false});
        QCOMPARE(job.bytesPerSecond(), 0.0); // the first report only stores a sample
        now += 400ms;
        // 400 ms is under the half second a sample needs, so this report moves the byte count but
        // must not replace the stored sample.
        job.update({4000, 0, 0, false});
        QCOMPARE(job.bytesPerSecond(), 0.0); // too soon
        QCOMPARE(job.statusLine(), QString("4000 B of 100000 B"));
        now += 100ms;
        job.update({10'000, 0, 0, false});
        // Measured from the first sample: 10,000 bytes in 500 ms are 20,000 a second. Had the
        // report at 400 ms been stored, it would be 6,000 bytes in 100 ms, or 60,000.
        QCOMPARE(job.bytesPerSecond(), 20'000.0);
        // The work left is 200,000 - 10,000 = 190,000 bytes, at 20,000 a second 9.5 seconds, shown
        // as 10.
        QCOMPARE(job.statusLine(),
                 QString("10000 B of 100000 B · 20000 B/s · about 10 seconds left"));
        now += 1s;
        job.update({20'000, 0, 1, false});
        // Later samples are blended, 0.7 of the old speed and 0.3 of the new one: 14,000 + 3,000 =
        // 17,000.
        QCOMPARE(job.bytesPerSecond(), 0.7 * 20'000 + 0.3 * 10'000);
        // A pause takes no samples; the first one after it spans the pause.
        job.setPaused(true);
        QVERIFY(job.statusLine().startsWith("Paused · 20000 B of 100000 B"));
        now += 10s;
        job.setPaused(false);
        job.update({21'000, 0, 1, false});
        // 1,000 bytes over the 10 seconds since the last sample are 100 a second, so the blend
        // gives 11,900 + 30 = 11,930.
        QCOMPARE(job.bytesPerSecond(), 0.7 * 17'000 + 0.3 * 100);
        // A speed of a byte a second or less shows no speed.
        TransferJob slow(Kind::copy, 1, "Backup", {});
        slow.clock = [&] { return now; };
        slow.setState(StateKind::running);
        slow.setTotalBytes(10);
        slow.update({0, 0, 0, false});
        now += 1s;
        slow.update({1, 0, 0, false});
        // The first measured speed is taken whole. Blending it with the initial zero would give
        // 0.3.
        QCOMPARE(slow.bytesPerSecond(), 1.0);
        QCOMPARE(slow.statusLine(), QString("1 B of 10 B"));
        // setDone samples too.
        now += 1s;
        slow.setDone(10, 1);
        // From 1 to 10 bytes in one second is 9 a second, blended with the old speed of 1 to 3.4.
        QCOMPARE(slow.bytesPerSecond(), 0.7 + 0.3 * 9);
    }

    // The rows sit on both sides of each limit: 5, 60, 90 and 3,570 seconds. Values are rounded
    // within a range, so 59.6 reads as 60 seconds and 90 (1.5 minutes) as 2 minutes. At 3,570
    // seconds, 59.5 minutes would round to 60, so the text changes to hours, with one decimal.
    void timeLeft_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.9") << 4.9 << "a few seconds left";
        QTest::newRow("5") << 5.0 << "about 5 seconds left";
        QTest::newRow("59.6") << 59.6 << "about 60 seconds left";
        QTest::newRow("60") << 60.0 << "about a minute left";
        QTest::newRow("89") << 89.0 << "about a minute left";
        QTest::newRow("90") << 90.0 << "about 2 minutes left";
        QTest::newRow("3569") << 3569.0 << "about 59 minutes left";
        QTest::newRow("3570") << 3570.0 << "about 1.0 hours left";
        QTest::newRow("5400") << 5400.0 << "about 1.5 hours left";
    }
    void timeLeft() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(timeLeftText(seconds), text);
    }

    // The job keeps its own paused value next to the flag the worker reads. Setting it writes the
    // flag each time, so the two agree again even if the flag was changed elsewhere.
    void pauseWritesTheSharedFlagEveryTime() {
        TransferJob job(Kind::copy, 1, "Backup", {});
        QSignalSpy changes(&job, &TransferJob::isPausedChanged);
        job.setPaused(true);
        QVERIFY(job.control()->paused());
        job.control()->setPaused(false); // as if something else had written it
        job.setPaused(true);             // the same value is written again
        QVERIFY(job.control()->paused());
        // The second call found the job's own value already true, so it wrote the flag but sent no
        // signal.
        QCOMPARE(changes.count(), 1);
        job.setPaused(false);
        QVERIFY(!job.control()->paused());
    }
};

QTEST_GUILESS_MAIN(TransferJobTest)
#include "TransferJob_qtest.moc"
