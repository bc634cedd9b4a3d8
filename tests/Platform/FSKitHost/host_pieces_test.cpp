// The host's pure parts: the mount command line, the node table, the names the kernel keeps, the
// attribute conversions, the INIT negotiation.
#define FUSE_USE_VERSION 314
#include "Platform/FSKitHost/Attributes.h"
#include "Platform/FSKitHost/Await.h"
#include "Platform/FSKitHost/InitNegotiation.h"
#include "Platform/FSKitHost/KernelNames.h"
#include "Platform/FSKitHost/MountOptions.h"
#include "Platform/FSKitHost/NodeTable.h"

#include <fuse_lowlevel.h>
#include <gtest/gtest.h>
#include <linux/fuse.h>

#include <cerrno>
#include <thread>

using namespace Platform::FSKitHost;
using namespace Platform::FSKit;

TEST(MountArguments, FollowUtilLinuxHelperConvention) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> options;
        bool readOnly;
    } cases[] = {
        {{"/dev/sdb1", "/media/x", "-o", "rw"}, {"rw"}, false},
        {{"/dev/sdb1", "/media/x", "-o", "rw,rdonly"}, {"rw", "rdonly"}, true},
        {{"/dev/sdb1", "/media/x", "-o", " ro , uid=5"}, {"ro", "uid=5"}, true},
        {{"-s", "/dev/sdb1", "-n", "/media/x", "-ouid=7"}, {"uid=7"}, false},
        {{"/dev/sdb1", "/media/x", "-t", "tarsel", "-N", "/proc/1/ns/mnt"}, {}, false},
        {{"/dev/sdb1", "/media/x", "-r"}, {"ro"}, true},
        {{"/dev/sdb1", "/media/x", "-o", "a", "-o", "b"}, {"a", "b"}, false},
    };
    for (const auto &c : cases) {
        ParsedMount parsed = parseMountArguments(c.arguments);
        ASSERT_TRUE(parsed.request) << c.arguments[0];
        EXPECT_EQ(parsed.request->source, "/dev/sdb1");
        EXPECT_EQ(parsed.request->directory, "/media/x");
        EXPECT_EQ(parsed.request->options, c.options);
        EXPECT_EQ(wantsReadOnly(*parsed.request), c.readOnly);
    }
    EXPECT_FALSE(parseMountArguments({"/dev/sdb1"}).request);
    EXPECT_FALSE(parseMountArguments({"-o", "ro"}).request);
}

TEST(MountArguments, ActivationGetsTheInvokingUserUnlessNamed) {
    auto request = *parseMountArguments({"s", "d", "-o", "rw,rdonly"}).request;
    EXPECT_EQ(activationOptions(request, 1000, 100).taskOptions,
              (std::vector<std::string>{"-o", "rw,rdonly,uid=1000,gid=100"}));
    request = *parseMountArguments({"s", "d", "-o", "gid=5,uid=6"}).request;
    EXPECT_EQ(activationOptions(request, 1000, 100).taskOptions,
              (std::vector<std::string>{"-o", "gid=5,uid=6"}));
    request = *parseMountArguments({"s", "d"}).request;
    EXPECT_EQ(activationOptions(request, 0, 0).taskOptions,
              (std::vector<std::string>{"-o", "uid=0,gid=0"}));
}

TEST(MountArguments, FuseOptionsNameTheSourceAndStayOwnedAndSafe) {
    auto request = *parseMountArguments({"s", "d", "-o", "ro,allow_other,noexec,suid,dev"}).request;
    EXPECT_EQ(fuseMountOptions(request, "/dev/sd,b1", "tarsel"),
              "fsname=/dev/sd\\,b1,subtype=tarsel,default_permissions,nosuid,nodev,ro,"
              "allow_other,noexec");
    request = *parseMountArguments({"s", "d", "-o", "rw,relatime,nodiratime"}).request;
    EXPECT_EQ(fuseMountOptions(request, "/dev/loop0", "tarsel"),
              "fsname=/dev/loop0,subtype=tarsel,default_permissions,nosuid,nodev");
    EXPECT_EQ(fuseMountOptions(request, "/dev/sdb1", "tarsel", true),
              "fsname=/dev/sdb1,subtype=tarsel,default_permissions,nosuid,nodev,blkdev");
    EXPECT_EQ(escapeFuseOptionValue("a\\b,c"), "a\\\\b\\,c");
}

namespace {
struct TestItem : FSItem {};
} // namespace

