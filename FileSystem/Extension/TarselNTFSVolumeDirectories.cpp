// Directory operations: lookup, reclaim, symbolic links, creation, hard links, removal, rename
// and listing with cookies and a verifier.
#include "TarselNTFSVolume.h"

#include "TarselLog.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace FS = Platform::FSKit;
namespace Attr = Platform::FSKit::FSItemAttribute;

namespace {

// NTFS keeps its root directory in MFT record 5. reclaimItem compares against this so that the
// root's entry stays in the item table.
constexpr uint64_t rootMFT = 5;
// A link target of up to this many bytes is read in one go; longer ones are read again.
constexpr size_t linkBufferSize = 1025;

// The bridge's type code for a type the host may create with createItem; 0 for any other.
int creatableType(FS::FSItemType type) {
    // The cast relies on the host's enum and the bridge's type codes having the same values for
    // these four kinds; a renumbering on either side would need a real mapping here. create turns
    // the 0 into EINVAL.
    switch (type) {
    case FS::FSItemType::file:
    case FS::FSItemType::directory:
    case FS::FSItemType::fifo:
    case FS::FSItemType::socket:
        return static_cast<int>(type);
    default:
        return 0;
    }
}

} // namespace

// The entry callback's state during one listing.
struct TarselNTFSVolumeEnumeration {
    TarselNTFSVolume &volume;
    FS::FSDirectoryEntryPacker &packer;
    const FS::FSItemGetAttributesRequest *request; // null: names only

    static int fill(void *context, const char *name, size_t nameLength, uint64_t mft, int type,
                    int64_t cookie, int64_t nextCookie);
    int take(std::string_view name, uint64_t mft, int type, int64_t nextCookie);
};

// The context pointer is the listing that enumerateDirectory built. The name comes with a length
// and is not taken to be NUL-terminated. The entry's own cookie is dropped, because the host
// resumes from the one after it.
int TarselNTFSVolumeEnumeration::fill(void *context, const char *name, size_t nameLength,
                                      uint64_t mft, int type, int64_t, int64_t nextCookie) {
    auto &listing = *static_cast<TarselNTFSVolumeEnumeration *>(context);
    return listing.take(std::string_view(name, nameLength), mft, type, nextCookie);
}

// Returns 0 to go on and 1 to stop. A packed entry carries the cookie of its successor: if A was
// packed with 3 and B is refused, the host's last cookie is 3 and the next listing begins at B.
// Runs with the volume's lock held.
int TarselNTFSVolumeEnumeration::take(std::string_view name, uint64_t mft, int type,
                                      int64_t nextCookie) {
    const bool withAttributes = request != nullptr;
    if (withAttributes && (name == "." || name == ".."))
        return 0;
    const FS::FSFileName entryName = FS::FSFileName::nameWithData(name);
    std::optional<FS::FSItemAttributes> attributes;
    int32_t packedType = type;
    if (withAttributes) {
        // The record's own type replaces the directory entry's when it can be read. A failure
        // other than ENOENT still lists the entry, with the directory's type and no attributes, so
        // one unreadable record does not end the listing.
        ntfsb_attr attr{};
        const int rc = ntfsb_getattr(volume.mounted_, mft, &attr);
        if (rc == -ENOENT) // removed since the directory was read
            return 0;
        if (rc == 0) {
            packedType = attr.type;
            attributes = volume.attributesFromBridge(attr, request);
        }
    }
    const bool accepted = packer.packEntry(entryName, TarselNTFSItem::fsItemTypeForType(packedType),
                                           TarselNTFSItem::itemIDForMFTNo(mft),
                                           static_cast<FS::FSDirectoryCookie>(nextCookie),
                                           attributes ? &*attributes : nullptr);
    // A full buffer stops the listing; the refused entry comes first next time.
    return accepted ? 0 : 1;
}

// Asks the bridge which record the name leads to, then gets the item for that record from the
// table while the lock is still held. On failure the host gets a null item and an empty name.
void TarselNTFSVolume::lookupItem(const FSFileName &name, const FSItemPtr &directory,
                                  FS::FSItemNameReply reply) {
    TarselNTFSItem *dir = ntfsItem(directory);
    const std::optional<std::string> text = tarselNameText(name);
    if (dir == nullptr || !text) {
        reply(nullptr, {}, EINVAL);
        return;
    }
    TarselNTFSItemPtr item;
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        // A directory that went stale counts as a bad argument here, hence EINVAL; without the
        // first test readyLocked would answer ESTALE. What is left for readyLocked to report is
        // ENXIO on an unmounted volume.
        error = anyStaleLocked({dir}) ? EINVAL : readyLocked({dir});
        if (error == 0) {
            uint64_t mft = 0;
            int type = 0;
            const int rc = ntfsb_lookup(mounted_, dir->mftNo(), text->c_str(), &mft, &type);
            error = std::abs(rc);
            if (rc == 0)
                item = itemForMFTNo(mft, type);
        }
    }
    reply(item, error == 0 ? name : FSFileName{}, error);
}

