/*
 * Runs services and clients against each other over sockets in temporary folders, mostly within
 * this one process, and checks replies, errors, limits and who is let in. Handlers run on other
 * threads and report into shared inboxes, on which the test thread blocks; that blocking is what
 * puts the steps in order. A client connects after resume(), the service's delegate decides on it,
 * and each call then ends in one outcome. Where a test needs half-sent messages or a changed
 * process, it writes the packets itself.
 */
#include "Platform/XPC/Connection.h"
#include "Platform/XPC/Listener.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Platform::XPC;

namespace {

// Describes this test program, which is both client and service in most tests, so either end can
// demand it of the other.
const Platform::Security::CodeRequirement ownRequirement{"com.tarsel.tests.xpc",
                                                         TARSEL_TEST_TEAM_IDENTIFIER};

// A queue that a test waits on: whatever handlers report arrives here.
template <class T> class Inbox {
public:
    // The lock is released before the notification, so the woken thread doesn't run straight into
    // a held mutex.
    void put(T value) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(value));
        }
        changed_.notify_all();
    }
    // Hands out each value once, oldest first. It waits without a time limit: a report that never
    // comes hangs the test instead of failing it.
    T take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !items_.empty(); });
        T value = std::move(items_.front());
        items_.pop_front();
        return value;
    }
    // A snapshot that doesn't wait. It shows that nothing more came only once something later has
    // been awaited.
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
    // The delegate and the limits are set before resume(), so they apply from the first connection
    // on. The default name is the one Client asks for.
    explicit Service(const fs::path &directory, std::string name = "com.tarsel.test",
                     const ListenerLimits &limits = {})
        : path_(directory / name) {
        std::string error;
        listener_ = Listener::bind(path_, error);
        EXPECT_TRUE(listener_) << error;
        listener_->setDelegate(this);
        listener_->setLimits(limits);
        listener_->resume();
    }
    // Left to themselves the members would go in reverse order, and `mutex_`, `held_` and
    // `connections_` would be gone before the listener that calls this delegate. Resetting it here
    // ends it first.
    ~Service() override { listener_.reset(); }

    // The process is recorded before the decision, so `accepted` counts refused connections too.
    // Requirement and handlers are all in place before resume(), after which messages may come in.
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
                // Reported before the reply is decided on, so a test can take a message from
                // `messages` and know that its call has arrived and may still be pending.
                messages->put(message);
                std::lock_guard lock(mutex_);
                held_.emplace_back(std::move(message), std::move(reply));
                // With `holdReplies` at 3 the first two messages return here and the third
                // releases all of them: third, second, first. With 1 every message is answered at
                // once. Messages held from an earlier setting count as well.
                if (held_.size() < holdReplies) {
                    return;
                }
                while (!held_.empty()) {
                    auto [text, send] = std::move(held_.back());
                    held_.pop_back();
                    // "big" gets a reply of exactly the maximum size, without the prefix that
                    // would push it over.
                    send(text == "big" ? std::string(maximumMessageSize, 'b') : "echo:" + text);
                }
            });
        // Handlers may run after the service is gone: what they report outlives it.
        connection.setInvalidationHandler([ended = ended] { ended->put("invalidated"); });
        connection.setInterruptionHandler([ended = ended] { ended->put("interrupted"); });
        std::lock_guard lock(mutex_);
        // The copy is kept so that dropConnections() can end the connection later. The lock is
        // needed because decisions and message handlers may run on different threads.
        connections_.push_back(connection);
        connection.resume();
        return true;
    }

    // Takes the list out under the lock and invalidates without it, because the message handler
    // takes the same mutex and must not be held up by a connection that is ending.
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

    // Read anew for each connection, as is `requirement`, so a test sets them before its client
    // connects. `holdReplies` is read for each message instead and can change on a live
    // connection.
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

// Doesn't resume the connection itself: a test may first add a code requirement or make a call too
// early on purpose.
struct Client {
    Client(const fs::path &directory, Connection::Options options = Connection::Options::none)
        : connection("com.tarsel.test", options, directory) {
        connection.setInvalidationHandler([events = events] { events->put("invalidated"); });
        connection.setInterruptionHandler([events = events] { events->put("interrupted"); });
    }
    // Returns at once; the outcome lands in `outcomes` when either handler runs. Outcomes don't
    // say which call they belong to.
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
    // Takes the next outcome whatever call it comes from, so no other call may be pending on this
    // client.
    Outcome roundTrip(const std::string &message) {
        call(message);
        return outcomes->take();
    }

