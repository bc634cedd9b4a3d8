// A real tarsel-helper started by hand: who may connect, the idle exit and retirement.
#include "HelperProcess.h"

#include "TestDrive.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Tarsel::Helper::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string handshake = R"({"handshake":{}})";

const fs::path builtClient = std::string(TARSEL_TEST_BIN_DIR) + "/tarsel-test-helper-client";

std::string runClient(const fs::path &client, const fs::path &folder,
                      const std::optional<uid_t> &asUser = std::nullopt,
                      const std::vector<std::string> &environment = {}) {
    std::vector<std::string> argv;
    if (asUser) {
        argv = {std::string(TARSEL_BIN_DIR) + "/launchctl", "asuser", std::to_string(*asUser)};
    }
    if (!environment.empty()) {
        argv.push_back("/usr/bin/env");
        argv.insert(argv.end(), environment.begin(), environment.end());
    }
    argv.insert(argv.end(), {client.string(), folder.string(), handshake});
    const auto result = tarsel::test::runCommand(argv);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return result.output;
}

TEST(HelperProcess, OnlyClientsSignedAsTarselByItsTeamAreServedAndRefusalsAreNotLogged) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    HelperProcess helper;
    auto connection = helper.connect();
    EXPECT_THAT(call(*connection, handshake),
                AllOf(HasSubstr(R"("protocolVersion":4)"), HasSubstr(R"("clientUID":0)")));

    const InstalledProgram installed(builtClient);
    const fs::path signedClient = installed.path();
    const uid_t nobody = 65534;
    EXPECT_THAT(runClient(signedClient, helper.dir.path(), nobody),
                HasSubstr(R"("clientUID":65534)"));

    // Clients that are not Tarsel's app, each a copy of the signed client spoiled in one way.
    tarsel::test::TempDir spoiled;
    ::chmod(spoiled.path().c_str(), 0755);
    const fs::path otherKey = spoiled / "other-key.pem";
    ASSERT_EQ(tarsel::test::runCommand(
                  {"openssl", "genpkey", "-algorithm", "ed25519", "-out", otherKey.string()})
                  .exitCode,
              0);
    struct Case {
        const char *name;
        std::function<void(const fs::path &)> spoil;
    };
    for (const auto &c : std::vector<Case>{
             {"unsigned", [](const fs::path &p) { fs::remove(p.string() + ".sig"); }},
             {"a byte changed",
              [](const fs::path &p) {
                  std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
                  file.seekp(200);
                  file.put('\x5a');
              }},
             {"another identifier", [](const fs::path &p) { sign(p, "com.tarsel.app.other"); }},
             {"another key", [&](const fs::path &p) { sign(p, "com.tarsel.app", otherKey); }},
         }) {
        SCOPED_TRACE(c.name);
        const fs::path copy = spoiled / c.name;
        copyProgram(signedClient, copy);
        c.spoil(copy);
        EXPECT_THAT(runClient(copy, helper.dir.path()), StartsWith("error: "));
    }

    // The signed client itself, where someone other than root decides what it runs: a copy in a
    // folder of another user's (a home folder), or a library preloaded from such a folder.
    const fs::path home = spoiled / "home";
    fs::create_directory(home);
    copyProgram(signedClient, home / "client");
    fs::copy_file("/lib/x86_64-linux-gnu/libm.so.6", home / "libm.so.6");
    ASSERT_EQ(::chown(home.c_str(), nobody, nobody), 0);
    for (const auto &entry : fs::directory_iterator(home)) {
        ASSERT_EQ(::chown(entry.path().c_str(), nobody, nobody), 0);
    }
    EXPECT_THAT(runClient(home / "client", helper.dir.path(), nobody), StartsWith("error: "));
    EXPECT_THAT(runClient(signedClient, helper.dir.path(), nobody,
                          {"LD_PRELOAD=" + (home / "libm.so.6").string()}),
                StartsWith("error: "));
    EXPECT_THAT(runClient(signedClient, helper.dir.path(), std::nullopt,
                          {"LD_PRELOAD=" + (home / "libm.so.6").string()}),
                StartsWith("error: "));

    // A client that passed, then execs a program that is not signed: what it sends is refused.
    const fs::path afterExec = spoiled / "after-exec";
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, helper.socketPath().c_str());
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            _exit(2);
        }
        // One call framed by hand: kind call, no flags, id 1, then the request.
        std::string frame("\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00", 12);
        frame += handshake;
        char reply[4096];
        if (::send(fd, frame.data(), frame.size(), 0) < 0 ||
            ::recv(fd, reply, sizeof reply, 0) <= 0 || ::dup2(fd, 3) != 3) {
            _exit(3);
        }
        frame[4] = 2;
        const std::string script = "printf '%s' \"$1\" >&3 && cat <&3 > \"$2\"";
        ::execl("/bin/bash", "bash", "-c", script.c_str(), "bash", frame.c_str(), afterExec.c_str(),
                nullptr);
        _exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(tarsel::test::readFile(afterExec).value_or("?"),
                ::testing::Not(HasSubstr("protocolVersion")));

    // The accepted ones are logged; the refusals are not. The probe that waited for the socket,
    // this connection, nobody's, and the one that exec'd were accepted.
    EXPECT_THAT(call(*connection, handshake), HasSubstr(R"("protocolVersion":4)"));
    helper.waitForLines("Accepted connection from pid", 4);
    int accepted = 0;
    for (const auto &line : helper.lines()) {
        if (line.find("Accepted connection from pid") != std::string::npos) {
            ++accepted;
        } else {
            EXPECT_THAT(line, HasSubstr("Helper starting"));
        }
    }
    EXPECT_EQ(accepted, 4);
}

