// diskutil: Tarsel's stand-in for the disk utility the drive services call, over udisks2.
//
//   diskutil list -plist [external | internal physical | DISK]
//   diskutil info -plist NAME | NODE | PATH
//   diskutil unmount [force] NAME | NODE | MOUNTPOINT
//   diskutil mount NAME
//   diskutil eject DISK
//   diskutil eraseDisk ExFAT|"MS-DOS FAT32" NAME MBR|GPT DISK
//   diskutil eraseVolume ExFAT|"MS-DOS FAT32" NAME PARTITION
//   diskutil verifyVolume | repairVolume PARTITION
//
// Property lists go to standard output as XML; the verbs print English lines as they work. Exit
// status 0 on success, 1 on any failure; an erase that refuses prints one line and writes
// nothing. verifyVolume and repairVolume exit 0 when the volume is clean or was repaired, 1 when
// problems are left, 2 when it wasn't checked (the last line says why).
#include "Platform/Commands/diskutil/DiskFacts.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/DiskArbitration/UDisksSession.h"
#include "Platform/System/DeviceNames.h"
#include "Platform/System/ExternalDisks.h"
#include "Platform/System/MountTable.h"
#include "Platform/Volumes/Volumes.h"

#include <plist/plist.h>

#include <fcntl.h>
#include <linux/blkpg.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Platform::DiskArbitration::BlockRecord;
using Platform::DiskArbitration::Dissenter;
using Platform::DiskArbitration::UDisksConnection;

// Lets a unique_ptr own a libplist tree: freeing the root frees the nodes set into it as well.
// Only roots are held this way, because a node handed to a dictionary or an array belongs to that
// parent, and a second owner would free it twice.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

// A missing or empty value leaves the key out altogether, so a reader of the list must take an
// absent key as "not known". The dictionary takes over the new node, so nothing is freed here.
void setString(plist_t dict, const char *key, const std::optional<std::string> &value) {
    if (value && !value->empty()) {
        plist_dict_set_item(dict, key, plist_new_string(value->c_str()));
    }
}
// Unlike setString this writes the key even for false, so a reader can tell "no" from "not
// reported".
void setBool(plist_t dict, const char *key, bool value) {
    plist_dict_set_item(dict, key, plist_new_bool(value ? 1 : 0));
}
void setNumber(plist_t dict, const char *key, uint64_t value) {
    plist_dict_set_item(dict, key, plist_new_uint(value));
}

// The caller keeps the tree; only the XML buffer, which libplist allocates, is released here. The
// buffer pointer starts as null, so a conversion that yields nothing prints nothing.
void printPlist(plist_t root) {
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (xml) {
        std::fwrite(xml, 1, length, stdout);
        plist_to_xml_free(xml);
    }
}

// Returns the failure status, so that a caller can print its line and leave in one statement. The
// line goes to standard error and stays out of any property list on standard output.
int fail(const std::string &line) {
    std::cerr << line << "\n";
    return 1;
}

// What the command knows of the machine's disks at its start.
class Disks {
public:
    // Takes one snapshot of block records, mounts and system disks. It isn't refreshed, so after
    // an unmount, an erase or a mount these objects still describe the state from before it.
    explicit Disks(std::shared_ptr<UDisksConnection> connection)
        : connection_(std::move(connection)), mounts_(Platform::readMountTable()),
          systemDisks_(external_.systemDisks()) {
        for (auto &record : connection_->blocks()) {
            // The key is copied out of the record before the record is moved into the map's value.
            // Should two records share a name, the first stays, since emplace doesn't overwrite.
            records_.emplace(record.bsdName, std::move(record));
        }
    }

    // Null for an unknown name. The pointer leads into the map, which isn't changed after
    // construction, so it stays valid as long as this object does; the methods below that return
    // records rely on the same.
    const BlockRecord *find(const std::string &name) const {
        auto found = records_.find(name);
        return found == records_.end() ? nullptr : &found->second;
    }

    // A BSD name, a device node, or a path on a mounted volume.
    const BlockRecord *resolve(const std::string &argument) const {
        // A device node also starts with "/", so it has to be tried before the argument is taken
        // for a path on a volume. A node that names no known record ends here with null, without a
        // second attempt.
        if (auto name = Platform::systemDeviceNames().nameFromPath(argument)) {
            return find(*name);
        }
        if (!argument.starts_with("/")) {
            return find(argument);
        }
        // A path may lie deep inside a volume, so it is first reduced to its mount point, and the
        // mount table then tells which device is mounted there.
        auto point = Platform::Volumes::mountPointOf(argument);
        auto mount = point ? Platform::visibleMountAt(mounts_, *point) : std::nullopt;
        if (!mount) {
            return nullptr;
        }
        // The mount's source usually names the device. When it doesn't lead to a known record, the
        // device number of the mount is tried instead.
        if (auto name = Platform::systemDeviceNames().nameFromPath(mount->source)) {
            if (const BlockRecord *record = find(*name)) {
                return record;
            }
        }
        return findByDevice(mount->device);
    }

    // The class belongs to the whole disk, so a partition is judged by its parent's record: sdb1
    // gets the answer for sdb. When the parent has no record, the partition's own stands in under
    // the parent's name. The record is copied because its name is overwritten.
    Platform::DiskClass classOf(const BlockRecord &record) const {
        const BlockRecord *whole = find(record.wholeDisk);
        BlockRecord disk = whole ? *whole : record;
        disk.bsdName = record.wholeDisk;
        return external_.classify(Platform::DiskArbitration::diskPropertiesOf(disk), systemDisks_);
    }

