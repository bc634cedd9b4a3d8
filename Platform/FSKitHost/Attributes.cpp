// Translates item attributes into the struct stat the FUSE server replies with, and setattr calls
// into attribute requests for the volume. Lookups and getattr ask for the statAttributes mask,
// then pass the answer through statFromAttributes, which fills each gap with a default. Nothing
// here keeps state. The version macro has to precede the fuse_lowlevel.h include, which reads it.
#define FUSE_USE_VERSION 314
#include "Platform/FSKitHost/Attributes.h"

#include <fuse_lowlevel.h>

namespace Platform::FSKitHost {

using namespace FSKit;

FSItemAttributeMask statAttributes() {
    using namespace FSItemAttribute;
    return type | mode | linkCount | uid | gid | flags | size | allocSize | fileID | accessTime |
           modifyTime | changeTime | birthTime;
}

mode_t typeBits(FSItemType type) {
    switch (type) {
    case FSItemType::directory:
        return S_IFDIR;
    case FSItemType::symlink:
        return S_IFLNK;
    case FSItemType::fifo:
        return S_IFIFO;
    case FSItemType::charDevice:
        return S_IFCHR;
    case FSItemType::blockDevice:
        return S_IFBLK;
    case FSItemType::socket:
        return S_IFSOCK;
    case FSItemType::file:
    case FSItemType::unknown:
        // Unknown becomes a regular file here, so the listing code tests for unknown first and
        // sends 0 instead.
        break;
    }
    return S_IFREG;
}

FSItemType typeFromMode(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        return FSItemType::file;
    case S_IFDIR:
        return FSItemType::directory;
    case S_IFLNK:
        return FSItemType::symlink;
    case S_IFIFO:
        return FSItemType::fifo;
    case S_IFCHR:
        return FSItemType::charDevice;
    case S_IFBLK:
        return FSItemType::blockDevice;
    case S_IFSOCK:
        return FSItemType::socket;
    default:
        return FSItemType::unknown;
    }
}

struct stat statFromAttributes(const FSItemAttributes &a, uint64_t inode, uid_t uid, gid_t gid) {
    using namespace FSItemAttribute;
    struct stat st {};
    st.st_ino = a.isValid(fileID) ? a.fileID() : inode;
    FSItemType itemType = a.isValid(type) ? a.type() : FSItemType::unknown;
    mode_t modeBits =
        a.isValid(mode) ? a.mode() : (itemType == FSItemType::directory ? 0755 : 0644);
    // A mode may carry permissions alone: 0755 on a directory becomes 040755. Without the type
    // bits, S_ISDIR in keepsEntry would miss folders.
    if ((modeBits & S_IFMT) == 0)
        modeBits |= typeBits(itemType);
    st.st_mode = modeBits;
    // A valid count of 0 is an open file whose last name was removed.
    st.st_nlink = a.isValid(linkCount) ? a.linkCount() : 1;
    // Qualified because the parameter uid hides the attribute constant of that name; the same goes
    // for gid below.
    st.st_uid = a.isValid(FSItemAttribute::uid) ? a.uid() : uid;
    st.st_gid = a.isValid(FSItemAttribute::gid) ? a.gid() : gid;
    st.st_size = a.isValid(size) ? static_cast<off_t>(a.size()) : 0;
    uint64_t allocated = a.isValid(allocSize) ? a.allocSize() : static_cast<uint64_t>(st.st_size);
    // Rounds up to 512-byte units: 1000 bytes give (1000 + 511) / 512 = 2 blocks.
    st.st_blocks = static_cast<blkcnt_t>((allocated + 511) / 512);
    st.st_blksize = 4096;
    if (a.isValid(accessTime))
        st.st_atim = a.accessTime();
    if (a.isValid(modifyTime))
        st.st_mtim = a.modifyTime();
    if (a.isValid(changeTime))
        st.st_ctim = a.changeTime();
    else if (a.isValid(modifyTime))
        st.st_ctim = a.modifyTime();
    return st;
}

// Sets only the fields whose bits are in toSet, so setattr can later ask isValid(size) to learn
// whether a size change was requested.
FSItemSetAttributesRequest setRequestFromStat(const struct stat &attr, int toSet, timespec now) {
    FSItemSetAttributesRequest request;
    if (toSet & FUSE_SET_ATTR_MODE)
        request.setMode(attr.st_mode & 07777);
    if (toSet & FUSE_SET_ATTR_UID)
        request.setUid(attr.st_uid);
    if (toSet & FUSE_SET_ATTR_GID)
        request.setGid(attr.st_gid);
    if (toSet & FUSE_SET_ATTR_SIZE)
        request.setSize(static_cast<uint64_t>(attr.st_size));
    // The NOW bit wins when both bits are set, and attr.st_atim is then ignored.
    if (toSet & FUSE_SET_ATTR_ATIME_NOW)
        request.setAccessTime(now);
    else if (toSet & FUSE_SET_ATTR_ATIME)
        request.setAccessTime(attr.st_atim);
    if (toSet & FUSE_SET_ATTR_MTIME_NOW)
        request.setModifyTime(now);
    else if (toSet & FUSE_SET_ATTR_MTIME)
        request.setModifyTime(attr.st_mtim);
    if (toSet & FUSE_SET_ATTR_CTIME)
        request.setChangeTime(attr.st_ctim);
    return request;
}

} // namespace Platform::FSKitHost
