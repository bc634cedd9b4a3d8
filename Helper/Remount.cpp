/*
 * Moves an NTFS volume from whatever mount it has to a tarsel mount in the client's own folder,
 * and unmounts volumes again. remountVolume makes its checks first, then unmounts, makes a mount
 * point, mounts as the client and, if that fails, as root. The mount table, read again after each
 * attempt, decides together with the exit code whether it worked. When no tarsel mount comes about
 * after the unmount, diskutil is asked to mount the volume again. Folders are held as open
 * descriptors from their check to their use, and HelperSystem supplies the paths, timeouts and
 * trusted owner throughout.
 */
#include "Helper/Remount.h"

#include "Drives/Core/Text.h"
#include "Helper/HelperLog.h"
#include "Helper/HelperText.h"
#include "Helper/PartitionChecks.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Tarsel::Helper {

namespace {

// Owns one folder descriptor and closes it when destroyed; -1 means none. Declaring the moves
// rules out copies, so two objects can't close the same descriptor.
class OpenFolder {
public:
    OpenFolder() = default;
    explicit OpenFolder(int fd) : fd_(fd) {}
    // The source is left with -1, so its destructor closes nothing.
    OpenFolder(OpenFolder &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenFolder &operator=(OpenFolder &&other) noexcept {
        // The descriptor held before goes to `other`, whose destructor closes it.
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~OpenFolder() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are.
std::string lowercased(std::string text) {
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

// A folder that only its trusted owner (and its group) may change.
bool onlyOwnerMayChange(const HelperSystem &system, const struct stat &status) {
    // Write access for the group is accepted only when the group is the trusted one: mode 0775
    // passes with trustedGroup and fails with another group, 0777 fails with either.
    return S_ISDIR(status.st_mode) && status.st_uid == system.trustedOwner &&
           (status.st_mode & S_IWOTH) == 0 &&
           ((status.st_mode & S_IWGRP) == 0 || status.st_gid == system.trustedGroup);
}

// Opens the folder `name` in `parent` without following a link, making it (mode 0700) when it
// isn't there; it must be a folder that only the trusted owner may change.
OpenFolder openTrustedFolder(const HelperSystem &system, int parent, const std::string &name) {
    // A folder that already exists is no error here: the open and the status check below judge it
    // just like a new one.
    if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    OpenFolder folder(
        ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Asks the open descriptor, not the name, so the folder checked is the one returned even if
    // the name is given to another folder meanwhile.
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || !onlyOwnerMayChange(system, status)) {
        return {};
    }
    return folder;
}

// Gives the user `uid` read and search access to the folder open as `fd` through a POSIX access
// ACL (owner rwx, user:uid r-x, group r-x, mask r-x, others nothing), as udisks2 does for
// /media/USER. Where ACLs are not supported, the user's group `gid` owns the folder instead.
bool grantUserAccess(int fd, uid_t uid, gid_t gid) {
    // One ACL entry as the attribute stores it: 8 bytes, with tag and permissions of 2 bytes each
    // and an id of 4. With the 4 bytes in front, the five entries make 4 + 5 × 8 = 44 bytes.
    struct Entry {
        uint16_t tag, perm;
        uint32_t id;
    };
    // The id of the entries that name no particular user.
    constexpr uint32_t none = 0xFFFFFFFF;
    // In the order of the list above: owner, user, group, mask, others. The kernel rejects an ACL
    // whose entries are out of order.
    const Entry entries[] = {
        {0x01, 7, none}, {0x02, 5, uid}, {0x04, 5, none}, {0x10, 5, none}, {0x20, 0, none}};
    std::string value(4, '\0');
    value[0] = 2; // the xattr's version, little-endian
    for (const Entry &entry : entries) {
        // Split up by hand, low byte first, so the layout depends neither on the processor's byte
        // order nor on struct padding: uid 1000 (0x3E8) becomes E8 03 00 00.
        const unsigned char bytes[8] = {
            static_cast<unsigned char>(entry.tag),      static_cast<unsigned char>(entry.tag >> 8),
            static_cast<unsigned char>(entry.perm),     static_cast<unsigned char>(entry.perm >> 8),
            static_cast<unsigned char>(entry.id),       static_cast<unsigned char>(entry.id >> 8),
            static_cast<unsigned char>(entry.id >> 16), static_cast<unsigned char>(entry.id >> 24)};
        value.append(reinterpret_cast<const char *>(bytes), sizeof bytes);
    }
    if (::fsetxattr(fd, "system.posix_acl_access", value.data(), value.size(), 0) == 0) {
        return true;
    }
    // An owner of -1 leaves the owner unchanged; only the group changes, and 0750 then gives it
    // read and search access.
    return ::fchown(fd, static_cast<uid_t>(-1), gid) == 0 && ::fchmod(fd, 0750) == 0;
}

// The client's volumes folder, /media/USER: made when missing, and in any case root's, mode
// 0750, open to the client alone through an ACL, so other users can't reach its volumes.
OpenFolder openUserFolder(const HelperSystem &system, int root, const std::string &user, uid_t uid,
                          gid_t gid) {
    // Works on a folder from an earlier request too: neither the ACL nor the group fallback gives
    // the group write access, so the folder passes openTrustedFolder's check again. A client who
    // is the trusted owner needs no grant, since the owner's bits already let them in.
    OpenFolder folder = openTrustedFolder(system, root, user);
    if (!folder || ::fchmod(folder.get(), 0750) != 0 ||
        (uid != system.trustedOwner && !grantUserAccess(folder.get(), uid, gid))) {
        return {};
    }
    return folder;
}

// Whether the folder open as `fd` holds nothing (one that can't be listed counts as empty).
bool isEmptyFolder(int fd) {
    // closedir closes the descriptor it works on, so the listing gets a duplicate and the caller's
    // stays open. The two share one read position, hence the rewind before reading.
    const int copy = ::dup(fd);
    if (copy < 0) {
        return true;
    }
    DIR *listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return true;
    }
    ::rewinddir(listing);
    bool empty = true;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(listing);
    return empty;
}

// Asks for the mount table on each call rather than taking the caller's copy, because mounts
// change while a request runs.
bool isMountPoint(const HelperSystem &system, const std::string &path) {
    return mountEntryForPath(path, system.mountTable()).has_value();
}

std::string randomSuffix() {
    std::random_device random;
    static const char digits[] = "0123456789ABCDEF";
    std::string suffix;
    for (int i = 0; i < 8; ++i) {
        // 16 divides the generator's range evenly, so each digit is equally likely; eight digits
        // give 16^8, about 4.3 billion suffixes.
        suffix += digits[random() % 16];
    }
    return suffix;
}

// One folder in two forms: the path goes to the mount commands, the open folder serves for
// changing its owner. It stays open until remountVolume returns.
struct MountPoint {
    std::string path;
    OpenFolder folder;
};

// The result becomes a single path component, so a name that is empty, holds a slash or is "." or
// ".." is passed over for the number, as is a user without an entry: uid 1000 gives "1000".
std::string userName(uid_t uid) {
    // getpwuid_r puts the strings of the entry in this buffer, so the name must be copied out
    // before returning. An entry too big for it makes the call fail, and the number is used.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name &&
        std::string_view(found->pw_name).find('/') == std::string_view::npos &&
        std::string_view(found->pw_name) != "." && std::string_view(found->pw_name) != "..") {
        return found->pw_name;
    }
    return std::to_string(uid);
}

// A usable mount point under the client's volumes folder: a new folder (mode 0755, owned by root)
// or an empty one that nothing is mounted on. Every step goes through open folders, so no link
// leads it elsewhere.
Expected<MountPoint, HelperError> makeMountPoint(const HelperSystem &system,
                                                 const std::string &name,
                                                 const std::string &bsdName, uid_t uid, gid_t gid) {
    const HelperError failure{HelperError::Code::mountFailed,
                              TARSEL_TRANSLATE_NOOP("Tarsel", "Couldn't create a mount point in ") +
                                  system.volumesRoot + "."};
    // The root folder must already exist; unlike the user's folder it isn't made here. Its own
    // check comes first, because whoever can write to it could swap the folders below.
    OpenFolder root(
        ::open(system.volumesRoot.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!root || ::fstat(root.get(), &status) != 0 || !onlyOwnerMayChange(system, status)) {
        return unexpected(failure);
    }
    const std::string user = userName(uid);
    OpenFolder folder = openUserFolder(system, root.get(), user, uid, gid);
    if (!folder) {
        return unexpected(failure);
    }
    const std::string base = system.volumesRoot + "/" + user + "/";
    // For the volume "Photos" on sdb1 the names tried are "Photos", "Photos (sdb1)" and one like
    // "sdb1-3FA90C17". A name that can't be used leads on to the next; the error comes only after
    // the third.
    for (const std::string &candidate :
         {name, name + " (" + bsdName + ")", bsdName + "-" + randomSuffix()}) {
        struct stat existing {};
        // A link is reported as the link itself, so it fails the folder test below and its name is
        // skipped, even when it points to a folder.
        if (::fstatat(folder.get(), candidate.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only a name that doesn't exist is created. If something else takes the name between
            // the two calls, mkdirat fails and the next name is tried.
            if (errno != ENOENT || ::mkdirat(folder.get(), candidate.c_str(), 0755) != 0) {
                continue;
            }
            OpenFolder made(::openat(folder.get(), candidate.c_str(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            // mkdirat's mode is reduced by the process's umask, so owner and mode are set again,
            // through the descriptor of the new folder.
            if (!made || ::fchown(made.get(), system.trustedOwner, system.trustedGroup) != 0 ||
                ::fchmod(made.get(), 0755) != 0) {
                continue;
            }
            return MountPoint{base + candidate, std::move(made)};
        }
        // On a mounted folder the open below would reach the mounted volume's root instead of the
        // folder underneath.
        if (!S_ISDIR(existing.st_mode) || isMountPoint(system, base + candidate)) {
            continue;
        }
        OpenFolder reused(::openat(folder.get(), candidate.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // A mount would hide whatever the folder holds, so one with contents is passed over.
        if (reused && isEmptyFolder(reused.get())) {
            return MountPoint{base + candidate, std::move(reused)};
        }
    }
    return unexpected(failure);
}

// standardizedVolumePath serves as a gate here: a mount point outside volumesRoot, such as one an
// administrator chose, is left alone. So is one that still has something mounted on it.
void removeMountPointIfEmpty(const HelperSystem &system, const std::string &path) {
    if (!standardizedVolumePath(system, path) || isMountPoint(system, path)) {
        return;
    }
    // rmdir removes only an empty folder, and never follows a link.
    ::rmdir(path.c_str());
}

ExecOptions commandOptions(double timeout) {
    ExecOptions options;
    options.environment = childEnvironment();
    options.timeout = timeout;
    return options;
}

// Hands the volume back to the system after a failed remount. The empty folder made for the
// attempt goes first. The result of the mount is dropped, because the caller already has the error
// to report.
void restoreSystemMount(const HelperSystem &system, const DiskInfo &info,
                        const std::optional<std::string> &mountPoint) {
    if (mountPoint) {
        removeMountPointIfEmpty(system, *mountPoint);
    }
    (void)ExecTask::run(system.diskutil, {"mount", info.bsdName},
                        commandOptions(system.diskutilTimeout));
}

// Tells two failures apart: a diskutil that couldn't be run gives its ExecError, one that ran and
// failed or timed out gives deviceBusy with its output as the detail.
std::optional<DriveFailure> unmountDevice(const HelperSystem &system, const DiskInfo &info,
                                          bool force) {
    std::vector<std::string> arguments{"unmount"};
    if (force) {
        arguments.push_back("force");
    }
    arguments.push_back(info.deviceNode);
    auto run = ExecTask::run(system.diskutil, arguments, commandOptions(system.diskutilTimeout));
    if (!run) {
        return run.error();
    }
    if (run->exitCode != 0 || run->timedOut) {
        return HelperError{HelperError::Code::deviceBusy,
                           info.volumeName.value_or(info.bsdName) +
                               TARSEL_TRANSLATE_NOOP("Tarsel", " is in use and couldn't be unmounted."),
                           run->combinedOutput()};
    }
    return std::nullopt;
}

// The client's own volume: its files are the client's, and no one else's (umask 077); with
// allow_other the kernel checks those permissions for every user, root's mount included.
std::string mountOptions(bool readOnly, uid_t uid, gid_t gid) {
    // Read-only for uid and gid 1000 gives "rdonly,uid=1000,gid=1000,umask=077,allow_other".
    return std::string(readOnly ? "rdonly," : "") + "uid=" + std::to_string(uid) +
           ",gid=" + std::to_string(gid) + ",umask=077,allow_other";
}

// The first attempt: as the client's user, who is handed the mount point first; root mounts
// directly.
Expected<ExecResult, ExecError> mountAsUser(const HelperSystem &system, const DiskInfo &info,
                                            const MountPoint &mountPoint,
                                            const std::string &options, uid_t uid, gid_t gid) {
    if (uid == 0) {
        return ExecTask::run(system.mount,
                             {"-t", "tarsel", "-o", options, info.deviceNode, mountPoint.path},
                             commandOptions(system.mountTimeout));
    }
    // Goes through the open folder, so the folder handed over is the one makeMountPoint chose,
    // whatever the path names by now.
    if (::fchown(mountPoint.folder.get(), uid, gid) != 0) {
        // Reported as a command that ran and failed, not as an ExecError: an ExecError would end
        // the remount, while a failed result lets remountVolume go on to the attempt as root.
        ExecResult failed;
        failed.executable = "chown";
        failed.arguments = {mountPoint.path};
        failed.exitCode = 1;
        failed.stderr = "Couldn't hand " + mountPoint.path + " to uid " + std::to_string(uid) + ".";
        return failed;
    }
    return ExecTask::run(system.launchctl,
                         {"asuser", std::to_string(uid), system.mountHelper, info.deviceNode,
                          mountPoint.path, "-o", options},
                         commandOptions(system.mountTimeout));
}

// The user a tarsel mount was made for: the owner its uid= option gives the volume's root folder,
// or else the FUSE mount's user_id (which reads root's where the setuid mount helper mounted it).
std::optional<uid_t> mountOwner(const MountEntry &entry) {
    // The owner of the mount point tells the volume's owner only when the mount shows the volume's
    // root. A mount of a subfolder shows that folder's owner, so user_id is used for it, as it is
    // when stat fails.
    struct stat root {};
    if (entry.root == "/" && ::stat(entry.mountPoint.c_str(), &root) == 0) {
        return root.st_uid;
    }
    return entry.userID;
}

// `failed` leads to another attempt or to giving the volume back; `wrongMount` means something is
// mounted there, which ends the request without another attempt.
enum class Attempt { succeeded, failed, wrongMount };

// Looks at the mount table before the exit code, as a command can exit with 0 and leave no tarsel
// mount. Success needs all of it: a tarsel entry at the path, the right device, the access mode
// asked for, exit code 0 and no timeout.
Attempt judge(const HelperSystem &system, const ExecResult &run, const DiskInfo &info,
              const std::string &mountPoint, bool readOnly) {
    const auto entry = mountEntryForPath(mountPoint, system.mountTable());
    if (!entry || entry->fsType != "tarsel") {
        return Attempt::failed;
    }
    if (entry->device != info.deviceNode || entry->isReadOnly != readOnly) {
        return Attempt::wrongMount;
    }
    return run.exitCode == 0 && !run.timedOut ? Attempt::succeeded : Attempt::failed;
}

HelperError wrongMountError(bool readOnly) {
    return HelperError{HelperError::Code::mountFailed,
                       TARSEL_TRANSLATE_NOOP("Tarsel", "Tarsel couldn't mount the drive."),
                       readOnly ? "The volume was mounted with write access, not read-only."
                                : "The volume was mounted read-only, not with write access."};
}

// Deletes each occurrence of `word` and puts nothing in its place. An empty word would be found at
// the same position forever, hence the early return.
void replaceAll(std::string &text, const std::string &word) {
    if (word.empty()) {
        return;
    }
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        text.erase(at, word.size());
    }
}

} // namespace

// Makes a volume name fit to be one folder name, so no slash may survive: "Work/2020,old" becomes
// "Work-2020 old". A missing name, or one with nothing left, gives the fallback.
std::string sanitizeVolumeName(const std::optional<std::string> &name,
                               const std::string &fallback) {
    std::string text;
    forEachScalar(name.value_or(""), [&](char32_t scalar) {
        if (isControlCharacter(scalar)) {
            return;
        }
        if (scalar == U',') {
            scalar = U' ';
        } else if (scalar == U'/' || scalar == U':') {
            scalar = U'-';
        }
        appendScalar(text, scalar);
    });
    text = trimmingWhitespaceAndNewlines(text);
    // Comes after the trimming, so blanks in front can't shield the dots: " .Photos" becomes
    // "Photos". A text of dots alone has no other character to find and is erased whole.
    const size_t dots = text.find_first_not_of('.');
    text.erase(0, dots == std::string::npos ? text.size() : dots);
    // The cut can fall right behind a blank, so the ends are trimmed once more.
    if (characterCount(text) > 64) {
        text = trimmingBlanks(firstCharacters(text, 64));
    }
    return text.empty() ? fallback : text;
}

// Picks the error by words in the command's output, and passes the output on unchanged as the
// detail. The timeout is tested first, then the words for a missing file system, then "busy";
// anything else is a plain mountFailed.
HelperError mountFailureError(const ExecResult &result, const std::string &device,
                              const std::string &mountPoint) {
    const std::string output = result.combinedOutput();
    std::string matched = output;
    // Path and device are taken out before the search, so a volume called "Busy" doesn't turn an
    // unrelated failure into deviceBusy. This must precede the lowercasing, because the comparison
    // is case-sensitive.
    replaceAll(matched, mountPoint);
    replaceAll(matched, device);
    matched = lowercased(matched);
    const auto has = [&](const char *word) { return matched.find(word) != std::string::npos; };
    if (result.timedOut) {
        return {HelperError::Code::timeout, TARSEL_TRANSLATE_NOOP("Tarsel", "Mounting the drive took too long."),
                output};
    }
    if (has("disabled") || has("not enabled") || has("no such file system") ||
        has("unknown file system") || has("unknown filesystem type")) {
        return {HelperError::Code::extensionDisabled,
                TARSEL_TRANSLATE_NOOP("Tarsel", "The Tarsel file system extension isn't enabled."), output};
    }
    if (has("busy")) {
        return {HelperError::Code::deviceBusy, TARSEL_TRANSLATE_NOOP("Tarsel", "The drive is busy."), output};
    }
    return {HelperError::Code::mountFailed, TARSEL_TRANSLATE_NOOP("Tarsel", "Tarsel couldn't mount the drive."),
            output};
}

// Takes the name from userName, as makeMountPoint does, so both arrive at the same folder, also
// for a user known only by number.
std::string userVolumesFolder(const HelperSystem &system, uid_t uid) {
    return system.volumesRoot + "/" + userName(uid);
}

// Works on the text alone: the disk isn't read and links aren't resolved. With /media as the root,
// "/media/USER/../USER/Photos/" becomes "/media/USER/Photos", while "/media/../etc" becomes "/etc"
// and is refused. A relative or empty path is refused at once.
std::optional<std::string> standardizedVolumePath(const HelperSystem &system,
                                                  const std::string &path) {
    const std::filesystem::path given(path);
    if (!given.is_absolute()) {
        return std::nullopt;
    }
    std::string normal = given.lexically_normal().string();
    // lexically_normal keeps a trailing slash, which would stop the path from matching a mount
    // table entry.
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    // The slash at the end makes the match stop at a whole component: with /media as the root,
    // "/media-old/x" isn't below it, and neither is "/media" itself.
    const std::string prefix = system.volumesRoot + "/";
    if (normal.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const std::filesystem::path below(normal.substr(prefix.size()));
    size_t components = 0;
    for (const auto &part : below) {
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        ++components;
    }
    // One component is a folder directly in the root, two are a volume in a user's folder;
    // "/media/USER/Photos/2020" has three and is refused.
    if (components < 1 || components > 2) {
        return std::nullopt;
    }
    return normal;
}

// Each refusal before unmountDevice leaves the volume mounted as it was, so new checks belong
// above that call. A tarsel mount that already has the right access mode and belongs to the client
// is returned untouched. After the unmount, the exits without a mount go through
// restoreSystemMount, except the one where makeMountPoint fails for a volume that wasn't mounted
// before.
Expected<MountResult, DriveFailure> remountVolume(const HelperSystem &system,
                                                  const std::string &bsdName, bool readOnly,
                                                  bool force, uid_t uid, gid_t gid) {
    if (auto error = checkDeviceName(system, bsdName, NameKind::diskOrPartition)) {
        return unexpected(DriveFailure(*error));
    }
    auto info = readDiskInfo(system, bsdName);
    if (!info) {
        return unexpected(DriveFailure(info.error()));
    }
    if (auto error = checkExternalPolicy(system, *info)) {
        return unexpected(DriveFailure(*error));
    }
    const HelperError notNTFS{HelperError::Code::notNTFS,
                              displayName(*info, bsdName) +
                                  TARSEL_TRANSLATE_NOOP("Tarsel", " isn't formatted as NTFS.")};
    const auto table = system.mountTable();
    // The device node is looked up first; diskutil's mount point helps when the table lists the
    // volume under another source.
    auto current = mountEntryForDevice(info->deviceNode, table);
    if (!current && info->mountPoint) {
        current = mountEntryForPath(*info->mountPoint, table);
    }
    bool mustUnmount = false;
    std::optional<std::string> othersMountPoint; // the folder of a mount made for another user
    if (current) {
        const std::string type = lowercased(current->fsType);
        // ntfs-3g's mounts (plain fuseblk) read as ntfs: the mount table asks udisks2.
        if (type != "tarsel" && type != "ntfs") {
            return unexpected(DriveFailure(notNTFS));
        }
        // A mount made for another user stays theirs (their files, umask 077): it matches only
        // the client it was made for.
        const std::optional<uid_t> owner = mountOwner(*current);
        // An owner that can't be told counts as the client.
        const bool clients = !owner || *owner == uid;
        if (type == "tarsel" && current->isReadOnly == readOnly && clients) {
            return MountResult{current->mountPoint,
                               std::filesystem::path(current->mountPoint).filename().string()};
        }
        // Remembered because the unmount leaves that folder behind empty; it is removed
        // afterwards.
        if (!clients) {
            othersMountPoint = current->mountPoint;
        }
        mustUnmount = true;
    } else if (info->mountPoint) {
        // diskutil reports a mount the table doesn't show, so there is no file system type to go
        // by and diskutil's own finding decides.
        if (!info->isNTFS()) {
            return unexpected(DriveFailure(notNTFS));
        }
        mustUnmount = true;
    } else {
        // For an unmounted volume the disk has the first word: "no" refuses it even if diskutil
        // says NTFS, and "yes" is enough without diskutil. Only when the sector can't be read does
        // diskutil's finding decide.
        const BootSectorTest test = hasNTFSBootSector(info->deviceNode);
        if (test == BootSectorTest::no ||
            (test == BootSectorTest::undetermined && !info->isNTFS())) {
            return unexpected(DriveFailure(notNTFS));
        }
    }

    const std::string name = sanitizeVolumeName(info->volumeName, "NTFS " + info->bsdName);
    // Must come before makeMountPoint: while the volume is still mounted on "Photos", that name is
    // taken and the new folder would become "Photos (sdb1)".
    if (mustUnmount) {
        if (auto failure = unmountDevice(system, *info, force)) {
            return unexpected(*failure);
        }
        if (othersMountPoint) {
            removeMountPointIfEmpty(system, *othersMountPoint);
        }
    }
    auto mountPoint = makeMountPoint(system, name, info->bsdName, uid, gid);
    if (!mountPoint) {
        // The partition was unmounted by this request: give it back.
        if (mustUnmount) {
            restoreSystemMount(system, *info, std::nullopt);
        }
        return unexpected(DriveFailure(mountPoint.error()));
    }
    const std::string &path = mountPoint->path;
    // Both attempts use the same options, so a volume mounted by root still belongs to the client.
    const std::string options = mountOptions(readOnly, uid, gid);
    // For a command that couldn't be run at all, as opposed to one that ran and failed. It removes
    // the new folder, asks for the system's mount back and builds the error.
    const auto couldNotRun = [&](const ExecError &error) {
        restoreSystemMount(system, *info, path);
        return DriveFailure(HelperError{HelperError::Code::mountFailed,
                                        TARSEL_TRANSLATE_NOOP("Tarsel", "Couldn't run mount."), error.description()});
    };

    auto first = mountAsUser(system, *info, *mountPoint, options, uid, gid);
    if (!first) {
        return unexpected(couldNotRun(first.error()));
    }
    Attempt outcome = judge(system, *first, *info, path, readOnly);
    // Only a failed attempt is repeated as root, on the same folder. After `wrongMount` something
    // is already mounted there.
    if (outcome == Attempt::failed) {
        logInfo("Mount as uid " + std::to_string(uid) +
                " failed, trying as root: " + first->combinedOutput());
        auto root =
            ExecTask::run(system.mount, {"-t", "tarsel", "-o", options, info->deviceNode, path},
                          commandOptions(system.mountTimeout));
        if (!root) {
            return unexpected(couldNotRun(root.error()));
        }
        outcome = judge(system, *root, *info, path, readOnly);
        if (outcome == Attempt::failed) {
            restoreSystemMount(system, *info, path);
            return unexpected(DriveFailure(mountFailureError(*root, info->deviceNode, path)));
        }
    }
    if (outcome == Attempt::wrongMount) {
        // Mounted, but not as asked (a hibernated volume mounts read-only): kept as it is.
        return unexpected(DriveFailure(wrongMountError(readOnly)));
    }
    logInfo("Mounted " + info->deviceNode + " with Tarsel at " + path +
            " (readOnly: " + boolText(readOnly) + ")");
    // The name is the cleaned volume name; the folder in `path` can differ from it, as in "Photos
    // (sdb1)".
    return MountResult{path, name};
}

// Tries diskutil first and umount second. The name, the facts and the policy are checked as for a
// remount, before the mount table is consulted.
Expected<bool, DriveFailure> unmountVolume(const HelperSystem &system,
                                           const UnmountRequest &request) {
    if (auto error = checkDeviceName(system, request.bsdName, NameKind::diskOrPartition)) {
        return unexpected(DriveFailure(*error));
    }
    auto info = readDiskInfo(system, request.bsdName);
    if (!info) {
        return unexpected(DriveFailure(info.error()));
    }
    if (auto error = checkExternalPolicy(system, *info)) {
        return unexpected(DriveFailure(*error));
    }
    const auto table = system.mountTable();
    auto entry = mountEntryForDevice(system.names->nodePath(request.bsdName), table);
    if (!entry && request.mountPoint) {
        if (auto path = standardizedVolumePath(system, *request.mountPoint)) {
            entry = mountEntryForPath(*path, table);
        }
    }
    // Nothing is mounted, which is what the caller wants, so repeating an unmount succeeds.
    if (!entry) {
        return true;
    }
    const std::string mountPoint = entry->mountPoint;
    std::vector<std::string> arguments{"unmount"};
    if (request.force) {
        arguments.push_back("force");
    }
    arguments.push_back(mountPoint);
    auto diskutil =
        ExecTask::run(system.diskutil, arguments, commandOptions(system.diskutilTimeout));
    if (!diskutil) {
        return unexpected(DriveFailure(diskutil.error()));
    }
    // umount gets its turn only when diskutil ran and failed or timed out; a diskutil that
    // couldn't be run has already ended the request above.
    if (diskutil->exitCode != 0 || diskutil->timedOut) {
        // Forcing a FUSE mount aborts its connection and loses what it had not written; a lazy
        // unmount detaches it and lets its server write everything out.
        std::vector<std::string> umountArguments;
        if (request.force) {
            umountArguments.push_back(entry->isFUSE ? "-l" : "-f");
        }
        umountArguments.push_back(mountPoint);
        auto umount =
            ExecTask::run(system.umount, umountArguments, commandOptions(system.diskutilTimeout));
        if (!umount) {
            return unexpected(DriveFailure(umount.error()));
        }
        // Both commands have failed by now, so the detail carries the output of both, diskutil's
        // first.
        if (umount->exitCode != 0 || umount->timedOut) {
            return unexpected(DriveFailure(
                HelperError{HelperError::Code::deviceBusy,
                            TARSEL_TRANSLATE_NOOP("Tarsel", "The drive is in use and couldn't be unmounted."),
                            diskutil->combinedOutput() + "\n" + umount->combinedOutput()}));
        }
    }
    // Runs after either command succeeded. The table is asked again, so a folder that still
    // carries another mount stays.
    removeMountPointIfEmpty(system, mountPoint);
    logInfo("Unmounted " + mountPoint);
    return true;
}

} // namespace Tarsel::Helper
