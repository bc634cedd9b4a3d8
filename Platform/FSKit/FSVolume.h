// A volume and the groups of operations a file system's volume may adopt. The host finds the
// groups a volume supports with dynamic_cast; FSVolumeOperations is required.
//
// The host calls every operation from several threads at once. Each operation answers through
// its reply callback exactly once, from any thread, synchronously or later. References passed in
// (requests, packers, buffers, data) stay valid until the reply has been called.
#pragma once

#include "Platform/FSKit/FSItem.h"
#include "Platform/FSKit/FSResource.h"
#include "Platform/FSKit/FSTypes.h"

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::FSKit {

class FSVolume {
public:
    FSVolume(FSVolumeIdentifier volumeID, FSFileName volumeName)
        : volumeID_(volumeID), name_(std::move(volumeName)) {}
    virtual ~FSVolume() = default;
    FSVolume(const FSVolume &) = delete;
    FSVolume &operator=(const FSVolume &) = delete;

    const FSVolumeIdentifier &volumeID() const { return volumeID_; }
    FSFileName name() const {
        std::lock_guard guard(nameLock_);
        return name_;
    }
    void setName(FSFileName name) {
        std::lock_guard guard(nameLock_);
        name_ = std::move(name);
    }

    // Once activated with write access asked for: why the volume serves only reading after all,
    // as a sentence for the user; empty while it serves writing. The host then mounts it
    // read-only and says why.
    virtual std::string readOnlyReason() const { return {}; }

    // Mount options the host requests besides the task options; bit 0 asks for read-only.
    uint64_t requestedMountOptions() const { return requestedMountOptions_.load(); }
    void setRequestedMountOptions(uint64_t options) { requestedMountOptions_.store(options); }

private:
    const FSVolumeIdentifier volumeID_;
    mutable std::mutex nameLock_;
    FSFileName name_;
    std::atomic<uint64_t> requestedMountOptions_{0};
};

using FSVolumePtr = std::shared_ptr<FSVolume>;

enum class FSVolumeCaseFormat : int {
    sensitive = 0,
    insensitive = 1,
    insensitiveCasePreserving = 2,
};

struct FSVolumeSupportedCapabilities {
    bool supportsPersistentObjectIDs = false;
    bool supportsSymbolicLinks = false;
    bool supportsHardLinks = false;
    bool supportsJournal = false;
    bool supportsActiveJournal = false;
    bool doesNotSupportRootTimes = false;
    bool supportsSparseFiles = false;
    bool supportsZeroRuns = false;
    bool supportsFastStatFS = false;
    bool supports2TBFiles = false;
    bool supportsOpenDenyModes = false;
    bool supportsHiddenFiles = false;
    bool doesNotSupportVolumeSizes = false;
    bool supports64BitObjectIDs = false;
    bool supportsDocumentID = false;
    bool doesNotSupportImmutableFiles = false;
    bool doesNotSupportSettingFilePermissions = false;
    bool supportsSharedSpace = false;
    bool supportsVolumeGroups = false;
    FSVolumeCaseFormat caseFormat = FSVolumeCaseFormat::sensitive;
};

// Volume statistics, in blocks of blockSize and in bytes.
struct FSStatFSResult {
    explicit FSStatFSResult(std::string typeName = {}) : fileSystemTypeName(std::move(typeName)) {}
    std::string fileSystemTypeName;
    int64_t fileSystemSubType = 0;
    uint64_t blockSize = 0;
    uint64_t ioSize = 0;
    uint64_t totalBlocks = 0;
    uint64_t availableBlocks = 0;
    uint64_t freeBlocks = 0;
    uint64_t usedBlocks = 0;
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
    uint64_t freeBytes = 0;
    uint64_t usedBytes = 0;
    uint64_t totalFiles = 0;
    uint64_t freeFiles = 0;
};

// Receives the entries of a directory listing. packEntry answers false when the host's buffer is
// full; the entry was then not taken, and the listing should stop.
class FSDirectoryEntryPacker {
public:
    virtual ~FSDirectoryEntryPacker() = default;
    // `attributes` is null in a names-only listing.
    virtual bool packEntry(const FSFileName &name, FSItemType itemType, FSItemID itemID,
                           FSDirectoryCookie nextCookie, const FSItemAttributes *attributes) = 0;
};

enum class FSExtentType : int {
    data = 0,     // the disk range holds the file's data
    zeroFill = 1, // the range has no valid data yet: reads see zeros
};

// Receives the disk extents of a file range for kernel-offloaded I/O. packExtent answers false
// when no more extents can be taken.
class FSExtentPacker {
public:
    virtual ~FSExtentPacker() = default;
    virtual bool packExtent(const FSBlockDeviceResourcePtr &resource, FSExtentType type,
                            off_t logicalOffset, off_t physicalOffset, size_t length) = 0;
};

// Flags of synchronize.
using FSSyncFlags = uint32_t;
inline constexpr FSSyncFlags FSSyncFlagsWait = 1;
inline constexpr FSSyncFlags FSSyncFlagsNoWait = 2;
inline constexpr FSSyncFlags FSSyncFlagsDWait = 4;

// Options of deactivate.
using FSDeactivateOptions = uint32_t;
inline constexpr FSDeactivateOptions FSDeactivateOptionsForce = 1;

// Open modes of openItem / closeItem.
using FSVolumeOpenModes = uint32_t;
inline constexpr FSVolumeOpenModes FSVolumeOpenModesRead = 1;  // FREAD
inline constexpr FSVolumeOpenModes FSVolumeOpenModesWrite = 2; // FWRITE

// Flags of blockmapFile and completeIO.
using FSBlockmapFlags = uint32_t;
inline constexpr FSBlockmapFlags FSBlockmapFlagsRead = 0x100;
inline constexpr FSBlockmapFlags FSBlockmapFlagsWrite = 0x200;
using FSCompleteIOFlags = uint32_t;
inline constexpr FSCompleteIOFlags FSCompleteIOFlagsRead = 0x100;
inline constexpr FSCompleteIOFlags FSCompleteIOFlagsWrite = 0x200;
inline constexpr FSCompleteIOFlags FSCompleteIOFlagsAsync = 0x400;

// Policies of setXattr.
enum class FSSetXattrPolicy : uint32_t {
    alwaysSet = 0,
    mustCreate = 1,
    mustReplace = 2,
    deleteXattr = 3,
};

// Reply shapes.
using FSErrorReply = std::function<void(FSErrno error)>;
using FSItemReply = std::function<void(FSItemPtr item, FSErrno error)>;
using FSItemNameReply = std::function<void(FSItemPtr item, FSFileName name, FSErrno error)>;
using FSNameReply = std::function<void(FSFileName name, FSErrno error)>;
using FSAttributesReply = std::function<void(FSItemAttributes attributes, FSErrno error)>;
using FSVerifierReply = std::function<void(FSDirectoryVerifier verifier, FSErrno error)>;
using FSByteCountReply = std::function<void(size_t count, FSErrno error)>;
using FSDataReply = std::function<void(FSData value, FSErrno error)>;
using FSNamesReply = std::function<void(std::vector<FSFileName> names, FSErrno error)>;

// The operations every volume has.
class FSVolumeOperations {
public:
    virtual ~FSVolumeOperations() = default;

    virtual FSVolumeSupportedCapabilities supportedVolumeCapabilities() = 0;
    virtual FSStatFSResult volumeStatistics() = 0;

    // Makes the volume ready for use with the mount's options; replies with the root directory.
    virtual void activate(const FSTaskOptions &options, FSItemReply reply) = 0;
    virtual void deactivate(FSDeactivateOptions options, FSErrorReply reply) = 0;
    virtual void mount(const FSTaskOptions &options, FSErrorReply reply) = 0;
    virtual void unmount(std::function<void()> reply) = 0;
    virtual void synchronize(FSSyncFlags flags, FSErrorReply reply) = 0;

    virtual void getAttributes(const FSItemGetAttributesRequest &request, const FSItemPtr &item,
                               FSAttributesReply reply) = 0;
    // Replies with the item's attributes after the change; `request` records what was consumed.
    virtual void setAttributes(FSItemSetAttributesRequest &request, const FSItemPtr &item,
                               FSAttributesReply reply) = 0;

    virtual void lookupItem(const FSFileName &name, const FSItemPtr &directory,
                            FSItemNameReply reply) = 0;
    // The host no longer holds `item`.
    virtual void reclaimItem(const FSItemPtr &item, FSErrorReply reply) = 0;
    virtual void readSymbolicLink(const FSItemPtr &item, FSNameReply reply) = 0;

    virtual void createItem(const FSFileName &name, FSItemType type, const FSItemPtr &directory,
                            FSItemSetAttributesRequest &attributes, FSItemNameReply reply) = 0;
    virtual void createSymbolicLink(const FSFileName &name, const FSItemPtr &directory,
                                    FSItemSetAttributesRequest &attributes,
                                    const FSFileName &contents, FSItemNameReply reply) = 0;
    virtual void createLink(const FSItemPtr &item, const FSFileName &name,
                            const FSItemPtr &directory, FSNameReply reply) = 0;
    virtual void removeItem(const FSItemPtr &item, const FSFileName &name,
                            const FSItemPtr &directory, FSErrorReply reply) = 0;
    // `overItem` is the item the new name replaces, or null.
    virtual void renameItem(const FSItemPtr &item, const FSItemPtr &sourceDirectory,
                            const FSFileName &sourceName, const FSFileName &destinationName,
                            const FSItemPtr &destinationDirectory, const FSItemPtr &overItem,
                            FSNameReply reply) = 0;

    // Lists `directory` from `cookie`. `attributes` null means a names-only listing (which
    // includes "." and ".."). Replies with the directory's current verifier.
    virtual void enumerateDirectory(const FSItemPtr &directory, FSDirectoryCookie cookie,
                                    FSDirectoryVerifier verifier,
                                    const FSItemGetAttributesRequest *attributes,
                                    FSDirectoryEntryPacker &packer, FSVerifierReply reply) = 0;
};

// Path configuration limits, read by the host at any time.
class FSVolumePathConfOperations {
public:
    virtual ~FSVolumePathConfOperations() = default;
    virtual int64_t maximumLinkCount() const = 0;
    virtual int64_t maximumNameLength() const = 0;
    virtual bool restrictsOwnershipChanges() const = 0;
    virtual bool truncatesLongNames() const = 0;
    virtual int64_t maximumXattrSize() const = 0;
    virtual uint64_t maximumFileSize() const = 0;
};

class FSVolumeOpenCloseOperations {
public:
    virtual ~FSVolumeOpenCloseOperations() = default;
    virtual void openItem(const FSItemPtr &item, FSVolumeOpenModes modes, FSErrorReply reply) = 0;
    virtual void closeItem(const FSItemPtr &item, FSVolumeOpenModes keepingModes,
                           FSErrorReply reply) = 0;
};

// A caller's buffer that a read fills.
class FSMutableFileDataBuffer {
public:
    FSMutableFileDataBuffer(void *bytes, size_t length)
        : bytes_(static_cast<uint8_t *>(bytes)), length_(length) {}
    uint8_t *mutableBytes() const { return bytes_; }
    size_t length() const { return length_; }

private:
    uint8_t *bytes_;
    size_t length_;
};

class FSVolumeReadWriteOperations {
public:
    virtual ~FSVolumeReadWriteOperations() = default;
    // Reads at most min(length, buffer.length()) bytes; fewer at the end of the file.
    virtual void readFromFile(const FSItemPtr &item, off_t offset, size_t length,
                              FSMutableFileDataBuffer &buffer, FSByteCountReply reply) = 0;
    virtual void writeContents(std::span<const uint8_t> contents, const FSItemPtr &item,
                               off_t offset, FSByteCountReply reply) = 0;
};

// Kernel-offloaded I/O: the file system maps file ranges to disk extents, the host moves the data
// itself and reports the outcome with completeIO.
class FSVolumeKernelOffloadedIOOperations {
public:
    virtual ~FSVolumeKernelOffloadedIOOperations() = default;
    virtual void blockmapFile(const FSItemPtr &item, off_t offset, size_t length,
                              FSBlockmapFlags flags, FSOperationID operationID,
                              FSExtentPacker &packer, FSErrorReply reply) = 0;
    // `status` is the host's outcome of the I/O: 0, or the errno it failed with.
    virtual void completeIO(const FSItemPtr &item, off_t offset, size_t length, FSErrno status,
                            FSCompleteIOFlags flags, FSOperationID operationID,
                            FSErrorReply reply) = 0;
    virtual void createFile(const FSFileName &name, const FSItemPtr &directory,
                            FSItemSetAttributesRequest &attributes, FSExtentPacker &packer,
                            FSItemNameReply reply) = 0;
    virtual void lookupItem(const FSFileName &name, const FSItemPtr &directory,
                            FSExtentPacker &packer, FSItemNameReply reply) = 0;
};

class FSVolumeXattrOperations {
public:
    virtual ~FSVolumeXattrOperations() = default;
    virtual void getXattr(const FSFileName &name, const FSItemPtr &item, FSDataReply reply) = 0;
    // `value` nullopt removes the attribute.
    virtual void setXattr(const FSFileName &name, const std::optional<FSData> &value,
                          const FSItemPtr &item, FSSetXattrPolicy policy, FSErrorReply reply) = 0;
    virtual void listXattrs(const FSItemPtr &item, FSNamesReply reply) = 0;
};

class FSVolumeRenameOperations {
public:
    virtual ~FSVolumeRenameOperations() = default;
    // Replies with the volume's new name.
    virtual void setVolumeName(const FSFileName &name, FSNameReply reply) = 0;
};

} // namespace Platform::FSKit
