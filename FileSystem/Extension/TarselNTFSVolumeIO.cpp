// File I/O, kernel-offloaded I/O, extended attributes and the volume's name.
#include "TarselNTFSVolume.h"

#include "TarselLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace FS = Platform::FSKit;

namespace {

// Also passed to the bridge as a C string through data(), which works because the view covers a
// whole literal and so is followed by a NUL.
constexpr std::string_view finderInfoName = "com.apple.FinderInfo";
constexpr size_t finderInfoSize = 32;

// True for an empty range as well, so a zero-length Finder value is treated like 32 zero bytes.
bool allZero(const uint8_t *bytes, size_t length) {
    return std::all_of(bytes, bytes + length, [](uint8_t byte) { return byte == 0; });
}

// Passes the bridge's extents on to the host's packer, naming the disk in each.
struct ExtentSink {
    FS::FSExtentPacker &packer;
    const FS::FSBlockDeviceResourcePtr &resource;

    // Runs inside ntfsb_blockmap, with the volume's lock held. Extents of the zero kind become
    // zeroFill and any other kind data; the 1 returned on refusal asks the bridge to stop.
    static int take(void *context, const ntfsb_extent *extent) {
        auto &sink = *static_cast<ExtentSink *>(context);
        const FS::FSExtentType type =
            extent->kind == NTFSB_EXTENT_ZERO ? FS::FSExtentType::zeroFill : FS::FSExtentType::data;
        const bool accepted =
            sink.packer.packExtent(sink.resource, type, extent->file_offset, extent->device_offset,
                                   static_cast<size_t>(extent->length));
        return accepted ? 0 : 1;
    }
};

// Reads a value whole, after asking its size: every named stream is an attribute, and one of
// gigabytes is refused before anything is allocated.
FS::FSErrno readXattr(ntfsb_volume *volume, uint64_t mft, const std::string &name, int64_t limit,
                      FS::FSData &value) {
    // A null buffer of length 0 asks for the size alone. The caller keeps the lock over both
    // calls, so no other operation on this volume can change the value between them.
    ssize_t size = ntfsb_xattr_get(volume, mft, name.c_str(), nullptr, 0);
    if (size < 0)
        return static_cast<FS::FSErrno>(-size);
    // getXattr passes 64 MiB (67108864 bytes) as the limit: a value of exactly that size is read,
    // one byte more gives E2BIG.
    if (size > limit)
        return E2BIG;
    value.resize(static_cast<size_t>(size));
    if (size == 0)
        return 0;
    size = ntfsb_xattr_get(volume, mft, name.c_str(), value.data(), value.size());
    if (size < 0) {
        value.clear();
        return static_cast<FS::FSErrno>(-size);
    }
    // The second call's count decides the final length, so no unfilled tail reaches the host.
    value.resize(static_cast<size_t>(size));
    return 0;
}

int collectName(void *context, const char *name, size_t length) {
    static_cast<std::vector<FS::FSFileName> *>(context)->push_back(
        FS::FSFileName::nameWithData(name, length));
    return 0;
}

} // namespace

// Counts an open and gives a regular file its handle at the first one.
void TarselNTFSVolume::openLocked(TarselNTFSItem &item, const FSItemPtr &shared) {
    // The count goes up even when no handle can be made, so the open still pairs with a close. All
    // opens of an item share one handle; after a failure the next open tries again, and until then
    // reads and writes go by record number.
    ++item.openCount;
    if (mounted_ != nullptr && item.file == nullptr && item.type == NTFSB_TYPE_REGULAR) {
        int error = 0;
        item.file = ntfsb_file_open(mounted_, item.mftNo(), &error);
        // `shared` must point to this same item, already checked by ntfsItem, because the cast
        // itself checks nothing.
        if (item.file != nullptr)
            handleHolders_.push_back(std::static_pointer_cast<TarselNTFSItem>(shared));
        else
            TarselLog::volume().info(
                "Could not create a handle mft=%llu errno=%d; using the plain path",
                static_cast<unsigned long long>(item.mftNo()), error);
    }
}

// Staleness is tested first, so a stale item gives ESTALE even for a write on a read-only volume.
// A read open on an unmounted volume is only counted and gets no handle.
void TarselNTFSVolume::openItem(const FSItemPtr &item, FS::FSVolumeOpenModes modes,
                                FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply(EINVAL);
        return;
    }
    FSErrno error = 0;
    {
        std::lock_guard guard(*lock_);
        if (ntfs->stale)
            error = ESTALE;
        else if ((modes & FS::FSVolumeOpenModesWrite) != 0 &&
                 (mounted_ == nullptr || ntfsb_is_readonly(mounted_)))
            error = EROFS;
        else
            openLocked(*ntfs, item);
    }
    reply(error);
}

