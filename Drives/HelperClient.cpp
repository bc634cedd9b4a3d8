/*
 * Sends messages to the helper over one cached connection and hands failures back as error values.
 * perform() gets the connection from currentConnection(), which makes one when none is cached, and
 * then waits on a gate that the reply, a connection error or the time-out completes. The
 * connection and the pause deadline share one lock, which the invalidation handler takes too, so
 * invalidate() must be called with it released. perform() doesn't look at the pause;
 * waitOutPause() is a separate step to await beforehand.
 */
#include "Drives/HelperClient.h"

#include "Drives/Core/CodeIdentity.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Log/Log.h"

#include <algorithm>

namespace Tarsel {

namespace {

using Platform::XPC::ConnectionError;

// The connection's own description of what went wrong goes to the log; the user reads a sentence.
HelperSendError connectionFailed(std::string reason) {
    static const Platform::Log::Logger log("com.tarsel.app", "helper");
    log.error("The connection to the helper failed: %s", reason.c_str());
    return HelperClientError{HelperClientError::Code::connectionFailed, std::move(reason)};
}

} // namespace

QString HelperClientError::description() const {
    switch (code) {
    case Code::connectionFailed:
        return Tarsel::localized("Tarsel's helper stopped. Try again; if it keeps stopping, turn it on "
                         "again in Setup.");
    case Code::timedOut:
        return Tarsel::localized("The Tarsel helper didn't respond in time.");
    case Code::emptyResponse:
        return Tarsel::localized("The Tarsel helper sent an empty response.");
    }
    return {};
}

QString describe(const HelperSendError &error) {
    struct Describe {
        QString operator()(const HelperError &e) const { return QString::fromStdString(e.message); }
        QString operator()(const HelperClientError &e) const { return e.description(); }
        QString operator()(const HelperDecodingError &e) const {
            return QString::fromStdString(e.description);
        }
        QString operator()(const Platform::Concurrency::Cancelled &) const {
            return Tarsel::localized("Cancelled");
        }
    };
    // std::visit needs an overload for every alternative, so a new error type won't compile until
    // it has a text here.
    return std::visit(Describe{}, error);
}

HelperClient::Settings HelperClient::defaultSettings() {
    Settings settings;
    settings.teamIdentifier = [] { return codeSigningTeamIdentifier(); };
    return settings;
}

HelperClient::HelperClient(Settings settings)
    : settings_(std::move(settings)), state_(std::make_shared<State>()) {
    if (!settings_.makeConnection)
        settings_.makeConnection = [](const Settings &s) {
            return std::make_shared<Connection>(s.serviceName, s.options, s.directory);
        };
}

std::shared_ptr<HelperClient::Connection> HelperClient::currentConnection() {
    std::lock_guard guard(state_->lock);
    if (state_->connection)
        return state_->connection;
    // Runs with the lock held, so that two simultaneous callers can't each make a connection; the
    // factory must therefore not call back into this client. A null result is not cached, and the
    // next call tries again.
    auto connection = settings_.makeConnection(settings_);
    if (!connection)
        return nullptr;
    if (auto team = settings_.teamIdentifier ? settings_.teamIdentifier() : std::nullopt)
        connection->setCodeSigningRequirement({settings_.serviceName, *team});
    connection->setInterruptionHandler([] {}); // the same connection serves the next request
    // Weak pointers, because the state owns the connection and the connection holds this handler:
    // strong ones would form a cycle. The handler may also outlive the client.
    connection->setInvalidationHandler(
        [state = std::weak_ptr<State>(state_), self = std::weak_ptr<Connection>(connection)] {
            auto client = state.lock();
            auto invalidated = self.lock();
            if (!client || !invalidated)
                return;
            std::lock_guard guard(client->lock);
            if (client->connection == invalidated) // a newer connection is left alone
                client->connection.reset();
        });
    // Resumed only once the handlers are in place. The lock is still held, so an invalidation
    // reported from another thread waits until the connection is stored and then clears it.
    connection->resume();
    state_->connection = connection;
    return connection;
}

std::shared_ptr<HelperClient::Connection> HelperClient::takeConnection() {
    std::lock_guard guard(state_->lock);
    // Empties the slot in the same step, so of several callers only one gets the connection to
    // invalidate.
    return std::exchange(state_->connection, nullptr);
}

double HelperClient::pauseRemaining() {
    std::lock_guard guard(state_->lock);
    if (!state_->pausedUntil)
        return 0;
    const double left = std::chrono::duration<double>(*state_->pausedUntil - Clock::now()).count();
    // A deadline that has passed is forgotten here: with one 2 seconds ago, `left` is -2, the
    // pause is cleared and the result is 0.
    if (left <= 0) {
        state_->pausedUntil.reset();
        return 0;
    }
    return left;
}

void HelperClient::pauseConnection(double seconds) {
    std::shared_ptr<Connection> dropped;
    {
        std::lock_guard guard(state_->lock);
        // Negative lengths count as 0, which gives a pause that is over at once but still drops
        // the connection.
        state_->pausedUntil =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(std::max(seconds, 0.0)));
        dropped = std::exchange(state_->connection, nullptr);
    }
    if (dropped)
        dropped->invalidate(); // after unlocking: its handler takes the same lock
}

void HelperClient::dropConnection() {
    if (auto dropped = takeConnection())
        dropped->invalidate();
}

QCoro::Task<bool> HelperClient::waitOutPause(std::stop_token stop) {
    const double left = pauseRemaining();
    if (left > 0) {
        auto sleeping =
            Platform::Concurrency::sleepFor(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::duration<double>(left)),
                                            stop);
        co_await sleeping;
    }
    // Checked even when there was nothing to wait for; false tells the caller to give up rather
    // than send.
    co_return !stop.stop_requested();
}

QCoro::Task<HelperClient::Outcome> HelperClient::perform(std::string message, double timeout) {
    auto gate = Platform::Concurrency::ContinuationGate<Outcome>::make();
    auto connection = currentConnection();
    if (!connection) {
        // No proxy to call: fail at once, with no time-out.
        gate->complete(unexpected(connectionFailed("invalid proxy")));
    } else {
        connection->call(
            std::move(message),
            [gate](std::string reply) { gate->complete(Outcome(std::move(reply))); },
            [gate](const ConnectionError &error) {
                gate->complete(unexpected(connectionFailed(error.description)));
            });
        // The gate is held weakly: once answered, it goes and the time-out finds nothing.
        const auto delay = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(std::clamp(timeout, 0.0, 1e9)));
        // The delay is clamped first: a negative time-out becomes 0, and 1e9 seconds is 1e18
        // nanoseconds, which still fits a 64-bit count (about 9.2e18). Running out only answers
        // the waiter; the connection stays cached and the request is not withdrawn.
        Platform::Dispatch::after(
            delay, Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::defaultQoS),
            [weak = std::weak_ptr(gate)] {
                if (auto pending = weak.lock())
                    pending->complete(unexpected(
                        HelperSendError(HelperClientError{HelperClientError::Code::timedOut})));
            });
    }
    // The gate may already be complete here, as it is without a connection, so it has to keep an
    // outcome that arrives before the wait.
    auto waiting = gate->wait();
    Outcome outcome = co_await waiting;
    co_return outcome;
}

} // namespace Tarsel
