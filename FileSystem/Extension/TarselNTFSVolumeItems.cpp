// Items and attributes: the item table, stale items, attribute reads and changes, and the
// volume's capabilities and statistics.
#include "TarselNTFSVolume.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace FS = Platform::FSKit;
namespace Attr = Platform::FSKit::FSItemAttribute;

namespace {

// Record 5 is the root directory on an NTFS volume, and retireItemIfFreed uses this number to keep
// its item from being retired.
constexpr uint64_t rootMFT = 5;

// Symbolic links don't come through here, as attributesFromBridge gives them their own mode; a
// type without a case counts as a regular file.
uint32_t fileTypeBits(int32_t type) {
    switch (type) {
    case NTFSB_TYPE_DIRECTORY:
        return S_IFDIR;
    case NTFSB_TYPE_FIFO:
        return S_IFIFO;
    case NTFSB_TYPE_CHAR_DEVICE:
        return S_IFCHR;
    case NTFSB_TYPE_BLOCK_DEVICE:
        return S_IFBLK;
    case NTFSB_TYPE_SOCKET:
        return S_IFSOCK;
    default:
        return S_IFREG;
    }
}

bool wanted(const FS::FSItemAttributes &request, FS::FSItemAttributeMask attribute) {
    return request.isValid(attribute);
}

} // namespace

// Hands out one shared item per record number while it is in the table, so holders of the same
// file see the same type and stale flag. Call it with lock_ held, as it takes no lock itself.
TarselNTFSItemPtr TarselNTFSVolume::itemForMFTNo(uint64_t mftNo, int32_t type) {
    auto found = items_.find(mftNo);
    if (found == items_.end())
        return items_.emplace(mftNo, std::make_shared<TarselNTFSItem>(mftNo, type)).first->second;
    // Type 0 means the caller doesn't know the type, so the recorded one stays.
    if (type != 0)
        found->second->type = type;
    return found->second;
}

// The cast gives null both for an empty pointer and for an item of another class, so callers must
// test the result.
TarselNTFSItem *TarselNTFSVolume::anyNTFSItem(const FSItemPtr &item) {
    return dynamic_cast<TarselNTFSItem *>(item.get());
}

TarselNTFSItem *TarselNTFSVolume::ntfsItem(const FSItemPtr &item) {
    return anyNTFSItem(item);
}

// Takes lock_ to read the stale flag, which is why getAttributes and setAttributes call it before
// they lock.
FS::FSErrno TarselNTFSVolume::errnoForInvalidItem(const FSItemPtr &item) const {
    const TarselNTFSItem *ntfs = anyNTFSItem(item);
    if (ntfs == nullptr)
        return EINVAL;
    std::lock_guard guard(*lock_);
    return ntfs->stale ? ESTALE : EINVAL;
}

// Null entries are skipped, so a caller can pass an optional item without testing it first.
bool TarselNTFSVolume::anyStaleLocked(std::initializer_list<const TarselNTFSItem *> items) {
    for (const TarselNTFSItem *item : items)
        if (item != nullptr && item->stale)
            return true;
    return false;
}

FS::FSErrno
TarselNTFSVolume::readyLocked(std::initializer_list<const TarselNTFSItem *> items) const {
    // Staleness is tested before the mount, so a retired item gives ESTALE even when nothing is
    // mounted. getAttributes needs that answer to find a removed directory's snapshot.
    if (anyStaleLocked(items))
        return ESTALE;
    return mounted_ == nullptr ? ENXIO : 0;
}

size_t TarselNTFSVolume::itemCount() const {
    std::lock_guard guard(*lock_);
    return items_.size();
}

