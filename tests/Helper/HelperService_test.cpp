// Requests served in the test's own process over fakes: decoding, the handshake, the checks made
// before the NTFS tool runs, the tool runs themselves, and unmount.
#include "HelperTesting.h"

#include "Helper/HelperService.h"
#include "Helper/LaunchIdentity.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <thread>

namespace Tarsel::Helper::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The node doesn't exist, so the helper can't read a boot sector from it. The default parent,
// disk4, keeps it apart from disk0, which the fixtures give as the system's disk, so by itself
// this partition is acceptable.
const Disk backup{.bsdName = "disk4s1", .deviceNode = "/nonexistent/disk4s1"};

// The raw literal stops at the first parenthesis followed by a quote, so its text ends with the
// quote that opens the name. The name goes in unescaped: one with a quote or backslash would break
// the JSON. `repair` is written even when false, because a request without it doesn't decode.
std::string checkRequest(const std::string &name, bool repair = false) {
    return R"({"checkNTFS":{"_0":{"bsdName":")" + name + R"(","repair":)" +
           (repair ? "true" : "false") + "}}}";
}

// `offset` is text pasted in as a bare JSON number, so a test can send "-1" as easily as "0". An
// empty one leaves the key out altogether, which is a different request from a start of 0.
std::string formatRequest(const std::string &name, const std::string &label,
                          const std::string &offset = "") {
    return R"({"formatNTFS":{"_0":{"bsdName":")" + name + R"(","label":")" + label + "\"" +
           (offset.empty() ? "" : R"(,"partitionOffset":)" + offset) + "}}}";
}

std::string healthRequest(const std::string &name) {
    return R"({"nvmeHealth":{"_0":{"bsdName":")" + name + R"("}}})";
}

// A reply that doesn't decode is recorded as a failure here, and the caller gets an envelope with
// neither value nor error. A fatal assertion can't be used, since it needs a function returning
// void.
HelperEnvelope<ToolResult> toolReply(const std::string &reply) {
    auto envelope = decodeHelperEnvelope<ToolResult>(reply);
    EXPECT_TRUE(envelope) << reply;
    return envelope ? *envelope : HelperEnvelope<ToolResult>{};
}

// The four bad requests are text that isn't JSON, an unknown command, two commands in one object,
// and a check without its `repair` field.
TEST(HelperService, UndecodableRequestsAreAnsweredAtOnceAndTheHandshakeNamesTheClient) {
    FakeSystem fake;
    InProcessService client(fake.system(), 501, 20);
    for (const std::string request :
         {"not json", R"({"eject":{}})", R"({"remount":{},"unmount":{}})",
          R"({"checkNTFS":{"_0":{"bsdName":"disk4s1"}}})"}) {
        SCOPED_TRACE(request);
        std::optional<std::string> reply;
        // This calls `perform` directly because `send` waits for the reply and so couldn't tell an
        // immediate answer from a late one.
        client.service.perform(request, [&](std::string data) { reply = data; });
        ASSERT_TRUE(reply) << "answered before perform returned";
        const auto envelope = decodeHelperEnvelope<HandshakeResult>(*reply);
        ASSERT_TRUE(envelope && envelope->error);
        EXPECT_EQ(*envelope->error,
                  (HelperError{HelperError::Code::unsupportedProtocol,
                               "The helper didn't understand the request. Update Tarsel."}));
    }
    // `take` also empties the log, so the same check after the handshake sees just the lines
    // written since this one.
    EXPECT_THAT(fake.log->take(), IsEmpty());

    const auto handshake =
        decodeHelperEnvelope<HandshakeResult>(client.send(R"({"handshake":{}})"));
    ASSERT_TRUE(handshake && handshake->value);
    // The last field is the uid the connection was made with, not something the request carried.
    EXPECT_EQ(*handshake->value,
              (HandshakeResult{helperProtocolVersion, TARSEL_VERSION " (" TARSEL_BUILD ")", TARSEL_BUILD, 501}));
    EXPECT_THAT(fake.log->take(), IsEmpty());

    // A value that is missing counts as 0.
    writeFile(fake.dir / "program.Info.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleShortVersionString"
              "</key><string>2.0</string></dict></plist>");
    // No file called program exists here: the bundle's information is found from the path alone,
    // in the property list beside it. That list has a short version but no build, hence "2.0 (0)".
    const auto bundle = Platform::Bundle::forExecutable(fake.dir / "program");
    EXPECT_EQ(helperVersionString(bundle), "2.0 (0)");
    EXPECT_EQ(helperBuildString(bundle), "0");
}