void TarselNTFSVolume::lookupItem(const FSFileName &name, const FSItemPtr &directory,
                                  FS::FSExtentPacker &, FS::FSItemNameReply reply) {
    lookupItem(name, directory, std::move(reply));
}

// Drops the item from the table after closing any handle left on it. It checks neither staleness
// nor the mount, so an item can be given back in either state, and the reply is 0 in every case.
void TarselNTFSVolume::reclaimItem(const FSItemPtr &item, FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = anyNTFSItem(item);
    if (ntfs != nullptr) {
        std::lock_guard guard(*lock_);
        if (ntfs->file != nullptr) {
            TarselLog::volume().info("Handle still open at reclaim mft=%llu; closing it",
                                     static_cast<unsigned long long>(ntfs->mftNo()));
            // Closing freed the record, so its number may come to name another file. The mark
            // covers whoever still holds the item; the table entry goes just below.
            if (closeHandleLocked(*ntfs, nullptr))
                ntfs->stale = true;
        }
        auto found = items_.find(ntfs->mftNo());
        // The table may already hold a newer item under a reused number. Comparing the pointers
        // keeps that one in place.
        if (found != items_.end() && found->second.get() == ntfs && ntfs->mftNo() != rootMFT)
            items_.erase(found);
    }
    reply(0);
}

// `length` carries either a byte count or a negative errno out of the locked part. Both reads
// happen under one hold of the lock, so no other operation can change the target between them.
void TarselNTFSVolume::readSymbolicLink(const FSItemPtr &item, FS::FSNameReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    if (ntfs == nullptr) {
        reply({}, errnoForInvalidItem(item));
        return;
    }
    std::vector<char> buffer(linkBufferSize);
    int length = 0;
    {
        std::lock_guard guard(*lock_);
        if (const FSErrno error = readyLocked({ntfs}); error != 0) {
            length = -error;
        } else {
            length = ntfsb_readlink(mounted_, ntfs->mftNo(), buffer.data(), buffer.size());
            // A long target was cut to fit: read it again whole.
            if (length >= 0 && static_cast<size_t>(length) >= buffer.size()) {
                // The bridge reports the full length even when it cut the text. With the 1025-byte
                // buffer a length of 1024 passes, while 1025 gets a buffer of 1026 and a second
                // read.
                buffer.resize(static_cast<size_t>(length) + 1);
                length = ntfsb_readlink(mounted_, ntfs->mftNo(), buffer.data(), buffer.size());
            }
        }
    }
    if (length < 0) {
        reply({}, std::abs(length));
        return;
    }
    // Negative lengths are gone by now, so the conversion to size_t keeps the value. The cap keeps
    // the view inside the buffer whatever the second read reports.
    const std::string_view target(buffer.data(), std::min<size_t>(length, buffer.size() - 1));
    reply(FS::isValidUTF8(target) ? FSFileName::nameWithString(target) : FSFileName{}, 0);
}

// Applies what the host asked of a new item: times, the hidden flag and, through the owner's
// write bit, the read-only flag. Failures here do not fail the creation.
void TarselNTFSVolume::applyInitialAttributes(FS::FSItemSetAttributesRequest &request,
                                              uint64_t mftNo) {
    // Collects what this step dealt with; anything else the host asked for stays unconsumed. The
    // caller holds the lock.
    FS::FSItemAttributeMask consumed = 0;
    const timespec atime = request.accessTime(), mtime = request.modifyTime(),
                   btime = request.birthTime();
    const bool a = request.isValid(Attr::accessTime), m = request.isValid(Attr::modifyTime),
               b = request.isValid(Attr::birthTime);
    if (a || m || b) {
        ntfsb_set_times(mounted_, mftNo, a ? &atime : nullptr, m ? &mtime : nullptr, nullptr,
                        b ? &btime : nullptr);
        consumed |=
            (a ? Attr::accessTime : 0) | (m ? Attr::modifyTime : 0) | (b ? Attr::birthTime : 0);
    }
    if (request.isValid(Attr::flags) && (request.flags() & FS::FSItemFlagHidden) != 0) {
        // The two flag arguments are read-only and hidden, in that order; -1 marks the one this
        // call leaves alone.
        ntfsb_set_flags(mounted_, mftNo, -1, 1);
        consumed |= Attr::flags;
    }
    if (request.isValid(Attr::mode)) {
        // Mode 0444 lacks S_IWUSR (0200) and makes the file read-only; 0644 has it and changes
        // nothing. Either way the mode counts as consumed.
        if ((request.mode() & S_IWUSR) == 0)
            ntfsb_set_flags(mounted_, mftNo, 1, -1);
        consumed |= Attr::mode;
    }
    consumed |= request.validAttributes() & (Attr::uid | Attr::gid);
    request.setConsumedAttributes(consumed);
}

