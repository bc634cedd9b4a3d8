// diskutil: Tarsel's stand-in for the disk utility the drive services call, over udisks2.
//
//   diskutil list -plist [external | internal physical | DISK]
//   diskutil info -plist NAME | NODE | PATH
//   diskutil unmount [force] NAME | NODE | MOUNTPOINT
//   diskutil mount NAME
//   diskutil eject DISK
//
// Property lists go to standard output as XML; the verbs print one English line each. Exit
// status 0 on success, 1 on any failure.
#include "Platform/Commands/diskutil/DiskFacts.h"
#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/DiskArbitration/UDisksSession.h"
#include "Platform/System/DeviceNames.h"
#include "Platform/System/ExternalDisks.h"
#include "Platform/System/MountTable.h"
#include "Platform/Volumes/Volumes.h"

#include <plist/plist.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Platform::DiskArbitration::BlockRecord;
using Platform::DiskArbitration::Dissenter;
using Platform::DiskArbitration::UDisksConnection;

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

void setString(plist_t dict, const char *key, const std::optional<std::string> &value) {
    if (value && !value->empty()) {
        plist_dict_set_item(dict, key, plist_new_string(value->c_str()));
    }
}
void setBool(plist_t dict, const char *key, bool value) {
    plist_dict_set_item(dict, key, plist_new_bool(value ? 1 : 0));
}
void setNumber(plist_t dict, const char *key, uint64_t value) {
    plist_dict_set_item(dict, key, plist_new_uint(value));
}

void printPlist(plist_t root) {
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (xml) {
        std::fwrite(xml, 1, length, stdout);
        plist_to_xml_free(xml);
    }
}

int fail(const std::string &line) {
    std::cerr << line << "\n";
    return 1;
}

// What the command knows of the machine's disks at its start.
class Disks {
public:
    explicit Disks(std::shared_ptr<UDisksConnection> connection)
        : connection_(std::move(connection)), mounts_(Platform::readMountTable()),
          systemDisks_(external_.systemDisks()) {
        for (auto &record : connection_->blocks()) {
            records_.emplace(record.bsdName, std::move(record));
        }
    }

    const BlockRecord *find(const std::string &name) const {
        auto found = records_.find(name);
        return found == records_.end() ? nullptr : &found->second;
    }

    // A BSD name, a device node, or a path on a mounted volume.
    const BlockRecord *resolve(const std::string &argument) const {
        if (auto name = Platform::systemDeviceNames().nameFromPath(argument)) {
            return find(*name);
        }
        if (!argument.starts_with("/")) {
            return find(argument);
        }
        auto point = Platform::Volumes::mountPointOf(argument);
        auto mount = point ? Platform::visibleMountAt(mounts_, *point) : std::nullopt;
        if (!mount) {
            return nullptr;
        }
        if (auto name = Platform::systemDeviceNames().nameFromPath(mount->source)) {
            if (const BlockRecord *record = find(*name)) {
                return record;
            }
        }
        return findByDevice(mount->device);
    }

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
        std::sort(partitions.begin(), partitions.end(),
                  [](auto *a, auto *b) { return a->partitionNumber < b->partitionNumber; });
        return partitions;
    }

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
        std::error_code error;
        const fs::path target =
            fs::canonical("/sys/dev/block/" + std::to_string(major(mount->device)) + ":" +
                              std::to_string(minor(mount->device)),
                          error);
        if (error) {
            return std::nullopt;
        }
        return target.filename().string();
    }

    const std::vector<Platform::MountRecord> &mounts() const { return mounts_; }
    const std::set<std::string> &systemDisks() const { return systemDisks_; }

private:
    const BlockRecord *findByDevice(dev_t device) const {
        std::error_code error;
        const fs::path link =
            "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
        const fs::path target = fs::canonical(link, error);
        return error ? nullptr : find(target.filename().string());
    }

    std::shared_ptr<UDisksConnection> connection_;
    Platform::ExternalDisks external_;
    std::vector<Platform::MountRecord> mounts_;
    std::set<std::string> systemDisks_;
    std::map<std::string, BlockRecord> records_;
};

uint64_t logicalBlockSize(const std::string &wholeDisk) {
    std::ifstream in("/sys/class/block/" + wholeDisk + "/queue/logical_block_size");
    uint64_t size = 0;
    return (in >> size) && size > 0 ? size : 512;
}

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
    setNumber(dict, "TotalSize", record.size);
    setNumber(dict, "Size", record.size);
    if (mount) {
        if (auto capacity = Platform::Volumes::capacityWithin(mount->mountPoint)) {
            setNumber(dict, "FreeSpace", static_cast<uint64_t>(capacity->available));
        }
    }
    setString(dict, "VolumeUUID", record.idUUID);
    setString(dict, "DiskUUID", record.partitionUUID);
    setString(dict, "BusProtocol", diskClass.protocol);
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

