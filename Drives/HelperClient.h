// The app's one way to talk to the privileged helper "com.tarsel.app.helper": one cached
// connection (privileged: the helper must be root; pinned by code signature when the app has a
// team), and send(), which encodes a request, waits for the reply with a time-out and decodes it.
// While paused (the helper restarts after an update) every request first waits the pause out.
//
// Each request completes through a one-shot gate shared by the reply, the connection's error and
// the time-out, so exactly one of them answers the caller; a late reply is dropped.
#pragma once

#include "Drives/Core/HelperProtocol.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/XPC/Connection.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

namespace Tarsel {

inline constexpr const char *helperServiceName = "com.tarsel.app.helper";

// A failure of the connection rather than of the helper's work.
struct HelperClientError {
    enum class Code { connectionFailed, timedOut, emptyResponse };
    Code code;
    std::string reason = {}; // connectionFailed: the connection's description, or "invalid proxy"

    QString description() const;
    bool operator==(const HelperClientError &) const = default;
};

// Why a request failed: the helper's error, the connection's, an undecodable reply, or the
// caller's cancellation while it waited out a pause.
using HelperSendError = std::variant<HelperError, HelperClientError, HelperDecodingError,
                                     Platform::Concurrency::Cancelled>;
// The text to show for any of them.
QString describe(const HelperSendError &error);

class HelperClient {
public:
    using Connection = Platform::XPC::Connection;

    struct Settings {
        std::string serviceName = helperServiceName;
        std::string directory = Platform::XPC::serviceDirectory;
        Connection::Options options = Connection::Options::privileged;
        // The app's own code-signing team; none connects without pinning the helper.
        std::function<std::optional<std::string>()> teamIdentifier;
        // Makes each new connection; a connection that cannot be made gives none.
        std::function<std::shared_ptr<Connection>(const Settings &)> makeConnection;
    };
    static Settings defaultSettings();

    explicit HelperClient(Settings settings = defaultSettings());
    HelperClient(const HelperClient &) = delete;
    HelperClient &operator=(const HelperClient &) = delete;

    // Sends `request` and waits at most `timeout` seconds, counted from the sending (after any
    // pause), for a reply holding a T. Safe from any thread with an event loop, several at once.
    template <class T>
    QCoro::Task<Expected<T, HelperSendError>> send(HelperRequest request, double timeout,
                                                   std::stop_token stop = {});

    // The cached connection, made and resumed when there is none (none when it can't be made).
    std::shared_ptr<Connection> currentConnection();
    // Seconds left of the pause, 0 without one.
    double pauseRemaining();
    // Starts or replaces a pause and drops the cached connection.
    void pauseConnection(double seconds);
    // Drops the cached connection without a pause.
    void dropConnection();

private:
    using Clock = std::chrono::steady_clock;
    struct State {
        std::mutex lock;
        std::shared_ptr<Connection> connection;
        std::optional<Clock::time_point> pausedUntil;
    };
    using Outcome = Expected<std::string, HelperSendError>;

    // Waits out the pause; false when `stop` ended the wait.
    QCoro::Task<bool> waitOutPause(std::stop_token stop);
    // Sends the encoded request and gives the reply's bytes, or the connection's failure.
    QCoro::Task<Outcome> perform(std::string message, double timeout);
    std::shared_ptr<Connection> takeConnection();

    Settings settings_;
    std::shared_ptr<State> state_;
};

template <class T>
QCoro::Task<Expected<T, HelperSendError>> HelperClient::send(HelperRequest request, double timeout,
                                                             std::stop_token stop) {
    auto waiting = waitOutPause(stop);
    const bool mayGo = co_await waiting;
    if (!mayGo)
        co_return unexpected(HelperSendError(Platform::Concurrency::Cancelled{}));
    auto performing = perform(encodeHelperRequest(request), timeout);
    Outcome reply = co_await performing;
    if (!reply)
        co_return unexpected(reply.error());
    auto envelope = decodeHelperEnvelope<T>(reply.value());
    if (!envelope)
        co_return unexpected(HelperSendError(envelope.error()));
    if (envelope->error)
        co_return unexpected(HelperSendError(*envelope->error));
    if (envelope->value)
        co_return std::move(*envelope->value);
    co_return unexpected(
        HelperSendError(HelperClientError{HelperClientError::Code::emptyResponse}));
}

} // namespace Tarsel