// A stale item must be closable, since its count and handle still need clearing, so no readiness
// check is made here.
void TarselNTFSVolume::closeItem(const FSItemPtr &item, FS::FSVolumeOpenModes,
                                 FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = anyNTFSItem(item);
    if (ntfs == nullptr) {
        reply(EINVAL);
        return;
    }
    int rc = 0;
    {
        std::lock_guard guard(*lock_);
        // Keeps a surplus close from taking the count below zero.
        if (ntfs->openCount > 0)
            --ntfs->openCount;
        // With two opens, the first close takes the count from 2 to 1 and keeps the handle; the
        // second reaches 0 and closes it. If that freed the record, the item has to leave the
        // table before its number names another file.
        if (ntfs->openCount == 0 && closeHandleLocked(*ntfs, &rc))
            retireItem(*ntfs);
        // Directories get no handle from openLocked, so the bridge is told separately that their
        // listing has ended.
        if (ntfs->openCount == 0 && ntfs->type == NTFSB_TYPE_DIRECTORY && mounted_ != nullptr)
            ntfsb_readdir_done(mounted_, ntfs->mftNo());
    }
    if (rc != 0) {
        TarselLog::volume().error("Closing handle failed mft=%llu rc=%d",
                                  static_cast<unsigned long long>(ntfs->mftNo()), rc);
        reply(std::abs(rc));
        return;
    }
    reply(0);
}

// Uses the open handle when there is one and the record number otherwise, so a file without a
// handle can still be read. `rc` is a byte count or a negative errno, and a short count is a
// success.
void TarselNTFSVolume::readFromFile(const FSItemPtr &item, off_t offset, size_t length,
                                    FS::FSMutableFileDataBuffer &buffer,
                                    FS::FSByteCountReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply(0, errnoForInvalidItem(item));
        return;
    }
    // Bounds the read by the host's buffer: asking for 8192 bytes with a 4096-byte buffer reads at
    // most 4096.
    const size_t count = std::min(length, buffer.length());
    ssize_t rc = 0;
    {
        std::lock_guard guard(*lock_);
        // readyLocked returns a positive errno; negated, it fits the bridge's convention, and 0
        // lets the read go ahead.
        rc = -readyLocked({ntfs});
        if (rc == 0)
            rc = ntfs->file != nullptr
                     ? ntfsb_file_read(ntfs->file, offset, buffer.mutableBytes(), count)
                     : ntfsb_read(mounted_, ntfs->mftNo(), offset, buffer.mutableBytes(), count);
    }
    if (rc < 0)
        reply(0, static_cast<FSErrno>(-rc));
    else
        reply(static_cast<size_t>(rc), 0);
}

// Picks handle or record number as readFromFile does. A short write reaches the host as a smaller
// count, not as an error.
void TarselNTFSVolume::writeContents(std::span<const uint8_t> contents, const FSItemPtr &item,
                                     off_t offset, FS::FSByteCountReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply(0, errnoForInvalidItem(item));
        return;
    }
    ssize_t rc = 0;
    {
        std::lock_guard guard(*lock_);
        rc = -readyLocked({ntfs});
        if (rc == 0)
            rc = ntfs->file != nullptr
                     ? ntfsb_file_write(ntfs->file, offset, contents.data(), contents.size())
                     : ntfsb_write(mounted_, ntfs->mftNo(), offset, contents.data(),
                                   contents.size());
    }
    if (rc < 0)
        reply(0, static_cast<FSErrno>(-rc));
    else
        reply(static_cast<size_t>(rc), 0);
}

// Translates a file range into places on the disk or ranges of zeros, so that the host can
// transfer the data itself; completeIO then tells the bridge how the transfer went.
void TarselNTFSVolume::blockmapFile(const FSItemPtr &item, off_t offset, size_t length,
                                    FS::FSBlockmapFlags flags, FS::FSOperationID,
                                    FS::FSExtentPacker &packer, FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply(errnoForInvalidItem(item));
        return;
    }
    const bool forWrite = (flags & FS::FSBlockmapFlagsWrite) != 0;
    int rc = 0;
    // Tells a refusal by readyLocked from a failure in the bridge, so that only the latter is
    // logged as an error.
    bool mapped = false;
    {
        std::lock_guard guard(*lock_);
        rc = -readyLocked({ntfs});
        if (rc == 0) {
            mapped = true;
            ExtentSink sink{packer, device_->resource()};
            rc = ntfsb_blockmap(mounted_, ntfs->mftNo(), offset, static_cast<int64_t>(length),
                                forWrite, &ExtentSink::take, &sink);
        }
    }
    if (mapped && rc != 0)
        TarselLog::volume().error("blockmap mft=%llu off=%lld len=%zu write=%d failed rc=%d",
                                  static_cast<unsigned long long>(ntfs->mftNo()),
                                  static_cast<long long>(offset), length, forWrite ? 1 : 0, rc);
    reply(std::abs(rc));
}