// Call after a removal, with the volume mounted and lock_ held. An item whose record still exists,
// for instance through another hard link, stays in the table.
void TarselNTFSVolume::retireItemIfFreed(TarselNTFSItem &item,
                                         std::optional<FS::FSItemAttributes> removedDirectory) {
    if (item.mftNo() == rootMFT || ntfsb_inode_exists(mounted_, item.mftNo()))
        return;
    // This may drop the table's pointer to the item, which is still written to below, so the
    // caller must hold a pointer of its own.
    retireItem(item);
    if (removedDirectory) {
        // The snapshot was taken while the directory still had its links; zero tells later readers
        // that it is gone.
        removedDirectory->setLinkCount(0);
        item.removedDirectory = std::move(removedDirectory);
    }
}

// Must run before the removal, while the record can still be read. Without a snapshot, a later
// getAttributes on the retired directory answers ESTALE.
std::optional<FS::FSItemAttributes>
TarselNTFSVolume::attributesBeforeRemoval(TarselNTFSItem &item) {
    if (item.type != NTFSB_TYPE_DIRECTORY)
        return std::nullopt;
    FS::FSItemAttributes attributes;
    // The call also refreshes item.type from the volume, and the second test rejects a record that
    // turns out not to be a directory.
    if (currentAttributesOf(item, nullptr, attributes) != 0 ||
        attributes.type() != FS::FSItemType::directory)
        return std::nullopt;
    return attributes;
}

void TarselNTFSVolume::retireItem(TarselNTFSItem &item) {
    item.stale = true;
    auto found = items_.find(item.mftNo());
    // The number alone is not enough: the table may already hold a newer item for the same record,
    // and that one must stay.
    if (found != items_.end() && found->second.get() == &item)
        items_.erase(found);
}

FS::FSItemAttributes
TarselNTFSVolume::attributesFromBridge(const ntfsb_attr &attr,
                                       const FS::FSItemGetAttributesRequest *request) {
    FS::FSItemAttributes attributes;
    // Whatever isn't set below stays marked as invalid, such as the parent ID when its lookup
    // fails.
    attributes.invalidateAllProperties();
    attributes.setType(TarselNTFSItem::fsItemTypeForType(attr.type));
    if (attr.type == NTFSB_TYPE_SYMLINK) {
        attributes.setMode(S_IFLNK | 0777);
    } else {
        // The read-only flag removes the write bits from the volume-wide mode: a baseMode of 0644
        // gives 0644 & 0555 = 0444, and 0755 gives 0555.
        const uint32_t permissions = settings_.baseMode & (attr.readonly ? 0555 : 0777);
        attributes.setMode(fileTypeBits(attr.type) | permissions);
    }
    // A count of 0 is reserved for removed items, so it is raised to 1 here; currentAttributesOf
    // sets 0 afterwards for an unlinked open file.
    attributes.setLinkCount(attr.nlink == 0 ? 1 : attr.nlink);
    attributes.setUid(settings_.uid);
    attributes.setGid(settings_.gid);
    attributes.setFlags(attr.hidden ? FS::FSItemFlagHidden : 0);
    attributes.setSize(attr.size);
    attributes.setAllocSize(attr.alloc_size);
    attributes.setFileID(TarselNTFSItem::itemIDForMFTNo(attr.mft));
    // The parent takes a separate bridge call, so it is looked up only when wanted; a null request
    // means every attribute.
    if (request == nullptr || request->isAttributeWanted(Attr::parentID)) {
        uint64_t parent = 0;
        if (ntfsb_parent(mounted_, attr.mft, &parent) == 0)
            attributes.setParentID(TarselNTFSItem::itemIDForMFTNo(parent));
    }
    attributes.setAccessTime(attr.atime);
    attributes.setModifyTime(attr.mtime);
    attributes.setChangeTime(attr.ctime);
    attributes.setBirthTime(attr.birthtime);
    attributes.setAddedTime(attr.birthtime);
    attributes.setBackupTime(timespec{0, 0});
    attributes.setSupportsLimitedXAttrs(false);
    // The property is a prohibition, hence the negation: offloaded I/O is allowed only if it is
    // enabled for the volume and the bridge finds this file eligible.
    attributes.setInhibitKernelOffloadedIO(
        !(koioEnabled_ && ntfsb_koio_eligible(&attr, clusterSize_)));
    return attributes;
}

