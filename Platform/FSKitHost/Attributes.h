// Between FSKit item attributes and what FUSE speaks: struct stat, setattr bits, directory types.
#pragma once

#include "Platform/FSKit/FSItem.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace Platform::FSKitHost {

// The attributes the host asks for when it answers stat.
FSKit::FSItemAttributeMask statAttributes();

mode_t typeBits(FSKit::FSItemType type);
FSKit::FSItemType typeFromMode(mode_t mode);

// `inode` stands in for a missing file identifier; uid and gid for missing owners.
struct stat statFromAttributes(const FSKit::FSItemAttributes &attributes, uint64_t inode, uid_t uid,
                               gid_t gid);

// The attributes of a FUSE setattr call: `toSet` holds FUSE_SET_ATTR_* bits; `now` is used for
// the *_NOW bits.
FSKit::FSItemSetAttributesRequest setRequestFromStat(const struct stat &attr, int toSet,
                                                     timespec now);

} // namespace Platform::FSKitHost