    // Handlers may run after the client is gone: what they report outlives it.
    std::shared_ptr<Inbox<Outcome>> outcomes = std::make_shared<Inbox<Outcome>>();
    std::shared_ptr<Inbox<std::string>> events = std::make_shared<Inbox<std::string>>();
    // Declared last, so that the inboxes exist when the constructor's body hands them to its
    // handlers.
    Connection connection;
};

// A client on a raw socket, framing packets by hand.
class RawClient {
public:
    // A SOCK_SEQPACKET socket keeps packet boundaries: one send is one packet and one recv reads
    // one. A failed connect isn't reported here but makes every send() return false.
    explicit RawClient(const fs::path &socket) : fd_(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and at most its size less one is copied, so the path stays
        // terminated.
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(fd_); }
    int fd() const { return fd_; }

    // Sends one packet of a call: id 1, `more` when another packet of it follows.
    bool send(const std::string &payload, bool more) {
        // The length is given because the header holds zero bytes; without it the string would end
        // after the first byte. Byte 0 is the kind, 1 for a call, and byte 1 carries the flag for
        // more packets.
        std::string packet("\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00", 12);
        packet[1] = more ? 1 : 0;
        packet += payload;
        // MSG_NOSIGNAL turns a write to a closed socket into an error; otherwise SIGPIPE would end
        // the whole test program.
        return connected_ && ::send(fd_, packet.data(), packet.size(), MSG_NOSIGNAL) ==
                                 static_cast<ssize_t>(packet.size());
    }
    // What comes next, read whole: "reply", "refused", or "closed" once the service closed the
    // socket.
    std::string next() {
        std::vector<char> buffer(size_t{256} << 10);
        ssize_t got;
        // Packets with the lowest bit of byte 1 set have a successor, so the loop reads on and the
        // last packet names the result. A reply in three packets therefore counts as one "reply".
        // An error from recv() ends the loop like a close does.
        do {
            got = ::recv(fd_, buffer.data(), buffer.size(), 0);
        } while (got > 1 && (buffer[1] & 1));
        if (got <= 0) {
            return "closed";
        }
        return buffer[0] == 2 ? "reply" : buffer[0] == 3 ? "refused" : "other";
    }
    // Whether the service closed the connection, skipping a refusal that came first.
    bool wasClosed() {
        std::string event = next();
        if (event == "refused") {
            event = next();
        }
        return event == "closed";
    }

private:
    int fd_;
    bool connected_ = false;
};

} // namespace

