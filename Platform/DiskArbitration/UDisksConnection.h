// The process's connection to udisks2, through its client library (GLib/GDBus). Its GLib main
// context runs on a thread of its own; everything udisks2 reports is turned into plain records
// there, kept as a snapshot any thread may read, and handed to listeners as events.
//
// Used by the disk-arbitration session, the workspace's volume notifications and the diskutil
// stand-in; callers of those use the interfaces, not this.
#pragma once

#include "Platform/DiskArbitration/DiskArbitration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DiskArbitration {

// One block device as udisks2 describes it.
struct BlockRecord {
    std::string objectPath = {};
    std::string bsdName = {};   // "sdb1"
    std::string wholeDisk = {}; // "sdb"; a whole disk names itself
    bool isPartition = false;
    uint64_t size = 0; // bytes
    bool readOnly = false;
    bool hintSystem = true;
    bool hintIgnore = false;
    // What is on it (blkid's probe, as udisks2 keeps it).
    std::string idUsage = {}; // "filesystem", "crypto", "other", ""
    std::string idType = {};  // "ntfs", "vfat", "ext4", ""
    std::string idVersion = {};
    std::string idLabel = {};
    std::string idUUID = {};
    bool hasFilesystem = false;
    std::vector<std::string> mountPoints = {};
    // A partition's place in its table.
    uint32_t partitionNumber = 0;
    uint64_t partitionOffset = 0;   // bytes from the start of the disk
    std::string partitionType = {}; // "0x07", or a GPT type GUID in lower case
    std::string partitionName = {};
    std::string partitionUUID = {};
    std::string tableType = {}; // "dos" or "gpt": the table it lies in, or a disk's own table
    bool hasPartitionTable = false;
    // The drive of the whole disk, when it has one (a loop device has none).
    bool hasDrive = false;
    std::string drivePath = {};
    std::string driveModel = {};
    std::string driveVendor = {};
    std::string driveSerial = {};
    std::string connectionBus = {};
    bool removable = false;
    bool mediaRemovable = false;
    bool ejectable = false;
    bool canPowerOff = false;
    // The drive's ATA SMART state (its Drive.Ata interface); all false and 0 without one, as for
    // NVMe and most USB drives.
    bool smartSupported = false;
    bool smartEnabled = false;
    bool smartFailing = false;
    uint64_t smartUpdated = 0; // when the data was last read, in seconds since 1970; 0 never
    // A loop device's backing file (also given for its partitions).
    bool isLoop = false;
    std::string loopBackingFile = {};

    bool operator==(const BlockRecord &) const = default;
};

// A change between two snapshots: a block that appeared, went, or whose record changed.
struct BlockChange {
    std::optional<BlockRecord> before;
    std::optional<BlockRecord> after;
};

// What a mount request asks udisks2 for.
struct MountRequest {
    std::string fsType = {};  // empty: udisks2 chooses
    std::string options = {}; // comma-separated
};

// What a format request asks udisks2 for: a file system ("exfat", "vfat", ...) or a partition
// table ("dos", "gpt") written over a block device.
struct FormatRequest {
    std::string type = {};
    std::string label = {};
    bool updatePartitionType = false; // set the partition's type to suit the new file system
};

// What udisks2 can do with a file-system type here (it asks libblockdev for the programs).
enum class FileSystemJob { format, check, repair };
struct Capability {
    bool available = false;
    std::string missing = {}; // the program udisks2 lacks for it, when it names one
};

class UDisksConnection : public std::enable_shared_from_this<UDisksConnection> {
public:
    // The process's connection, made on first use and kept until the process ends (work on other
    // threads may use it while the process exits); nullptr while udisks2 can't be reached (a later
    // call tries again).
    static std::shared_ptr<UDisksConnection> shared();
    ~UDisksConnection();

    std::vector<BlockRecord> blocks() const;
    std::optional<BlockRecord> block(const std::string &bsdName) const;

    // Listeners run on the connection's thread with each batch of changes, in order; they must
    // not block (hand the work to a queue). The returned id removes the listener.
    using Listener = std::function<void(const std::vector<BlockChange> &)>;
    uint64_t addListener(Listener listener);
    void removeListener(uint64_t id);

    // Runs `done` on the connection's thread once the snapshot's record of `bsdName` satisfies
    // `ready` (at once when it does already), or once `limitMs` have passed; `done` is told
    // whether it does. Waits on udisks2's own reports: the snapshot is renewed as it publishes
    // objects and changes their properties.
    using Ready = std::function<bool(const std::optional<BlockRecord> &)>;
    void awaitBlock(const std::string &bsdName, Ready ready, int limitMs,
                    std::function<void(bool ready)> done);

    // Requests; `done` runs on the connection's thread once, after the snapshot shows what the
    // request changed. Every request is answered by `timeout` at the latest (ETIMEDOUT).
    using Done = std::function<void(std::optional<Dissenter>)>;
    void mount(const std::string &bsdName, MountRequest request, int timeoutMs, Done done);
    void unmount(const std::string &bsdName, bool force, int timeoutMs, Done done);
    // Detaches a loop device (its partition nodes first).
    void deleteLoop(const std::string &bsdName, int timeoutMs, Done done);
    // Ejects the media of a drive, or powers the drive off when it can be.
    void ejectDrive(const std::string &drivePath, int timeoutMs, Done done);

    // Whether udisks2 can do `job` for `fsType`; a type it doesn't know at all is unavailable.
    using CapabilityDone = std::function<void(Capability)>;
    void canDo(FileSystemJob job, const std::string &fsType, int timeoutMs, CapabilityDone done);
    // Block.Format: `done` runs once the snapshot shows the new file system or table (or the time
    // is up).
    void format(const std::string &bsdName, FormatRequest request, int timeoutMs, Done done);
    // PartitionTable.CreatePartitionAndFormat on a whole disk: a partition of `size` bytes (0: to
    // the end) at `offset` with `partitionType` ("0x07", a GPT type GUID), formatted as asked.
    // `done` is told the new partition's name once the snapshot shows its file system.
    using CreatedDone = std::function<void(std::optional<Dissenter>, std::string bsdName)>;
    void createPartitionAndFormat(const std::string &wholeDisk, uint64_t offset, uint64_t size,
                                  const std::string &partitionType, FormatRequest request,
                                  int timeoutMs, CreatedDone done);
    // Filesystem.Check or Filesystem.Repair of an unmounted volume; `done` is told whether it is
    // consistent (check) or was repaired (repair).
    using CheckDone = std::function<void(std::optional<Dissenter>, bool result)>;
    void checkFilesystem(const std::string &bsdName, bool repair, int timeoutMs, CheckDone done);

    struct State;

private:
    UDisksConnection();
    std::shared_ptr<State> state_;
};

// What udisks2 found on the block device whose node is `device` ("/dev/sdb1"): its IdType
// ("ntfs"); nothing when udisks2 can't be reached, has no such block or found nothing there. Reads
// the process's connection's snapshot (the drive services' mount-table source probe).
std::optional<std::string> probedFileSystemType(const std::string &device);

// Asks the kernel to drop the partition nodes `numbers` of `wholeDisk` (nodes made on request, as
// partx does, which outlive a new table or a detached loop device); nothing where this process
// may not open the disk.
void deletePartitionNodes(const std::string &wholeDisk, const std::vector<uint32_t> &numbers);

// The dissenter for an error name and message of udisks2 (or GIO's for a time-out).
Dissenter dissenterFor(const std::string &errorName, const std::string &message);

} // namespace Platform::DiskArbitration
