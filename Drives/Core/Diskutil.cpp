/*
 * Runs diskutil, parses its property list with libplist and copies the needed entries into plain
 * C++ values. The queries go through runForDictionary, which turns each kind of failure into a
 * DiskutilError and returns the parsed tree with its ownership. The small readers only borrow
 * nodes from that tree, so it has to stay alive while they are used. candidatePartitions joins two
 * listings with systemWholeDisks and info to decide which names to offer.
 */
#include "Drives/Core/Diskutil.h"

#include "Platform/System/Paths.h"

#include <plist/plist.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Tarsel {
namespace {

// Seconds for one command, not for a whole query: candidatePartitions runs the external listing
// and may add the internal one, a look at the system's disks and one info call for each other
// internal disk.
constexpr double commandTimeout = 30;

// Frees a whole parsed tree. plist_t is a void pointer, hence the unique_ptr to void below, which
// doesn't call the deleter for null.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

// Partition contents that may hold a drive for Tarsel; a missing content counts as the empty one.
bool isCandidateContent(const std::string &content) {
    // The names must match exactly, letter case included.
    return content == "Windows_NTFS" || content == "Microsoft Basic Data" ||
           content == "Windows_FAT_32" || content.empty();
}

// The node still belongs to the dictionary and must not be freed; it is null when the key is
// missing.
plist_t item(plist_t dictionary, const char *key) {
    return plist_dict_get_item(dictionary, key);
}

// A node of another type counts as missing. An empty string is still a value here; nonEmptyString
// is the reader that passes over it.
std::optional<std::string> stringValue(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    return text ? std::string(text, length) : std::string();
}

std::optional<std::string> string(plist_t dictionary, const char *key) {
    return stringValue(item(dictionary, key));
}

// The first of `keys` that holds a non-empty string.
std::optional<std::string> nonEmptyString(plist_t dictionary,
                                          std::initializer_list<const char *> keys) {
    for (const char *key : keys) {
        auto value = string(dictionary, key);
        // An empty string lets the next key be tried: with an empty MediaName, IORegistryEntryName
        // is used.
        if (value && !value->empty()) {
            return value;
        }
    }
    return std::nullopt;
}

// Keeps a stored false apart from a missing entry, so that callers can choose their own default
// for the latter.
std::optional<bool> boolean(plist_t dictionary, const char *key) {
    plist_t node = item(dictionary, key);
    if (!node || plist_get_node_type(node) != PLIST_BOOLEAN) {
        return std::nullopt;
    }
    uint8_t value = 0;
    plist_get_bool_val(node, &value);
    return value != 0;
}

std::optional<bool> firstBoolean(plist_t dictionary, std::initializer_list<const char *> keys) {
    for (const char *key : keys) {
        // This tests for presence, not for truth: RemovableMedia false with Removable true gives
        // false.
        if (auto value = boolean(dictionary, key)) {
            return value;
        }
    }
    return std::nullopt;
}

// Converting a double outside the range of int64_t is undefined, so such values are clamped and
// NaN becomes 0. Others lose their fraction: 1.9 gives 1 and -1.9 gives -1.
int64_t integerFromReal(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // As a double this literal rounds up to 2^63, one more than the largest int64_t; that is why
    // the comparison below must include equality.
    constexpr double limit = 9223372036854775807.0;
    if (value >= limit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Any property-list number, as a 64-bit integer.
std::optional<int64_t> number(plist_t dictionary, std::initializer_list<const char *> keys) {
    // A stored 0 ends the search, while a missing key or a node that isn't a number leads on to
    // the next: with TotalSize as a string and Size 500 the result is 500.
    for (const char *key : keys) {
        plist_t node = item(dictionary, key);
        if (!node) {
            continue;
        }
        if (plist_get_node_type(node) == PLIST_UINT) {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // The cast keeps the bits, so 2^64 - 1 becomes -1.
            return static_cast<int64_t>(value);
        }
        if (plist_get_node_type(node) == PLIST_REAL) {
            double value = 0;
            plist_get_real_val(node, &value);
            return integerFromReal(value);
        }
    }
    return std::nullopt;
}

// The dictionaries of an array; other elements are left out.
std::vector<plist_t> dictionaries(plist_t array) {
    // The nodes remain the array's property. A null or a node of another type gives an empty list,
    // so callers can pass the result of item straight in.
    std::vector<plist_t> result;
    if (!array || plist_get_node_type(array) != PLIST_ARRAY) {
        return result;
    }
    const uint32_t count = plist_array_get_size(array);
    for (uint32_t i = 0; i < count; ++i) {
        plist_t element = plist_array_get_item(array, i);
        if (element && plist_get_node_type(element) == PLIST_DICT) {
            result.push_back(element);
        }
    }
    return result;
}

// Runs diskutil with `arguments` and reads its output as a property-list dictionary.
Expected<Plist, DiskutilError> runForDictionary(const Diskutil &diskutil,
                                                const std::vector<std::string> &arguments) {
    auto run = ExecTask::run(diskutil.executable(), arguments,
                             {.environment = diskutil.environment(), .timeout = commandTimeout});
    if (!run) {
        return unexpected(DiskutilError::launch(run.error()));
    }
    // A timed-out run is a failure whatever its exit code, as its output may be cut short.
    if (run->exitCode != 0 || run->timedOut) {
        return unexpected(DiskutilError::commandFailed(run->combinedOutput()));
    }
    const std::string &output = run->stdout;
    // libplist takes a 32-bit length; without this test the cast below would silently shorten a
    // larger output.
    if (output.size() > std::numeric_limits<uint32_t>::max()) {
        return unexpected(DiskutilError::unreadableOutput());
    }
    plist_t root = nullptr;
    plist_from_memory(output.data(), static_cast<uint32_t>(output.size()), &root);
    // Owned at once, so that each return below frees the tree. root stays null when the output
    // can't be parsed.
    Plist owned(root);
    if (!root) {
        return unexpected(DiskutilError::unreadableOutput());
    }
    if (plist_get_node_type(root) != PLIST_DICT) {
        return unexpected(DiskutilError::unexpectedOutput("not a plist dictionary"));
    }
    return owned;
}

// Missing or mistyped entries take defaults and never cause an error; the caller has already made
// sure that there is a name.
DiskInfo diskInfo(plist_t dictionary, std::string bsdName) {
    DiskInfo info;
    info.deviceNode = nonEmptyString(dictionary, {"DeviceNode"}).value_or("/dev/" + bsdName);
    info.parentWholeDisk = nonEmptyString(dictionary, {"ParentWholeDisk"}).value_or(bsdName);
    // Moved only now, because the two fallbacks above still need it: disk4s2 without a DeviceNode
    // gives /dev/disk4s2.
    info.bsdName = std::move(bsdName);
    info.volumeName = nonEmptyString(dictionary, {"VolumeName"});
    info.mountPoint = nonEmptyString(dictionary, {"MountPoint"});
    info.filesystemType = nonEmptyString(dictionary, {"FilesystemType"});
    info.filesystemName =
        nonEmptyString(dictionary, {"FilesystemName", "FilesystemUserVisibleName"});
    info.content = nonEmptyString(dictionary, {"Content"});
    info.isInternal = firstBoolean(dictionary, {"Internal"}).value_or(true);
    info.isRemovableMedia =
        firstBoolean(dictionary, {"RemovableMedia", "Removable"}).value_or(false);
    info.isWritableMedia = firstBoolean(dictionary, {"WritableMedia"}).value_or(false);
    info.isEjectable = firstBoolean(dictionary, {"Ejectable"}).value_or(false);
    info.totalSize = number(dictionary, {"TotalSize", "Size", "VolumeSize"}).value_or(0);
    // Left unset when unknown, so that it can't be mistaken for a full disk with 0 bytes free.
    info.freeSpace = number(dictionary, {"FreeSpace", "APFSContainerFree"});
    info.volumeUUID = nonEmptyString(dictionary, {"VolumeUUID", "DiskUUID"});
    info.busProtocol = nonEmptyString(dictionary, {"BusProtocol"});
    info.mediaName = nonEmptyString(dictionary, {"MediaName", "IORegistryEntryName"});
    return info;
}

// One disk of a listing with the names it offers: its candidate partitions, or its own name when
// it has none. listCandidates keeps only disks with at least one name.
struct CandidateDisk {
    std::string wholeDisk;
    std::vector<std::string> partitions;
};

// The candidate partitions of one disk of a listing: those whose content is a candidate, or the
// disk itself when it has no partitions.
std::vector<std::string> keptNames(plist_t disk, const std::string &diskName) {
    std::vector<std::string> kept;
    const auto partitions = dictionaries(item(disk, "Partitions"));
    if (partitions.empty()) {
        if (isCandidateContent(string(disk, "Content").value_or(""))) {
            kept.push_back(diskName);
        }
        return kept;
    }
    // A disk with partitions never stands for itself: if its only partition has the content EFI,
    // nothing is kept. A partition without an identifier is left out.
    for (plist_t partition : partitions) {
        auto name = string(partition, "DeviceIdentifier");
        if (name && isCandidateContent(string(partition, "Content").value_or(""))) {
            kept.push_back(*name);
        }
    }
    return kept;
}

Expected<std::vector<CandidateDisk>, DiskutilError>
listCandidates(const Diskutil &diskutil, std::initializer_list<std::string> words) {
    // The extra words narrow the listing, as in "diskutil list -plist internal physical".
    std::vector<std::string> arguments{"list", "-plist"};
    arguments.insert(arguments.end(), words);
    auto listing = runForDictionary(diskutil, arguments);
    if (!listing) {
        return unexpected(listing.error());
    }
    std::vector<CandidateDisk> disks;
    // These nodes belong to listing, which therefore has to live until the loop ends; the names
    // are copied out as strings.
    for (plist_t disk : dictionaries(item(listing->get(), "AllDisksAndPartitions"))) {
        auto name = string(disk, "DeviceIdentifier");
        if (!name) {
            continue;
        }
        auto kept = keptNames(disk, *name);
        if (!kept.empty()) {
            disks.push_back({*name, std::move(kept)});
        }
    }
    return disks;
}

} // namespace

DiskutilError DiskutilError::commandFailed(std::string detail) {
    return {Kind::commandFailed, std::move(detail), std::nullopt};
}

DiskutilError DiskutilError::unexpectedOutput(std::string detail) {
    return {Kind::unexpectedOutput, std::move(detail), std::nullopt};
}

DiskutilError DiskutilError::unreadableOutput() {
    return {Kind::unreadableOutput, {}, std::nullopt};
}

DiskutilError DiskutilError::launch(ExecError error) {
    return {Kind::launch, {}, std::move(error)};
}

std::string DiskutilError::description() const {
    switch (kind) {
    case Kind::commandFailed:
        return "diskutil failed: " + detail;
    case Kind::unexpectedOutput:
        return "Unexpected diskutil output (" + detail + ").";
    case Kind::unreadableOutput:
        return "The output of diskutil isn't a property list.";
    case Kind::launch:
        break;
    }
    // Reached for a launch failure. launch fills execError; the fixed text serves a value built
    // without it.
    return execError ? execError->description() : "diskutil couldn't be run.";
}

Diskutil::Diskutil(std::optional<Environment> environment, const Platform::DeviceNames &names)
    : Diskutil(Platform::systemPaths().diskutil, std::move(environment), names) {}

// The names are kept as a pointer, which leaves the class assignable; a reference member would
// not.
Diskutil::Diskutil(std::string executable, std::optional<Environment> environment,
                   const Platform::DeviceNames &names)
    : executable_(std::move(executable)), environment_(std::move(environment)), names_(&names) {}

Expected<DiskInfo, DiskutilError> Diskutil::info(const std::string &bsdName) const {
    auto dictionary = runForDictionary(*this, {"info", "-plist", bsdName});
    if (!dictionary) {
        return unexpected(dictionary.error());
    }
    // The name comes from the output and not from the argument, since diskutil also accepts a
    // mount point or a device node.
    auto name = string(dictionary->get(), "DeviceIdentifier");
    if (!name) {
        return unexpected(DiskutilError::unexpectedOutput("missing DeviceIdentifier"));
    }
    return diskInfo(dictionary->get(), std::move(*name));
}

// Asks about "/" and reads the dictionary directly, since DiskInfo has no field for the physical
// stores. With APFS the root volume's parent is a synthesized disk, so the disks beneath it must
// be collected too: parent disk3 and store disk0s2 give disk3 and disk0.
std::optional<std::set<std::string>> Diskutil::systemWholeDisks() const {
    auto dictionary = runForDictionary(*this, {"info", "-plist", "/"});
    if (!dictionary) {
        return std::nullopt;
    }
    std::set<std::string> disks;
    if (auto parent = string(dictionary->get(), "ParentWholeDisk")) {
        disks.insert(wholeDisk(*parent));
    }
    for (plist_t store : dictionaries(item(dictionary->get(), "APFSPhysicalStores"))) {
        if (auto name = string(store, "APFSPhysicalStore")) {
            disks.insert(wholeDisk(*name));
        }
    }
    // An empty set would tell the caller that no disk belongs to the system; nullopt makes it
    // leave out all internal disks instead.
    if (disks.empty()) {
        return std::nullopt;
    }
    return disks;
}

std::string Diskutil::wholeDisk(std::string_view bsdName) const {
    return names_->wholeDisk(bsdName).value_or(std::string(bsdName));
}

Expected<std::vector<std::string>, DiskutilError> Diskutil::candidatePartitions() const {
    auto external = listCandidates(*this, {"external"});
    if (!external) {
        return unexpected(external.error());
    }
    std::vector<std::string> names;
    for (const auto &disk : *external) {
        names.insert(names.end(), disk.partitions.begin(), disk.partitions.end());
    }
    auto internal = listCandidates(*this, {"internal", "physical"});
    // A failed internal listing isn't an error: the external names already found are still
    // returned.
    if (!internal || internal->empty()) {
        return names;
    }
    // Internal disks are offered only when the system's own disks are known, and then only the
    // removable ones (an internal card reader).
    const auto systemDisks = systemWholeDisks();
    if (!systemDisks) {
        return names;
    }
    for (const auto &disk : *internal) {
        const std::string whole = wholeDisk(disk.wholeDisk);
        // Tested before info, which saves a command for the system's own disks.
        if (systemDisks->contains(whole)) {
            continue;
        }
        auto wholeInfo = info(whole);
        // The flags are read from the whole disk, not from its partitions. A disk whose info
        // fails, or that doesn't state that it is removable, isn't offered. With the system on
        // disk0 and a card in disk2, only the candidates on disk2, such as disk2s1, follow the
        // external names.
        if (wholeInfo && wholeInfo->isInternal && wholeInfo->isRemovableMedia) {
            names.insert(names.end(), disk.partitions.begin(), disk.partitions.end());
        }
    }
    return names;
}

} // namespace Tarsel