// The refusals run against a partition that is mounted, so that an action let through by mistake
// would show up as a recorded command or as another error code.
TEST(HelperService, EachDriveRequestIsAuthorisedForItsActionAndARefusalDoesNothing) {
    FakeSystem fake;
    fake.addDisk(backup);
    const std::string remount = R"({"remount":{"_0":{"bsdName":"disk4s1","readOnly":false,"force":false}}})";
    const std::string unmount = R"({"unmount":{"_0":{"bsdName":"disk4s1","force":false}}})";
    struct Case {
        std::string request;
        const char *action;
    };
    // Check and repair are the same command, and the `repair` flag alone moves the request to a
    // different action. Health names the whole disk, the others the partition.
    const std::vector<Case> cases{
        {remount, "com.tarsel.app.helper.mount"},
        {unmount, "com.tarsel.app.helper.unmount"},
        {checkRequest("disk4s1"), "com.tarsel.app.helper.check"},
        {checkRequest("disk4s1", true), "com.tarsel.app.helper.repair"},
        {formatRequest("disk4s1", "X"), "com.tarsel.app.helper.format"},
        {healthRequest("disk4"), "com.tarsel.app.helper.health"},
    };
    // Asked for the client's own process and user, the authority refuses: nothing is run.
    fake.authority->decide([](const auto &, const std::string &) {
        return Platform::Security::AuthorizationResult{false};
    });
    // Without this entry an unmount would succeed with nothing to do, and the empty command log
    // below would prove nothing about the refusal.
    fake.mounts->push_back({fake.dir / "media" / "Backup", "/nonexistent/disk4s1", "ntfs", false});
    InProcessService user(fake.system(), 501, 20);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        // The mount and unmount requests are decoded as tool replies too. That works because a
        // refusal carries just an error, whatever the value's type would have been.
        const auto reply = toolReply(user.send(c.request));
        ASSERT_TRUE(reply.error);
        EXPECT_EQ(reply.error->code, HelperError::Code::notAuthorized);
        EXPECT_EQ(reply.error->message,
                  "You aren't allowed to do this with Tarsel on this computer.");
        // The fake notes the action, pid and uid. 4242 is the client process that
        // `InProcessService` makes up, and 501 the uid given above.
        EXPECT_EQ(fake.authority->asked().back(), std::string(c.action) + " 4242 501");
    }
    EXPECT_EQ(fake.commands(), "");
    EXPECT_EQ(fake.authority->asked().size(), cases.size());

    // An authority that can't be reached refuses too, and says why in the detail.
    fake.authority->decide([](const auto &, const std::string &) {
        return Platform::Security::AuthorizationResult{false, "polkit didn't answer"};
    });
    // The last case is the health request for disk4, which has no fixture in this test. The answer
    // is still notAuthorized and not a complaint about an unreadable disk.
    const auto unreachable = toolReply(user.send(cases.back().request));
    ASSERT_TRUE(unreachable.error);
    EXPECT_EQ(unreachable.error->code, HelperError::Code::notAuthorized);
    EXPECT_EQ(unreachable.error->detail, "polkit didn't answer");

    // Handshakes and root are never asked about; an allowed request goes on to its work.
    const size_t asked = fake.authority->asked().size();
    EXPECT_THAT(user.send(R"({"handshake":{}})"), HasSubstr("protocolVersion"));
    InProcessService root(fake.system(), 0, 0);
    // deviceBusy is the sign that the request got past authorisation: the mount entry added above
    // stops the check before a tool can run.
    EXPECT_THAT(root.send(checkRequest("disk4s1")), HasSubstr(R"("code":"deviceBusy")"));
    EXPECT_EQ(fake.authority->asked().size(), asked);
    // An empty function puts the fake back to its default of allowing everyone.
    fake.authority->decide({});
    EXPECT_THAT(user.send(checkRequest("disk4s1")), HasSubstr(R"("code":"deviceBusy")"));
    EXPECT_EQ(fake.authority->asked().size(), asked + 1);
}

