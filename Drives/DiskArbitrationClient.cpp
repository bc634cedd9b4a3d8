/*
 * Runs each mount, unmount or eject as one coroutine on a disk arbitration session of its own. The
 * public calls differ in the options or arguments they pass, and all of them end in perform(),
 * which copies the shared settings, opens the session, starts the request and waits on a gate that
 * the answer and a timer both try to complete. The session factory has to be set before the first
 * request, because without one perform() fails before it looks for the disk.
 */
#include "Drives/DiskArbitrationClient.h"

#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/ContinuationGate.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>

namespace Tarsel {
namespace {

namespace DA = Platform::DiskArbitration;
using Outcome = DiskArbitrationClient::Outcome;
using Failure = DiskArbitrationClient::Failure;

// The lock guards the two fields below it. perform() copies both while holding it and then works
// on the copies, so a setter called during a request changes only later requests.
struct Settings {
    std::mutex lock;
    DA::SessionFactory factory;
    std::optional<DiskArbitrationClient::Limits> limits;
};

Settings &settings() {
    // Never destroyed: requests on the request queue read it while the process exits.
    static auto *shared = new Settings;
    return *shared;
}

// The action only picks the sentence: "mount" and "eject" have their own, and any other word gets
// the unmount one. The status starts as -1, and outcomeOf() replaces it when the arbitration gave
// one.
Failure failureFor(const std::string &action, const QString &statusText) {
    QString message;
    if (action == "mount") {
        message = Tarsel::localized("Couldn't mount the drive (%1).");
    } else if (action == "eject") {
        message = Tarsel::localized("Couldn't eject the drive (%1).");
    } else {
        message = Tarsel::localized("Couldn't unmount the drive (%1).");
    }
    return {-1, message.arg(statusText).toStdString()};
}

Failure timedOut(const std::string &action) {
    return failureFor(action, Tarsel::localized("timed out"));
}

Outcome outcomeOf(const std::string &action, const std::optional<DA::Dissenter> &dissenter) {
    if (!dissenter) {
        return std::nullopt;
    }
    // Tested before the status text is read, so a time-out reported by the arbitration gives the
    // same Failure, status -1 included, as one from the timer in perform().
    if (dissenter->status == DA::statusForErrno(ETIMEDOUT)) {
        return timedOut(action);
    }
    QString statusText;
    if (dissenter->statusString) {
        statusText = QString::fromStdString(*dissenter->statusString);
    } else {
        // "0x", eight digits and the terminator need 11 of the 16 bytes. The cast prints a
        // negative status as its bit pattern, so -1 would read 0xffffffff.
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08x", static_cast<uint32_t>(dissenter->status));
        statusText = Tarsel::localized("error %1", "An error code").arg(QString::fromLatin1(hex));
    }
    Failure failure = failureFor(action, statusText);
    failure.status = dissenter->status;
    return failure;
}

using Start = std::function<void(DA::Session &, const DA::Disk &, DA::Completion)>;

// One request: a session of its own, the disk, the request, and the first of its answer and the
// time-out.
QCoro::Task<Outcome> perform(std::string bsdName, std::string action, bool isMount, Start start) {
    DA::SessionFactory factory;
    DiskArbitrationClient::Limits limits;
    {
        // The inner block releases the lock before the factory is called and before the coroutine
        // suspends; a std::mutex must be unlocked by the thread that locked it, and a factory that
        // used the setters would otherwise deadlock.
        std::lock_guard lock(settings().lock);
        factory = settings().factory;
        limits = settings().limits.value_or(DiskArbitrationClient::Limits{});
    }
    DA::SessionPtr session = factory ? factory() : nullptr;
    if (!session) {
        co_return Failure{-1, Tarsel::localizedString("Couldn't connect to DiskArbitration.")};
    }
    // The queue has to be set before start(), because the answer is delivered on it. Both ways out
    // from here clear it again.
    session->setDispatchQueue(DiskArbitrationClient::requestQueue());
    auto disk = session->diskFromBSDName(bsdName);
    if (!disk) {
        session->setDispatchQueue(nullptr);
        co_return Failure{-1, Tarsel::localized("The drive %1 is no longer connected.")
                                  .arg(QString::fromStdString(bsdName))
                                  .toStdString()};
    }
    // Both callbacks hold the gate by shared ownership, so the one that comes second still finds
    // it alive after this coroutine has returned.
    auto gate = Platform::Concurrency::ContinuationGate<Outcome>::make();
    start(*session, *disk, [gate, action](std::optional<DA::Dissenter> dissenter) {
        gate->complete(outcomeOf(action, dissenter));
    });
    // Nothing cancels this timer when the answer comes first; it still fires and its call to the
    // gate has no effect. With the default limits it ends a mount after 95 seconds and other
    // requests after 65, five seconds after the arbitration itself gives up.
    Platform::Dispatch::after(isMount ? limits.mount : limits.request,
                              DiskArbitrationClient::requestQueue(),
                              [gate, action] { gate->complete(timedOut(action)); });
    auto answer = gate->wait();
    Outcome outcome = co_await answer;
    // The session lives in this coroutine's frame, which keeps it alive throughout the wait; it
    // leaves the queue only once the outcome is known.
    session->setDispatchQueue(nullptr);
    co_return outcome;
}

// Not a coroutine itself: it returns perform()'s task, which owns the strings and the start
// function, so nothing points back into this call.
QCoro::Task<Outcome> unmountWith(std::string bsdName, std::string action,
                                 DA::UnmountOptions options) {
    return perform(std::move(bsdName), std::move(action), false,
                   [options](DA::Session &session, const DA::Disk &disk, DA::Completion done) {
                       session.unmount(disk, options, std::move(done));
                   });
}

QCoro::Task<Outcome> mountWith(std::string bsdName, std::string action,
                               std::vector<std::string> arguments) {
    // The true selects the longer mount limit.
    return perform(std::move(bsdName), std::move(action), true,
                   [arguments](DA::Session &session, const DA::Disk &disk, DA::Completion done) {
                       session.mount(disk, arguments, std::move(done));
                   });
}

} // namespace

QCoro::Task<Outcome> DiskArbitrationClient::unmount(std::string bsdName, std::string action) {
    return unmountWith(std::move(bsdName), std::move(action), {});
}

QCoro::Task<Outcome> DiskArbitrationClient::unmount(std::string bsdName, std::string action,
                                                    bool force) {
    return unmountWith(std::move(bsdName), std::move(action), {.force = force});
}

QCoro::Task<Outcome> DiskArbitrationClient::forceUnmount(std::string bsdName, std::string action) {
    return unmountWith(std::move(bsdName), std::move(action), {.force = true});
}

QCoro::Task<Outcome> DiskArbitrationClient::unmountWholeDisk(std::string bsdName,
                                                             std::string action) {
    return unmountWith(std::move(bsdName), std::move(action), {.whole = true});
}

QCoro::Task<Outcome> DiskArbitrationClient::eject(std::string bsdName, std::string action) {
    return perform(std::move(bsdName), std::move(action), false,
                   [](DA::Session &session, const DA::Disk &disk, DA::Completion done) {
                       session.eject(disk, std::move(done));
                   });
}

QCoro::Task<Outcome> DiskArbitrationClient::mount(std::string bsdName, std::string action) {
    return mountWith(std::move(bsdName), std::move(action), {});
}

QCoro::Task<Outcome> DiskArbitrationClient::mountReadOnly(std::string bsdName, std::string action) {
    return mountWith(std::move(bsdName), std::move(action), {"rdonly"});
}

bool DiskArbitrationClient::isBusy(const Failure &failure) {
    // Only the status is compared, so the test does not depend on the language of the message.
    return failure.status == DA::statusForErrno(EBUSY) || failure.status == DA::busyStatus;
}

void DiskArbitrationClient::setSessionFactory(DA::SessionFactory factory) {
    std::lock_guard lock(settings().lock);
    settings().factory = std::move(factory);
}

void DiskArbitrationClient::setLimitsForTesting(std::optional<Limits> limits) {
    std::lock_guard lock(settings().lock);
    // An empty value brings back the default limits, through value_or() in perform().
    settings().limits = limits;
}

Platform::Dispatch::QueuePtr DiskArbitrationClient::requestQueue() {
    // Never destroyed: a request may still run on it while the process exits.
    static const auto *queue =
        new Platform::Dispatch::QueuePtr(Platform::Dispatch::makeSerialQueue("com.tarsel.app.diskarbitration"));
    return *queue;
}

} // namespace Tarsel
