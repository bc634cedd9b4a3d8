// The transfer centre on Qt's event loop: the one question queue, jobs entering and leaving the
// list, the activity held while jobs run, the in-use test, and drives unplugged under a job.
#include "Files/TransferCenter.h"

#include "Platform/ProcessInfo/ProcessInfo.h"
#include "Platform/Workspace/Workspace.h"

#include <QSignalSpy>
#include <QtTest>

#include <thread>

using namespace Tarsel;
using Choice = TransferPrompt::Choice;
using StateKind = TransferJob::StateKind;

namespace {

// Records what the centre begins and ends.
class RecordingActivities final : public Platform::ProcessInfo::Activities {
public:
    // Tokens count up from 1, so 0 is never handed out. The reasons are a lasting history of what
    // was begun, while held contains only the activities not yet ended.
    Platform::ProcessInfo::ActivityToken beginActivity(const std::string &reason) override {
        reasons.push_back(reason);
        held.insert(++last);
        return last;
    }
    void endActivity(Platform::ProcessInfo::ActivityToken token) override { held.erase(token); }
    std::vector<std::string> reasons;
    std::set<Platform::ProcessInfo::ActivityToken> held;
    Platform::ProcessInfo::ActivityToken last = 0;
};

// Posts did-unmount notices from a thread of its own, as udisks2's centre does.
class PostingNotifications final : public Platform::Workspace::NotificationCenter {
public:
    // Keeps a single handler and ignores the name and the queue, so the handler runs on the
    // posting thread and the centre itself has to bring the work back to its event loop. A second
    // observer would replace the first.
    Platform::Workspace::ObserverToken addObserver(Platform::Workspace::NotificationName,
                                                   Platform::Dispatch::QueuePtr,
                                                   Handler handler) override {
        handler_ = std::move(handler);
        return 1;
    }
    void removeObserver(Platform::Workspace::ObserverToken) override { handler_ = nullptr; }
    // Because of the join, the handler has returned when post does; work it queued for the main
    // thread has not run yet, so tests must wait for its effects. An observer must be registered,
    // as calling an empty handler would throw inside the thread and end the program.
    void post(const std::string &path) {
        std::thread([this, path] {
            handler_({Platform::Workspace::NotificationName::didUnmount, path, {}, {}});
        }).join();
    }

private:
    Handler handler_;
};

// Builds one choice per value, with the number as its text and the same number as the answer it
// gives: {0, 1} makes two choices that read "0" and "1".
QList<Choice> choices(std::initializer_list<int> values) {
    QList<Choice> list;
    for (int value : values)
        list.append(Choice{{}, QString::number(value), Choice::Role::none, value});
    return list;
}

// Asks and keeps the answer.
struct Asker {
    // Empty until the question is answered, so a test can tell "not answered yet" from the answer
    // 0.
    std::optional<int> answer;
    // Runs at once up to the await, so the question is queued before this returns, and the order
    // of calls is the order of questions. Tests drop the returned task and the coroutine goes on
    // by itself; it later writes to this object, which must still exist then.
    QCoro::Task<> run(TransferCenter &centre, QString title) {
        auto asking = centre.ask(std::move(title), "message", choices({0, 1}));
        answer = co_await asking;
    }
};

// Returns a null string when no question is up, so tests can compare titles without reading an
// empty optional.
QString shownTitle(const TransferCenter &centre) {
    return centre.prompt() ? centre.prompt()->title : QString();
}

// A copy of two items that uses the path both as the job's URL and as its only volume. The display
// name stays "Backup" for any path.
std::shared_ptr<TransferJob> makeJob(const QString &volume = "/media/Backup") {
    auto job = TransferJob::make(TransferJob::Kind::copy, 2, "Backup", QUrl::fromLocalFile(volume));
    job->volumes = {QUrl::fromLocalFile(volume)};
    return job;
}

} // namespace