// Needs lock_ held and a mounted volume. On failure it returns a positive errno and leaves the
// output attributes as they were.
FS::FSErrno TarselNTFSVolume::currentAttributesOf(TarselNTFSItem &item,
                                                  const FS::FSItemGetAttributesRequest *request,
                                                  FS::FSItemAttributes &attributes) {
    ntfsb_attr attr{};
    const int rc = ntfsb_getattr(mounted_, item.mftNo(), &attr);
    if (rc != 0)
        return std::abs(rc);
    item.type = attr.type;
    attributes = attributesFromBridge(attr, request);
    // Open after its last name went: no link left, as on every Linux file system.
    if (ntfsb_file_unlinked(item.file))
        attributes.setLinkCount(0);
    return 0;
}

void TarselNTFSVolume::getAttributes(const FS::FSItemGetAttributesRequest &request,
                                     const FSItemPtr &item, FS::FSAttributesReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply({}, errnoForInvalidItem(item));
        return;
    }
    FS::FSItemAttributes attributes;
    FS::FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error = readyLocked({ntfs});
        // A removed directory answers from its snapshot with success instead of ESTALE. The
        // snapshot is returned whole, whatever the request asked for.
        if (error == 0)
            error = currentAttributesOf(*ntfs, &request, attributes);
        else if (error == ESTALE && ntfs->removedDirectory)
            attributes = *ntfs->removedDirectory, error = 0;
    }
    // The reply runs after the lock is released, so a handler that calls back into the volume
    // doesn't meet a lock held by this call.
    reply(attributes, error);
}

// Runs the supported changes in order (size, times, read-only and hidden, owner and group) and
// records what it handled in the request's consumed set; stops at the first failure.
FS::FSErrno TarselNTFSVolume::applyAttributeChanges(TarselNTFSItem &item,
                                                    FS::FSItemSetAttributesRequest &request) {
    FS::FSItemAttributeMask consumed = 0;
    // Every return goes through here, so the request gets its mask on failure too: if the size
    // change works and the time change then fails, size is still reported as consumed.
    auto finish = [&](FS::FSErrno error) {
        request.setConsumedAttributes(consumed);
        return error;
    };
    const uint64_t mftNo = item.mftNo();
    if (wanted(request, Attr::size)) {
        const int rc = ntfsb_truncate(mounted_, mftNo, static_cast<int64_t>(request.size()));
        if (rc != 0)
            return finish(std::abs(rc));
        consumed |= Attr::size;
    }
    const timespec atime = request.accessTime(), mtime = request.modifyTime(),
                   ctime = request.changeTime(), btime = request.birthTime();
    const bool a = wanted(request, Attr::accessTime), m = wanted(request, Attr::modifyTime),
               c = wanted(request, Attr::changeTime), b = wanted(request, Attr::birthTime);
    if (a || m || c || b) {
        consumed |= (a ? Attr::accessTime : 0) | (m ? Attr::modifyTime : 0) |
                    (c ? Attr::changeTime : 0) | (b ? Attr::birthTime : 0);
        // A null pointer marks a time that the request doesn't set.
        const int rc = ntfsb_set_times(mounted_, mftNo, a ? &atime : nullptr, m ? &mtime : nullptr,
                                       c ? &ctime : nullptr, b ? &btime : nullptr);
        if (rc != 0)
            return finish(std::abs(rc));
    }
    const bool setsMode = wanted(request, Attr::mode), setsFlags = wanted(request, Attr::flags);
    if (setsMode || setsFlags) {
        // For both values 1 sets the flag, 0 clears it and -1 means not requested. Only the
        // owner's write bit counts: mode 0444 gives 1, mode 0644 gives 0.
        const int readOnly = setsMode ? ((request.mode() & S_IWUSR) == 0 ? 1 : 0) : -1;
        const int hidden = setsFlags ? ((request.flags() & FS::FSItemFlagHidden) != 0 ? 1 : 0) : -1;
        consumed |= (setsMode ? Attr::mode : 0) | (setsFlags ? Attr::flags : 0);
        const int rc = ntfsb_set_flags(mounted_, mftNo, readOnly, hidden);
        if (rc != 0)
            return finish(std::abs(rc));
    }
    // Every item shows the volume's owner and group: a change is accepted and has no effect.
    consumed |= request.validAttributes() & (Attr::uid | Attr::gid);
    return finish(0);
}