TEST(NodeTable, HoldsItemsUntilLookupsAndHoldsAreGone) {
    NodeTable table;
    auto root = std::make_shared<TestItem>();
    auto file = std::make_shared<TestItem>();
    table.setRoot(root);
    EXPECT_EQ(table.remember(root), RootInode);

    Inode inode = table.remember(file);
    EXPECT_NE(inode, RootInode);
    EXPECT_EQ(table.remember(file), inode); // the same item keeps its inode
    EXPECT_EQ(table.hold(file), inode);
    EXPECT_EQ(table.lookupCount(inode), 2u);
    EXPECT_EQ(table.forget(inode, 2), nullptr); // still held by an operation
    EXPECT_EQ(table.release(inode), file);      // now let go
    EXPECT_EQ(table.item(inode), nullptr);
    EXPECT_NE(table.remember(file), inode); // a returning item gets a new inode

    // Drops that keep the item need no exclusion; the last one is left to forget and release.
    Inode again = table.remember(file);
    table.hold(file);
    EXPECT_TRUE(table.forgetKeeping(again, 1));
    EXPECT_TRUE(table.releaseKeeping(again));
    EXPECT_FALSE(table.forgetKeeping(again, 1));
    EXPECT_EQ(table.lookupCount(again), 1u); // unchanged by the refusal
    table.hold(file);
    EXPECT_TRUE(table.forgetKeeping(again, 1)); // the hold keeps it
    EXPECT_FALSE(table.releaseKeeping(again));
    EXPECT_EQ(table.release(again), file);
    EXPECT_TRUE(table.forgetKeeping(again, 1)); // gone: nothing to do
    inode = table.remember(file);

    EXPECT_EQ(table.forget(RootInode, 100), nullptr); // the root stays
    EXPECT_EQ(table.forget(9999, 1), nullptr);        // unknown inodes are ignored
    auto all = table.takeAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back(), root); // the root is given back last
    EXPECT_EQ(table.size(), 0u);
}

// One name of an item per folder keeps for long; when the item loses a name, the others the
// kernel was given there are stale, those of other folders are not.
TEST(KernelNames, KeepOneNamePerFolderAndTellWhichWentStale) {
    constexpr Inode folder = 2, other = 3, file = 10, replaced = 11;
    KernelNames names;
    EXPECT_TRUE(names.grant(folder, file, "Case.txt"));
    EXPECT_TRUE(names.grant(folder, file, "Case.txt"));  // the same name again
    EXPECT_FALSE(names.grant(folder, file, "case.txt")); // another spelling: looked up each time
    EXPECT_TRUE(names.grant(other, file, "link"));       // a link in another folder
    EXPECT_EQ(names.keptItem(folder, "Case.txt"), file);
    EXPECT_EQ(names.keptItem(folder, "case.txt"), 0u);
    EXPECT_EQ(names.keptItem(other, "Case.txt"), 0u);

    bool kept = false;
    EXPECT_TRUE(names.removed(folder, file, "Case.txt", &kept).empty());
    EXPECT_TRUE(kept);
    EXPECT_EQ(names.keptItem(folder, "Case.txt"), 0u);
    EXPECT_TRUE(names.grant(folder, file, "CASE.TXT")); // free again
    EXPECT_EQ(names.removed(folder, file, "case.txt", &kept),
              (std::vector<KernelName>{{folder, "CASE.TXT"}}));
    EXPECT_FALSE(kept);

    // A rename through the kept name moves it; the replaced item's other spellings are stale.
    EXPECT_TRUE(names.grant(folder, replaced, "Target"));
    EXPECT_TRUE(names.removed(other, file, "link", &kept).empty());
    names.keep(folder, file, "target");
    EXPECT_EQ(names.keptItem(folder, "target"), file);
    EXPECT_EQ(names.removed(folder, replaced, "target"),
              (std::vector<KernelName>{{folder, "Target"}}));
    EXPECT_FALSE(names.grant(folder, file, "TARGET"));

    names.forget(file);
    EXPECT_EQ(names.size(), 0u);
    EXPECT_EQ(names.keptItem(folder, "target"), 0u);
    EXPECT_TRUE(names.grant(folder, file, "TARGET"));
}

TEST(Attributes, StatFillsWhatTheVolumeLeftOut) {
    FSItemAttributes attributes;
    attributes.setType(FSItemType::directory);
    attributes.setMode(0750);
    attributes.setSize(4096);
    attributes.setFileID(FSItemIDRootDirectory);
    attributes.setModifyTime({100, 5});
    struct stat st = statFromAttributes(attributes, 1, 1000, 100);
    EXPECT_EQ(st.st_mode, S_IFDIR | 0750u);
    EXPECT_EQ(st.st_ino, 2u);
    EXPECT_EQ(st.st_uid, 1000u);
    EXPECT_EQ(st.st_gid, 100u);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(st.st_blocks, 8);
    EXPECT_EQ(st.st_ctim.tv_sec, 100); // change time falls back to modification

    FSItemAttributes link;
    link.setType(FSItemType::symlink);
    link.setMode(S_IFLNK | 0777);
    link.setLinkCount(3);
    EXPECT_EQ(statFromAttributes(link, 7, 0, 0).st_mode, S_IFLNK | 0777u);
    EXPECT_EQ(statFromAttributes(link, 7, 0, 0).st_ino, 7u);
    EXPECT_EQ(statFromAttributes(link, 7, 0, 0).st_nlink, 3u);
    link.setLinkCount(0); // open, its last name removed
    EXPECT_EQ(statFromAttributes(link, 7, 0, 0).st_nlink, 0u);
}