// Each row spoils one thing about an otherwise acceptable request, so the expected error can be
// traced to that one thing. A new row should keep to this, or it may pass on the strength of
// another check.
TEST(HelperService, CheckAndFormatRefuseAllButAnUnmountedPartitionOfAnExternalDrive) {
    struct Case {
        const char *name;
        std::string request;
        std::optional<Disk> disk;
        HelperError expected;
        // The defaults describe the ordinary system, so a row mentions these flags just when it
        // departs from it.
        bool systemDisksKnown = true;
        bool mountedInTable = false;
    };
    const auto invalidPartition = [](const std::string &name) {
        return HelperError{HelperError::Code::invalidRequest,
                           "\u201C" + name + "\u201D isn't a valid partition identifier."};
    };
    const HelperError notExternal{HelperError::Code::notExternal,
                                  "Only external drives can be managed by Tarsel."};
    Disk internal = backup;
    internal.internal = true;
    // An internal but removable disk is accepted when it is a reader's card, as a later test
    // shows. Here the parent disk0 is what rules it out.
    Disk systemCard = backup;
    systemCard.internal = true;
    systemCard.removable = true;
    systemCard.parent = "disk0";
    // This one reports itself as external, so the refusal can come just from its parent being the
    // system's disk.
    Disk externalSystem = backup;
    externalSystem.parent = "disk0";
    Disk mounted = backup;
    mounted.mountPoint = "/media/u/Backup";
    const std::vector<Case> cases{
        {"whole disk", checkRequest("disk4"), backup, invalidPartition("disk4")},
        {"no partition number", formatRequest("disk4s", "x"), backup, invalidPartition("disk4s")},
        {"upper case", checkRequest("Disk4s1"), backup, invalidPartition("Disk4s1")},
        {"a path", checkRequest("../disk4s1"), backup, invalidPartition("../disk4s1")},
        {"unknown to diskutil",
         checkRequest("disk9s1"),
         std::nullopt,
         {HelperError::Code::invalidRequest, "Couldn't read information for disk9s1.",
          "diskutil failed: Could not find disk: info -plist disk9s1"}},
        {"internal disk", checkRequest("disk4s1"), internal, notExternal},
        {"card of the system disk", checkRequest("disk4s1"), systemCard, notExternal},
        {"external disk holding the system", formatRequest("disk4s1", "x"), externalSystem,
         notExternal},
        {"system disks unknown", checkRequest("disk4s1"), backup, notExternal, false},
        {"mounted by diskutil's word",
         checkRequest("disk4s1"),
         mounted,
         {HelperError::Code::deviceBusy, "Backup is still mounted."}},
        {"mounted in the table",
         formatRequest("disk4s1", "x"),
         backup,
         {HelperError::Code::deviceBusy, "Backup is still mounted."},
         true,
         true},
        {"negative start",
         formatRequest("disk4s1", "x", "-1"),
         backup,
         {HelperError::Code::invalidRequest, "The partition's start isn't valid."}},
    };
    // A new system for each row keeps fixtures, mounts and log lines from leaking into the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem fake;
        if (c.disk) {
            fake.addDisk(*c.disk);
        }
        if (!c.systemDisksKnown) {
            // This is the fixture that places the system on disk0. With it gone the helper can't
            // tell whether disk4 holds the system, and it must refuse the drive instead of
            // assuming that it doesn't.
            fs::remove(fake.dir / "fixtures" / "info_-plist_@.plist");
        }
        if (c.mountedInTable) {
            // The disk is dereferenced unchecked, so a row that sets `mountedInTable` must also
            // give a disk. The mount point ends in x, yet the expected message says Backup: the
            // name comes from the volume, not from the folder.
            fake.mounts->push_back(
                {.mountPoint = "/mnt/x", .device = c.disk->deviceNode, .fsType = "ntfs"});
        }
        InProcessService client(fake.system());
        const auto envelope = toolReply(client.send(c.request));
        EXPECT_EQ(envelope.error, c.expected);
        EXPECT_FALSE(fake.commands().find("tarsel-ntfs") != std::string::npos);
        const auto lines = fake.log->take();
        // The first line announces the request and the second reports its failure. The count is
        // asserted fatally because `lines[1]` is read next.
        ASSERT_EQ(lines.size(), 2u);
        // The space before the detail is there even when there is no detail, so a logged line such
        // as the one for a mounted drive ends in a space.
        EXPECT_EQ(lines[1], "error: " + std::string(rawValue(c.expected.code)) + ": " +
                                c.expected.message + " " + c.expected.detail.value_or(""));
    }
}