class TransferCenterTest : public QObject {
    Q_OBJECT

private slots:
    void questionsShowOneAtATimeInOrder() {
        TransferCenter centre;
        QSignalSpy changes(&centre, &TransferCenter::promptChanged);
        Asker first, second, third;
        first.run(centre, "first");
        second.run(centre, "second");
        QCOMPARE(shownTitle(centre), QString("first"));
        // The count includes the question on show as well as the one waiting.
        QCOMPARE(centre.pendingCount(), 2);
        QCOMPARE(centre.promptMap().value("choices").toList().size(), 2);

        const QString firstId = centre.prompt()->id;
        // Answering by id ties the press to one question, which is what makes the repeated press
        // further down harmless.
        centre.resolve(firstId, 1);
        // The answered alert closes; the next one opens only on the next turn.
        QVERIFY(!centre.prompt());
        third.run(centre, "third"); // asked in between: behind the waiting one
        QTRY_COMPARE(first.answer, std::optional<int>(1));
        QTRY_COMPARE(shownTitle(centre), QString("second"));
        // A second press on the first prompt answers nothing else.
        centre.resolve(firstId, 0);
        QCOMPARE(shownTitle(centre), QString("second"));
        QVERIFY(!second.answer);

        centre.resolve(centre.prompt()->id, 0);
        QTRY_COMPARE(shownTitle(centre), QString("third"));
        QTRY_COMPARE(second.answer, std::optional<int>(0));
        centre.resolve(centre.prompt()->id, 1);
        QTRY_COMPARE(third.answer, std::optional<int>(1));
        // Gives queued work a turn first, so a question that wrongly opened again would be seen by
        // the checks that follow.
        QCoreApplication::processEvents();
        QVERIFY(!centre.prompt());
        QCOMPARE(centre.pendingCount(), 0);
        QVERIFY(centre.promptMap().isEmpty());
    }

    // The second question of one asker is queued only once its first answer has resumed it. By
    // then "b" is already waiting, so the order is a1, b, a2.
    void anAskerThatAsksAgainGoesBehindTheWaitingQuestion() {
        TransferCenter centre;
        QStringList order;
        // Both lambdas are named locals for a reason: a coroutine lambda's captures live in the
        // lambda object, not in the coroutine, so a temporary would be gone when the coroutine
        // resumes.
        auto twice = [&]() -> QCoro::Task<> {
            auto a = centre.ask("a1", "", choices({0}));
            co_await a;
            order << "a1";
            auto b = centre.ask("a2", "", choices({0}));
            co_await b;
            order << "a2";
        };
        auto other = [&]() -> QCoro::Task<> {
            auto c = centre.ask("b", "", choices({0}));
            co_await c;
            order << "b";
        };
        twice();
        other();
        centre.resolve(centre.prompt()->id, 0);
        QTRY_COMPARE(shownTitle(centre), QString("b"));
        centre.resolve(centre.prompt()->id, 0);
        QTRY_COMPARE(shownTitle(centre), QString("a2"));
        centre.resolve(centre.prompt()->id, 0);
        QTRY_COMPARE(order, (QStringList{"a1", "b", "a2"}));
    }

    // Stopping takes the job off the list immediately, but a question is not tied to a job: it
    // stays up, and its asker still receives the answer and can run to its end.
    void stoppingAJobLeavesItsQuestionUp() {
        TransferCenter centre;
        auto job = makeJob();
        centre.addJob(job);
        Asker asker;
        asker.run(centre, "Replace?");
        centre.stop(job.get());
        QVERIFY(job->control()->cancelled());
        QVERIFY(centre.jobs().empty());
        QCOMPARE(shownTitle(centre), QString("Replace?"));
        centre.resolve(centre.prompt()->id, 1);
        QTRY_COMPARE(asker.answer, std::optional<int>(1));
    }

    void finishedRowsGoLaterFailedOnesStay() {
        TransferCenter centre;
        // Shortened so that the timed removal of a finished row happens within the test.
        centre.removalDelay = std::chrono::milliseconds(20);
        auto failed = makeJob(), dismissed = makeJob(), done = makeJob();
        for (const auto &job : {failed, dismissed, done})
            centre.addJob(job);
        QCOMPARE(centre.jobs().front(), done); // newest first

        // A job failed by an unplug stays failed when its operation reports the stop.
        failed->setState(TransferJob::State::failed("Backup was unplugged"));
        centre.finish(*failed, StateKind::cancelled);
        QCOMPARE(failed->stateKind(), StateKind::failed);
        centre.finish(*dismissed, StateKind::cancelled);
        // Stopping a row that has already ended takes it off the list at once, without waiting for
        // the delay.
        centre.stop(dismissed.get());
        QVERIFY(!dismissed->control()->cancelled()); // no longer active: nothing to cancel
        centre.finish(*done, StateKind::finished);
        // The failed and the finished job are left. No event loop turn has passed, so the delayed
        // removal can't have happened yet; the wait on the next line lets it take the finished
        // one.
        QCOMPARE(centre.jobs().size(), size_t(2));
        QTRY_COMPARE(centre.jobs().size(), size_t(1));
        QCOMPARE(centre.jobs().front(), failed);
        QCOMPARE(failed->statusLine(), QString("Backup was unplugged"));
    }

