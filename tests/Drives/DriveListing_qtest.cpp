/*
 * Checks how a drive listing merges its sources into one sorted list: the mount table, diskutil's
 * partitions, disk arbitration, volume statistics and a write check. A test fills the containers
 * of a Fixture, calls listing() to wrap them in callbacks, and compares what listDrives() returns.
 * The last test also goes through MountProbe, which keeps its state between calls, so that state
 * is reset before each test function.
 */
#include "Drives/DriveListing.h"

#include "Drives/MountProbe.h"
#include "Platform/DiskArbitration/FakeSession.h"

#include <QTest>

#include <future>
#include <map>
#include <set>

using namespace Tarsel;
namespace DA = Platform::DiskArbitration;
using Access = Drive::Access;

namespace {

DiskInfo partition(std::string name, std::optional<std::string> volumeName, std::string fsType,
                   bool internal = false, bool removable = false) {
    DiskInfo info;
    info.bsdName = name;
    info.deviceNode = "/dev/" + name;
    // The search starts at index 4 to pass over the s in "disk": "disk4s1" gives "disk4" and
    // "disk10s1" gives "disk10". Without a partition suffix find returns npos and the name stays
    // whole.
    info.parentWholeDisk = name.substr(0, name.find('s', 4));
    info.volumeName = std::move(volumeName);
    info.filesystemType = std::move(fsType);
    info.isInternal = internal;
    info.isRemovableMedia = removable;
    info.isEjectable = true;
    info.totalSize = 1000;
    info.freeSpace = 400;
    info.busProtocol = "USB";
    return info;
}

// Takes the device first, while the struct has the mount point first. Both are strings, so swapped
// arguments would still compile.
MountEntry entry(std::string device, std::string mountPoint, std::string type, bool ro = false) {
    return {.mountPoint = std::move(mountPoint),
            .device = std::move(device),
            .fsType = std::move(type),
            .isReadOnly = ro};
}

Platform::Volumes::MountedVolume volume(std::string path, std::optional<std::string> name) {
    Platform::Volumes::VolumeResources resources{.isInternal = false,
                                                 .isRemovable = true,
                                                 .isEjectable = true,
                                                 .isLocal = true,
                                                 .isBrowsable = true,
                                                 .isReadOnly = false,
                                                 .name = std::move(name),
                                                 .totalCapacity = 2000,
                                                 .availableCapacity = 1500,
                                                 .uuidString = std::nullopt,
                                                 .isRootFileSystem = false,
                                                 .localizedFormatDescription = std::nullopt};
    return {std::move(path), resources, std::nullopt};
}

// A listing over fixed sources; what a test changes it changes here.
struct Fixture {
    std::vector<MountEntry> mounts;
    std::vector<std::string> candidates;
    std::map<std::string, DiskInfo> infos;
    std::vector<Platform::Volumes::MountedVolume> volumes;
    // Free space by mount point. A missing path means no live figure, and a mounted drive then
    // shows the one from its DiskInfo, as TARSEL RO does with 400.
    std::map<std::string, int64_t> capacities;
    std::set<std::string> closed; // mount points this user may not write in
    std::shared_ptr<DA::FakeSession> session = std::make_shared<DA::FakeSession>();
    bool diskutilFails = false;
    // Counts the reads of the mounted volumes, so a test can show that a failed pass stopped
    // before them.
    int volumeReads = 0;

    // The callbacks capture this and look the data up when called, so changes to the containers
    // after listing() still count. The returned listing must not be used once the fixture is gone.
    DriveListing listing() {
        DriveListing::Sources sources;
        sources.mountTable = [this] { return mounts; };
        sources.candidatePartitions =
            [this]() -> Expected<std::vector<std::string>, DiskutilError> {
            if (diskutilFails) {
                return unexpected(DiskutilError::commandFailed("boom"));
            }
            return candidates;
        };
        sources.info = [this](const std::string &name) -> Expected<DiskInfo, DiskutilError> {
            auto found = infos.find(name);
            if (found == infos.end()) {
                return unexpected(DiskutilError::commandFailed("Could not find disk: " + name));
            }
            return found->second;
        };
        sources.mountedVolumes = [this] {
            ++volumeReads;
            return volumes;
        };
        sources.availableCapacity = [this](const std::string &path) -> std::optional<int64_t> {
            auto found = capacities.find(path);
            return found == capacities.end() ? std::nullopt : std::optional(found->second);
        };
        sources.writable = [this](const std::string &path) {
            return std::optional<bool>(!closed.contains(path));
        };
        auto fake = session;
        sources.session = [fake] { return fake; };
        sources.names = &Platform::macDeviceNames();
        return DriveListing(std::move(sources));
    }