    std::vector<const BlockRecord *> partitionsOf(const std::string &whole) const {
        std::vector<const BlockRecord *> partitions;
        for (const auto &[name, record] : records_) {
            if (record.isPartition && record.wholeDisk == whole) {
                partitions.push_back(&record);
            }
        }
        // The map is ordered by text, which puts sda10 before sda2; sorting by partition number
        // gives sda1, sda2, sda10.
        std::sort(partitions.begin(), partitions.end(),
                  [](auto *a, auto *b) { return a->partitionNumber < b->partitionNumber; });
        return partitions;
    }

    // In the order of their names, as the map keeps them. This includes disks that have no
    // partitions.
    std::vector<const BlockRecord *> wholeDisks() const {
        std::vector<const BlockRecord *> disks;
        for (const auto &[name, record] : records_) {
            if (!record.isPartition) {
                disks.push_back(&record);
            }
        }
        return disks;
    }

    // The kernel name of the device that holds "/", when it is a block device.
    std::optional<std::string> rootDevice() const {
        auto mount = Platform::visibleMountAt(mounts_, "/");
        if (!mount) {
            return std::nullopt;
        }
        // Sysfs has a link for each block device number, which resolves to the device's own
        // directory. For a root on 8:2 the link /sys/dev/block/8:2 ends in a directory such as
        // sda2, and that last part is the name.
        std::error_code error;
        const fs::path target =
            fs::canonical("/sys/dev/block/" + std::to_string(major(mount->device)) + ":" +
                              std::to_string(minor(mount->device)),
                          error);
        // A root that isn't on a block device, such as a tmpfs or an overlay, has no such link.
        // The error_code overload turns that into an empty answer where the other would throw.
        if (error) {
            return std::nullopt;
        }
        return target.filename().string();
    }

    const std::vector<Platform::MountRecord> &mounts() const { return mounts_; }
    const std::set<std::string> &systemDisks() const { return systemDisks_; }

private:
    // Finds a record by device number through the same sysfs link as rootDevice. Null when the
    // number has no link, or when the name it leads to isn't among the records.
    const BlockRecord *findByDevice(dev_t device) const {
        std::error_code error;
        const fs::path link =
            "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
        const fs::path target = fs::canonical(link, error);
        return error ? nullptr : find(target.filename().string());
    }

    std::shared_ptr<UDisksConnection> connection_;
    // Must stay declared before systemDisks_: members are built in the order of declaration, and
    // the constructor calls this one to fill that set.
    Platform::ExternalDisks external_;
    std::vector<Platform::MountRecord> mounts_;
    std::set<std::string> systemDisks_;
    std::map<std::string, BlockRecord> records_;
};

// Takes the name of a whole disk, because the kernel keeps the queue directory there and not under
// a partition. A file that is missing, unreadable or says 0 gives 512.
uint64_t logicalBlockSize(const std::string &wholeDisk) {
    std::ifstream in("/sys/class/block/" + wholeDisk + "/queue/logical_block_size");
    uint64_t size = 0;
    return (in >> size) && size > 0 ? size : 512;
}

// Builds the dictionary for one device; the caller owns it. Facts about the hardware come from the
// class of the whole disk, while sizes, labels and the file system come from the record itself, so
// a partition reports its own size but its disk's bus.
plist_t infoOf(const Disks &disks, const BlockRecord &record) {
    using namespace Platform::Commands;
    const Platform::DiskClass diskClass = disks.classOf(record);
    const auto mount = mountOf(record, disks.mounts());
    plist_t dict = plist_new_dict();
    setString(dict, "DeviceIdentifier", record.bsdName);
    setString(dict, "DeviceNode", "/dev/" + record.bsdName);
    setString(dict, "ParentWholeDisk", record.wholeDisk);
    setBool(dict, "WholeDisk", !record.isPartition);
    setString(dict, "Content", contentOf(record));
    setString(dict, "VolumeName", record.idLabel);
    if (mount) {
        setString(dict, "MountPoint", mount->mountPoint);
    }
    setString(dict, "FilesystemType", filesystemTypeOf(record, mount));
    setString(dict, "FilesystemName", filesystemNameOf(record));
    setBool(dict, "Internal", diskClass.isInternal);
    setBool(dict, "RemovableMedia", diskClass.isRemovable);
    setBool(dict, "Ejectable", diskClass.isEjectable);
    setBool(dict, "WritableMedia", !record.readOnly);
    // Both size keys carry the size of the device asked about, so for a partition TotalSize isn't
    // the size of its disk.
    setNumber(dict, "TotalSize", record.size);
    setNumber(dict, "Size", record.size);
    // Free space is known only through a mounted file system. For an unmounted volume, or when the
    // capacity can't be read, the key is left out, which differs from reporting 0.
    if (mount) {
        if (auto capacity = Platform::Volumes::capacityWithin(mount->mountPoint)) {
            setNumber(dict, "FreeSpace", static_cast<uint64_t>(capacity->available));
        }
    }
    setString(dict, "VolumeUUID", record.idUUID);
    setString(dict, "DiskUUID", record.partitionUUID);
    setString(dict, "BusProtocol", diskClass.protocol);
    setString(dict, "SMARTStatus", smartStatusOf(record));
    // The model names the drive, so a partition doesn't carry it; the partition offset below is
    // the reverse case.
    if (!record.isPartition) {
        setString(dict, "MediaName", diskClass.model);
    }
    setNumber(dict, "DeviceBlockSize", logicalBlockSize(record.wholeDisk));
    if (record.isPartition) {
        setNumber(dict, "PartitionMapPartitionOffset", record.partitionOffset);
    }
    return dict;
}