// The labels show how a name is made harmless as an argument. "  --Backup  " loses its outer
// spaces and then its leading dashes, giving "Backup". "- x" has no outer spaces, loses its dash
// and keeps the space behind it, so the output shows two spaces after -L. A start of 0 is still
// passed on, as -p 0.
TEST(HelperService, TheToolGetsItsArgumentsAndItsExitCodeAndTheEndOfItsOutputComeBack) {
    FakeSystem fake;
    // An internal disk is accepted here because its media is removable and its parent, disk4,
    // isn't the system's disk.
    Disk card = backup;
    card.internal = true;
    card.removable = true; // a card reader's card, not on the system disk
    fake.addDisk(card);
    InProcessService client(fake.system(), 501);
    struct Case {
        std::string request;
        std::string output;
        std::string logLine;
    };
    for (const auto &c : std::vector<Case>{
             {checkRequest("disk4s1"), "args: check /nonexistent/disk4s1",
              "info: check disk4s1 for uid 501"},
             {checkRequest("disk4s1", true), "args: repair /nonexistent/disk4s1",
              "info: repair disk4s1 for uid 501"},
             {formatRequest("disk4s1", "  --Backup  ", "0"),
              "args: format -L Backup -p 0 /nonexistent/disk4s1",
              "info: format disk4s1 as NTFS for uid 501"},
             {formatRequest("disk4s1", "- x"), "args: format -L  x /nonexistent/disk4s1",
              "info: format disk4s1 as NTFS for uid 501"},
         }) {
        const auto envelope = toolReply(client.send(c.request));
        EXPECT_EQ(envelope.value, (ToolResult{0, c.output}));
        // Taking the lines empties the log, so each case is compared with its own line alone.
        EXPECT_EQ(fake.log->take(), std::vector<std::string>{c.logLine});
    }

    // The behaviour file stays in force until it is written again. A tool that ran and exited with
    // 1 comes back as a value with that code, not as a helper error.
    fake.toolBehaves("exit 1");
    EXPECT_EQ(toolReply(client.send(checkRequest("disk4s1"))).value,
              (ToolResult{1, "args: check /nonexistent/disk4s1"}));

    // The tool prints 100000 digits and the last 64000 characters come back, so the expected text
    // starts at index 36000. The repeating 0 to 9 pattern makes a cut that is off by one visible.
    fake.toolBehaves("print 100000");
    std::string digits;
    for (int i = 0; i < 100000; ++i) {
        digits += static_cast<char>('0' + i % 10);
    }
    const auto printed = toolReply(client.send(checkRequest("disk4s1")));
    ASSERT_TRUE(printed.value);
    EXPECT_EQ(printed.value->output, digits.substr(100000 - 64000));
}

// The disk's property list says ntfs throughout, so the answer changes with the sector's contents
// alone. The unreadable sector is the case of the other tests, whose device node doesn't exist.
TEST(HelperService, ACheckOfAnotherFileSystemRunsNoToolButAnUnreadableBootSectorDoes) {
    FakeSystem fake;
    Disk exfat = backup;
    exfat.deviceNode = fake.dir / "exfat-sector";
    std::string sector(512, '\0');
    // The eight bytes at offset 3 name the file system. The padding spaces matter: a shorter text
    // would make `replace` shrink the sector below 512 bytes.
    sector.replace(3, 8, "EXFAT   ");
    writeFile(exfat.deviceNode, sector);
    fake.addDisk(exfat);
    InProcessService client(fake.system());
    EXPECT_EQ(toolReply(client.send(checkRequest("disk4s1"))).error,
              (HelperError{HelperError::Code::notNTFS, "Backup isn't formatted as NTFS."}));
    sector.replace(3, 8, "NTFS    ");
    writeFile(exfat.deviceNode, sector);
    EXPECT_TRUE(toolReply(client.send(checkRequest("disk4s1"))).value);
}