void TarselNTFSVolume::setAttributes(FS::FSItemSetAttributesRequest &request, const FSItemPtr &item,
                                     FS::FSAttributesReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply({}, errnoForInvalidItem(item));
        return;
    }
    FS::FSItemAttributes attributes;
    FS::FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error = readyLocked({ntfs});
        if (error == 0) {
            error = applyAttributeChanges(*ntfs, request);
            // The attributes are read back from the volume, so the reply shows what was really
            // stored, such as a mode reduced to the read-only flag.
            if (error == 0)
                error = currentAttributesOf(*ntfs, nullptr, attributes);
        }
    }
    reply(attributes, error);
}

FS::FSVolumeSupportedCapabilities TarselNTFSVolume::supportedVolumeCapabilities() {
    FS::FSVolumeSupportedCapabilities capabilities;
    capabilities.supportsPersistentObjectIDs = true;
    capabilities.supportsSymbolicLinks = true;
    capabilities.supportsHardLinks = true;
    capabilities.supportsJournal = false;
    capabilities.supportsActiveJournal = false;
    capabilities.doesNotSupportRootTimes = false;
    capabilities.supportsSparseFiles = true;
    capabilities.supportsZeroRuns = false;
    capabilities.supportsFastStatFS = true;
    capabilities.supports2TBFiles = true;
    capabilities.supportsOpenDenyModes = false;
    capabilities.supportsHiddenFiles = true;
    capabilities.doesNotSupportVolumeSizes = false;
    capabilities.supports64BitObjectIDs = true;
    capabilities.supportsDocumentID = false;
    capabilities.doesNotSupportImmutableFiles = true;
    // Only the read-only flag can be stored from a mode; the other permission bits come from the
    // volume's settings.
    capabilities.doesNotSupportSettingFilePermissions = true;
    capabilities.supportsSharedSpace = false;
    capabilities.supportsVolumeGroups = false;
    capabilities.caseFormat = FS::FSVolumeCaseFormat::insensitiveCasePreserving;
    return capabilities;
}

// If nothing is mounted or the query fails, the result goes back with only its type name and
// subtype filled in.
FS::FSStatFSResult TarselNTFSVolume::volumeStatistics() {
    FS::FSStatFSResult result(typeName);
    result.fileSystemSubType = 0;
    std::lock_guard guard(*lock_);
    ntfsb_statfs_info info{};
    if (mounted_ == nullptr || ntfsb_statfs(mounted_, &info) != 0)
        return result;
    // The fallback keeps the block size, and the byte counts multiplied by it, from becoming zero
    // when no cluster size is reported.
    const uint64_t blockSize = info.cluster_size != 0 ? info.cluster_size : 4096;
    const uint64_t total = static_cast<uint64_t>(info.total_clusters);
    const uint64_t free = static_cast<uint64_t>(info.free_clusters);
    result.blockSize = blockSize;
    result.ioSize = 1024 * 1024;
    result.totalBlocks = total;
    result.freeBlocks = free;
    result.availableBlocks = free;
    // Blocks are clusters here: 1000 in total with 250 free at 4096 bytes give 750 used blocks, or
    // 3072000 used bytes.
    result.usedBlocks = total - free;
    result.totalBytes = total * blockSize;
    result.freeBytes = free * blockSize;
    result.availableBytes = free * blockSize;
    result.usedBytes = (total - free) * blockSize;
    result.totalFiles = static_cast<uint64_t>(info.total_files);
    result.freeFiles = static_cast<uint64_t>(info.free_files);
    return result;
}