TEST(HelperProcess, AHelperThatTrustsOnlyItsOwnTeamServesNoTestProgram) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    HelperProcess helper("3600", std::nullopt);
    auto connection = helper.connect();
    EXPECT_THAT(call(*connection, handshake), StartsWith("error: "));
    const InstalledProgram client(builtClient);
    EXPECT_THAT(runClient(client.path(), helper.dir.path()), StartsWith("error: "));
}

TEST(HelperProcess, ARequestThatChangesADriveIsServedOnlyWhereThePolicyAllowsItsProcess) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    if (!PolkitGrant::actionsInstalled()) {
        GTEST_SKIP() << "the helper's polkit actions are not installed (scripts/install)";
    }
    HelperProcess helper;
    const InstalledProgram installed(builtClient);
    const std::string format = R"({"formatNTFS":{"_0":{"bsdName":"not-a-disk","label":"X"}}})";
    // A user with no session: their handshake is answered, their format refused before any of
    // it is looked at. Granted as an active session would be, the same process gets past the
    // policy to the request's own checks.
    ClientProcess user(installed.path(), helper.dir.path(), 65534, {handshake, format, format});
    EXPECT_THAT(user.line(), HasSubstr(R"("clientUID":65534)"));
    user.go();
    EXPECT_THAT(user.line(), AllOf(HasSubstr(R"("code":"notAuthorized")"),
                                   HasSubstr("You aren't allowed to do this with Tarsel")));
    EXPECT_THAT(helper.waitForLine("Refused"), HasSubstr("Refused formatNTFS for uid 65534"));
    {
        PolkitGrant grant(user.pid());
        user.go();
        EXPECT_THAT(user.line(), HasSubstr(R"("code":"invalidRequest")"));
    }

    // Root needs no grant.
    auto connection = helper.connect();
    EXPECT_THAT(call(*connection, format), HasSubstr(R"("code":"invalidRequest")"));
}