// Every partition of the system's disks (a disk without partitions stands for itself).
plist_t systemStores(const Disks &disks) {
    plist_t stores = plist_new_array();
    for (const auto &whole : disks.systemDisks()) {
        auto partitions = disks.partitionsOf(whole);
        std::vector<std::string> names;
        for (const auto *partition : partitions) {
            names.push_back(partition->bsdName);
        }
        // The same fallback covers a system disk that has no partition records because udisks2
        // doesn't know it: its bare name is still listed.
        if (names.empty()) {
            names.push_back(whole);
        }
        for (const auto &name : names) {
            plist_t store = plist_new_dict();
            setString(store, "APFSPhysicalStore", name);
            plist_array_append_item(stores, store);
        }
    }
    return stores;
}

// Prints one dictionary. An unknown device is a failure, except for "/", which still gets an
// answer pieced together from sysfs and the list of system disks.
int info(const Disks &disks, const std::string &argument) {
    const BlockRecord *record = disks.resolve(argument);
    Plist root(nullptr);
    if (record) {
        root.reset(infoOf(disks, *record));
    } else if (argument == "/") {
        // udisks2 does not know the system's disk (udev may not be allowed to probe it): sysfs
        // still tells its name.
        root.reset(plist_new_dict());
        // When the root isn't a block device either, the identifier keys stay out and the
        // dictionary holds just the stores added below.
        if (auto name = disks.rootDevice()) {
            setString(root.get(), "DeviceIdentifier", *name);
            setString(root.get(), "DeviceNode", "/dev/" + *name);
            // For sda2 the parent is sda. A name that yields no whole disk counts as its own
            // parent, so the key is present whenever the identifier is.
            setString(root.get(), "ParentWholeDisk",
                      Platform::systemDeviceNames().wholeDisk(*name).value_or(*name));
            setBool(root.get(), "Internal", true);
        }
    } else {
        return fail("Could not find disk: " + argument);
    }
    // Added for both forms of the root's answer, with or without a record. Only the literal
    // argument "/" gets it; another path on the same volume doesn't.
    if (argument == "/") {
        plist_dict_set_item(root.get(), "APFSPhysicalStores", systemStores(disks));
    }
    printPlist(root.get());
    return 0;
}

// A shorter form of infoOf that skips the classification. The caller owns the dictionary until it
// puts it into an array.
plist_t listEntry(const Disks &disks, const BlockRecord &record) {
    using namespace Platform::Commands;
    plist_t dict = plist_new_dict();
    setString(dict, "DeviceIdentifier", record.bsdName);
    setString(dict, "Content", contentOf(record));
    setNumber(dict, "Size", record.size);
    setString(dict, "VolumeName", record.idLabel);
    if (auto mount = mountOf(record, disks.mounts())) {
        setString(dict, "MountPoint", mount->mountPoint);
    }
    return dict;
}

int list(const Disks &disks, const std::vector<std::string> &words) {
    std::vector<const BlockRecord *> chosen;
    // A single word other than the two filters names one disk. With no words the filters below are
    // all off and every whole disk is listed.
    if (words.size() == 1 && words[0] != "external" && words[0] != "internal") {
        const BlockRecord *record = disks.resolve(words[0]);
        if (!record) {
            return fail("Could not find disk: " + words[0]);
        }
        // The list is arranged by whole disks, so asking for sdb1 shows sdb with all its
        // partitions. If the parent has no record, the named device is listed alone.
        const BlockRecord *whole = disks.find(record->wholeDisk);
        chosen.push_back(whole ? whole : record);
    } else {
        const bool external = !words.empty() && words[0] == "external";
        const bool internal = !words.empty() && words[0] == "internal";
        const bool physical = words.size() > 1 && words[1] == "physical";
        for (const BlockRecord *disk : disks.wholeDisks()) {
            const Platform::DiskClass diskClass = disks.classOf(*disk);
            // Each word given can only take disks away. "external" drops internal disks and those
            // that don't count as external drives; "internal physical" keeps a disk only if it is
            // both. "physical" is read only as the second word.
            if ((external && (diskClass.isInternal || !diskClass.counts)) ||
                (internal && !diskClass.isInternal) || (physical && !diskClass.isPhysical)) {
                continue;
            }
            chosen.push_back(disk);
        }
    }
    // These three arrays have no owner until they are set into the root below, so a return added
    // in between would leak them.
    plist_t all = plist_new_array();
    plist_t wholeNames = plist_new_array();
    plist_t allNames = plist_new_array();
    for (const BlockRecord *disk : chosen) {
        plist_t entry = listEntry(disks, *disk);
        plist_t partitions = plist_new_array();
        // A node can have one parent, so the name is made anew for each array. For sdb with sdb1
        // and sdb2, WholeDisks gets sdb, and AllDisks gets sdb, sdb1, sdb2.
        plist_array_append_item(wholeNames, plist_new_string(disk->bsdName.c_str()));
        plist_array_append_item(allNames, plist_new_string(disk->bsdName.c_str()));
        for (const BlockRecord *partition : disks.partitionsOf(disk->bsdName)) {
            plist_array_append_item(partitions, listEntry(disks, *partition));
            plist_array_append_item(allNames, plist_new_string(partition->bsdName.c_str()));
        }
        // Set even when empty, so a reader can rely on the key for a disk without partitions.
        plist_dict_set_item(entry, "Partitions", partitions);
        plist_array_append_item(all, entry);
    }
    Plist root(plist_new_dict());
    plist_dict_set_item(root.get(), "AllDisksAndPartitions", all);
    plist_dict_set_item(root.get(), "WholeDisks", wholeNames);
    plist_dict_set_item(root.get(), "AllDisks", allNames);
    printPlist(root.get());
    return 0;
}

