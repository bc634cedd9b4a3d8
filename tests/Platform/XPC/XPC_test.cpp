#include "Platform/XPC/Connection.h"
#include "Platform/XPC/Listener.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Platform::XPC;

namespace {

const Platform::Security::CodeRequirement ownRequirement{"com.tarsel.tests.xpc",
                                                         TARSEL_TEAM_IDENTIFIER};

// A queue that a test waits on: whatever handlers report arrives here.
template <class T> class Inbox {
public:
    void put(T value) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(value));
        }
        changed_.notify_all();
    }
    T take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !items_.empty(); });
        T value = std::move(items_.front());
        items_.pop_front();
        return value;
    }
    size_t size() {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> items_;
};

// A service in a temporary folder: it answers each message with "echo:" and the message, or
// holds the replies back until `holdReplies` calls arrived and answers them newest first.
class Service : public ListenerDelegate {
public:
    explicit Service(const fs::path &directory, std::string name = "com.tarsel.test")
        : path_(directory / name) {
        std::string error;
        listener_ = Listener::bind(path_, error);
        EXPECT_TRUE(listener_) << error;
        listener_->setDelegate(this);
        listener_->resume();
    }
    ~Service() override { listener_.reset(); }

    bool shouldAcceptNewConnection(PeerConnection &connection) override {
        accepted->put(connection.processIdentifier());
        if (!accept) {
            return false;
        }
        if (requirement) {
            connection.setCodeSigningRequirement(*requirement);
        }
        connection.setMessageHandler(
            [this, messages = messages](std::string message, PeerConnection::Reply reply) {
                messages->put(message);
                std::lock_guard lock(mutex_);
                held_.emplace_back(std::move(message), std::move(reply));
                if (held_.size() < holdReplies) {
                    return;
                }
                while (!held_.empty()) {
                    auto [text, send] = std::move(held_.back());
                    held_.pop_back();
                    send(text == "big" ? std::string(maximumMessageSize, 'b') : "echo:" + text);
                }
            });
        // Handlers may run after the service is gone: what they report outlives it.
        connection.setInvalidationHandler([ended = ended] { ended->put("invalidated"); });
        connection.setInterruptionHandler([ended = ended] { ended->put("interrupted"); });
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
        connection.resume();
        return true;
    }

    void dropConnections() {
        std::vector<PeerConnection> connections;
        {
            std::lock_guard lock(mutex_);
            connections.swap(connections_);
        }
        for (auto &connection : connections) {
            connection.invalidate();
        }
    }

    bool accept = true;
    size_t holdReplies = 1;
    std::optional<Platform::Security::CodeRequirement> requirement;
    std::shared_ptr<Inbox<pid_t>> accepted = std::make_shared<Inbox<pid_t>>();
    std::shared_ptr<Inbox<std::string>> messages = std::make_shared<Inbox<std::string>>();
    std::shared_ptr<Inbox<std::string>> ended = std::make_shared<Inbox<std::string>>();

private:
    fs::path path_;
    std::unique_ptr<Listener> listener_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, PeerConnection::Reply>> held_;
    std::vector<PeerConnection> connections_;
};

// One outcome of a call: the reply, or the error's code.
struct Outcome {
    std::optional<std::string> reply;
    std::optional<ConnectionError::Code> error;
};

struct Client {
    Client(const fs::path &directory, Connection::Options options = Connection::Options::none)
        : connection("com.tarsel.test", options, directory) {
        connection.setInvalidationHandler([events = events] { events->put("invalidated"); });
        connection.setInterruptionHandler([events = events] { events->put("interrupted"); });
    }
    void call(const std::string &message) {
        connection.call(
            message,
            [outcomes = outcomes](std::string reply) {
                outcomes->put({std::move(reply), {}});
            },
            [outcomes = outcomes](const ConnectionError &error) {
                outcomes->put({{}, error.code});
            });
    }
    Outcome roundTrip(const std::string &message) {
        call(message);
        return outcomes->take();
    }

    // Handlers may run after the client is gone: what they report outlives it.
    std::shared_ptr<Inbox<Outcome>> outcomes = std::make_shared<Inbox<Outcome>>();
    std::shared_ptr<Inbox<std::string>> events = std::make_shared<Inbox<std::string>>();
    Connection connection;
};

} // namespace

TEST(XPC, RepliesFindTheirCallsInWhateverOrderTheyComeAndMessagesSpanPackets) {
    tarsel::test::TempDir dir;
    Service service(dir.path());
    service.holdReplies = 3;
    Client client(dir.path());
    client.connection.resume();
    std::map<std::string, std::string> replies;
    for (const std::string &message :
         std::vector<std::string>{"one", "two", std::string(maximumMessageSize - 5, 'x')}) {
        client.connection.call(
            message, [&, message](std::string reply) { client.events->put(message + "|" + reply); },
            [&](const ConnectionError &error) { client.events->put(error.description); });
    }
    for (int i = 0; i < 3; ++i) {
        const std::string event = client.events->take();
        const size_t bar = event.find('|');
        ASSERT_NE(bar, std::string::npos) << event;
        replies[event.substr(0, bar)] = event.substr(bar + 1);
    }
    EXPECT_EQ(replies["one"], "echo:one");
    EXPECT_EQ(replies["two"], "echo:two");
    EXPECT_EQ(replies[std::string(maximumMessageSize - 5, 'x')],
              "echo:" + std::string(maximumMessageSize - 5, 'x'));
    EXPECT_EQ(client.connection.processIdentifier(), ::getpid());

    service.holdReplies = 1;
    EXPECT_EQ(client.roundTrip("big").reply, std::string(maximumMessageSize, 'b'));
    EXPECT_EQ(client.roundTrip(std::string(maximumMessageSize + 1, 'x')).error,
              ConnectionError::Code::messageTooLarge);
    EXPECT_EQ(client.roundTrip("still there").reply, "echo:still there");
}