TEST(HelperProcess, AHealthLogIsReadOnlyFromAnNVMeWholeDiskOfADrive) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    tarsel::test::TempDir dir;
    ASSERT_TRUE(tarsel::test::makeMBRImage(dir / "drive.img"));
    tarsel::test::TestDrive drive(dir / "drive.img");
    ASSERT_FALSE(drive.disk().empty());
    std::ofstream(dir / "health.img") << "not a disk";
    HelperProcess helper;
    auto connection = helper.connect();
    const auto health = [&](const std::string &name) {
        return call(*connection, R"({"nvmeHealth":{"_0":{"bsdName":")" + name + R"("}}})");
    };
    // A loop device is a drive's whole disk, but has no NVMe controller: no log, and nothing
    // sent to the device.
    EXPECT_THAT(health(drive.disk()),
                AllOf(HasSubstr(R"("code":"invalidRequest")"), HasSubstr("isn't an NVMe drive")));
    for (const std::string &refused :
         {drive.partition(1), "/dev/" + drive.disk(), (dir / "health.img").string(),
          "../" + drive.disk(), std::string("nosuchdisk9")}) {
        SCOPED_TRACE(refused);
        EXPECT_THAT(health(refused), AllOf(HasSubstr(R"("code":"invalidRequest")"),
                                           HasSubstr("isn't a valid disk identifier")));
    }
    EXPECT_THAT(helper.waitForLine("health log of " + drive.disk()), HasSubstr("for uid 0"));
}

TEST(HelperProcess, AnIdleHelperExits) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    HelperProcess helper("0.2");
    {
        auto connection = helper.connect();
        EXPECT_THAT(call(*connection, handshake), HasSubstr(R"("protocolVersion":4)"));
    }
    const int status = helper.exitStatus();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(helper.finalLines().back(), HasSubstr("Idle; exiting."));
}

TEST(HelperProcess, ClientsRefusedForTheirSignatureDoNotKeepAnIdleHelperAlive) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    HelperProcess helper("1");
    tarsel::test::TempDir spoiled;
    const fs::path unsignedClient = spoiled / "unsigned";
    copyProgram(std::string(TARSEL_TEST_BIN_DIR) + "/tarsel-test-helper-client", unsignedClient);
    fs::remove(unsignedClient.string() + ".sig");

    // Each refusal came sooner after the last than the idle time-out: only activity that was
    // served may postpone the exit.
    constexpr auto patience = std::chrono::seconds(60); // only a helper kept alive reaches this
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!helper.hasExited() && std::chrono::steady_clock::now() < giveUp) {
        EXPECT_THAT(runClient(unsignedClient, helper.dir.path()), StartsWith("error: "));
    }
    ASSERT_TRUE(helper.hasExited()) << "refused clients kept the helper alive";
    const int status = helper.exitStatus();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(helper.finalLines().back(), HasSubstr("Idle; exiting."));
}

TEST(HelperProcess, AHelperWhoseFileWasReplacedRefusesNewClientsAndExitsWhenTheLastOneLeaves) {
    if (!tarsel::test::isRoot()) {
        GTEST_SKIP() << "needs root";
    }
    HelperProcess helper;
    auto first = helper.connect();
    EXPECT_THAT(call(*first, handshake), HasSubstr(R"("protocolVersion":4)"));

    const fs::path update = helper.dir / "update";
    fs::copy_file(helper.executable(), update);
    fs::rename(update, helper.executable());
    auto second = helper.connect();
    EXPECT_THAT(call(*second, handshake), StartsWith("error: "));
    EXPECT_THAT(helper.waitForLine("out of date"),
                HasSubstr("Tarsel was updated; this helper is out of date and quits so the new "
                          "one can start."));

    // The connection accepted before goes on until it closes.
    EXPECT_THAT(call(*first, handshake), HasSubstr(R"("protocolVersion":4)"));
    first->invalidate();
    const int status = helper.exitStatus();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(helper.finalLines().back(), HasSubstr("Out of date and idle; exiting."));
}

} // namespace
} // namespace Tarsel::Helper::test
