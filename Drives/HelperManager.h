// The app's single source of truth about the privileged helper: whether it is registered with the
// service manager, whether it answers with the right protocol version, and whether it is replacing
// itself after an app update. It registers and unregisters the daemon, verifies the helper with a
// handshake (one verification at a time, shared by every caller), and when an old helper answers
// it pauses every request while the helper restarts. Lives on the main thread.
#pragma once

#include "Drives/HelperClient.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

namespace Tarsel {

// The daemon service the helper is registered as ("com.tarsel.app.helper.plist").
class HelperDaemonService {
public:
    enum class Status { notRegistered, requiresApproval, enabled, notFound, unknown };
    virtual ~HelperDaemonService() = default;
    virtual Status status() = 0;
    // Nothing on success, else the failure's description.
    virtual std::optional<std::string> registerService() = 0;
    virtual std::optional<std::string> unregisterService() = 0;
};

// How long the manager waits: before its second handshake, for the helper to restart (every
// request waits as long), and for a handshake's reply.
struct HelperManagerTiming {
    std::chrono::nanoseconds retryDelay = std::chrono::seconds(3);
    std::chrono::nanoseconds restartWait = std::chrono::seconds(100);
    double handshakeTimeout = 15;
};

// The service manager's daemon service, made anew for each call.
std::shared_ptr<HelperDaemonService> systemHelperDaemonService();

class HelperManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap handshake READ handshakeValues NOTIFY handshakeChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool isRestarting READ isRestarting NOTIFY isRestartingChanged)
    Q_PROPERTY(QDateTime restartStartedAt READ restartStartedAt NOTIFY restartStartedAtChanged)
    Q_PROPERTY(bool needsMacRestart READ needsMacRestart NOTIFY needsMacRestartChanged)

public:
    enum class State { unknown, notRegistered, requiresApproval, enabled, notFound };
    Q_ENUM(State)

    explicit HelperManager(
        std::shared_ptr<HelperClient> client,
        std::shared_ptr<HelperDaemonService> service = systemHelperDaemonService(),
        HelperManagerTiming timing = {}, QObject *parent = nullptr);

    State state() const { return state_; }
    void setState(State state); // also written by the setup checks while approval is pending
    const std::optional<HandshakeResult> &handshake() const { return handshake_; }
    QVariantMap handshakeValues() const;             // empty without a handshake
    QString lastError() const { return lastError_; } // empty when there is none
    bool isRestarting() const { return isRestarting_; }
    QDateTime restartStartedAt() const { return restartStartedAt_; }
    bool needsMacRestart() const { return needsMacRestart_; }
    HelperClient &client() const { return *client_; }

    void refreshStatus();
    // Nothing when the daemon is registered (or waits for approval), else the failure.
    std::optional<QString> registerHelper();
    QCoro::Task<std::optional<QString>> unregisterHelper();
    // One handshake and its bookkeeping; true when the helper speaks this protocol.
    QCoro::Task<bool> performHandshake();
    // The full verification with the restart sequence; callers that come while one runs share it.
    QCoro::Task<bool> verifyHelper();

signals:
    void stateChanged();
    void handshakeChanged();
    void lastErrorChanged();
    void isRestartingChanged();
    void restartStartedAtChanged();
    void needsMacRestartChanged();

private:
    QCoro::Task<bool> verification();
    void beginRestart();
    static QCoro::Task<> finishRestart(QPointer<HelperManager> manager,
                                       std::chrono::nanoseconds wait);
    void setLastError(QString error);
    void setHandshake(std::optional<HandshakeResult> handshake);
    void setRestarting(bool restarting);
    void setNeedsMacRestart(bool needed);

    State state_ = State::unknown;
    std::optional<HandshakeResult> handshake_;
    QString lastError_;
    bool isRestarting_ = false;
    QDateTime restartStartedAt_;
    bool needsMacRestart_ = false;
    std::shared_ptr<HelperClient> client_;
    std::shared_ptr<HelperDaemonService> service_;
    HelperManagerTiming timing_;
    bool restartTried_ = false;
    std::shared_ptr<Platform::Concurrency::ContinuationGate<bool>> verifying_;
    bool lastFailureSuggestsOldHelper_ = false;
};

} // namespace Tarsel
