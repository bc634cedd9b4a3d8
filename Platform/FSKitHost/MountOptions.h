// The command line of mount.<type> as util-linux's mount runs it
// (SOURCE DIR [-sfnvrw] [-N NAMESPACE] [-o OPTIONS] [-t TYPE]) and what follows from it: the
// volume's task options and the FUSE mount options.
#pragma once

#include "Platform/FSKit/FSTypes.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Platform::FSKitHost {

struct MountRequest {
    std::string source;
    std::string directory;
    std::vector<std::string> options; // the parts of every -o, in order, trimmed
};

struct ParsedMount {
    std::optional<MountRequest> request;
    std::string error; // when there is no request
};

ParsedMount parseMountArguments(const std::vector<std::string> &arguments);

bool wantsReadOnly(const MountRequest &request);   // "ro" or "rdonly"
bool wantsAllowOther(const MountRequest &request); // "allow_other"

// The volume's activation options: {"-o", "PARTS"}, with uid= and gid= of the invoking user
// added unless the request names them.
FSKit::FSTaskOptions activationOptions(const MountRequest &request, uid_t uid, gid_t gid);

// The FUSE options: fsname=SOURCE,subtype=TYPE,default_permissions,nosuid,nodev, plus blkdev
// for a block device served as fuseblk, ro, allow_other and the generic mount flags the request
// names.
std::string fuseMountOptions(const MountRequest &request, const std::string &fsname,
                             const std::string &typeName, bool blockDevice = false);

// Escapes ',' and '\' for a FUSE option value.
std::string escapeFuseOptionValue(const std::string &value);

} // namespace Platform::FSKitHost
