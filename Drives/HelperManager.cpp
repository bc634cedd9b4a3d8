/*
 * Keeps the manager's view of the helper current by combining what the daemon service reports with
 * what a handshake over HelperClient returns. verifyHelper() lets one caller run verification()
 * while the others wait on its gate; verification() makes up to two handshakes and, if both point
 * to an old helper, starts beginRestart(). From there finishRestart() runs on its own, sleeps
 * through the client's pause and decides with a last handshake whether the computer must restart.
 * The coroutines hold a QPointer to the manager and test it after waiting, because the manager may
 * be destroyed while they are suspended.
 */
#include "Drives/HelperManager.h"

#include "Platform/Bundle/Localized.h"
#include "Platform/ServiceManagement/DaemonService.h"

namespace Tarsel {

namespace {

constexpr const char *helperPlistName = "com.tarsel.app.helper.plist";

class SystemDaemonService final : public HelperDaemonService {
public:
    Status status() override {
        using System = Platform::ServiceManagement::DaemonService::Status;
        // The three listed system states map one to one; a value outside them leaves the switch
        // and becomes unknown.
        switch (Platform::ServiceManagement::DaemonService(helperPlistName).status()) {
        case System::notRegistered:
            return Status::notRegistered;
        case System::enabled:
            return Status::enabled;
        case System::notFound:
            return Status::notFound;
        }
        return Status::unknown;
    }
    std::optional<std::string> registerService() override {
        return described(
            Platform::ServiceManagement::DaemonService(helperPlistName).registerService());
    }
    std::optional<std::string> unregisterService() override {
        return described(
            Platform::ServiceManagement::DaemonService(helperPlistName).unregisterService());
    }

private:
    // Reduces a ServiceError to its description, keeping the interface's convention that an empty
    // optional means success.
    static std::optional<std::string>
    described(const std::optional<Platform::ServiceManagement::ServiceError> &error) {
        if (!error)
            return std::nullopt;
        return error->description;
    }
};

HelperManager::State stateOf(HelperDaemonService::Status status) {
    using S = HelperDaemonService::Status;
    switch (status) {
    case S::notRegistered:
        return HelperManager::State::notRegistered;
    case S::requiresApproval:
        return HelperManager::State::requiresApproval;
    case S::enabled:
        return HelperManager::State::enabled;
    case S::notFound:
        return HelperManager::State::notFound;
    case S::unknown:
        break;
    }
    return HelperManager::State::unknown;
}

} // namespace

std::shared_ptr<HelperDaemonService> systemHelperDaemonService() {
    return std::make_shared<SystemDaemonService>();
}

HelperManager::HelperManager(std::shared_ptr<HelperClient> client,
                             std::shared_ptr<HelperDaemonService> service,
                             HelperManagerTiming timing, QObject *parent)
    : QObject(parent), client_(std::move(client)), service_(std::move(service)), timing_(timing) {}

// Like the setters below, it returns early on an equal value, so a repeated status check sends no
// change signal to bound views.
void HelperManager::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

QVariantMap HelperManager::handshakeValues() const {
    // Without a handshake the map has no keys at all, so a reader must cope with a missing
    // protocolVersion rather than expect 0.
    if (!handshake_)
        return {};
    return {{"protocolVersion", qint64(handshake_->protocolVersion)},
            {"helperVersion", QString::fromStdString(handshake_->helperVersion)},
            {"helperBuild", QString::fromStdString(handshake_->helperBuild)},
            {"clientUID", uint(handshake_->clientUID)}};
}

void HelperManager::setLastError(QString error) {
    if (lastError_ == error)
        return;
    lastError_ = std::move(error);
    emit lastErrorChanged();
}

void HelperManager::setHandshake(std::optional<HandshakeResult> handshake) {
    if (handshake_ == handshake)
        return;
    handshake_ = std::move(handshake);
    emit handshakeChanged();
}

void HelperManager::setRestarting(bool restarting) {
    if (isRestarting_ == restarting)
        return;
    isRestarting_ = restarting;
    emit isRestartingChanged();
}

void HelperManager::setNeedsMacRestart(bool needed) {
    if (needsMacRestart_ == needed)
        return;
    needsMacRestart_ = needed;
    emit needsMacRestartChanged();
}

// Overwrites whatever setState() stored before, including a value written from outside this class.
void HelperManager::refreshStatus() {
    setState(stateOf(service_->status()));
}

std::optional<QString> HelperManager::registerHelper() {
    auto failure = service_->registerService();
    // The status is read again before the failure is judged, because a registration can report an
    // error while the daemon is in fact enabled or waiting for approval.
    refreshStatus();
    if (!failure || state_ == State::requiresApproval || state_ == State::enabled)
        return std::nullopt; // in force, or waiting for the user's approval
    QString error = QString::fromStdString(*failure);
    setLastError(error);
    return error;
}

QCoro::Task<std::optional<QString>> HelperManager::unregisterHelper() {
    // The blocking service call runs off this thread and holds its own reference to the service,
    // so it can finish even if the manager is gone by then.
    QPointer<HelperManager> self(this);
    auto unregistering = Platform::Concurrency::runDetached(
        Platform::Concurrency::QoS::userInitiated,
        [service = service_] { return service->unregisterService(); });
    auto failure = co_await unregistering;
    // A failed unregistration leaves the connection, the handshake and the state as they were.
    if (failure)
        co_return QString::fromStdString(*failure);
    if (self) {
        // The cached connection belongs to the daemon just removed; without dropping it, the next
        // request would reuse it.
        self->client_->dropConnection();
        self->setHandshake(std::nullopt);
        self->refreshStatus();
    }
    co_return std::nullopt;
}

QCoro::Task<bool> HelperManager::performHandshake() {
    QPointer<HelperManager> self(this);
    auto sending = client_->send<HandshakeResult>(HelperRequest{HelperRequest::Handshake{}},
                                                  timing_.handshakeTimeout);
    auto answer = co_await sending;
    if (!self)
        co_return false;
    if (answer) {
        // Stored before the version check, so the version and build of an outdated helper can
        // still be shown. A failed request further down does not clear an earlier handshake.
        setHandshake(answer.value());
        // Only an exact match counts: if helperProtocolVersion were 5, answers of 4 and 6 would
        // both end in the out-of-date message and return false.
        if (answer->protocolVersion == helperProtocolVersion) {
            setLastError({});
            lastFailureSuggestsOldHelper_ = false;
            setNeedsMacRestart(false);
            co_return true;
        }
        setLastError(Tarsel::localized("The helper is out of date (protocol %1). It will update after it "
                              "restarts.")
                         .arg(answer->protocolVersion));
        lastFailureSuggestsOldHelper_ = true;
        co_return false;
    }
    setLastError(describe(answer.error()));
    const auto *clientError = std::get_if<HelperClientError>(&answer.error());
    // A connection that fails outright counts as a sign of an old helper. A time-out, an
    // undecodable reply or an error sent by the helper does not, so those never lead to a restart.
    lastFailureSuggestsOldHelper_ =
        clientError && clientError->code == HelperClientError::Code::connectionFailed;
    co_return false;
}

QCoro::Task<bool> HelperManager::verifyHelper() {
    // A verification is already running: wait for its result instead of sending a second series of
    // handshakes, which could start the restart twice.
    if (verifying_) {
        auto joining = verifying_->wait();
        const bool shared = co_await joining;
        co_return shared;
    }
    QPointer<HelperManager> self(this);
    auto gate = Platform::Concurrency::ContinuationGate<bool>::make();
    verifying_ = gate;
    auto verifying = verification();
    const bool verified = co_await verifying;
    // Completed even when the manager is gone, as the callers that joined hold on to this result
    // and would otherwise wait forever.
    gate->complete(verified);
    if (self)
        self->verifying_.reset();
    co_return verified;
}

QCoro::Task<bool> HelperManager::verification() {
    QPointer<HelperManager> self(this);
    auto first = performHandshake();
    if (co_await first)
        co_return true;
    // `self` comes first, since the members after it may be read only while the manager exists. A
    // retry needs an enabled daemon and a failure that suggests an old helper.
    if (!self || state_ != State::enabled || !lastFailureSuggestsOldHelper_ || restartTried_ ||
        isRestarting_)
        co_return false;
    // Never set back, so the delayed retry and the restart behind it happen at most once in this
    // object's life; later verifications stop after their first handshake.
    restartTried_ = true;
    auto pausing = Platform::Concurrency::sleepFor(timing_.retryDelay);
    co_await pausing;
    if (!self)
        co_return false;
    auto second = performHandshake();
    if (co_await second)
        co_return true;
    // The second handshake has updated the flag. If the first failed to connect but the second
    // merely timed out, no restart begins.
    if (self && lastFailureSuggestsOldHelper_)
        beginRestart();
    co_return false;
}

// Announces the restart, then pauses the client and leaves the rest to finishRestart(), whose task
// is not awaited. verification() therefore returns false at once while the restart goes on.
void HelperManager::beginRestart() {
    setRestarting(true);
    restartStartedAt_ = QDateTime::currentDateTime();
    emit restartStartedAtChanged();
    setLastError({});
    // The pause is given in seconds: the default restartWait of 100 s becomes 100.0. It has the
    // same length as the sleep in finishRestart(), so other requests are held back for as long.
    client_->pauseConnection(std::chrono::duration<double>(timing_.restartWait).count());
    finishRestart(QPointer<HelperManager>(this), timing_.restartWait);
}

// Static and given a QPointer because it outlives the call that started it; it touches the manager
// only after checking that it still exists.
QCoro::Task<> HelperManager::finishRestart(QPointer<HelperManager> manager,
                                           std::chrono::nanoseconds wait) {
    auto sleeping = Platform::Concurrency::sleepFor(wait);
    co_await sleeping;
    if (!manager)
        co_return;
    // If a little of the pause is left after the sleep, send() waits it out first, and the
    // handshake's own time-out starts after that.
    auto handshake = manager->performHandshake();
    const bool answered = co_await handshake;
    if (!manager)
        co_return;
    if (!answered && manager->lastFailureSuggestsOldHelper_)
        manager->setNeedsMacRestart(true);
    // Cleared after the handshake, so isRestarting also covers the time spent waiting for its
    // answer.
    manager->setRestarting(false);
}

} // namespace Tarsel
