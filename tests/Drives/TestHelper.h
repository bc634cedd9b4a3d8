// A stand-in for the privileged helper in tests: Platform/XPC's listener on a real Unix socket in a
// temporary folder, answering each request as the test scripts it, or holding the reply back until
// the test lets it go.
#pragma once

#include "Drives/HelperClient.h"
#include "Platform/XPC/Listener.h"

#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tarsel::test {

class TestHelper : public Platform::XPC::ListenerDelegate {
public:
    // The reply to the request numbered `index` (from 0), or nothing to hold it back.
    using Script = std::function<std::optional<std::string>(int index, const std::string &request)>;

    explicit TestHelper(const QString &directory, Script script = {})
        : path_((directory + "/" + Tarsel::helperServiceName).toStdString()) {
        shared_->script = std::move(script);
        start();
    }
    ~TestHelper() override { stop(); }

    // A handshake reply with this protocol version.
    static std::string handshake(int64_t version) {
        return R"({"value":{"protocolVersion":)" + std::to_string(version) +
               R"(,"helperVersion":"1.2","helperBuild":"34","clientUID":501}})";
    }

    void setScript(Script script) {
        std::lock_guard guard(shared_->lock);
        shared_->script = std::move(script);
    }
    // Closes the socket and every connection, as a helper that exits does.
    void stop() { listener_.reset(); }
    void start() {
        std::string error;
        listener_ = Platform::XPC::Listener::bind(path_, error);
        listener_->setDelegate(this);
        listener_->resume();
    }

    int connections() {
        std::lock_guard guard(shared_->lock);
        return shared_->connections;
    }
    std::vector<std::string> requests() {
        std::lock_guard guard(shared_->lock);
        return shared_->requests;
    }
    // Blocks until `count` requests have arrived.
    void waitForRequests(size_t count) {
        std::unique_lock guard(shared_->lock);
        shared_->changed.wait(guard, [&] { return shared_->requests.size() >= count; });
    }
    // Sends `reply` for every request held back so far.
    void releaseHeld(const std::string &reply) {
        std::vector<Platform::XPC::PeerConnection::Reply> held;
        {
            std::lock_guard guard(shared_->lock);
            held.swap(shared_->held);
        }
        for (auto &send : held)
            send(reply);
    }

    bool shouldAcceptNewConnection(Platform::XPC::PeerConnection &connection) override {
        {
            std::lock_guard guard(shared_->lock);
            ++shared_->connections;
        }
        // Handlers may run after the helper is gone: what they touch outlives it.
        connection.setMessageHandler(
            [shared = shared_](std::string message, Platform::XPC::PeerConnection::Reply reply) {
                std::optional<std::string> answer;
                {
                    std::lock_guard guard(shared->lock);
                    int index = int(shared->requests.size());
                    shared->requests.push_back(message);
                    answer = shared->script ? shared->script(index, message) : std::nullopt;
                    if (!answer)
                        shared->held.push_back(reply);
                }
                shared->changed.notify_all();
                if (answer)
                    reply(*answer);
            });
        connection.resume();
        return true;
    }

private:
    struct Shared {
        std::mutex lock;
        std::condition_variable changed;
        Script script;
        int connections = 0;
        std::vector<std::string> requests;
        std::vector<Platform::XPC::PeerConnection::Reply> held;
    };

    std::string path_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<Platform::XPC::Listener> listener_;
};

// Answers handshakes with these protocol versions in turn (the last one from then on).
inline TestHelper::Script handshakeVersions(std::vector<int> answers) {
    return [answers](int index, const std::string &) {
        return TestHelper::handshake(answers[std::min<size_t>(index, answers.size() - 1)]);
    };
}

// A client of the test helper in `directory`, without privileges and without pinning.
inline Tarsel::HelperClient::Settings testClientSettings(const QString &directory) {
    Tarsel::HelperClient::Settings settings;
    settings.directory = directory.toStdString();
    settings.options = Tarsel::HelperClient::Connection::Options::none;
    settings.teamIdentifier = [] { return std::optional<std::string>(); };
    return settings;
}

} // namespace tarsel::test