// Runs one request of the arbitration and waits for its answer.
template <typename Start> std::optional<Dissenter> await(Start start) {
    // A promise can't be copied, so the callback shares it by pointer and stays copyable itself.
    // Sharing also keeps the promise alive while set_value is still finishing on another thread
    // after this function has returned.
    auto promise = std::make_shared<std::promise<std::optional<Dissenter>>>();
    auto answer = promise->get_future();
    start([promise](std::optional<Dissenter> dissenter) { promise->set_value(dissenter); });
    // Blocks without a time limit of its own. The answer must come during start or from another
    // thread, and just once: a second set_value throws, and a callback dropped without being
    // called makes get() throw.
    return answer.get();
}

// Prefers the text that came with the refusal; without one it gives the number, as in "error 5"
// for status 5.
std::string reason(const Dissenter &dissenter) {
    return dissenter.statusString.value_or("error " + std::to_string(dissenter.status));
}

// Runs mount, unmount or eject through an arbitration session and waits for the answer. An empty
// dissenter means success; otherwise its reason goes into the failure line and the exit status is
// 1.
int perform(const Disks &disks, const std::string &verb, const std::vector<std::string> &words) {
    // "force" counts only as the first word after unmount. For mount and eject it would be taken
    // as a device name, and "unmount force" alone leaves no device and ends in the usage line.
    const bool force = verb == "unmount" && !words.empty() && words[0] == "force";
    const std::vector<std::string> rest(words.begin() + (force ? 1 : 0), words.end());
    if (rest.size() != 1) {
        return fail("Usage: diskutil " + verb + (verb == "unmount" ? " [force]" : "") + " DEVICE");
    }
    const BlockRecord *record = disks.resolve(rest[0]);
    if (!record) {
        return fail("Could not find disk: " + rest[0]);
    }
    auto session = Platform::DiskArbitration::makeUDisksSession();
    if (!session) {
        return fail("udisks2 is not running.");
    }
    const Platform::DiskArbitration::Disk disk(record->bsdName);
    // Carries its own trailing space so that both forms read well: "Volume BACKUP on sdb1 mounted"
    // with a label, "Volume on sdb1 mounted" without one.
    const std::string volume = record->idLabel.empty() ? "" : record->idLabel + " ";
    std::optional<Dissenter> refused;
    if (verb == "mount") {
        refused = await([&](auto done) { session->mount(disk, {}, done); });
        if (!refused) {
            std::cout << "Volume " << volume << "on " << record->bsdName << " mounted\n";
            return 0;
        }
        return fail("Volume on " + record->bsdName + " failed to mount: " + reason(*refused));
    }
    if (verb == "unmount") {
        refused = await([&](auto done) { session->unmount(disk, {.force = force}, done); });
        if (!refused) {
            std::cout << "Volume " << volume << "on " << record->bsdName << " unmounted\n";
            return 0;
        }
        return fail("Volume on " + record->bsdName + " failed to unmount: " + reason(*refused));
    }
    // Only eject is left here, since main lets no other verb through. The request names the device
    // that was given, while the messages name the whole disk.
    refused = await([&](auto done) { session->eject(disk, done); });
    if (!refused) {
        std::cout << "Disk " << record->wholeDisk << " ejected\n";
        return 0;
    }
    return fail("Disk " + record->wholeDisk + " failed to eject: " + reason(*refused));
}

// Goes through fail, so a wrong command line also ends with status 1.
int usage() {
    return fail("Usage: diskutil list -plist [external | internal physical | DISK]\n"
                "       diskutil info -plist DEVICE | PATH\n"
                "       diskutil unmount [force] DEVICE | MOUNTPOINT\n"
                "       diskutil mount DEVICE\n"
                "       diskutil eject DISK\n"
                "       diskutil eraseDisk FORMAT NAME MBR|GPT DISK\n"
                "       diskutil eraseVolume FORMAT NAME DEVICE\n"
                "       diskutil verifyVolume | repairVolume DEVICE");
}

// ---- Erasing, checking and repairing, through udisks2 ----

constexpr int formatTimeoutMs = 10 * 60 * 1000;
// One hour in milliseconds, six times the limit for a format; it applies to a check or repair done
// by udisks2. The exFAT checker run as a program below has no limit.
constexpr int checkTimeoutMs = 60 * 60 * 1000;
// One minute, for the short requests: mount, unmount and asking what udisks2 can do.
constexpr int requestTimeoutMs = 60 * 1000;
// Also the offset at which the new partition starts in eraseDisk, so changing it moves partitions
// as well as sizes.
constexpr uint64_t mebibyte = 1 << 20;
// 512 * 1,048,576 = 536,870,912 bytes.
constexpr uint64_t smallestFAT32 = 512 * mebibyte; // below it mkfs.vfat makes FAT16
// The partition type in a GPT for both exFAT and FAT32. In an MBR table the two differ, which is
// why each personality brings its own MBR type.
constexpr const char *gptBasicData = "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7";