// Common path of the creating operations, so that checks, initial attributes and the directory's
// generation are handled alike. A bridgeType of 0 is creatableType's refusal; linkTarget is set
// for symbolic links only.
void TarselNTFSVolume::create(const FSFileName &name, int bridgeType, const FSItemPtr &directory,
                              FS::FSItemSetAttributesRequest &attributes,
                              const std::optional<std::string> &linkTarget,
                              FS::FSItemNameReply reply) {
    TarselNTFSItem *dir = ntfsItem(directory);
    const std::optional<std::string> text = tarselNameText(name);
    if (dir == nullptr || !text || bridgeType == 0) {
        reply(nullptr, {}, EINVAL);
        return;
    }
    TarselNTFSItemPtr item;
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error = anyStaleLocked({dir}) ? EINVAL : readyLocked({dir});
        if (error == 0) {
            uint64_t mft = 0;
            const int rc = ntfsb_create(mounted_, dir->mftNo(), text->c_str(), bridgeType,
                                        linkTarget ? linkTarget->c_str() : nullptr, &mft);
            error = std::abs(rc);
            if (rc == 0) {
                applyInitialAttributes(attributes, mft);
                item = itemForMFTNo(mft, bridgeType);
                // enumerateDirectory returns the generation as its verifier, so a new value shows
                // the host that the directory changed since an earlier listing. It rises only
                // after the bridge succeeded.
                ++dir->generation;
            }
        }
    }
    reply(item, error == 0 ? name : FSFileName{}, error);
}

void TarselNTFSVolume::createItem(const FSFileName &name, FS::FSItemType type,
                                  const FSItemPtr &directory,
                                  FS::FSItemSetAttributesRequest &attributes,
                                  FS::FSItemNameReply reply) {
    create(name, creatableType(type), directory, attributes, std::nullopt, std::move(reply));
}

void TarselNTFSVolume::createFile(const FSFileName &name, const FSItemPtr &directory,
                                  FS::FSItemSetAttributesRequest &attributes, FS::FSExtentPacker &,
                                  FS::FSItemNameReply reply) {
    create(name, NTFSB_TYPE_REGULAR, directory, attributes, std::nullopt, std::move(reply));
}

void TarselNTFSVolume::createSymbolicLink(const FSFileName &name, const FSItemPtr &directory,
                                          FS::FSItemSetAttributesRequest &attributes,
                                          const FSFileName &contents, FS::FSItemNameReply reply) {
    // A target without usable text has to be refused here: passed on as nothing, it would look to
    // create like a call without a target.
    const std::optional<std::string> target = tarselNameText(contents);
    if (!target) {
        reply(nullptr, {}, EINVAL);
        return;
    }
    create(name, NTFSB_TYPE_SYMLINK, directory, attributes, target, std::move(reply));
}

void TarselNTFSVolume::createLink(const FSItemPtr &item, const FSFileName &name,
                                  const FSItemPtr &directory, FS::FSNameReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    TarselNTFSItem *dir = ntfsItem(directory);
    const std::optional<std::string> text = tarselNameText(name);
    if (ntfs == nullptr || dir == nullptr || !text) {
        reply({}, EINVAL);
        return;
    }
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        if (anyStaleLocked({ntfs, dir})) {
            error = EINVAL;
        } else if (ntfs->type == NTFSB_TYPE_DIRECTORY) {
            // Hard links to directories are refused before the mount check, so the answer is EPERM
            // on an unmounted volume too.
            error = EPERM;
        } else if ((error = readyLocked({ntfs, dir})) == 0) {
            error = std::abs(ntfsb_link(mounted_, ntfs->mftNo(), dir->mftNo(), text->c_str()));
            if (error == 0)
                ++dir->generation;
        }
    }
    reply(error == 0 ? name : FSFileName{}, error);
}