// Every way of spoiling the tool must give the same error, so the client isn't told which check
// failed.
TEST(HelperService, AToolThatIsNotTrustedIsMissingOrDamaged) {
    const HelperError damaged{
        HelperError::Code::internalError,
        "Tarsel's NTFS tool is missing or damaged. Reinstall Tarsel, then try again."};
    struct Case {
        const char *name;
        std::function<void(FakeSystem &)> spoil;
    };
    const std::vector<Case> cases{
        {"missing", [](FakeSystem &f) { fs::remove(f.toolPath()); }},
        {"unsigned", [](FakeSystem &f) { fs::remove(f.toolPath().string() + ".sig"); }},
        {"a byte changed",
         [](FakeSystem &f) {
             // Opening for both reading and writing keeps the contents, where writing alone would
             // truncate the file. The length and signature stay as they were and one byte differs.
             // The stream closes at the end of the lambda, before the next request.
             std::fstream file(f.toolPath(), std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(100);
             file.put('\x5a');
         }},
        {"signed as something else",
         [](FakeSystem &f) { sign(f.toolPath(), "com.tarsel.app.other"); }},
        {"a link to the tool",
         [](FakeSystem &f) {
             // The real tool and its signature stay intact under another name, and the link gets a
             // copy of the signature beside it. That leaves the link itself as the reason for the
             // refusal.
             fs::rename(f.toolPath(), f.dir / "tool" / "real");
             fs::rename(f.toolPath().string() + ".sig", (f.dir / "tool" / "real.sig").string());
             fs::create_symlink(f.dir / "tool" / "real", f.toolPath());
             fs::copy_file(f.dir / "tool" / "real.sig", f.toolPath().string() + ".sig");
         }},
        {"writable by its group",
         [](FakeSystem &f) { fs::permissions(f.toolPath(), fs::perms(0775)); }},
        {"the helper has no team", [](FakeSystem &f) { *f.team = std::nullopt; }},
        {"the helper's own path unknown",
         [](FakeSystem &f) { *f.toolPathOverride = std::nullopt; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem fake;
        fake.addDisk(backup);
        InProcessService client(fake.system());
        // Success first proves that the setup is sound, and sending the same request again through
        // the same service proves that trust is checked anew and not remembered from the first
        // run.
        ASSERT_TRUE(toolReply(client.send(checkRequest("disk4s1"))).value) << "trusted at first";
        // The system reads the team and tool path through shared pointers at each call, so
        // changing them here reaches the service that already exists.
        c.spoil(fake);
        EXPECT_EQ(toolReply(client.send(checkRequest("disk4s1"))).error, damaged);
    }
}

// The FIFO makes the overlap certain without sleeps: the tool is held at a known point until the
// test lets go of the writing end.
TEST(HelperService, AHandshakeIsAnsweredWhileASlowToolHoldsTheDriveQueue) {
    FakeSystem fake;
    fake.addDisk(backup);
    const fs::path fifo = fake.dir / "hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fake.toolBehaves("hold " + fifo.string());
    InProcessService client(fake.system());
    std::promise<std::string> checked;
    // The callback refers to the local promise, so the test must collect this reply before it
    // returns.
    client.service.perform(checkRequest("disk4s1"),
                           [&](std::string reply) { checked.set_value(std::move(reply)); });
    // Opening the writing end waits until the tool has opened the other: it is running.
    const int holder = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // `send` blocks until it is answered. If handshakes shared the drive queue this would hang
    // instead of failing, because the FIFO is closed further down.
    const auto handshake =
        decodeHelperEnvelope<HandshakeResult>(client.send(R"({"handshake":{}})"));
    ASSERT_TRUE(handshake && handshake->value);
    // The number is written out here, unlike in the first test, so a change of protocol version
    // has to be made in this place as well.
    EXPECT_EQ(handshake->value->protocolVersion, 4);
    auto pending = checked.get_future();
    // A wait of zero seconds just looks. A timeout means that the check was still unfinished when
    // the handshake had been answered.
    EXPECT_EQ(pending.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    ::close(holder);
    EXPECT_TRUE(toolReply(pending.get()).value);
}

// The refusals come first, each on its own system. Then one system serves a log during a held
// check, and finally has its controller fail.
TEST(HelperService, AHealthLogIsReadOnlyFromAnExternalNVMeWholeDisk) {
    const Disk nvmeDisk{.bsdName = "disk4", .deviceNode = "/nonexistent/disk4"};
    Disk usbDisk = nvmeDisk;
    // The parent has to follow the name, since it would otherwise stay disk4. The fake sysfs tree
    // puts disk5 on a SCSI bus, and that is what makes it not NVMe.
    usbDisk.bsdName = usbDisk.parent = "disk5";
    Disk internal = nvmeDisk;
    internal.internal = true;
    const auto invalidDisk = [](const std::string &name) {
        return HelperError{HelperError::Code::invalidRequest,
                           "\u201C" + name + "\u201D isn't a valid disk identifier."};
    };
    struct Case {
        const char *name;
        std::string bsdName;
        std::optional<Disk> disk;
        HelperError expected;
    };
    // The rows with paths do have a valid disk4 behind them, so a helper that trimmed the name
    // down to its last part would wrongly succeed. The name itself has to be refused.
    const std::vector<Case> cases{
        {"a partition", "disk4s1", backup, invalidDisk("disk4s1")},
        {"a path", "/dev/disk4", nvmeDisk, invalidDisk("/dev/disk4")},
        {"a name climbing out", "../disk4", nvmeDisk, invalidDisk("../disk4")},
        {"a file's name", "health.img", nvmeDisk, invalidDisk("health.img")},
        {"an internal disk", "disk4", internal,
         {HelperError::Code::notExternal, "Only external drives can be managed by Tarsel."}},
        {"not NVMe", "disk5", usbDisk,
         {HelperError::Code::invalidRequest, "\u201Cdisk5\u201D isn't an NVMe drive."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem fake;
        if (c.disk) {
            fake.addDisk(*c.disk);
        }
        InProcessService client(fake.system());
        const auto reply = decodeHelperEnvelope<NVMeHealthResult>(client.send(healthRequest(c.bsdName)));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->value);
        EXPECT_EQ(reply->error, c.expected);
    }

    // The disk's page and the Model Number field, while a slow tool holds the drive queue.
    FakeSystem fake;
    // Two fixtures are needed: disk4 answers the health request, and its partition disk4s1 is what
    // the slow check works on.
    fake.addDisk(nvmeDisk);
    fake.addDisk(backup);
    const fs::path fifo = fake.dir / "hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fake.toolBehaves("hold " + fifo.string());
    InProcessService client(fake.system());
    std::promise<std::string> checked;
    client.service.perform(checkRequest("disk4s1"),
                           [&](std::string reply) { checked.set_value(std::move(reply)); });
    // Opening blocks until the tool has the other end open. Close-on-exec keeps programs started
    // from this process from inheriting the descriptor, which would hold the FIFO open after the
    // close below.
    const int holder = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    const auto reply = decodeHelperEnvelope<NVMeHealthResult>(client.send(healthRequest("disk4")));
    ::close(holder);
    // The check is collected before the reply is asserted on. A fatal failure returns at once, and
    // the promise would then be destroyed while the callback could still use it.
    EXPECT_TRUE(toolReply(checked.get_future().get()).value);
    ASSERT_TRUE(reply && reply->value);
    ASSERT_EQ(reply->value->smartLog.size(), 512u);
    // The fake sets byte i to i modulo 256, so byte 511 is 511 - 256 = 255. Testing the last byte
    // shows that the whole page arrived.
    EXPECT_EQ(reply->value->smartLog[5], 5);
    EXPECT_EQ(reply->value->smartLog[511], 255);
    // The field is 40 bytes, 9 of text and 31 of padding, and comes back with its spaces
    // untrimmed. The fake writes the text at byte 24 of its page, so reading from another offset
    // would shift it.
    std::vector<uint8_t> model(40, ' ');
    std::memcpy(model.data(), "Test NVMe", 9);
    EXPECT_EQ(reply->value->modelNumber, model);

    // The controller refuses the command.
    *fake.nvmeStatus = -EIO;
    const auto failed = decodeHelperEnvelope<NVMeHealthResult>(client.send(healthRequest("disk4")));
    ASSERT_TRUE(failed && failed->error);
    EXPECT_EQ(failed->error->code, HelperError::Code::internalError);
    EXPECT_EQ(failed->error->message, "Couldn't read the drive's health log.");
}

// Both ways of mounting are made to fail in turn, to see what the helper undoes afterwards.
TEST(HelperService, AMountThatFailsRemovesItsFolderAndGivesThePartitionBack) {
    FakeSystem fake;
    fake.addDisk(backup);
    // The partition is already mounted read-only, so the helper has something to unmount first and
    // something to give back at the end.
    fake.mounts->push_back({.mountPoint = (fake.dir / "elsewhere").string(),
                            .device = backup.deviceNode,
                            .fsType = "ntfs",
                            .isReadOnly = true,
                            .isFUSE = true});
    // A recorder exits with the number in its status file. launchctl's failure sends the helper on
    // to plain mount, whose output becomes the error's detail without its final newline. diskutil
    // has no status file and succeeds.
    writeFile(fake.dir / "bin" / "launchctl.status", "1");
    writeFile(fake.dir / "bin" / "mount.status", "32");
    writeFile(fake.dir / "bin" / "mount.output", "mount: wrong fs type, bad option\n");
    InProcessService client(fake.system(), 501, 20);
    const auto envelope = decodeHelperEnvelope<MountResult>(
        client.send(R"({"remount":{"_0":{"bsdName":"disk4s1","readOnly":false,"force":false}}})"));
    ASSERT_TRUE(envelope && envelope->error);
    EXPECT_EQ(*envelope->error,
              (HelperError{HelperError::Code::mountFailed, "Tarsel couldn't mount the drive.",
                           "mount: wrong fs type, bad option"}));

    // The folder is made up of the volumes root, the client's uid and the volume's name.
    const fs::path mountPoint = fake.dir / "media" / "501" / "Backup";
    const std::string options = " -o uid=501,gid=20,umask=077,allow_other";
    // The order is the point: free the partition, try the mount helper as the user, try mount
    // itself, then hand the partition back to diskutil. The launchctl recorder doesn't run the
    // command it is given, so mount.tarsel leaves no line of its own.
    EXPECT_EQ(fake.commands(), "diskutil unmount " + backup.deviceNode + "\n" +
                                   "launchctl asuser 501 " +
                                   (fake.dir / "bin" / "mount.tarsel").string() + " " +
                                   backup.deviceNode + " " + mountPoint.string() + options + "\n" +
                                   "mount -t tarsel" + options + " " + backup.deviceNode + " " +
                                   mountPoint.string() + "\n" + "diskutil mount disk4s1\n");
    EXPECT_FALSE(fs::exists(mountPoint));
}

TEST(HelperService, UnmountLeavesAloneWhatIsNotItsToUnmount) {
    FakeSystem fake;
    fake.addDisk(backup);
    Disk onSystem = backup;
    onSystem.bsdName = "disk0s3";
    onSystem.parent = "disk0";
    fake.addDisk(onSystem);
    // Neither mount belongs to disk4s1: /boot is on the system's disk, and /srv is on a drive that
    // no request below names.
    fake.mounts->push_back({.mountPoint = "/boot", .device = "/dev/disk0s3", .fsType = "ext4"});
    fake.mounts->push_back({.mountPoint = "/srv", .device = "/dev/disk7", .fsType = "ext4"});
    InProcessService client(fake.system());
    // The mount point is an optional hint, and an empty one leaves the key out of the request.
    const auto unmount = [&](const std::string &name, const std::string &mountPoint) {
        return client.send(R"({"unmount":{"_0":{"bsdName":")" + name + R"(","force":false)" +
                           (mountPoint.empty() ? "" : R"(,"mountPoint":")" + mountPoint + "\"") +
                           "}}}");
    };
    // A partition that isn't mounted counts as unmounted already, so the answer is success with
    // nothing run.
    EXPECT_EQ(unmount("disk4s1", ""), R"({"value":{"unmounted":true}})");
    // This and the next path both resolve to /srv, a real entry in the table but of disk7. Success
    // with no command means that the hint didn't lead the helper to another drive's mount.
    EXPECT_EQ(unmount("disk4s1", "/media/../srv"), R"({"value":{"unmounted":true}})");
    EXPECT_EQ(unmount("disk4s1", "/media/a/b/../../../srv"), R"({"value":{"unmounted":true}})");
    // The text begins with the volumes root, but two steps up from media lead to the parent of the
    // temporary folder. Comparing prefixes without resolving the path would take it for one inside
    // the root.
    EXPECT_EQ(unmount("disk4s1", fake.dir.path().string() + "/media/../../srv"),
              R"({"value":{"unmounted":true}})");
    EXPECT_THAT(unmount("disk0s3", ""), HasSubstr("notExternal"));
    // Unlike a check, an unmount accepts a whole disk's name. It fails here because disk4 has no
    // fixture to read.
    EXPECT_THAT(unmount("disk4", ""), HasSubstr("Couldn't read information for disk4."));
    EXPECT_EQ(fake.commands(), "") << "nothing was run";
}

TEST(HelperService, UnmountFallsBackToUmountLazilyForTarselWhenForced) {
    FakeSystem fake;
    fake.addDisk(backup);
    const fs::path mountPoint = fake.dir / "media" / "u" / "Backup";
    fs::create_directories(mountPoint);
    // The table says /dev/disk4s1 while the fixture's node is under /nonexistent, so the mount
    // can't be found by comparing the two paths as they stand.
    fake.mounts->push_back(
        {.mountPoint = mountPoint, .device = "/dev/disk4s1", .fsType = "tarsel", .isFUSE = true});
    writeFile(fake.dir / "bin" / "diskutil.status", "1");
    writeFile(fake.dir / "bin" / "diskutil.output", "Volume is busy\n");
    InProcessService client(fake.system());
    const std::string request = R"({"unmount":{"_0":{"bsdName":"disk4s1","force":true}}})";
    // The mount table is fixed, so the mount point counts as still mounted and stays.
    EXPECT_EQ(client.send(request), R"({"value":{"unmounted":true}})");
    // The request gave no mount point, so this path came from the table. diskutil gets its chance
    // first, and umount runs because it exited with 1.
    EXPECT_EQ(fake.commands(), "diskutil unmount force " + mountPoint.string() + "\n" +
                                   "umount -l " + mountPoint.string() + "\n");
    // diskutil's failure isn't logged when the fallback succeeds.
    EXPECT_EQ(fake.log->take(),
              (std::vector<std::string>{"info: unmount disk4s1",
                                        "info: Unmounted " + mountPoint.string()}));

    // With umount failing as well, the detail holds both outputs, diskutil's first, each without
    // its final newline and joined by one.
    writeFile(fake.dir / "bin" / "umount.status", "32");
    writeFile(fake.dir / "bin" / "umount.output", "target is busy\n");
    const auto envelope = decodeHelperEnvelope<MountResult>(client.send(request));
    ASSERT_TRUE(envelope && envelope->error);
    EXPECT_EQ(*envelope->error, (HelperError{HelperError::Code::deviceBusy,
                                             "The drive is in use and couldn't be unmounted.",
                                             "Volume is busy\ntarget is busy"}));
}

TEST(HelperService, AForcedUnmountOfNTFSIsLazyOnlyWhenAFUSEServerServesIt) {
    // ntfs-3g's mounts read as ntfs like the kernel's driver: forcing them would abort the server.
    for (const bool isFUSE : {true, false}) {
        SCOPED_TRACE(isFUSE ? "ntfs-3g" : "the kernel's driver");
        FakeSystem fake;
        fake.addDisk(backup);
        const fs::path mountPoint = fake.dir / "media" / "u" / "Backup";
        fs::create_directories(mountPoint);
        fake.mounts->push_back({.mountPoint = mountPoint,
                                .device = "/dev/disk4s1",
                                .fsType = "ntfs",
                                .isFUSE = isFUSE});
        writeFile(fake.dir / "bin" / "diskutil.status", "1");
        InProcessService client(fake.system());
        EXPECT_EQ(client.send(R"({"unmount":{"_0":{"bsdName":"disk4s1","force":true}}})"),
                  R"({"value":{"unmounted":true}})");
        // diskutil gets the same forced command in both rounds, and the difference shows in the
        // fallback: -l for a FUSE mount, -f for the kernel's.
        EXPECT_EQ(fake.commands(), "diskutil unmount force " + mountPoint.string() + "\n" +
                                       "umount " + (isFUSE ? "-l " : "-f ") + mountPoint.string() +
                                       "\n");
    }
}

} // namespace
} // namespace Tarsel::Helper::test