int info(const Disks &disks, const std::string &argument) {
    const BlockRecord *record = disks.resolve(argument);
    Plist root(nullptr);
    if (record) {
        root.reset(infoOf(disks, *record));
    } else if (argument == "/") {
        // udisks2 does not know the system's disk (udev may not be allowed to probe it): sysfs
        // still tells its name.
        root.reset(plist_new_dict());
        if (auto name = disks.rootDevice()) {
            setString(root.get(), "DeviceIdentifier", *name);
            setString(root.get(), "DeviceNode", "/dev/" + *name);
            setString(root.get(), "ParentWholeDisk",
                      Platform::systemDeviceNames().wholeDisk(*name).value_or(*name));
            setBool(root.get(), "Internal", true);
        }
    } else {
        return fail("Could not find disk: " + argument);
    }
    if (argument == "/") {
        plist_dict_set_item(root.get(), "APFSPhysicalStores", systemStores(disks));
    }
    printPlist(root.get());
    return 0;
}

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
    if (words.size() == 1 && words[0] != "external" && words[0] != "internal") {
        const BlockRecord *record = disks.resolve(words[0]);
        if (!record) {
            return fail("Could not find disk: " + words[0]);
        }
        const BlockRecord *whole = disks.find(record->wholeDisk);
        chosen.push_back(whole ? whole : record);
    } else {
        const bool external = !words.empty() && words[0] == "external";
        const bool internal = !words.empty() && words[0] == "internal";
        const bool physical = words.size() > 1 && words[1] == "physical";
        for (const BlockRecord *disk : disks.wholeDisks()) {
            const Platform::DiskClass diskClass = disks.classOf(*disk);
            if ((external && (diskClass.isInternal || !diskClass.counts)) ||
                (internal && !diskClass.isInternal) || (physical && !diskClass.isPhysical)) {
                continue;
            }
            chosen.push_back(disk);
        }
    }
    plist_t all = plist_new_array();
    plist_t wholeNames = plist_new_array();
    plist_t allNames = plist_new_array();
    for (const BlockRecord *disk : chosen) {
        plist_t entry = listEntry(disks, *disk);
        plist_t partitions = plist_new_array();
        plist_array_append_item(wholeNames, plist_new_string(disk->bsdName.c_str()));
        plist_array_append_item(allNames, plist_new_string(disk->bsdName.c_str()));
        for (const BlockRecord *partition : disks.partitionsOf(disk->bsdName)) {
            plist_array_append_item(partitions, listEntry(disks, *partition));
            plist_array_append_item(allNames, plist_new_string(partition->bsdName.c_str()));
        }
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
    auto promise = std::make_shared<std::promise<std::optional<Dissenter>>>();
    auto answer = promise->get_future();
    start([promise](std::optional<Dissenter> dissenter) { promise->set_value(dissenter); });
    return answer.get();
}

std::string reason(const Dissenter &dissenter) {
    return dissenter.statusString.value_or("error " + std::to_string(dissenter.status));
}

int perform(const Disks &disks, const std::string &verb, const std::vector<std::string> &words) {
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
    refused = await([&](auto done) { session->eject(disk, done); });
    if (!refused) {
        std::cout << "Disk " << record->wholeDisk << " ejected\n";
        return 0;
    }
    return fail("Disk " + record->wholeDisk + " failed to eject: " + reason(*refused));
}

int usage() {
    return fail("Usage: diskutil list -plist [external | internal physical | DISK]\n"
                "       diskutil info -plist DEVICE | PATH\n"
                "       diskutil unmount [force] DEVICE | MOUNTPOINT\n"
                "       diskutil mount DEVICE\n"
                "       diskutil eject DISK");
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return usage();
    }
    const std::string &verb = args[0];
    const bool listing = verb == "list" || verb == "info";
    if (!listing && verb != "mount" && verb != "unmount" && verb != "eject") {
        return usage();
    }
    if (listing && (args.size() < 2 || args[1] != "-plist")) {
        return usage();
    }
    auto connection = UDisksConnection::shared();
    if (!connection) {
        return fail("udisks2 is not running.");
    }
    const Disks disks(connection);
    if (verb == "list") {
        return list(disks, std::vector<std::string>(args.begin() + 2, args.end()));
    }
    if (verb == "info") {
        return args.size() == 3 ? info(disks, args[2]) : usage();
    }
    return perform(disks, verb, std::vector<std::string>(args.begin() + 1, args.end()));
}