void TarselNTFSVolume::removeItem(const FSItemPtr &item, const FSFileName &name,
                                  const FSItemPtr &directory, FS::FSErrorReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    TarselNTFSItem *dir = ntfsItem(directory);
    const std::optional<std::string> text = tarselNameText(name);
    if (ntfs == nullptr || dir == nullptr || !text) {
        reply(EINVAL);
        return;
    }
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error = anyStaleLocked({ntfs, dir}) ? EINVAL : readyLocked({ntfs, dir});
        if (error == 0) {
            // Must come before the unlink: afterwards the record may be gone and a directory's
            // attributes could no longer be read. The copy is used only if the removal succeeds.
            std::optional<FS::FSItemAttributes> last = attributesBeforeRemoval(*ntfs);
            error = std::abs(ntfsb_unlink(mounted_, dir->mftNo(), text->c_str(), ntfs->mftNo()));
            if (error == 0) {
                ++dir->generation;
                retireItemIfFreed(*ntfs, std::move(last));
            }
        }
    }
    reply(error);
}

void TarselNTFSVolume::renameItem(const FSItemPtr &item, const FSItemPtr &sourceDirectory,
                                  const FSFileName &sourceName, const FSFileName &destinationName,
                                  const FSItemPtr &destinationDirectory, const FSItemPtr &overItem,
                                  FS::FSNameReply reply) {
    TarselNTFSItem *ntfs = ntfsItem(item);
    TarselNTFSItem *from = ntfsItem(sourceDirectory);
    TarselNTFSItem *to = ntfsItem(destinationDirectory);
    TarselNTFSItem *over = overItem ? ntfsItem(overItem) : nullptr;
    const std::optional<std::string> oldName = tarselNameText(sourceName);
    const std::optional<std::string> newName = tarselNameText(destinationName);
    if (ntfs == nullptr || from == nullptr || to == nullptr || !oldName || !newName ||
        (overItem && over == nullptr)) {
        reply({}, EINVAL);
        return;
    }
    FSErrno error = ENXIO;
    {
        std::lock_guard guard(*lock_);
        error =
            anyStaleLocked({ntfs, from, to, over}) ? EINVAL : readyLocked({ntfs, from, to, over});
        if (error == 0) {
            // 0 stands for nothing to replace. Record 0 is the MFT itself on NTFS, so no
            // replaceable file has that number.
            const uint64_t replaced = over != nullptr ? over->mftNo() : 0;
            std::optional<FS::FSItemAttributes> last;
            // The item to be replaced can be the moved item itself, for example when both names
            // are hard links to one file. It then lives on, so its attributes are not saved and it
            // is not retired below.
            if (over != nullptr && over != ntfs)
                last = attributesBeforeRemoval(*over);
            error = std::abs(ntfsb_rename(mounted_, from->mftNo(), oldName->c_str(), ntfs->mftNo(),
                                          to->mftNo(), newName->c_str(), replaced));
            if (error == 0) {
                // When source and destination are the same item, its generation goes up by two,
                // say from 7 to 9; the value only has to differ from the earlier one.
                ++from->generation;
                ++to->generation;
                if (over != nullptr && over != ntfs)
                    retireItemIfFreed(*over, std::move(last));
            }
        }
    }
    reply(error == 0 ? destinationName : FSFileName{}, error);
}

void TarselNTFSVolume::enumerateDirectory(const FSItemPtr &directory, FS::FSDirectoryCookie cookie,
                                          FS::FSDirectoryVerifier,
                                          const FS::FSItemGetAttributesRequest *attributes,
                                          FS::FSDirectoryEntryPacker &packer,
                                          FS::FSVerifierReply reply) {
    TarselNTFSItem *dir = ntfsItem(directory);
    if (dir == nullptr) {
        reply(0, errnoForInvalidItem(directory));
        return;
    }
    FSErrno error = ENXIO;
    FS::FSDirectoryVerifier verifier = 0;
    {
        std::lock_guard guard(*lock_);
        error = readyLocked({dir});
        // A directory removed while someone still holds it lists as empty, with success; any other
        // stale item ends in ESTALE.
        if (error == ESTALE && dir->removedDirectory) {
            reply(dir->generation, 0); // nothing is left in it
            return;
        }
        if (error == 0) {
            TarselNTFSVolumeEnumeration listing{*this, packer, attributes};
            // The bridge starts at this position. Its value after the call is dropped, since the
            // host resumes from the cookies packed with the entries.
            int64_t position = static_cast<int64_t>(cookie);
            error = std::abs(ntfsb_readdir(mounted_, dir->mftNo(), &position,
                                           &TarselNTFSVolumeEnumeration::fill, &listing));
            // Read under the same hold of the lock as the listing, so the verifier belongs to the
            // state that was listed.
            verifier = dir->generation;
        }
    }
    reply(verifier, error);
}