TEST(XPC, RepliesFindTheirCallsInWhateverOrderTheyComeAndMessagesSpanPackets) {
    tarsel::test::TempDir dir;
    Service service(dir.path());
    service.holdReplies = 3;
    Client client(dir.path());
    client.connection.resume();
    std::map<std::string, std::string> replies;
    // The reply adds the five characters "echo:", so a message of the maximum less 5 comes back at
    // exactly the maximum size. It is the third message and thus releases all replies, newest
    // first.
    for (const std::string &message :
         std::vector<std::string>{"one", "two", std::string(maximumMessageSize - 5, 'x')}) {
        // These handlers put the message in front of its reply, which call() doesn't do, because
        // here it matters that each reply reached its own call. The messages hold no bar, so the
        // first one in an event is the divider.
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
    // The service runs in this same process.
    EXPECT_EQ(client.connection.processIdentifier(), ::getpid());

    // All held replies were sent above, so from here each message is answered by itself.
    service.holdReplies = 1;
    EXPECT_EQ(client.roundTrip("big").reply, std::string(maximumMessageSize, 'b'));
    // One byte too many fails only that call; the next line shows that the connection still works.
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
    // A call before resume() fails at once and doesn't reach the service: `accepted` below counts
    // a single connection.
    EXPECT_EQ(client.roundTrip("before resume").error, ConnectionError::Code::invalidated);
    client.connection.resume();
    EXPECT_EQ(client.roundTrip("hello").error, ConnectionError::Code::invalidated);
    EXPECT_EQ(client.events->take(), "invalidated");
    service.accept = true;
    // The service would accept by now, but an invalidated connection doesn't try again, which the
    // unchanged count of 1 confirms.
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
    // Waiting for the message makes sure that the connection is accepted and the call pending
    // before it is dropped.
    EXPECT_EQ(service.messages->take(), "pending");
    service.dropConnections();
    EXPECT_EQ(client.outcomes->take().error, ConnectionError::Code::interrupted);
    EXPECT_EQ(client.events->take(), "interrupted");
    // The side that ends a connection sees "invalidated", the other side "interrupted". At the end
    // of this test the client ends it and the two are swapped.
    EXPECT_EQ(service.ended->take(), "invalidated");

    // "pending" is still held, so "after" makes two held messages and both are answered, "after"
    // first. The reply to "pending" goes to the dropped connection and must not turn up at the
    // client.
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
    // One requirement differs only in the identifier and the other only in the team, so each half
    // is shown to count by itself.
    const Platform::Security::CodeRequirement other{"com.tarsel.app", TARSEL_TEST_TEAM_IDENTIFIER};
    const Platform::Security::CodeRequirement otherTeam{"com.tarsel.tests.xpc", "OTHERTEAM1"};
    for (const auto &c : std::vector<Case>{{"both met", ownRequirement, ownRequirement, true},
                                           {"client not as required", other, {}, false},
                                           {"client of another team", otherTeam, {}, false},
                                           {"service not as required", {}, other, false}}) {
        SCOPED_TRACE(c.name);
        // Set before the client connects, because the delegate applies it while deciding on the
        // connection.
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
            // Whichever end finds its requirement unmet, the client sees the same error.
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
        // Only root may write to the folder at 0755. Below, 0775 adds the group's write bit and
        // nothing else, and a new client to the same service is turned away.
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
        // Opened without SOCK_CLOEXEC, unlike RawClient's socket, because the connection has to
        // survive the exec.
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            _exit(2);
        }
        // The literal is split because "f" is a hex digit and would be read as part of the last
        // escape. The size less one leaves out the closing null: 12 bytes of header and 5 of text.
        const char first[] = "\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00"
                             "first";
        char reply[256];
        // Receiving the reply before the exec proves that the first message was accepted from the
        // signed program. Descriptor 3 is the fixed number the shell command below uses.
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
    // The child's `cat` reads until the service closes the socket, so the exit status 0 also shows
    // the close. Otherwise the status tells the failed step: 2 for connecting, 3 for the first
    // exchange, 4 for the exec.
    EXPECT_EQ(service.messages->take(), "first");
    EXPECT_EQ(service.ended->take(), "invalidated");
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(service.messages->size(), 0u);
}

// A delegate that holds the first connection until a second one is being decided.
class WaitingDelegate : public ListenerDelegate {
public:
    // The first call sleeps until `asked_` reaches 2, which needs a second call on another thread
    // meanwhile. Waiting releases the mutex, so that second call can get in and count itself.
    bool shouldAcceptNewConnection(PeerConnection &connection) override {
        std::unique_lock lock(mutex_);
        const int index = asked_++;
        changed_.notify_all();
        if (index == 0) {
            // Bounded only so that a listener that asks on one thread fails instead of hanging.
            overtaken = changed_.wait_for(lock, std::chrono::seconds(60), [&] { return asked_ > 1; });
        }
        lock.unlock();
        connection.setMessageHandler(
            [](std::string message, PeerConnection::Reply reply) { reply("echo:" + message); });
        connection.resume();
        return true;
    }
    // Written during the first decision. The test reads it after both replies, which can't come
    // before that decision is made.
    bool overtaken = false;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int asked_ = 0;
};

TEST(XPC, TheDelegateIsAskedOffTheAcceptingThreadSoASlowCheckHoldsUpNobodyElse) {
    tarsel::test::TempDir dir;
    // Declared before the listener, so it is destroyed after it.
    WaitingDelegate delegate;
    std::string error;
    auto listener = Listener::bind(dir / "com.tarsel.test", error);
    ASSERT_TRUE(listener) << error;
    listener->setDelegate(&delegate);
    listener->resume();
    Client slow(dir.path());
    slow.connection.resume();
    // Not roundTrip(): if this connection is asked about first, its reply can't come until the
    // quick client connects, and waiting here would block that.
    slow.call("slow");
    Client quick(dir.path());
    quick.connection.resume();
    EXPECT_EQ(quick.roundTrip("quick").reply, "echo:quick");
    EXPECT_EQ(slow.outcomes->take().reply, "echo:slow");
    EXPECT_TRUE(delegate.overtaken);
}

TEST(XPC, AUsersConnectionsAreCappedAndAFreedPlaceCanBeTakenAgain) {
    tarsel::test::TempDir dir;
    ListenerLimits limits;
    limits.connectionsPerUser = 3;
    Service service(dir.path(), "com.tarsel.test", limits);
    const fs::path socket = dir / "com.tarsel.test";
    std::vector<std::unique_ptr<RawClient>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<RawClient>(socket));
        // The full exchange shows that the connection holds its place before the next one is
        // opened.
        ASSERT_TRUE(open.back()->send("hello", false));
        ASSERT_EQ(open.back()->next(), "reply");
    }
    RawClient fourth(socket);
    // Refused without having sent anything: the cap is applied to the connection, not to its
    // messages.
    EXPECT_EQ(fourth.next(), "refused");

    // Once one of the three has gone, a new one is served (as soon as the service saw it go).
    open.pop_back();
    EXPECT_EQ(service.ended->take(), "interrupted");
    RawClient again(socket);
    ASSERT_TRUE(again.send("hello", false));
    EXPECT_EQ(again.next(), "reply");
}