    void inUseTestMatchesActiveJobsByExactPath() {
        TransferCenter centre;
        auto job = makeJob("/media/Backup");
        centre.addJob(job);
        // Created after the job was added, so that change to active isn't counted.
        QSignalSpy active(&centre, &TransferCenter::hasActiveJobsChanged);
        QVERIFY(centre.hasActiveJobs());
        QVERIFY(centre.hasActiveJob("/media/Backup"));
        QVERIFY(!centre.hasActiveJob("/media/Backup/"));
        QVERIFY(!centre.hasActiveJob("/media"));
        job->setState(StateKind::running);
        QVERIFY(centre.hasActiveJob("/media/Backup"));
        // Each of the three end states must free the drive, whichever one a job reaches.
        for (const StateKind state :
             {StateKind::finished, StateKind::cancelled, StateKind::failed}) {
            job->setState(state);
            QVERIFY(!centre.hasActiveJob("/media/Backup"));
            QVERIFY(!centre.hasActiveJobs());
        }
        // Only the step from running to finished changed the overall answer. Going from preparing
        // to running kept it true, and the later end states kept it false, so there is one signal.
        QCOMPARE(active.count(), 1);
    }

    void theActivityIsHeldWhileJobsRunButNotForACompression() {
        TransferCenter centre;
        auto activities = std::make_shared<RecordingActivities>();
        centre.setActivities(activities);
        auto compress = TransferJob::make(TransferJob::Kind::compress, 1, "", {});
        // Puts the job in the list without beginning an activity, unlike addJob below.
        centre.insertJob(compress);
        QVERIFY(activities->reasons.empty());
        auto one = makeJob(), two = makeJob();
        centre.addJob(one);
        centre.addJob(two);
        // Two jobs share one activity: the second finds it already held and begins no other.
        QCOMPARE(activities->reasons, std::vector<std::string>{"Copying files"});
        QCOMPARE(activities->held.size(), size_t(1));
        centre.finish(*one, StateKind::finished);
        QCOMPARE(activities->held.size(), size_t(1)); // the compression and two still run
        centre.stop(compress.get());
        centre.finish(*two, StateKind::finished);
        QVERIFY(activities->held.empty());
        centre.addJob(makeJob());
        // The activity was released when the list went idle, so the next job has to begin a new
        // one, the second entry in the history.
        QCOMPARE(activities->reasons.size(), size_t(2));
    }

    void anUnpluggedDriveStopsItsJobs() {
        TransferCenter centre;
        auto notifications = std::make_shared<PostingNotifications>();
        centre.observeUnmounts(notifications);
        auto measuring = makeJob("/media/Backup"), copying = makeJob("/media/Backup"),
             elsewhere = makeJob("/media/Other");
        for (const auto &job : {elsewhere, copying, measuring})
            centre.addJob(job);
        copying->setState(StateKind::running);
        // Marks the job by hand as one whose copying has begun, since no real operation runs here.
        // This mark decides who reports the unplug.
        centre.copying.insert(copying->id());

        notifications->post("/media/Backup");
        // The notice comes from another thread and is handled on the event loop, hence the wait.
        // The other jobs are checked directly afterwards, as they were handled with it.
        QTRY_COMPARE(measuring->stateKind(), StateKind::failed);
        QCOMPARE(measuring->statusLine(), QString("Backup was unplugged"));
        QVERIFY(measuring->control()->cancelled());
        QCOMPARE(copying->stateKind(), StateKind::failed);
        QVERIFY(copying->control()->cancelled());
        // For a job already copying, the centre notes the drive's name under the job's id instead
        // of asking a question itself.
        QCOMPARE(centre.unplugged.value(copying->id()), QString("Backup"));
        QVERIFY(!elsewhere->control()->cancelled());
        QCOMPARE(elsewhere->stateKind(), StateKind::preparing);
        // Only the job that had not started copying is told now.
        QTRY_COMPARE(shownTitle(centre), QString("Backup was unplugged during the copy"));
        QCOMPARE(centre.prompt()->message,
                 QString("Always eject a drive before unplugging it. Plug it back in and try "
                         "again."));
        // Once this is dismissed nothing may be left in the queue, which shows that the copying
        // job raised no second message.
        centre.resolve(centre.prompt()->id, 0);
        QCoreApplication::processEvents();
        QCOMPARE(centre.pendingCount(), 0);
        // Ends the observation while the centre and the notification source both still exist.
        centre.observeUnmounts(nullptr);
    }

    void theInstalledCentreIsTheSharedOne() {
        // Fetched before anything is installed, so this is the default centre, the one that must
        // come back after the inner scope ends.
        TransferCenter &own = TransferCenter::shared();
        {
            TransferCenter installed;
            TransferCenter::install(&installed);
            QCOMPARE(&TransferCenter::shared(), &installed);
        }
        QCOMPARE(&TransferCenter::shared(), &own); // a destroyed centre uninstalls itself
    }
};

QTEST_GUILESS_MAIN(TransferCenterTest)
#include "TransferCenter_qtest.moc"