// A file system an erase can write.
struct Personality {
    // Kept in the caller's spelling because the progress lines repeat it; the comparison uses a
    // lowered copy.
    std::string name;    // as the caller gave it
    std::string fsType;  // udisks2's name: "exfat", "vfat"
    std::string mbrType; // the partition type for it in an MBR table
};

// The parameter is unsigned because tolower is undefined for negative values, which bytes above
// 127 would be where char is signed.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The personality, or the line that refuses it.
std::variant<Personality, std::string> personalityOf(const std::string &name) {
    const std::string key = lowered(name);
    if (key == "exfat") {
        return Personality{name, "exfat", "0x07"};
    }
    if (key == "ms-dos fat32" || key == "fat32") {
        return Personality{name, "vfat", "0x0c"};
    }
    // Known names that can't be made here get their own line, so the caller can tell them from a
    // misspelt one.
    if (key == "apfs" || key == "jhfs+" || key == "hfs+") {
        return "Nothing on this system can make " + name + " volumes.";
    }
    return "Unknown file system personality: " + name;
}

// The general form of await, for callbacks that deliver some other value. T can't be deduced from
// the callback, so callers name it. The same rule holds: exactly one answer, and not one that
// needs this blocked thread.
template <typename T, typename Start> T awaitValue(Start start) {
    auto promise = std::make_shared<std::promise<T>>();
    auto answer = promise->get_future();
    start([promise](T value) { promise->set_value(std::move(value)); });
    return answer.get();
}

// For requests that answer with nothing but a possible refusal: an empty result means the request
// was carried out.
std::optional<Dissenter> awaitRequest(const std::function<void(UDisksConnection::Done)> &start) {
    return awaitValue<std::optional<Dissenter>>(start);
}

// The line that refuses to touch `record`'s disk, when Tarsel may not.
std::optional<std::string> refusalFor(const Disks &disks, const BlockRecord &record,
                                      const std::string &what) {
    // Empty means the work may go on. The system disk is looked for in two ways, by its class and
    // in the set of system disks, and either is enough to refuse. The test uses the whole disk, so
    // an unrelated partition beside the system's is refused too.
    const Platform::DiskClass diskClass = disks.classOf(record);
    if (diskClass.isSystem || disks.systemDisks().contains(record.wholeDisk)) {
        return "Refusing to " + what + " " + record.bsdName + ": it holds the running system.";
    }
    // Comes second so that a system disk gets the more telling line above.
    if (!diskClass.counts) {
        return "Refusing to " + what + " " + record.bsdName + ": it is not an external drive.";
    }
    return std::nullopt;
}

// Unmounts every mounted volume of `records`; the line that tells why one couldn't be.
std::optional<std::string> unmountAll(UDisksConnection &connection,
                                      const std::vector<const BlockRecord *> &records) {
    // Stops at the first refusal and doesn't mount again what it has already unmounted, so a
    // failed erase can leave some volumes unmounted with their contents untouched.
    for (const BlockRecord *record : records) {
        // Judged by the records read at the start; asking to unmount a volume that isn't mounted
        // would come back as a refusal and stop the work for nothing.
        if (record->mountPoints.empty()) {
            continue;
        }
        auto refused = awaitRequest(
            [&](auto done) { connection.unmount(record->bsdName, false, requestTimeoutMs, done); });
        if (refused) {
            return "Volume on " + record->bsdName + " failed to unmount: " + reason(*refused);
        }
    }
    return std::nullopt;
}

// Asked before anything is unmounted or written, so a missing tool costs the user nothing. With
// type "exfat", job format and "mkfs.exfat" missing, the line is "exfat volumes can't be made
// here: mkfs.exfat is missing."; when nothing is named it ends after "here".
std::optional<std::string> capabilityRefusal(UDisksConnection &connection,
                                             Platform::DiskArbitration::FileSystemJob job,
                                             const std::string &fsType) {
    auto capability = awaitValue<Platform::DiskArbitration::Capability>(
        [&](auto done) { connection.canDo(job, fsType, requestTimeoutMs, done); });
    if (capability.available) {
        return std::nullopt;
    }
    const char *verb = job == Platform::DiskArbitration::FileSystemJob::format  ? "made"
                       : job == Platform::DiskArbitration::FileSystemJob::check ? "checked"
                                                                                : "repaired";
    return fsType + " volumes can't be " + verb + " here" +
           (capability.missing.empty() ? std::string(".")
                                       : ": " + capability.missing + " is missing.");
}