// `status` is the result of the host's transfer. It reaches the bridge as a plain failed-or-not
// flag, and the reply carries the outcome of this call rather than that status.
void TarselNTFSVolume::completeIO(const FSItemPtr &item, off_t offset, size_t length,
                                  FSErrno status, FS::FSCompleteIOFlags flags, FS::FSOperationID,
                                  FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply(errnoForInvalidItem(item));
        return;
    }
    const bool wasWrite = (flags & FS::FSCompleteIOFlagsWrite) != 0;
    const bool deferred = (flags & FS::FSCompleteIOFlagsAsync) != 0;
    int rc = 0;
    bool completed = false;
    {
        std::lock_guard guard(*lock_);
        rc = -readyLocked({ntfs});
        if (rc == 0) {
            completed = true;
            rc = ntfsb_complete_io(mounted_, ntfs->mftNo(), offset, static_cast<int64_t>(length),
                                   wasWrite, status != 0, deferred);
        }
    }
    if (completed && rc != 0)
        TarselLog::volume().error("completeIO mft=%llu off=%lld len=%zu failed rc=%d",
                                  static_cast<unsigned long long>(ntfs->mftNo()),
                                  static_cast<long long>(offset), length, rc);
    reply(std::abs(rc));
}

void TarselNTFSVolume::getXattr(const FSFileName &name, const FSItemPtr &item,
                                FS::FSDataReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    const std::optional<std::string> text = tarselNameText(name);
    if (ntfs == nullptr || !text) {
        reply({}, errnoForInvalidItem(item));
        return;
    }
    FS::FSData value;
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error = readyLocked({ntfs});
        if (error == 0)
            error = readXattr(mounted_, ntfs->mftNo(), *text, maximumXattrSize(), value);
    }
    reply(error == 0 ? std::move(value) : FS::FSData{}, error);
}

void TarselNTFSVolume::setXattr(const FSFileName &name, const std::optional<FS::FSData> &value,
                                const FSItemPtr &item, FS::FSSetXattrPolicy policy,
                                FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    const std::optional<std::string> text = tarselNameText(name);
    if (ntfs == nullptr || !text) {
        reply(errnoForInvalidItem(item));
        return;
    }
    int rc = 0;
    {
        std::lock_guard guard(*lock_);
        rc = -readyLocked({ntfs});
        if (rc == 0) {
            const uint64_t mft = ntfs->mftNo();
            // A missing value means removal whatever the policy. On this path a failed removal is
            // reported to the host, also when the name did not exist.
            if (policy == FS::FSSetXattrPolicy::deleteXattr || !value) {
                rc = ntfsb_xattr_remove(mounted_, mft, text->c_str());
            } else if (*text == finderInfoName && allZero(value->data(), value->size())) {
                // All-zero Finder information counts as absent.
                rc = ntfsb_xattr_remove(mounted_, mft, text->c_str());
                // Clearing Finder information that was never there succeeds: 32 zero bytes with no
                // stored value give -ENODATA, which becomes 0. Under mustReplace a value had to
                // exist, so the error stands.
                if (policy != FS::FSSetXattrPolicy::mustReplace && rc == -ENODATA)
                    rc = 0;
            } else {
                // Any other policy gives 0, which demands neither that the name is new nor that it
                // exists.
                const int mode = policy == FS::FSSetXattrPolicy::mustCreate    ? NTFSB_XATTR_CREATE
                                 : policy == FS::FSSetXattrPolicy::mustReplace ? NTFSB_XATTR_REPLACE
                                                                               : 0;
                rc = ntfsb_xattr_set(mounted_, mft, text->c_str(), value->data(), value->size(),
                                     mode);
            }
        }
    }
    reply(std::abs(rc));
}

void TarselNTFSVolume::listXattrs(const FSItemPtr &item, FS::FSNamesReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply({}, errnoForInvalidItem(item));
        return;
    }
    std::vector<FS::FSFileName> names;
    int rc = 0;
    {
        std::lock_guard guard(*lock_);
        rc = -readyLocked({ntfs});
        if (rc == 0) {
            rc = ntfsb_xattr_list(mounted_, ntfs->mftNo(), &collectName, &names);
            auto finderInfo = std::find_if(names.begin(), names.end(), [](const auto &n) {
                return n.data() == finderInfoName;
            });
            // Hides a stored all-zero value, in step with setXattr, which treats one as absent. If
            // the value cannot be read, the name stays in the list.
            if (rc == 0 && finderInfo != names.end()) {
                uint8_t bytes[finderInfoSize];
                const ssize_t size = ntfsb_xattr_get(mounted_, ntfs->mftNo(), finderInfoName.data(),
                                                     bytes, sizeof bytes);
                if (size >= 0 && allZero(bytes, static_cast<size_t>(size)))
                    names.erase(finderInfo);
            }
        }
    }
    if (rc != 0)
        reply({}, std::abs(rc));
    else
        reply(std::move(names), 0);
}

void TarselNTFSVolume::setVolumeName(const FSFileName &name, FS::FSNameReply reply) {
    const std::optional<std::string> text = tarselNameText(name);
    if (!text) {
        reply({}, EINVAL);
        return;
    }
    // Stands as the answer when the volume is not mounted; no item is involved, so readyLocked is
    // not needed.
    int rc = -ENXIO;
    {
        std::lock_guard guard(*lock_);
        if (mounted_ != nullptr)
            rc = ntfsb_set_label(mounted_, text->c_str());
    }
    if (rc != 0) {
        reply({}, std::abs(rc));
        return;
    }
    // Comes after the label is written, so a failure leaves the volume's reported name unchanged.
    setName(name);
    reply(name, 0);
}