TEST(XPC, UnfinishedMessagesAndUnansweredCallsEndTheirConnectionWithinTheLimits) {
    tarsel::test::TempDir dir;
    // All three limits are small, so each part below can exceed one of them quickly.
    ListenerLimits limits;
    limits.messageTimeout = std::chrono::milliseconds(200);
    limits.bufferedBytes = size_t{1} << 20;
    limits.unansweredMessages = 2;
    Service service(dir.path(), "com.tarsel.test", limits);
    const fs::path socket = dir / "com.tarsel.test";

    // A message left unfinished ends its connection once its time is up.
    {
        RawClient stalled(socket);
        // Marked as having a successor that never comes, so the service holds an unfinished
        // message until the 200 ms are over.
        ASSERT_TRUE(stalled.send("the start of it", true));
        EXPECT_TRUE(stalled.wasClosed());
    }

    // Unfinished messages of all connections share one budget: the one that would go over it ends.
    service.ended->take();
    ListenerLimits patient = limits;
    // Long enough that the time limit can't end either connection and only the byte budget can.
    patient.messageTimeout = std::chrono::minutes(5);
    tarsel::test::TempDir other;
    Service roomy(other.path(), "com.tarsel.test", patient);
    // Two unfinished messages of 640 KiB each: whichever goes over 1 MiB first ends, the other
    // one is still taken in whole.
    const std::string chunk(size_t{128} << 10, 'x');
    RawClient first(other / "com.tarsel.test");
    RawClient second(other / "com.tarsel.test");
    // Five packets of 128 KiB make 640 KiB for each client: 1280 KiB together exceed the budget of
    // 1024 KiB, one alone fits. The results of send() are ignored, because sends fail once a
    // connection has been closed.
    for (int packet = 0; packet < 5; ++packet) {
        first.send(chunk, true);
        second.send(chunk, true);
    }
    pollfd ends[2] = {{first.fd(), POLLIN, 0}, {second.fd(), POLLIN, 0}};
    // An unfinished message gets no answer, so a socket becomes readable here only when its
    // connection ends.
    ASSERT_EQ(::poll(ends, 2, 60000), 1) << "exactly one connection ends";
    RawClient &dropped = ends[0].revents ? first : second;
    RawClient &kept = ends[0].revents ? second : first;
    EXPECT_TRUE(dropped.wasClosed());
    // The last packet completes the kept message, and the reply shows that its earlier packets
    // were all still there.
    ASSERT_TRUE(kept.send("end", false));
    EXPECT_EQ(kept.next(), "reply");

    // A client may have only so many calls waiting for their replies.
    service.holdReplies = 100;
    Client client(dir.path());
    client.connection.resume();
    client.call("one");
    client.call("two");
    EXPECT_EQ(service.messages->take(), "one");
    EXPECT_EQ(service.messages->take(), "two");
    // Two unanswered calls are allowed. The third ends the connection, so all three calls fail,
    // and the third message isn't passed to the handler.
    client.call("three");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client.outcomes->take().error, ConnectionError::Code::invalidated);
    }
    EXPECT_EQ(service.messages->size(), 0u);
}
