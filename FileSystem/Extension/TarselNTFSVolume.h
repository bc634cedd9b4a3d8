// One NTFS partition served to the host: its life from load to release (options, mount, the
// periodic write-out, unmount, the write-out before the process ends), its items and
// attributes, directory operations, file I/O, extended attributes and the volume's name.
//
// Every operation that touches the mounted volume, the item table or a handle holds `lock`, a
// fair recursive lock, so operations run in arrival order; replies are sent after it is released.
#pragma once

#include "Platform/Dispatch/Dispatch.h"
#include "Platform/FSKit/FSVolume.h"
#include "TarselBlockDevice.h"
#include "TarselFairLock.h"
#include "TarselMountOptions.h"
#include "TarselNTFSItem.h"
#include "ntfs_bridge.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TarselNTFSVolume final : public Platform::FSKit::FSVolume,
                               public Platform::FSKit::FSVolumeOperations,
                               public Platform::FSKit::FSVolumePathConfOperations,
                               public Platform::FSKit::FSVolumeOpenCloseOperations,
                               public Platform::FSKit::FSVolumeReadWriteOperations,
                               public Platform::FSKit::FSVolumeKernelOffloadedIOOperations,
                               public Platform::FSKit::FSVolumeXattrOperations,
                               public Platform::FSKit::FSVolumeRenameOperations,
                               public std::enable_shared_from_this<TarselNTFSVolume> {
    struct Private {};

public:
    using FSErrno = Platform::FSKit::FSErrno;
    using FSItemPtr = Platform::FSKit::FSItemPtr;
    using FSFileName = Platform::FSKit::FSFileName;

    // The file-system type name the volume reports.
    static constexpr const char *typeName = "tarsel";

    // A volume over `device`, registered for the write-out before the process ends. Nothing when
    // its lock cannot be made.
    static std::shared_ptr<TarselNTFSVolume> make(TarselBlockDevicePtr device,
                                                  Platform::FSKit::FSVolumeIdentifier volumeID,
                                                  FSFileName volumeName);
    TarselNTFSVolume(Private, TarselBlockDevicePtr device,
                     Platform::FSKit::FSVolumeIdentifier volumeID, FSFileName volumeName,
                     std::unique_ptr<TarselFairLock> lock);
    ~TarselNTFSVolume() override;

    const TarselBlockDevicePtr &device() const { return device_; }
    TarselFairLock &lock() const { return *lock_; }

    // A maintenance-only volume (its disk could not be opened as NTFS) can never be activated.
    bool isUnformatted() const { return unformatted_; }
    void setUnformatted(bool unformatted) { unformatted_ = unformatted; }

    bool isReadOnly() const; // not mounted, or mounted read-only
    bool isMounted() const;
    // A mount that fell back to read-only: Windows is hibernated on the volume.
    std::string readOnlyReason() const override;

    // The settings the last activation applied: read-only wish, owner, group, base mode.
    TarselMountOptions mountSettings() const;
    uint32_t clusterSize() const;
    bool koioEnabled() const;
    bool hasFlushTimer() const;

    // Lifecycle.
    void activate(const Platform::FSKit::FSTaskOptions &options,
                  Platform::FSKit::FSItemReply reply) override;
    void deactivate(Platform::FSKit::FSDeactivateOptions options,
                    Platform::FSKit::FSErrorReply reply) override;
    void mount(const Platform::FSKit::FSTaskOptions &options,
               Platform::FSKit::FSErrorReply reply) override;
    void unmount(std::function<void()> reply) override;
    void synchronize(Platform::FSKit::FSSyncFlags flags,
                     Platform::FSKit::FSErrorReply reply) override;

    // Writes out pending changes when there are any; the periodic timer's work.
    void flushDirtyMetadata();
    // Writes out pending changes and keeps the lock for good: nothing runs on this volume after.
    void writeOutBeforeExit();
    // Stops the timer, closes every handle and unmounts ntfs-3g; safe to call any number of
    // times. Returns the unmount's failure as a POSIX error, 0 otherwise.
    FSErrno unmountIfNeeded();

    // Volume description.
    Platform::FSKit::FSVolumeSupportedCapabilities supportedVolumeCapabilities() override;
    Platform::FSKit::FSStatFSResult volumeStatistics() override;
    int64_t maximumLinkCount() const override { return 1023; }
    int64_t maximumNameLength() const override { return 255; }
    bool restrictsOwnershipChanges() const override { return true; }
    bool truncatesLongNames() const override { return false; }
    int64_t maximumXattrSize() const override { return 64 * 1024 * 1024; }
    uint64_t maximumFileSize() const override { return INT64_MAX; }

    // Items and attributes.
    void getAttributes(const Platform::FSKit::FSItemGetAttributesRequest &request,
                       const FSItemPtr &item, Platform::FSKit::FSAttributesReply reply) override;
    void setAttributes(Platform::FSKit::FSItemSetAttributesRequest &request, const FSItemPtr &item,
                       Platform::FSKit::FSAttributesReply reply) override;

    // Directory operations.
    void lookupItem(const FSFileName &name, const FSItemPtr &directory,
                    Platform::FSKit::FSItemNameReply reply) override;
    void lookupItem(const FSFileName &name, const FSItemPtr &directory,
                    Platform::FSKit::FSExtentPacker &packer,
                    Platform::FSKit::FSItemNameReply reply) override;
    void reclaimItem(const FSItemPtr &item, Platform::FSKit::FSErrorReply reply) override;
    void readSymbolicLink(const FSItemPtr &item, Platform::FSKit::FSNameReply reply) override;
    void createItem(const FSFileName &name, Platform::FSKit::FSItemType type,
                    const FSItemPtr &directory,
                    Platform::FSKit::FSItemSetAttributesRequest &attributes,
                    Platform::FSKit::FSItemNameReply reply) override;
    void createFile(const FSFileName &name, const FSItemPtr &directory,
                    Platform::FSKit::FSItemSetAttributesRequest &attributes,
                    Platform::FSKit::FSExtentPacker &packer,
                    Platform::FSKit::FSItemNameReply reply) override;
    void createSymbolicLink(const FSFileName &name, const FSItemPtr &directory,
                            Platform::FSKit::FSItemSetAttributesRequest &attributes,
                            const FSFileName &contents,
                            Platform::FSKit::FSItemNameReply reply) override;
    void createLink(const FSItemPtr &item, const FSFileName &name, const FSItemPtr &directory,
                    Platform::FSKit::FSNameReply reply) override;
    void removeItem(const FSItemPtr &item, const FSFileName &name, const FSItemPtr &directory,
                    Platform::FSKit::FSErrorReply reply) override;
    void renameItem(const FSItemPtr &item, const FSItemPtr &sourceDirectory,
                    const FSFileName &sourceName, const FSFileName &destinationName,
                    const FSItemPtr &destinationDirectory, const FSItemPtr &overItem,
                    Platform::FSKit::FSNameReply reply) override;
    void enumerateDirectory(const FSItemPtr &directory, Platform::FSKit::FSDirectoryCookie cookie,
                            Platform::FSKit::FSDirectoryVerifier verifier,
                            const Platform::FSKit::FSItemGetAttributesRequest *attributes,
                            Platform::FSKit::FSDirectoryEntryPacker &packer,
                            Platform::FSKit::FSVerifierReply reply) override;

    // File I/O.
    void openItem(const FSItemPtr &item, Platform::FSKit::FSVolumeOpenModes modes,
                  Platform::FSKit::FSErrorReply reply) override;
    void closeItem(const FSItemPtr &item, Platform::FSKit::FSVolumeOpenModes keepingModes,
                   Platform::FSKit::FSErrorReply reply) override;
    void readFromFile(const FSItemPtr &item, off_t offset, size_t length,
                      Platform::FSKit::FSMutableFileDataBuffer &buffer,
                      Platform::FSKit::FSByteCountReply reply) override;
    void writeContents(std::span<const uint8_t> contents, const FSItemPtr &item, off_t offset,
                       Platform::FSKit::FSByteCountReply reply) override;
    void blockmapFile(const FSItemPtr &item, off_t offset, size_t length,
                      Platform::FSKit::FSBlockmapFlags flags,
                      Platform::FSKit::FSOperationID operationID,
                      Platform::FSKit::FSExtentPacker &packer,
                      Platform::FSKit::FSErrorReply reply) override;
    void completeIO(const FSItemPtr &item, off_t offset, size_t length, FSErrno status,
                    Platform::FSKit::FSCompleteIOFlags flags,
                    Platform::FSKit::FSOperationID operationID,
                    Platform::FSKit::FSErrorReply reply) override;

    // Extended attributes and the volume's name.
    void getXattr(const FSFileName &name, const FSItemPtr &item,
                  Platform::FSKit::FSDataReply reply) override;
    void setXattr(const FSFileName &name, const std::optional<Platform::FSKit::FSData> &value,
                  const FSItemPtr &item, Platform::FSKit::FSSetXattrPolicy policy,
                  Platform::FSKit::FSErrorReply reply) override;
    void listXattrs(const FSItemPtr &item, Platform::FSKit::FSNamesReply reply) override;
    void setVolumeName(const FSFileName &name, Platform::FSKit::FSNameReply reply) override;

    // Item table (the caller holds the lock) and validity. Whether an item went stale is known
    // only under the lock: ntfsItem looks at the object's kind, and every operation checks
    // staleness again once it holds the lock.
    TarselNTFSItemPtr itemForMFTNo(uint64_t mftNo, int32_t type);
    static TarselNTFSItem *anyNTFSItem(const FSItemPtr &item);
    static TarselNTFSItem *ntfsItem(const FSItemPtr &item);
    FSErrno errnoForInvalidItem(const FSItemPtr &item) const; // takes the lock
    size_t itemCount() const;

private:
    friend struct TarselNTFSVolumeEnumeration;

    // Lifecycle.
    void applyTaskOptions(const Platform::FSKit::FSTaskOptions &options);
    bool mountLocked(std::string &failure, FSErrno &error);
    void startFlushTimer();
    void stopFlushTimer();
    void closeAllFileHandlesLocked();
    // Closes the item's handle; true when that freed the record (the file had lost its last
    // name while open), after which the caller retires the item.
    bool closeHandleLocked(TarselNTFSItem &item, int *result);
    void openLocked(TarselNTFSItem &item, const FSItemPtr &shared);
    static void installTerminationHook();
    static void registerLiveVolume(const std::shared_ptr<TarselNTFSVolume> &volume);

    // Items and attributes (the caller holds the lock).
    // ENXIO when not mounted; ESTALE when one of `items` lost its record after the caller
    // checked it, so that its number may already name another file; else 0.
    FSErrno readyLocked(std::initializer_list<const TarselNTFSItem *> items) const;
    static bool anyStaleLocked(std::initializer_list<const TarselNTFSItem *> items);
    Platform::FSKit::FSItemAttributes
    attributesFromBridge(const ntfsb_attr &attr,
                         const Platform::FSKit::FSItemGetAttributesRequest *request);
    FSErrno currentAttributesOf(TarselNTFSItem &item,
                                const Platform::FSKit::FSItemGetAttributesRequest *request,
                                Platform::FSKit::FSItemAttributes &attributes);
    FSErrno applyAttributeChanges(TarselNTFSItem &item,
                                  Platform::FSKit::FSItemSetAttributesRequest &request);
    void applyInitialAttributes(Platform::FSKit::FSItemSetAttributesRequest &request,
                                uint64_t mftNo);
    void retireItemIfFreed(TarselNTFSItem &item,
                           std::optional<Platform::FSKit::FSItemAttributes> removedDirectory = std::nullopt);
    // A directory's attributes as it is about to be removed, kept for whoever still holds it.
    std::optional<Platform::FSKit::FSItemAttributes> attributesBeforeRemoval(TarselNTFSItem &item);
    // Marks the item stale and takes it out of the table when the table maps its number to it.
    void retireItem(TarselNTFSItem &item);

    // Directory operations.
    void create(const FSFileName &name, int bridgeType, const FSItemPtr &directory,
                Platform::FSKit::FSItemSetAttributesRequest &attributes,
                const std::optional<std::string> &linkTarget,
                Platform::FSKit::FSItemNameReply reply);

    const TarselBlockDevicePtr device_;
    const std::unique_ptr<TarselFairLock> lock_;
    bool unformatted_ = false;

    // Guarded by lock_.
    ntfsb_volume *mounted_ = nullptr;
    std::unordered_map<uint64_t, TarselNTFSItemPtr> items_;
    // Items that hold a bridge handle, also those no longer in the table (a file removed while
    // open): unmount clears their handles, which the bridge frees.
    std::vector<std::weak_ptr<TarselNTFSItem>> handleHolders_;
    TarselNTFSItemPtr rootItem_;
    TarselMountOptions settings_;
    uint32_t clusterSize_ = 0;
    bool koioEnabled_ = false;

    // Guarded by timerLock_: the timer is stopped before lock_ is taken.
    mutable std::mutex timerLock_;
    std::unique_ptr<Platform::Dispatch::TimerSource> flushTimer_;
};

using TarselNTFSVolumePtr = std::shared_ptr<TarselNTFSVolume>;

// The file name's text: its string, else its bytes when they are UTF-8; nothing for an invalid
// name.
std::optional<std::string> tarselNameText(const Platform::FSKit::FSFileName &name);