TEST(XPC, ARefusedOrFailedConnectionIsInvalidatedForGood) {
    tarsel::test::TempDir dir;
    {
        Client nobodyListens(dir.path());
        nobodyListens.connection.resume();
        EXPECT_EQ(nobodyListens.roundTrip("hello").error, ConnectionError::Code::invalidated);
        EXPECT_EQ(nobodyListens.events->take(), "invalidated");
    }
    Service service(dir.path());
    service.accept = false;
    Client client(dir.path());
    EXPECT_EQ(client.roundTrip("before resume").error, ConnectionError::Code::invalidated);
    client.connection.resume();
    EXPECT_EQ(client.roundTrip("hello").error, ConnectionError::Code::invalidated);
    EXPECT_EQ(client.events->take(), "invalidated");
    service.accept = true;
    EXPECT_EQ(client.roundTrip("again").error, ConnectionError::Code::invalidated);
    EXPECT_EQ(service.accepted->size(), 1u);
    EXPECT_EQ(service.messages->size(), 0u);
    EXPECT_EQ(client.events->size(), 0u) << "the invalidation handler runs once";
}

TEST(XPC, AServiceThatClosesAnAcceptedConnectionInterruptsItAndTheNextCallReconnects) {
    tarsel::test::TempDir dir;
    Service service(dir.path());
    service.holdReplies = 2; // the first call stays pending
    Client client(dir.path());
    client.connection.resume();
    client.call("pending");
    EXPECT_EQ(service.messages->take(), "pending");
    service.dropConnections();
    EXPECT_EQ(client.outcomes->take().error, ConnectionError::Code::interrupted);
    EXPECT_EQ(client.events->take(), "interrupted");
    EXPECT_EQ(service.ended->take(), "invalidated");

    service.holdReplies = 1;
    EXPECT_EQ(client.roundTrip("after").reply, "echo:after");
    EXPECT_EQ(service.accepted->size(), 2u);
    client.connection.invalidate();
    EXPECT_EQ(client.events->take(), "invalidated");
    EXPECT_EQ(service.ended->take(), "interrupted");
}

TEST(XPC, CodeRequirementsPinBothEnds) {
    tarsel::test::TempDir dir;
    Service service(dir.path());
    struct Case {
        const char *name;
        std::optional<Platform::Security::CodeRequirement> onService;
        std::optional<Platform::Security::CodeRequirement> onClient;
        bool answered;
    };
    const Platform::Security::CodeRequirement other{"com.tarsel.app", TARSEL_TEAM_IDENTIFIER};
    const Platform::Security::CodeRequirement otherTeam{"com.tarsel.tests.xpc", "OTHERTEAM1"};
    for (const auto &c : std::vector<Case>{{"both met", ownRequirement, ownRequirement, true},
                                           {"client not as required", other, {}, false},
                                           {"client of another team", otherTeam, {}, false},
                                           {"service not as required", {}, other, false}}) {
        SCOPED_TRACE(c.name);
        service.requirement = c.onService;
        Client client(dir.path());
        if (c.onClient) {
            client.connection.setCodeSigningRequirement(*c.onClient);
        }
        client.connection.resume();
        const Outcome outcome = client.roundTrip("hello");
        if (c.answered) {
            EXPECT_EQ(outcome.reply, "echo:hello");
        } else {
            EXPECT_EQ(outcome.error, ConnectionError::Code::invalidated);
        }
    }
}

TEST(XPC, PrivilegedConnectionsNeedAFolderOnlyRootMayChange) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    tarsel::test::TempDir dir;
    Service service(dir.path());
    ::chmod(dir.path().c_str(), 0755);
    {
        Client client(dir.path(), Connection::Options::privileged);
        client.connection.resume();
        EXPECT_EQ(client.roundTrip("hello").reply, "echo:hello");
    }
    ::chmod(dir.path().c_str(), 0775);
    Client client(dir.path(), Connection::Options::privileged);
    client.connection.resume();
    EXPECT_EQ(client.roundTrip("hello").error, ConnectionError::Code::invalidated);
}

TEST(XPC, AClientThatExecsAnotherProgramLosesItsConnection) {
    tarsel::test::TempDir dir;
    Service service(dir.path());
    service.requirement = ownRequirement;
    const std::string path = (dir / "com.tarsel.test").string();
    // One call framed by hand (kind call, no flags, id 1, "first"), then the same socket is used by
    // the shell the child execs: its message comes from a process that no longer runs this
    // signed program.
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            _exit(2);
        }
        const char first[] = "\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00"
                             "first";
        char reply[256];
        if (::send(fd, first, sizeof first - 1, 0) < 0 || ::recv(fd, reply, sizeof reply, 0) <= 0 ||
            ::dup2(fd, 3) != 3) {
            _exit(3);
        }
        ::execl("/bin/bash", "bash", "-c",
                "printf '\\001\\000\\000\\000\\002\\000\\000\\000\\000\\000\\000\\000second' >&3 "
                "&& cat <&3 >/dev/null",
                nullptr);
        _exit(4);
    }
    EXPECT_EQ(service.messages->take(), "first");
    EXPECT_EQ(service.ended->take(), "invalidated");
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(service.messages->size(), 0u);
}
