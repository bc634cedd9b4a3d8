// Disk arbitration: the system service that sees disks come and go, describes them, and mounts,
// unmounts and ejects them for unprivileged programs. On Linux that service is udisks2; this is
// the interface its callers use, the backing (UDisksSession.h) and a test double
// (FakeSession.h) implement it.
//
// A session delivers its disk callbacks and the completions of its requests on the queue it was
// given; without a queue it only answers lookups and descriptions.
#pragma once

#include "Platform/Dispatch/Dispatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DiskArbitration {

// Statuses a refusal carries. A POSIX error is 0xC000 plus its number (EBUSY gives 0xC010).
constexpr int32_t statusForErrno(int error) {
    return static_cast<int32_t>(0xC000 | error);
}
inline constexpr int32_t busyStatus = static_cast<int32_t>(0xF8DA0002);
inline constexpr int32_t notFoundStatus = -1;

// Why a request was refused.
struct Dissenter {
    int32_t status = 0;
    std::optional<std::string> statusString = {};

    bool operator==(const Dissenter &) const = default;
};

// Every request completes exactly once: with nothing, or with the dissenter that refused it.
using Completion = std::function<void(std::optional<Dissenter>)>;

// What the arbitration knows of a disk or partition.
struct Description {
    std::string mediaBSDName = {};             // "sdb1"
    std::string wholeDiskBSDName = {};         // "sdb"; a whole disk names itself
    bool mediaWhole = false;                   // a whole disk, not a partition
    int64_t mediaSize = 0;                     // bytes
    std::optional<std::string> mediaName = {}; // the drive's model, or the partition's name
    bool mediaRemovable = false;
    bool mediaEjectable = false;
    bool mediaWritable = true;
    bool deviceInternal = true;
    std::optional<std::string> deviceModel = {};
    std::optional<std::string> deviceProtocol = {}; // "USB", "SATA", "PCI-Express", ...
    // The file system, in the system's names: "ntfs", "msdos", "exfat", "hfs", "ext4", ...
    std::optional<std::string> volumeKind = {};
    std::optional<std::string> volumeName = {};
    std::optional<std::string> volumeUUID = {};
    std::optional<std::string> volumePath = {}; // where it is mounted, when it is
    bool volumeMountable = false;               // holds a file system that can be mounted
    bool volumeNetwork = false;

    bool operator==(const Description &) const = default;
};

// A disk or partition the arbitration knows, by its BSD (kernel) name.
class Disk {
public:
    explicit Disk(std::string bsdName) : bsdName_(std::move(bsdName)) {}
    const std::string &bsdName() const { return bsdName_; }
    bool operator==(const Disk &) const = default;

private:
    std::string bsdName_;
};

struct UnmountOptions {
    bool force = false; // unmount even when files are open
    bool whole = false; // every volume of the disk that holds this one

    bool operator==(const UnmountOptions &) const = default;
};

class Session {
public:
    virtual ~Session() = default;

    using DiskHandler = std::function<void(const Disk &)>;
    // The changed description keys' names (such as "volumePath", "volumeName").
    using DescriptionHandler =
        std::function<void(const Disk &, const std::vector<std::string> &keys)>;

    // Callbacks run on the session's queue. A disk that is there when the queue is set is
    // announced as appeared.
    virtual void onDiskAppeared(DiskHandler handler) = 0;
    virtual void onDiskDisappeared(DiskHandler handler) = 0;
    virtual void onDescriptionChanged(DescriptionHandler handler) = 0;
    // Starts (or, with nullptr, stops) delivering callbacks and completions on `queue`.
    virtual void setDispatchQueue(Dispatch::QueuePtr queue) = 0;

    // The disk of a BSD name, when the arbitration has such a block device, or the system has
    // one the arbitration has not described yet (its description is missing meanwhile; requests
    // for it wait a moment for the arbitration).
    virtual std::optional<Disk> diskFromBSDName(const std::string &bsdName) = 0;
    virtual std::optional<Description> copyDescription(const Disk &disk) = 0;
    virtual std::optional<Disk> copyWholeDisk(const Disk &disk) = 0;

    // Requests. The completion runs on the session's queue (or the queue of the moment the
    // request was made); a session without a queue completes on a global queue.
    // `arguments` may hold "rdonly" for a read-only mount.
    virtual void mount(const Disk &disk, const std::vector<std::string> &arguments,
                       Completion completion) = 0;
    virtual void unmount(const Disk &disk, UnmountOptions options, Completion completion) = 0;
    // Unmounts every volume of the whole disk, then ejects or powers it off. Refused for disks
    // that do not count as drives (the system's own, internal fixed disks).
    virtual void eject(const Disk &disk, Completion completion) = 0;
};

using SessionPtr = std::shared_ptr<Session>;
using SessionFactory = std::function<SessionPtr()>;

} // namespace Platform::DiskArbitration
