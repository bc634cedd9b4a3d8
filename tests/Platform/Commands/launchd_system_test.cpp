/*
 * Takes one daemon through its whole life under the tarsel-launchd supervisor: a plist is written,
 * the service registered, the daemon started by a connection, and the service unregistered. The
 * test daemon answers each message with its pid, descriptor count and environment size, and exits
 * when its connection ends. Supervisor and daemon are separate processes, so the test follows them
 * through the socket and the pid file, and each step builds on the state the one before it left.
 */
#include "Platform/ServiceManagement/DaemonService.h"
#include "Platform/XPC/Connection.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using Platform::ServiceManagement::DaemonService;
using namespace Platform::XPC;

namespace {

// Serves as the plist's file name, its label, its MachServices key and the name of the socket,
// which must all agree.
const std::string serviceName = "com.tarsel.test.daemon";

// Polls a condition that another process makes true (a socket appearing or going).
template <class Condition> void waitUntil(Condition condition) {
    while (!condition()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Makes one connection, sends one message and blocks until the reply or the error arrives. The
// connection closes on return, which also ends the daemon instance that answered.
std::string ask(const std::string &directory) {
    Connection connection(serviceName, Connection::Options::privileged, directory);
    connection.resume();
    std::promise<std::string> answer;
    connection.call(
        "hello", [&](std::string reply) { answer.set_value(reply); },
        [&](const ConnectionError &error) { answer.set_value("error: " + error.description); });
    return answer.get_future().get();
}

// In "pid=7 fds=1 listenpid=ok", "fds" is found at 6, its value starts at 10 and the space at 11
// ends it, giving "1". The last field has no space after it and runs to the end. "pid" also occurs
// inside "listenpid", so it must come first in the reply.
std::string field(const std::string &reply, const std::string &name) {
    const size_t start = reply.find(name + "=");
    if (start == std::string::npos) {
        return {};
    }
    const size_t from = start + name.size() + 1;
    return reply.substr(from, reply.find(' ', from) - from);
}

} // namespace

TEST(Launchd, RegisteringStartsTheDaemonOnEachFirstConnectionAndUnregisteringStopsIt) {
    if (!tarsel::test::isRoot() || Platform::ServiceManagement::systemdIsRunning()) {
        GTEST_SKIP() << "needs root, on a machine without systemd";
    }
    tarsel::test::TempDir dir;
    // Every path but the supervisor's binary lies in the temporary directory, so the machine's own
    // services are left alone.
    Platform::ServiceManagement::ServiceLocations locations{
        .shippedDirectory = (dir / "shipped").string(),
        .registeredDirectory = (dir / "registered").string(),
        .supervisor = std::string(TARSEL_BIN_DIR) + "/tarsel-launchd",
        .supervisorPidFile = (dir / "launchd.pid").string(),
        .systemdUnitDirectory = (dir / "units").string(),
        .socketDirectory = (dir / "run").string(),
    };
    fs::create_directories(locations.shippedDirectory);
    std::ofstream(locations.shippedDirectory + "/" + serviceName + ".plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>Label</key><string>"
        << serviceName << "</string><key>Program</key><string>" << TARSEL_TEST_DAEMON
        << "</string><key>MachServices</key><dict><key>" << serviceName
        << "</key><true/></dict></dict></plist>";
    DaemonService service(serviceName + ".plist", locations);
    // A plist that was never shipped is notFound; one that is shipped but not yet registered is
    // notRegistered.
    EXPECT_EQ(DaemonService("missing.plist", locations).status(), DaemonService::Status::notFound);
    EXPECT_EQ(service.status(), DaemonService::Status::notRegistered);

    ASSERT_EQ(service.registerService(), std::nullopt);
    EXPECT_EQ(service.status(), DaemonService::Status::enabled);
    const fs::path socket = dir / "run" / serviceName;
    waitUntil([&] { return fs::exists(socket) && fs::exists(locations.supervisorPidFile); });
    EXPECT_EQ(fs::status(dir / "run").permissions(), fs::perms(0755));

    const std::string first = ask(locations.socketDirectory);
    EXPECT_EQ(field(first, "fds"), "1") << first;
    EXPECT_EQ(field(first, "listenpid"), "ok") << first;
    EXPECT_EQ(field(first, "env"), "4") << "nothing of the supervisor's environment";
    // The first instance exits with its connection; the next connection starts another.
    const std::string second = ask(locations.socketDirectory);
    // An error reply has no pid field, and its empty string would pass the inequality below, so it
    // is ruled out first.
    EXPECT_NE(field(second, "pid"), "") << second;
    EXPECT_NE(field(second, "pid"), field(first, "pid"));

    ASSERT_EQ(service.unregisterService(), std::nullopt);
    EXPECT_EQ(service.status(), DaemonService::Status::notRegistered);
    waitUntil([&] { return !fs::exists(socket); });
    EXPECT_EQ(ask(locations.socketDirectory).substr(0, 6), "error:");

    pid_t supervisor = 0;
    std::ifstream(locations.supervisorPidFile) >> supervisor;
    // A failed read leaves 0, and kill with pid 0 would signal the test's own process group.
    ASSERT_GT(supervisor, 0);
    ::kill(supervisor, SIGTERM);
    waitUntil([&] { return !fs::exists(locations.supervisorPidFile); });
}