    // The name is copied into candidates first, since info is moved from afterwards. In the map
    // line the key is read before the move assignment empties info.
    void add(DiskInfo info) {
        candidates.push_back(info.bsdName);
        infos[info.bsdName] = std::move(info);
    }
    void describe(std::string name, DA::Description description) {
        description.mediaBSDName = name;
        session->setDisk(description);
    }
};

std::vector<std::string> names(const std::vector<Drive> &drives) {
    std::vector<std::string> result;
    for (const auto &drive : drives) {
        result.push_back(drive.name);
    }
    return result;
}

// Returns the first match, which matters where two drives share a name, or null if none matches.
// The pointer leads into drives and is valid no longer than that vector.
const Drive *named(const std::vector<Drive> &drives, const std::string &name) {
    for (const auto &drive : drives) {
        if (drive.name == name) {
            return &drive;
        }
    }
    return nullptr;
}

} // namespace

class DriveListingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function. The probe is reached through static functions,
    // so without the reset a mount reported in one test could still count in the next.
    void init() { MountProbe::resetForTesting(); }

    // Eleven candidates go in and eight drives come out. INSIDE is internal and fixed, BLANK has
    // no file system from either source, and EXFAT is not NTFS, so these three are missing from
    // the expected names.
    void ntfsPartitionsInEveryState() {
        Fixture f;
        f.add(partition("disk4s1", "SYSTEM", "ntfs"));
        f.add(partition("disk4s2", "TARSEL RW", "ntfs"));
        f.add(partition("disk4s3", "TARSEL RO", "ntfs"));
        f.add(partition("disk4s4", std::nullopt, "ntfs"));   // not mounted, no name
        // With an empty volume name the last part of the mount point is used, so this drive is
        // listed as Backup.
        f.add(partition("disk4s5", "", "tarsel"));           // mounted, empty name
        f.add(partition("disk5s1", "INSIDE", "ntfs", true)); // internal, fixed: left out
        f.add(partition("disk6s1", "CARD", "ntfs", true, true));
        f.add(partition("disk4s6", "KIND", "")); // diskutil can't tell; the arbitration can
        f.describe("disk4s6", {.volumeKind = "NTFS"});
        f.add(partition("disk4s7", "BLANK", ""));
        f.add(partition("disk4s8", "NTFS-3G", "ntfs")); // ntfs-3g's mounts are plain fuseblk
        f.add(partition("disk4s9", "EXFAT", "exfat"));  // so are exFAT's through FUSE
        // The mount type and the read-only flag give the access: ntfs is readOnlySystem, tarsel is
        // readWrite or readOnlyTarsel. A fuseblk mount doesn't name its file system, so diskutil's
        // type settles it: ntfs for disk4s8, exfat for disk4s9.
        f.mounts = {entry("/dev/disk4s1", "/media/root/SYSTEM", "ntfs", true),
                    entry("/dev/disk4s8", "/media/root/NTFS-3G", "fuseblk", true),
                    entry("/dev/disk4s9", "/media/root/EXFAT", "fuseblk"),
                    entry("/dev/disk4s2", "/media/root/TARSEL RW", "tarsel"),
                    entry("/dev/disk4s3", "/media/root/TARSEL RO", "tarsel", true),
                    entry("/dev/disk4s5", "/media/root/Backup", "tarsel")};
        f.capacities["/media/root/TARSEL RW"] = 123;

        auto drives = f.listing().listDrives();
        QVERIFY(drives.hasValue());
        QCOMPARE(names(*drives),
                 (std::vector<std::string>{"Backup", "CARD", "KIND", "NTFS-3G", "SYSTEM",
                                           "TARSEL RO", "TARSEL RW", "Untitled"}));
        QCOMPARE(named(*drives, "SYSTEM")->access, Access::readOnlySystem);
        QCOMPARE(named(*drives, "NTFS-3G")->access, Access::readOnlySystem);
        QCOMPARE(named(*drives, "NTFS-3G")->mountPoint,
                 std::optional<std::string>("/media/root/NTFS-3G"));
        QCOMPARE(named(*drives, "TARSEL RW")->access, Access::readWrite);
        QCOMPARE(named(*drives, "TARSEL RW")->freeSpace, std::optional<int64_t>(123));
        QCOMPARE(named(*drives, "TARSEL RO")->access, Access::readOnlyTarsel);
        QCOMPARE(named(*drives, "TARSEL RO")->freeSpace, std::optional<int64_t>(400)); // diskutil's
        const Drive &untitled = *named(*drives, "Untitled");
        QCOMPARE(untitled.access, Access::notMounted);
        QCOMPARE(untitled.mountPoint, std::optional<std::string>());
        QCOMPARE(untitled.freeSpace, std::optional<int64_t>());
        QCOMPARE(named(*drives, "Backup")->mountPoint,
                 std::optional<std::string>("/media/root/Backup"));
        QCOMPARE(named(*drives, "KIND")->access, Access::notMounted);
        const Drive &card = *named(*drives, "CARD");
        QCOMPARE(card.wholeDisk, std::string("disk6"));
        QCOMPARE(card.format, std::string("NTFS"));
        QVERIFY(!card.nativeWritable);
    }

    // A writable mount this user can't write in (another user's, or closed to this one) is
    // read-only for this user.
    void theAccessIsWhatThisUserCanDo() {
        Fixture f;
        f.add(partition("disk4s1", "MINE", "ntfs"));
        f.add(partition("disk4s2", "ROOTS", "ntfs"));
        f.mounts = {entry("/dev/disk4s1", "/media/u/MINE", "tarsel"),
                    entry("/dev/disk4s2", "/media/root/ROOTS", "tarsel")};
        f.closed = {"/media/root/ROOTS"};
        auto drives = f.listing().listDrives();
        QVERIFY(drives.hasValue());
        QCOMPARE(named(*drives, "MINE")->access, Access::readWrite);
        QCOMPARE(named(*drives, "ROOTS")->access, Access::readOnlyTarsel);
    }

    // Of eight mounted volumes just STICK and SD are listed. The others are a disk image, a
    // virtual device, a network share, a fixed internal disk, a disk the arbitration has no
    // description for, and a volume whose statistics failed.
    void nativeVolumesOfExternalDisks() {
        Fixture f;
        f.add(partition("disk4s1", "STICK", "msdos")); // a FAT candidate: listed once, as native
        f.add(partition("disk4s2", "LOOSE", "msdos")); // unmounted FAT: not listed
        f.infos["disk4s1"].mountPoint = "/media/root/STICK";
        f.mounts = {entry("/dev/disk4s1", "/media/root/STICK", "msdos"),
                    entry("/dev/disk7s1", "/media/root/IMAGE", "hfs"),
                    entry("/dev/disk8s1", "/media/root/VIRTUAL", "ext4"),
                    entry("//server/share", "/media/root/SHARE", "cifs"),
                    entry("/dev/disk9s1", "/media/root/INTERNAL", "apfs"),
                    entry("/dev/disk10s1", "/media/root/SD", "exfat", true),
                    entry("/dev/disk11s1", "/media/root/GONE", "exfat")};
        f.describe("disk4s1",
                   {.wholeDiskBSDName = "disk4", .mediaName = "Stick", .deviceProtocol = "USB"});
        f.describe("disk7s1", {.deviceModel = "Apple disk image", .deviceProtocol = "USB"});
        f.describe("disk8s1", {.deviceProtocol = "Virtual Interface"});
        f.describe("disk9s1", {.deviceProtocol = "SATA"});
        f.describe("disk10s1", {.deviceProtocol = "Secure Digital"});
        f.volumes = {
            volume("/media/root/STICK", "STICK"),       volume("/media/root/IMAGE", "IMAGE"),
            volume("/media/root/VIRTUAL", "VIRTUAL"),   volume("/media/root/SHARE", "SHARE"),
            volume("/media/root/INTERNAL", "INTERNAL"), volume("/media/root/SD", ""),
            volume("/media/root/GONE", "GONE"),         volume("/media/root/UNREAD", "UNREAD")};
        // The indexes follow the order of the list above: 4 is INTERNAL, 5 is SD, 7 is UNREAD. A
        // volume inserted before them shifts what these lines change.
        f.volumes[4].resources.isRemovable = false;
        f.volumes[4].resources.isInternal = true;
        f.volumes[5].resources.isInternal = true; // an SD card in an internal reader
        f.volumes[7].error = "The statistics can't be read.";

        auto drives = f.listing().listDrives();
        QVERIFY(drives.hasValue());
        QCOMPARE(names(*drives), (std::vector<std::string>{"SD", "STICK"}));
        const Drive &stick = *named(*drives, "STICK");
        QCOMPARE(stick.access, Access::native);
        QCOMPARE(stick.format, std::string("FAT32"));
        QCOMPARE(stick.bsdName, std::string("disk4s1"));
        QCOMPARE(stick.wholeDisk, std::string("disk4"));
        QCOMPARE(stick.mediaName, std::optional<std::string>("Stick"));
        // The sizes come from the mounted volume, not from the 1000 and 400 in the partition's
        // DiskInfo.
        QCOMPARE(stick.totalSize, int64_t(2000));
        QCOMPARE(stick.freeSpace, std::optional<int64_t>(1500));
        QVERIFY(stick.nativeWritable);
        QVERIFY(stick.isEjectable);
        const Drive &sd = *named(*drives, "SD");
        QCOMPARE(sd.format, std::string("exFAT"));
        QVERIFY(!sd.nativeWritable);                     // the mount is read-only
        QCOMPARE(sd.wholeDisk, std::string("disk10s1")); // the arbitration names no whole disk
    }

    // Numbers compare by value, so 2 comes before 10. Letter case doesn't separate names: if it
    // did, "backup 2" could not stand between the two drives called "Backup 2". On such a tie the
    // NTFS drives come before the native one.
    void namesSortByValueAndNTFSBeforeNativeOnATie() {
        Fixture f;
        f.add(partition("disk4s1", "Backup 10", "ntfs"));
        f.add(partition("disk4s2", "Backup 2", "ntfs"));
        f.add(partition("disk4s3", "backup 2", "ntfs"));
        f.mounts = {entry("/dev/disk5s1", "/media/root/Backup 2", "exfat")};
        f.describe("disk5s1", {.deviceProtocol = "USB"});
        f.volumes = {volume("/media/root/Backup 2", "Backup 2")};
        auto drives = f.listing().listDrives();
        QVERIFY(drives.hasValue());
        QCOMPARE(names(*drives),
                 (std::vector<std::string>{"Backup 2", "backup 2", "Backup 2", "Backup 10"}));
        QCOMPARE((*drives)[0].access, Access::notMounted);
        QCOMPARE((*drives)[2].access, Access::native);
    }

    void aFailedCandidateListingEndsThePass() {
        Fixture f;
        f.diskutilFails = true;
        auto drives = f.listing().listDrives();
        QVERIFY(!drives.hasValue());
        QCOMPARE(drives.error().description(), std::string("diskutil failed: boom"));
        // Zero reads shows that the error was returned before the volumes were asked for.
        QCOMPARE(f.volumeReads, 0);
    }

    void aSuspectMountThatDoesNotAnswerIsDisconnected() {
        Fixture f;
        f.add(partition("disk4s1", "DEAD", "ntfs"));
        f.add(partition("disk4s2", "FINE", "ntfs"));
        f.mounts = {entry("/dev/disk4s1", "/media/root/DEAD", "tarsel"),
                    entry("/dev/disk4s2", "/nonexistent/FINE", "tarsel")};
        // A call into DEAD hangs, as into a stopped FUSE server.
        MountProbe::setCallLimitForTesting(std::chrono::milliseconds(20));
        // The hanging call waits on this promise until the end of the test. If a check fails and
        // returns early, destroying the promise also makes the shared state ready, and wait()
        // comes back without throwing.
        std::promise<void> release;
        auto released = release.get_future().share();
        // With the limit of 20 ms callOnMount gives up and returns no value, while the callback
        // itself is still waiting.
        QVERIFY(!MountProbe::callOnMount<int>("/media/root/DEAD", [released] {
            released.wait();
            return 0;
        }));
        MountProbe::setCallLimitForTesting(std::nullopt);

        auto connected = f.listing().listDrives();
        QVERIFY(!named(*connected, "DEAD")->isDisconnected); // not suspect: not probed

        // The failure names a path inside the mount, and the mount table goes along with it. Once
        // both mounts have been reported they are suspect, so the next listing probes them.
        QVERIFY(MountProbe::reportFailure(
            "/media/root/DEAD/a", std::error_code(EIO, std::generic_category()), {}, f.mounts));
        QVERIFY(MountProbe::reportFailure(
            "/nonexistent/FINE/a", std::error_code(EIO, std::generic_category()), {}, f.mounts));
        auto drives = f.listing().listDrives();
        QVERIFY(named(*drives, "DEAD")->isDisconnected);
        QCOMPARE(named(*drives, "DEAD")->freeSpace, std::optional<int64_t>(400));
        // FINE was reported just like DEAD, but nothing hangs there, so a report alone does not
        // disconnect a drive.
        QVERIFY(!named(*drives, "FINE")->isDisconnected);
        release.set_value();
    }
};

// Supplies main with a QCoreApplication and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DriveListingTest)
#include "DriveListing_qtest.moc"