// Replaces the partition map and makes one volume. The order matters: every test that can refuse
// by looking comes first, then the unmounting, then the writes, so that a refusal leaves the data
// as it was.
int eraseDisk(const Disks &disks, UDisksConnection &connection, const Personality &target,
              const std::string &label, const std::string &schemeName, const BlockRecord *disk) {
    const std::string scheme = lowered(schemeName);
    if (scheme != "mbr" && scheme != "gpt") {
        return fail("Unknown partition scheme: " + schemeName);
    }
    // A partition isn't widened to its disk as list does it, since that would erase its neighbours
    // too.
    if (disk->isPartition) {
        return fail(disk->bsdName + " is a partition, not a whole disk.");
    }
    if (auto refusal = refusalFor(disks, *disk, "erase")) {
        return fail(*refusal);
    }
    if (disk->readOnly) {
        return fail(disk->bsdName + " is read-only.");
    }
    // The partition starts 1 MiB in, and a GPT keeps its backup at the end of the disk, so the
    // disk must be larger than the file system by a margin. The limit is 514 MiB, or 538,968,064
    // bytes.
    if (target.fsType == "vfat" && disk->size < smallestFAT32 + 2 * mebibyte) {
        return fail("FAT32 needs a drive of at least 512 MiB; " + disk->bsdName + " has " +
                    std::to_string(disk->size / mebibyte) + " MiB.");
    }
    if (auto refusal = capabilityRefusal(
            connection, Platform::DiskArbitration::FileSystemJob::format, target.fsType)) {
        return fail(*refusal);
    }
    // The disk itself goes last in the list: a drive without a table can hold a mounted file
    // system directly, and then it has no partition to unmount.
    std::vector<const BlockRecord *> volumes = disks.partitionsOf(disk->bsdName);
    volumes.push_back(disk);
    if (auto refusal = unmountAll(connection, volumes)) {
        return fail(*refusal);
    }
    // Flushed because the next step can take minutes, and a caller reading through a pipe would
    // see nothing until the buffer filled or the command ended.
    std::cout << "Started erase on " << disk->bsdName << "\n"
              << "Creating the partition map\n"
              << std::flush;
    // udisks2 waits for the old partitions to go, which the kernel keeps where it made them on
    // request (a loop device without partition scanning).
    if (disk->isLoop) {
        std::vector<uint32_t> numbers;
        for (const BlockRecord *partition : disks.partitionsOf(disk->bsdName)) {
            numbers.push_back(partition->partitionNumber);
        }
        Platform::DiskArbitration::deletePartitionNodes(disk->bsdName, numbers);
    }
    // udisks2 calls an MBR table "dos".
    const std::string table = scheme == "mbr" ? "dos" : "gpt";
    // The first request that writes to the drive. If a later step fails, the old partition map is
    // already gone and the drive is left without a volume.
    if (auto refused = awaitRequest([&](auto done) {
            connection.format(disk->bsdName, {.type = table}, formatTimeoutMs, done);
        })) {
        return fail("Error: couldn't write the partition map: " + reason(*refused));
    }
    std::cout << "Formatting as " << target.name << " with name " << label << "\n" << std::flush;
    using Created = std::pair<std::optional<Dissenter>, std::string>;
    // The callback delivers two values but a promise holds one, so they are packed into a pair:
    // the refusal, if any, and the name of the new partition.
    auto created = awaitValue<Created>([&](auto done) {
        // To udisks2 a size of 0 means as large as the free space allows, so the partition runs
        // from 1 MiB to the end of what the table can use.
        connection.createPartitionAndFormat(
            disk->bsdName, mebibyte, 0, scheme == "mbr" ? target.mbrType : gptBasicData,
            {.type = target.fsType, .label = label}, formatTimeoutMs,
            [done](std::optional<Dissenter> refused, std::string name) {
                done(Created{std::move(refused), std::move(name)});
            });
    });
    if (created.first) {
        return fail("Error: couldn't make the volume: " + reason(*created.first));
    }
    std::cout << "Finished erase on " << disk->bsdName << ": " << created.second << " is "
              << target.name << "\n";
    return 0;
}

// Formats in place and leaves the partition map's layout alone. It takes a partition or a whole
// disk without a table; on a disk with one, writing here would destroy the map. As in eraseDisk,
// the refusals come before the unmounting and the writing.
int eraseVolume(const Disks &disks, UDisksConnection &connection, const Personality &target,
                const std::string &label, const BlockRecord *volume) {
    if (!volume->isPartition && volume->hasPartitionTable) {
        return fail(volume->bsdName + " is a whole disk with partitions: erase it with eraseDisk.");
    }
    if (auto refusal = refusalFor(disks, *volume, "erase")) {
        return fail(*refusal);
    }
    if (volume->readOnly) {
        return fail(volume->bsdName + " is read-only.");
    }
    // No margin is added here as in eraseDisk, since no partition map has to fit beside the
    // volume: exactly 512 MiB is enough.
    if (target.fsType == "vfat" && volume->size < smallestFAT32) {
        return fail("FAT32 needs a volume of at least 512 MiB; " + volume->bsdName + " has " +
                    std::to_string(volume->size / mebibyte) + " MiB.");
    }
    if (auto refusal = capabilityRefusal(
            connection, Platform::DiskArbitration::FileSystemJob::format, target.fsType)) {
        return fail(*refusal);
    }
    if (auto refusal = unmountAll(connection, {volume})) {
        return fail(*refusal);
    }
    std::cout << "Started erase on " << volume->bsdName << "\n"
              << "Formatting as " << target.name << " with name " << label << "\n"
              << std::flush;
    // A partition's type in the table is brought in line with the new file system, so that a
    // former NTFS partition isn't still marked as one. A whole disk has no such entry, hence the
    // flag follows isPartition.
    if (auto refused = awaitRequest([&](auto done) {
            connection.format(
                volume->bsdName,
                {.type = target.fsType, .label = label, .updatePartitionType = volume->isPartition},
                formatTimeoutMs, done);
        })) {
        return fail("Error: couldn't format " + volume->bsdName + ": " + reason(*refused));
    }
    std::cout << "Finished erase on " << volume->bsdName << "\n";
    return 0;
}