TEST(Attributes, SetattrBitsBecomeRequestedAttributes) {
    struct stat attr {};
    attr.st_mode = S_IFREG | 04755;
    attr.st_size = 77;
    attr.st_mtim = {5, 6};
    timespec now{1000, 0};
    auto request = setRequestFromStat(attr,
                                      FUSE_SET_ATTR_MODE | FUSE_SET_ATTR_SIZE |
                                          FUSE_SET_ATTR_MTIME | FUSE_SET_ATTR_ATIME_NOW,
                                      now);
    EXPECT_EQ(request.validAttributes(), FSItemAttribute::mode | FSItemAttribute::size |
                                             FSItemAttribute::modifyTime |
                                             FSItemAttribute::accessTime);
    EXPECT_EQ(request.mode(), 04755u);
    EXPECT_EQ(request.size(), 77u);
    EXPECT_EQ(request.modifyTime().tv_sec, 5);
    EXPECT_EQ(request.accessTime().tv_sec, 1000);
    EXPECT_EQ(typeFromMode(S_IFIFO | 0644), FSItemType::fifo);
    EXPECT_EQ(typeBits(FSItemType::socket), static_cast<mode_t>(S_IFSOCK));
}

TEST(Await, TakesTheFirstReplyFromAnyThread) {
    auto [value, error] = await<int, int>([](auto reply) {
        std::thread([reply] {
            reply(7, 0);
            reply(8, EIO); // a second reply is ignored
        }).detach();
    });
    EXPECT_EQ(value, 7);
    EXPECT_EQ(error, 0);
    auto [same] = await<std::string>([](auto reply) { reply("synchronous"); });
    EXPECT_EQ(same, "synchronous");
}

namespace {

// The INIT reply's flags after `negotiation` saw an INIT (unique 9) offering `offered` and the
// reply to `replyTo` went out with `error`.
uint32_t initReplyFlags(InitNegotiation &negotiation, uint32_t offered, uint64_t replyTo = 9,
                        int32_t error = 0) {
    struct {
        fuse_in_header header;
        fuse_init_in init;
    } request{};
    request.header.opcode = FUSE_INIT;
    request.header.unique = 9;
    request.init.major = FUSE_KERNEL_VERSION;
    request.init.minor = 38;
    request.init.flags = offered;
    negotiation.sawRequest(&request, sizeof request);
    fuse_out_header out{};
    out.unique = replyTo;
    out.error = error;
    fuse_init_out init{};
    init.flags = FUSE_BIG_WRITES;
    iovec iov[2] = {{&out, sizeof out}, {&init, sizeof init}};
    negotiation.beforeReply(iov, 2);
    return init.flags;
}

} // namespace

TEST(InitNegotiation, AsksForKillPrivV2OnlyWhenOfferedAndWanted) {
    const uint32_t offered = FUSE_HANDLE_KILLPRIV_V2 | FUSE_BIG_WRITES;
    InitNegotiation wanted(true);
    EXPECT_EQ(initReplyFlags(wanted, offered), offered);
    EXPECT_TRUE(wanted.askedForKillPrivV2());
    struct Case {
        bool wanted;
        uint32_t offered;
        uint64_t replyTo;
        int32_t error;
    } untouched[] = {
        {false, offered, 9, 0},        // the volume may hold set-ID bits
        {true, FUSE_BIG_WRITES, 9, 0}, // an older kernel
        {true, offered, 10, 0},        // the reply to another request
        {true, offered, 9, -EPROTO},   // a refused INIT
    };
    for (const auto &c : untouched) {
        InitNegotiation negotiation(c.wanted);
        EXPECT_EQ(initReplyFlags(negotiation, c.offered, c.replyTo, c.error),
                  uint32_t{FUSE_BIG_WRITES});
        EXPECT_FALSE(negotiation.askedForKillPrivV2());
    }
    // A request other than INIT, short or long, is not mistaken for one.
    InitNegotiation negotiation(true);
    fuse_in_header forget{};
    forget.opcode = FUSE_FORGET;
    forget.unique = 9;
    negotiation.sawRequest(&forget, sizeof forget);
    fuse_out_header out{};
    out.unique = 9;
    fuse_init_out init{};
    iovec iov[2] = {{&out, sizeof out}, {&init, sizeof init}};
    negotiation.beforeReply(iov, 2);
    EXPECT_EQ(init.flags, 0u);
}
