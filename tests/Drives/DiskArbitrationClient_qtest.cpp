/*
 * Checks how requests to mount, unmount and eject a disk turn into outcomes, where an empty
 * outcome means success and a Failure carries a status and a sentence for the user. The client
 * gets its session from a static factory, so each test chooses the session behind it before making
 * a request. FakeSession answers by itself and records what it was asked, while ManualSession
 * holds each completion until the test calls answer(), which makes timeouts and overlapping
 * requests possible. Factory and limits outlive a test, so init() puts both back before the next
 * one.
 */
#include "Drives/DiskArbitrationClient.h"

#include "Platform/DiskArbitration/FakeSession.h"

#include "tests/Support/AwaitTask.h"

#include <QTest>

#include <cerrno>
#include <map>
#include <mutex>

using namespace Tarsel;
namespace DA = Platform::DiskArbitration;
using tarsel::test::awaitTask;
using Failure = DiskArbitrationClient::Failure;
using Outcome = DiskArbitrationClient::Outcome;

namespace {

// A session that keeps every request's completion until the test answers it (or never does).
class ManualSession final : public DA::Session {
public:
    // The given names are the disks this session knows. A request for another name finds no disk
    // and is not kept.
    explicit ManualSession(std::vector<std::string> disks) : disks_(std::move(disks)) {}

    // A request for this disk must be pending, or at() throws std::out_of_range. The entry is
    // removed before the completion is called, so each completion is called at most once.
    void answer(const std::string &bsdName, std::optional<DA::Dissenter> dissenter) {
        DA::Completion completion;
        {
            std::lock_guard lock(mutex_);
            completion = std::move(pending_.at(bsdName));
            pending_.erase(bsdName);
        }
        // Called after the lock is released. A completion may start another request, which comes
        // back to keep() and would deadlock on the same mutex.
        completion(std::move(dissenter));
    }
    size_t pendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    void onDiskAppeared(DiskHandler) override {}
    void onDiskDisappeared(DiskHandler) override {}
    void onDescriptionChanged(DescriptionHandler) override {}
    void setDispatchQueue(Platform::Dispatch::QueuePtr) override {}
    std::optional<DA::Disk> diskFromBSDName(const std::string &name) override {
        for (const auto &disk : disks_) {
            if (disk == name) {
                return DA::Disk(name);
            }
        }
        return std::nullopt;
    }
    std::optional<DA::Description> copyDescription(const DA::Disk &) override { return {}; }
    std::optional<DA::Disk> copyWholeDisk(const DA::Disk &) override { return {}; }
    // The mount options are dropped, as are the unmount options below: this session is about when
    // an answer comes, not about what was asked.
    void mount(const DA::Disk &disk, const std::vector<std::string> &,
               DA::Completion completion) override {
        keep(disk, std::move(completion));
    }
    void unmount(const DA::Disk &disk, DA::UnmountOptions, DA::Completion completion) override {
        keep(disk, std::move(completion));
    }
    void eject(const DA::Disk &disk, DA::Completion completion) override {
        keep(disk, std::move(completion));
    }

private:
    // There is one slot for each disk name, whatever the operation. A second request for the same
    // disk would replace the first one's completion, so a test has to answer the first before it
    // makes another.
    void keep(const DA::Disk &disk, DA::Completion completion) {
        std::lock_guard lock(mutex_);
        pending_[disk.bsdName()] = std::move(completion);
    }

    std::vector<std::string> disks_;
    mutable std::mutex mutex_;
    std::map<std::string, DA::Completion> pending_;
};

} // namespace

class DiskArbitrationClientTest : public QObject {
    Q_OBJECT

    std::shared_ptr<DA::FakeSession> fake;

    // Gives the client a new fake that knows one partition, sdb1 on the disk sdb. The factory
    // captures a shared pointer of its own, so the session lives as long as the factory does, even
    // after the member is replaced.
    void useFake() {
        fake = std::make_shared<DA::FakeSession>();
        fake->setDisk({.mediaBSDName = "sdb1", .wholeDiskBSDName = "sdb"});
        auto session = fake;
        DiskArbitrationClient::setSessionFactory([session] { return session; });
    }

private slots:
    // QTest runs this before each test and each data row. It takes back the short limits and the
    // manual or empty sessions that other tests install, and it gives each row a fake with no
    // recorded requests.
    void init() {
        DiskArbitrationClient::setLimitsForTesting(std::nullopt);
        useFake();
    }