// eraseDisk PERSONALITY NAME SCHEME DISK, eraseVolume PERSONALITY NAME DEVICE.
int erase(const Disks &disks, UDisksConnection &connection, const std::vector<std::string> &words,
          bool wholeDisk) {
    // The verb is already gone from the words: four for a disk, three for a volume, which has no
    // partition scheme.
    if (words.size() != (wholeDisk ? 4u : 3u)) {
        return usage();
    }
    auto personality = personalityOf(words[0]);
    // The string alternative is the refusal. It is dealt with before the device is even looked up.
    if (auto *refusal = std::get_if<std::string>(&personality)) {
        return fail(*refusal);
    }
    const Personality &target = std::get<Personality>(personality);
    // The device is the last word in both forms. It may also be a path on a mounted volume, which
    // resolves to that volume.
    const BlockRecord *record = disks.resolve(words.back());
    if (!record) {
        return fail("Could not find disk: " + words.back());
    }
    return wholeDisk ? eraseDisk(disks, connection, target, words[1], words[2], record)
                     : eraseVolume(disks, connection, target, words[1], record);
}

// Runs `program` with `arguments`, its output ours; its exit status, or -1 when it can't run.
int runProgram(const std::string &program, const std::vector<std::string> &arguments) {
    std::vector<char *> argv;
    // posix_spawn wants pointers to non-const char but doesn't change the strings. They point into
    // the parameters, which outlive the call; the list must end with a null pointer.
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const auto &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an empty standard input, a program that asks a question reads end of file and doesn't
    // wait for a person.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The program's errors go to standard output with its other lines, in one stream. This is why
    // callers flush their own output first: the buffered line would otherwise come out after the
    // program's.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // The path must be complete, as posix_spawn doesn't search PATH. It returns the error itself,
    // where 0 means started.
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; without the retry its status
    // would be lost.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// These three leave main as the exit status of the checking verbs, so callers depend on the
// numbers.
constexpr int volumeClean = 0;
constexpr int problemsLeft = 1;
constexpr int notChecked = 2;

// The counterpart of fail for the checking verbs: status 1 would tell the caller that the volume
// has problems, when in fact nobody looked.
int notCheckedBecause(const std::string &line) {
    std::cerr << line << "\n";
    return notChecked;
}

// Checks or repairs one volume. It tests what can be refused, unmounts, runs the checker, mounts
// the volume again if it was mounted, and only then reports. Each way out before the checker runs
// gives notChecked.
int verifyVolume(const Disks &disks, UDisksConnection &connection,
                 const std::vector<std::string> &words, bool repair) {
    using Platform::DiskArbitration::FileSystemJob;
    if (words.size() != 1) {
        return notCheckedBecause("Usage: diskutil " + std::string(repair ? "repair" : "verify") +
                                 "Volume DEVICE");
    }
    const BlockRecord *volume = disks.resolve(words[0]);
    if (!volume) {
        return notCheckedBecause("Could not find disk: " + words[0]);
    }
    const std::string what = repair ? "repair" : "check";
    // Applies to a plain check too, since that also unmounts the volume.
    if (auto refusal = refusalFor(disks, *volume, what)) {
        return notCheckedBecause(*refusal);
    }
    if (!volume->hasFilesystem || volume->idType.empty()) {
        return notCheckedBecause(volume->bsdName + " holds no file system to " + what + ".");
    }
    const std::string &type = volume->idType;
    const std::string node = "/dev/" + volume->bsdName;
    // udisks2 can't check exFAT: its own checker does, when this process may open the node.
    const bool exfat = type == "exfat";
    if (exfat) {
        // Opened just to learn whether it is allowed, and closed at once; the checker opens the
        // node itself. Repair needs write access, so it is tested for that. Doing this before the
        // unmount means a denial doesn't disturb a volume in use.
        const int fd = ::open(node.c_str(), (repair ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0) {
            return notCheckedBecause("exFAT isn't checked: the system didn't let Tarsel open " +
                                     node + ".");
        }
        ::close(fd);
    } else if (auto refusal = capabilityRefusal(
                   connection, repair ? FileSystemJob::repair : FileSystemJob::check, type)) {
        return notCheckedBecause(*refusal);
    }
    // From the records read at the start, so it still tells the earlier state once the volume is
    // unmounted.
    const bool wasMounted = !volume->mountPoints.empty();
    // A file system that is in use can change under the checker, which would give false errors or,
    // in a repair, do damage.
    if (auto refusal = unmountAll(connection, {volume})) {
        return notCheckedBecause(*refusal);
    }
    std::cout << (repair ? "Repairing " : "Checking ") << type << " on " << volume->bsdName << "\n"
              << std::flush;
    // Stays at this value unless a branch below reaches a result; the branches that leave it so
    // fill in the line that says why.
    int verdict = notChecked;
    std::string line;
    if (exfat) {
        // "-y" lets the checker repair without asking; "-n" makes it report and change nothing.
        const int status = runProgram("/usr/sbin/fsck.exfat", {repair ? "-y" : "-n", node});
        // fsck's codes: 1 errors corrected, 4 errors left.
        if (status == 0 || (repair && status == 1)) {
            verdict = volumeClean;
        } else if (status == 4 || (!repair && status == 1)) {
            // Without repair nothing was corrected, so status 1 there still means errors on the
            // volume. The same status after a repair was taken as success above.
            verdict = problemsLeft;
        } else {
            // Any other status says nothing about the volume: 8, for example, gives "fsck.exfat
            // stopped with status 8." and the verdict stays notChecked.
            line = status < 0 ? "fsck.exfat couldn't run."
                              : "fsck.exfat stopped with status " + std::to_string(status) + ".";
        }
    } else {
        using Checked = std::pair<std::optional<Dissenter>, bool>;
        auto checked = awaitValue<Checked>([&](auto done) {
            connection.checkFilesystem(volume->bsdName, repair, checkTimeoutMs,
                                       [done](std::optional<Dissenter> refused, bool result) {
                                           done(Checked{std::move(refused), result});
                                       });
        });
        const std::string said = checked.first ? reason(*checked.first) : "";
        // Must come before the general failure branch, which would otherwise report a successful
        // repair as failed. It applies to repair alone and hangs on udisks2's wording, as the
        // status isn't passed on in another form.
        if (repair && said.find("Process reported exit code 1:") != std::string::npos) {
            // fsck's status 1 is "errors corrected", which udisks2 passes on as a failure.
            verdict = volumeClean;
        } else if (checked.first) {
            // Only the first line of the message is kept, since the command's last line has to
            // give the whole reason. Without a line break find returns npos, and substr then keeps
            // the full text.
            line = "The " + what + " of " + volume->bsdName +
                   " failed: " + said.substr(0, said.find('\n'));
        } else {
            // No refusal means the checker gave its answer: true for a consistent file system,
            // false for one that still has problems.
            verdict = checked.second ? volumeClean : problemsLeft;
        }
    }
    // Done whatever the verdict, so the volume is given back as it was found. A failed mount is
    // printed but doesn't change the exit status, which speaks only of the file system.
    if (wasMounted) {
        auto refused = awaitRequest(
            [&](auto done) { connection.mount(volume->bsdName, {}, requestTimeoutMs, done); });
        std::cout << (refused ? "Volume on " + volume->bsdName +
                                    " failed to mount again: " + reason(*refused)
                              : "Mounted " + volume->bsdName + " again")
                  << "\n"
                  << std::flush;
    }
    // Printed after the mounting so that the reason is the last line.
    if (verdict == notChecked) {
        return notCheckedBecause(line);
    }
    if (verdict == volumeClean) {
        std::cout << (repair ? "The volume " + volume->bsdName + " was repaired."
                             : "The volume " + volume->bsdName + " appears to be OK.")
                  << "\n";
        return volumeClean;
    }
    std::cout << (repair
                      ? "The volume " + volume->bsdName + " could not be repaired."
                      : "The volume " + volume->bsdName + " has problems. A repair can fix them.")
              << "\n";
    return problemsLeft;
}

} // namespace

// Sorts the verbs into families, rejects a bad command line before asking for udisks2, takes the
// snapshot of disks and hands over. The value returned by the chosen function is the exit status.
int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return usage();
    }
    const std::string &verb = args[0];
    const bool listing = verb == "list" || verb == "info";
    const bool erasing = verb == "eraseDisk" || verb == "eraseVolume";
    const bool checking = verb == "verifyVolume" || verb == "repairVolume";
    if (!listing && !erasing && !checking && verb != "mount" && verb != "unmount" &&
        verb != "eject") {
        return usage();
    }
    // The property list is the only output these two have, so the option is required, not implied.
    if (listing && (args.size() < 2 || args[1] != "-plist")) {
        return usage();
    }
    auto connection = UDisksConnection::shared();
    if (!connection) {
        // The checking verbs must answer 2 here, because 1 would mean that the volume has
        // problems.
        return checking ? notCheckedBecause("udisks2 is not running.")
                        : fail("udisks2 is not running.");
    }
    const Disks disks(connection);
    const std::vector<std::string> words(args.begin() + 1, args.end());
    if (erasing) {
        return erase(disks, *connection, words, verb == "eraseDisk");
    }
    if (checking) {
        return verifyVolume(disks, *connection, words, verb == "repairVolume");
    }
    // The result of the wait is dropped on purpose: if no file system shows up, the mount is still
    // tried and perform reports why it failed. An unknown device skips the wait and gets its error
    // line from perform.
    if (verb == "mount" && words.size() == 1) {
        // A file system written a moment ago reaches udisks2 once udev has probed it.
        if (const BlockRecord *record = disks.resolve(words[0])) {
            awaitValue<bool>([&](auto done) {
                connection->awaitBlock(
                    record->bsdName,
                    [](const std::optional<BlockRecord> &now) { return now && now->hasFilesystem; },
                    10000, done);
            });
        }
    }
    if (verb == "list") {
        // Skips the verb and "-plist", so list sees just the filter words or the disk.
        return list(disks, std::vector<std::string>(args.begin() + 2, args.end()));
    }
    if (verb == "info") {
        return args.size() == 3 ? info(disks, args[2]) : usage();
    }
    // Leaves mount, unmount and eject; the words start after the verb, so perform can see "force"
    // first.
    return perform(disks, verb, std::vector<std::string>(args.begin() + 1, args.end()));
}