    void eachOperationMakesItsRequest() {
        QCOMPARE(awaitTask(DiskArbitrationClient::unmount("sdb1", "unmount")), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::unmount("sdb1", "unmount", true)), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::forceUnmount("sdb1", "unmount")), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::unmountWholeDisk("sdb1", "unmount")), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::eject("sdb1", "eject")), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::mount("sdb1", "mount")), Outcome());
        QCOMPARE(awaitTask(DiskArbitrationClient::mountReadOnly("sdb1", "mount")), Outcome());
        using R = DA::FakeSession::Request;
        // The list is in the order of the calls above. unmount with true and forceUnmount make the
        // same request, and unmountWholeDisk still names the partition sdb1 and leaves the rest to
        // the whole option.
        const std::vector<R> expected = {
            {"unmount", "sdb1", {}, {}},
            {"unmount", "sdb1", {}, {.force = true}},
            {"unmount", "sdb1", {}, {.force = true}},
            {"unmount", "sdb1", {}, {.whole = true}},
            {"eject", "sdb1", {}, {}},
            {"mount", "sdb1", {}, {}},
            {"mount", "sdb1", {"rdonly"}, {}},
        };
        QVERIFY(fake->requests() == expected);
    }

    void refusalsAreSentencesInTheActionsWording_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusString"); // empty: none
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("busy");
        const int busy = DA::busyStatus;
        const int ebusy = DA::statusForErrno(EBUSY);
        QTest::newRow("busy code without a text")
            << "unmount" << busy << "" << busy << "Couldn't unmount the drive (error 0xf8da0002)."
            << true;
        // EBUSY counts as busy just like the busy status itself, although the two have different
        // numbers. If the session gives a text, it takes the place of the number in the sentence.
        QTest::newRow("EBUSY with the arbitration's text")
            << "eject" << ebusy << "Resource busy" << ebusy
            << "Couldn't eject the drive (Resource busy)." << true;
        QTest::newRow("mount") << "mount" << DA::statusForErrno(EPERM) << "Not authorized"
                               << DA::statusForErrno(EPERM)
                               << "Couldn't mount the drive (Not authorized)." << false;
        // An action that is neither mount nor eject is worded as an unmount. The number is printed
        // with eight hexadecimal digits: EIO is 5, and its status appears as 0x0000c005.
        QTest::newRow("another action word")
            << "" << DA::statusForErrno(EIO) << "" << DA::statusForErrno(EIO)
            << "Couldn't unmount the drive (error 0x0000c005)." << false;
        // This status is replaced by -1 and the session's text by "timed out", so the result
        // equals the one given when the client's own limit runs out.
        QTest::newRow("the arbitration timed out")
            << "unmount" << DA::statusForErrno(ETIMEDOUT) << "The request timed out." << -1
            << "Couldn't unmount the drive (timed out)." << false;
    }
    void refusalsAreSentencesInTheActionsWording() {
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(QString, statusString);
        QFETCH(int, expectedStatus);
        QFETCH(QString, message);
        QFETCH(bool, busy);
        fake->setAnswer("sdb1",
                        DA::Dissenter{status, statusString.isEmpty()
                                                  ? std::nullopt
                                                  : std::optional(statusString.toStdString())});
        const std::string verb = action.toStdString();
        // The action word picks the operation and is also passed on as its wording. The row with
        // an empty word goes to unmount here.
        Outcome outcome = verb == "mount" ? awaitTask(DiskArbitrationClient::mount("sdb1", verb))
                          : verb == "eject"
                              ? awaitTask(DiskArbitrationClient::eject("sdb1", verb))
                              : awaitTask(DiskArbitrationClient::unmount("sdb1", verb));
        // A value in the outcome means that the request failed. QVERIFY leaves the test if there
        // is none, which guards the dereferences below.
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->status, expectedStatus);
        QCOMPARE(QString::fromStdString(outcome->message), message);
        QCOMPARE(DiskArbitrationClient::isBusy(*outcome), busy);
    }

    void failsAtOnceWithoutAskingTheArbitration() {
        // The fake knows only sdb1, so the lookup of sdz9 fails. The empty request list afterwards
        // shows that no eject was sent for it.
        auto unknown = awaitTask(DiskArbitrationClient::eject("sdz9", "eject"));
        QCOMPARE(unknown, Outcome(Failure{-1, "The drive sdz9 is no longer connected."}));
        QVERIFY(fake->requests().empty());

        // A factory that returns a null session stands for a service that cannot be reached. The
        // disk name plays no part in that failure.
        DiskArbitrationClient::setSessionFactory([] { return DA::SessionPtr(); });
        auto unreachable = awaitTask(DiskArbitrationClient::mount("sdb1", "mount"));
        QCOMPARE(unreachable, Outcome(Failure{-1, "Couldn't connect to DiskArbitration."}));
    }

    void aRequestNeverAnsweredTimesOutAndALateAnswerIsDropped() {
        // The test keeps its own pointer to the session, so it can still answer after the client
        // has given up on the request.
        auto session = std::make_shared<ManualSession>(std::vector<std::string>{"sdb1"});
        DiskArbitrationClient::setSessionFactory([session] { return session; });
        DiskArbitrationClient::setLimitsForTesting(DiskArbitrationClient::Limits{
            std::chrono::milliseconds(50), std::chrono::milliseconds(80)});
        QCOMPARE(awaitTask(DiskArbitrationClient::unmount("sdb1", "unmount")),
                 Outcome(Failure{-1, "Couldn't unmount the drive (timed out)."}));
        session->answer("sdb1", std::nullopt); // late: nobody is resumed twice
        // The same disk can be used again because the late answer above has removed its entry.
        // This time the late answer is a refusal, and it must be dropped just as the success was.
        QCOMPARE(awaitTask(DiskArbitrationClient::mountReadOnly("sdb1", "mount")),
                 Outcome(Failure{-1, "Couldn't mount the drive (timed out)."}));
        session->answer("sdb1", DA::Dissenter{DA::busyStatus, {}});
    }

    void requestsOnDifferentPartitionsDoNotWaitForEachOther() {
        auto session = std::make_shared<ManualSession>(std::vector<std::string>{"sdb1", "sdc1"});
        DiskArbitrationClient::setSessionFactory([session] { return session; });
        // There are two levels here: the outer optional is empty until the request has finished,
        // and the inner one is empty if it succeeded.
        std::optional<Outcome> first, second;
        // The lambda captures nothing, since captures would live in the lambda and not in the
        // coroutine. The name is copied into the coroutine, but the result is written through a
        // reference, so first and second are declared before the tasks and outlive them.
        auto run = [](std::string name, std::optional<Outcome> &out) -> QCoro::Task<> {
            auto request = DiskArbitrationClient::unmount(name, "unmount");
            out = co_await request;
        };
        auto a = run("sdb1", first);
        auto b = run("sdc1", second);
        // Both requests are pending at the same time. If the client sent them one after the other,
        // the count would stay at 1 and this wait would fail.
        QTRY_COMPARE(session->pendingCount(), size_t(2));
        // The request made last is answered first, and it must finish while the other is still
        // waiting.
        session->answer("sdc1", std::nullopt);
        QTRY_VERIFY(second.has_value());
        QVERIFY(!first.has_value());
        session->answer("sdb1", DA::Dissenter{DA::statusForErrno(EBUSY), "Resource busy"});
        QTRY_VERIFY(first.has_value());
        QCOMPARE(first->value().status, DA::statusForErrno(EBUSY));
        QCOMPARE(*second, Outcome());
    }
};

// Timeouts and resumed coroutines need an event loop but no display, so the main function without
// a GUI is enough.
QTEST_GUILESS_MAIN(DiskArbitrationClientTest)
#include "DiskArbitrationClient_qtest.moc"
