/*
 * Copies one file, link or folder tree through open directory descriptors, and can later remove
 * what such a copy made. copy opens both parent folders, looks at the source without following a
 * link and hands it to a Walk, whose copyItem picks a method by type; copyFolder calls copyItem
 * again for its children. Progress and failures go to the callback, and its answer lets the walk
 * go on, leave an item out or stop. A stop travels back up as false, with its reason in stopError.
 * The Result names the top item made by device and inode, and isMade and removeMade need it to
 * recognise that item again.
 */
#include "Files/Transfers/TreeCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace Tarsel {

namespace {

using What = TreeCopyEvent::What;
using Stage = TreeCopyEvent::Stage;

constexpr size_t kChunk = 8u << 20; // the most one copy_file_range or one read asks for
// The buffer's size has to suit this, as aligned_alloc expects a multiple of the alignment: 8 MiB
// is 2048 times 4096.
constexpr size_t kAlignment = 4096;

// Metadata a destination may refuse without the copy failing: FAT keeps no owner or mode, some
// servers no times.
bool isRefusal(int error) {
    // Errors such as ENOSPC or EIO are not in this list, so setting metadata still fails on them.
    return error == EPERM || error == EACCES || error == EINVAL || error == EOPNOTSUPP ||
           error == ENOSYS || error == ENOTTY;
}

// Attributes in other namespaces, such as system.posix_acl_access, are passed over without any
// report to the callback.
bool copiesXattr(std::string_view name, bool root) {
    if (name.starts_with("user."))
        return true;
    return root && (name.starts_with("trusted.") || name.starts_with("security."));
}

bool isSpecial(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode) && !S_ISLNK(mode);
}

// Plain unlink comes first, so only a folder reaches the recursion. Failures are silent: a child
// that can't go makes the closing rmdir fail, and with it that of every folder above.
void removeAt(int dirFd, const char *name) {
    if (::unlinkat(dirFd, name, 0) == 0)
        return;
    struct stat info {};
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode))
        return;
    // A finished copy carries its source's mode, perhaps 0500. Without write and search permission
    // for the owner the children could not be unlinked.
    if ((info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(dirFd, name, S_IRWXU, 0);
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        std::vector<std::string> names;
        // The names are collected before the first removal, so unlinking does not disturb a
        // directory stream that is still being read.
        if (TreeCopy::listNames(fd, names) == 0)
            for (const auto &child : names)
                removeAt(fd, child.c_str());
        ::close(fd);
    }
    ::unlinkat(dirFd, name, AT_REMOVEDIR);
}

} // namespace

// The state of one copy call. In its bool methods false means that the whole copy stops; true
// means go on, even when the item at hand failed or was left out. The callback is held by
// reference and must outlive the walk.
struct TreeCopy::Walk {
    Walk(TreeCopy &self, const Callback &callback, bool clone)
        : self(self), callback(callback), clone(clone) {}

    TreeCopy &self;
    const Callback &callback;
    bool clone;
    bool root = ::geteuid() == 0;
    // Once transfer turns this off it stays off for the rest of the walk, so later files don't
    // repeat the refused call.
    bool rangeCopy = true;
    int stopError = 0;
    Result result;

    // `copied` is the running total of the one file being copied, not of the whole tree.
    Answer tell(What what, Stage stage, const std::string &source, const std::string &destination,
                int error = 0, int64_t copied = 0, mode_t type = 0) {
        return callback(TreeCopyEvent{what, stage, source, destination, error, copied, type});
    }

    // Reports a failure; true when the copy must stop (stopError is then set).
    bool failed(What what, const std::string &source, const std::string &destination, int error) {
        // Only proceed carries on after an error. Skip stops the copy here, unlike in the start
        // events, where it leaves out just the one item.
        if (tell(what, Stage::error, source, destination, error) == Answer::proceed)
            return false;
        stopError = error;
        return true;
    }

    // Returns false so that `tell(...) != Answer::quit || quit()` records the reason and yields
    // the stop in one expression.
    bool quit() {
        stopError = ECANCELED;
        return false;
    }

    // False when the copy must stop; true when the item was copied or left out.
    bool copyItem(int srcDir, const char *name, int dstDir, const char *destName,
                  const std::string &source, const std::string &destination,
                  const struct stat &info, bool top) {
        if (S_ISDIR(info.st_mode))
            return copyFolder(srcDir, name, dstDir, destName, source, destination, info, top);
        if (S_ISREG(info.st_mode))
            return copyFile(srcDir, name, dstDir, destName, source, destination, top);
        if (S_ISLNK(info.st_mode))
            return copyLink(srcDir, name, dstDir, destName, source, destination, info, top);
        // FIFOs, sockets and devices are only reported, with their type; nothing is made for them
        // whether the answer is proceed or skip.
        return tell(What::special, Stage::start, source, destination, 0, 0,
                    info.st_mode & S_IFMT) != Answer::quit ||
               quit();
    }

    bool copyFolder(int srcDir, const char *name, int dstDir, const char *destName,
                    const std::string &source, const std::string &destination,
                    const struct stat &info, bool top) {
        // Ends the recursion when a folder is copied into itself. Copying /a to /a/b makes b first
        // and then lists /a, so b turns up as a child; its device and inode are already in
        // created_, and it is passed over. The set belongs to the TreeCopy, and copy does not
        // clear it.
        if (self.created_.contains({info.st_dev, info.st_ino}))
            return true;
        const Answer answer = tell(What::folder, Stage::start, source, destination);
        if (answer == Answer::quit)
            return quit();
        if (answer == Answer::skip)
            return true;
        // The source is opened before the new folder is made, so an unreadable folder leaves no
        // empty one at the destination.
        FileDescriptor in(::openat(srcDir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!in.valid())
            return !failed(What::folder, source, destination, errno);
        // An existing name fails with EEXIST, so the copy never merges into a folder that was
        // there before. The mode is owner-only but writable for now: a source of mode 0555 would
        // otherwise refuse its own children.
        if (::mkdirat(dstDir, destName, S_IRWXU) != 0)
            return !failed(What::folder, source, destination, errno);
        struct stat made {};
        if (top) {
            result.createdTop = true;
            // Named at once, before anyone could swap it, for a removal after a stop.
            if (::fstatat(dstDir, destName, &made, AT_SYMLINK_NOFOLLOW) == 0) {
                result.topDevice = made.st_dev;
                result.topInode = made.st_ino;
            }
        }
        FileDescriptor out(
            ::openat(dstDir, destName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!out.valid() || ::fstat(out.get(), &made) != 0)
            return !failed(What::folder, source, destination, errno);
        // The name may have come to mean another folder between the two looks. Nothing is written
        // into it unless it is still the one recorded for the top.
        if (top && (made.st_dev != result.topDevice || made.st_ino != result.topInode))
            return !failed(What::folder, source, destination, EEXIST);
        self.created_.insert({made.st_dev, made.st_ino});

        std::vector<std::string> names;
        if (const int error = listNames(in.get(), names); error != 0)
            return !failed(What::folder, source, destination, error);
        for (const auto &child : names) {
            const std::string childSource = source + "/" + child;
            const std::string childDestination = destination + "/" + child;
            // The *at calls would take such a name as a path and could leave the folder, so it is
            // reported and passed over.
            if (child.find('/') != std::string::npos) {
                if (failed(What::file, childSource, childDestination, EINVAL))
                    return false;
                continue;
            }
            struct stat childInfo {};
            if (::fstatat(in.get(), child.c_str(), &childInfo, AT_SYMLINK_NOFOLLOW) != 0) {
                if (failed(What::file, childSource, childDestination, errno))
                    return false;
                continue;
            }
            // Folders and special files send their own events from copyFolder and copyItem; a file
            // start from here would announce them twice.
            if (S_ISDIR(childInfo.st_mode) || isSpecial(childInfo.st_mode)) {
                if (!copyItem(in.get(), child.c_str(), out.get(), child.c_str(), childSource,
                              childDestination, childInfo, false))
                    return false;
                continue;
            }
            // Files and links inside a folder get their start and finish here. A top item that is
            // a file or link gets neither, because copy calls copyItem directly.
            const Answer start = tell(What::file, Stage::start, childSource, childDestination, 0, 0,
                                      childInfo.st_mode & S_IFMT);
            if (start == Answer::quit)
                return quit();
            if (start == Answer::skip)
                continue;
            if (!copyItem(in.get(), child.c_str(), out.get(), child.c_str(), childSource,
                          childDestination, childInfo, false))
                return false;
            // This also follows a failure that the callback chose to proceed from: it says that
            // the child is done with, not that it arrived.
            if (tell(What::file, Stage::finish, childSource, childDestination) == Answer::quit)
                return quit();
        }

        // Metadata comes after the children, since creating them changes the folder's modification
        // time and a read-only mode would have kept them out.
        copyXattrs(in.get(), out.get(), source, destination);
        if (const int error = setMetadata(out.get(), info);
            error != 0 && failed(What::folderCleanup, source, destination, error))
            return false;
        return tell(What::folderCleanup, Stage::finish, source, destination) != Answer::quit ||
               quit();
    }

    bool copyFile(int srcDir, const char *name, int dstDir, const char *destName,
                  const std::string &source, const std::string &destination, bool top) {
        // O_NONBLOCK: should the name have turned into a FIFO since it was looked at, opening it
        // must not wait for a writer.
        FileDescriptor in(fileIO().openat(
            srcDir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0));
        if (!in.valid())
            return !failed(What::file, source, destination, errno);
        struct stat info {};
        if (::fstat(in.get(), &info) != 0)
            return !failed(What::file, source, destination, errno);
        // Judged on the open descriptor, not on the earlier look at the name. The size and
        // metadata used below come from the same fstat, so they belong to the file whose data is
        // read.
        if (!S_ISREG(info.st_mode))
            return !failed(What::file, source, destination, EINVAL);
        // O_EXCL makes a taken name an error instead of overwriting it. Others can't read the
        // contents while they arrive; setMetadata gives the final mode, and the open descriptor
        // stays writable even if that mode is read-only.
        FileDescriptor out(fileIO().openat(dstDir, destName,
                                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                           S_IRUSR | S_IWUSR));
        if (!out.valid())
            return !failed(What::file, source, destination, errno);
        if (top) {
            result.createdTop = true;
            struct stat made {};
            if (::fstat(out.get(), &made) == 0) {
                result.topDevice = made.st_dev;
                result.topInode = made.st_ino;
            }
        }

        int error = copyData(in.get(), out.get(), info, source, destination);
        if (error == 0) {
            copyXattrs(in.get(), out.get(), source, destination);
            error = setMetadata(out.get(), info);
        }
        // Some file systems, NFS among them, report a failed write only on closing, so the result
        // counts. An earlier error takes precedence.
        const int closeError = out.close();
        if (error == 0)
            error = closeError;
        // The callback has already quit and is not asked again. Both tests are needed: an
        // ECANCELED from a system call leaves stopError unset and is reported below like any other
        // failure.
        if (error == ECANCELED && stopError == ECANCELED)
            return false;
        if (error != 0) {
            // On a stop the partial file stays, and removeMade can take it away when it is the top
            // item or lies inside it. After proceed it is unlinked here, so that no half-written
            // file remains among the finished ones.
            if (failed(What::data, source, destination, error))
                return false;
            ::unlinkat(dstDir, destName, 0);
        }
        return true;
    }

    bool copyLink(int srcDir, const char *name, int dstDir, const char *destName,
                  const std::string &source, const std::string &destination,
                  const struct stat &info, bool top) {
        // The reported size is only a hint, since some file systems give 0 for links; hence room
        // for at least 255 bytes and the terminator.
        std::vector<char> target(static_cast<size_t>(std::max<off_t>(info.st_size, 255)) + 1);
        for (;;) {
            const ssize_t length = ::readlinkat(srcDir, name, target.data(), target.size());
            if (length < 0)
                return !failed(What::file, source, destination, errno);
            // readlinkat cuts a long target without an error and adds no terminator, so a full
            // buffer may mean a cut one. With 256 bytes and a target of 300, the first call
            // returns 256, the buffer grows to 512 and the second call returns 300.
            if (static_cast<size_t>(length) < target.size()) {
                target[static_cast<size_t>(length)] = '\0';
                break;
            }
            target.resize(target.size() * 2);
        }
        // The target's text is taken over unchanged, so a relative link is resolved from its new
        // place.
        if (::symlinkat(target.data(), dstDir, destName) != 0)
            return !failed(What::file, source, destination, errno);
        if (top) {
            result.createdTop = true;
            struct stat made {};
            if (::fstatat(dstDir, destName, &made, AT_SYMLINK_NOFOLLOW) == 0) {
                result.topDevice = made.st_dev;
                result.topInode = made.st_ino;
            }
        }
        if (root)
            ::fchownat(dstDir, destName, info.st_uid, info.st_gid, AT_SYMLINK_NOFOLLOW);
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (::utimensat(dstDir, destName, times, AT_SYMLINK_NOFOLLOW) != 0 && !isRefusal(errno))
            return !failed(What::file, source, destination, errno);
        return true;
    }

    // 0, ECANCELED when the callback quit, or the errno of a failed read or write.
    int copyData(int in, int out, const struct stat &info, const std::string &source,
                 const std::string &destination) {
        // The size is fixed here: bytes appended to the source during the copy are not taken
        // along.
        const off_t size = info.st_size;
        // A refused clone is not an error; the copy falls through to moving the data. After a
        // successful one the callback hears of the whole size at once, and a quit then still
        // counts as cancelled.
        if (clone && size > 0 && ::ioctl(out, FICLONE, in) == 0)
            return tell(What::data, Stage::progress, source, destination, 0, size) == Answer::quit
                       ? (quit(), ECANCELED)
                       : 0;
        off_t position = 0;
        off_t written = 0; // end of the data written so far
        bool seeks = true;
        bool shrank = false;
        int64_t copied = 0;
        while (position < size) {
            off_t start = position;
            off_t end = size;
            if (seeks) {
                // Only data is copied and holes stay holes. With data at 0 to 1 MiB and 9 to 10
                // MiB, the first round finds 0 to 1, the second jumps from 1 to 9, and 2 MiB are
                // written. These seeks move the descriptor's position, which is why transfer works
                // with explicit offsets.
                start = ::lseek(in, position, SEEK_DATA);
                if (start < 0) {
                    if (errno == ENXIO)
                        break;     // only a hole is left
                    seeks = false; // the source doesn't tell: one segment
                    start = position;
                } else {
                    end = ::lseek(in, start, SEEK_HOLE);
                    if (end < 0)
                        end = size;
                }
            }
            end = std::min(end, size);
            // A source that grew may have its next data beyond the size fixed at the start.
            if (start >= end)
                break;
            for (off_t offset = start; offset < end;) {
                // A segment of 20 MiB goes as 8, 8 and 4 MiB if each call moves all it is asked
                // for. The callback answers after each piece, so a quit waits for one piece at
                // most.
                const size_t count = static_cast<size_t>(std::min<off_t>(end - offset, kChunk));
                const ssize_t moved = transfer(in, out, offset, count);
                if (moved < 0)
                    return errno;
                if (moved == 0) { // the source got shorter while it was copied
                    shrank = true;
                    break;
                }
                offset += moved;
                written = offset;
                copied += moved;
                if (tell(What::data, Stage::progress, source, destination, 0, copied) ==
                    Answer::quit) {
                    quit();
                    return ECANCELED;
                }
            }
            if (shrank)
                break;
            position = end;
        }
        // A hole at the end: the size alone makes it.
        const off_t finalSize = shrank ? written : size;
        // With data up to 1 MiB and a hole up to 10 MiB, `written` ends at 1 MiB and the file is
        // extended to 10. After a source that shrank the two values are equal, and the copy keeps
        // its shorter length instead of being padded with zeros.
        if (written < finalSize) {
            while (::ftruncate(out, finalSize) != 0)
                if (errno != EINTR)
                    return errno;
        }
        return 0;
    }

    // Bytes moved (0 at the source's end), or -1 with errno.
    ssize_t transfer(int in, int out, off_t offset, size_t count) {
        if (rangeCopy) {
            // The call advances these two copies and leaves the descriptors' own positions alone.
            off_t inOffset = offset, outOffset = offset;
            for (;;) {
                const ssize_t moved = fileIO().copyFileRange(in, &inOffset, out, &outOffset, count);
                if (moved >= 0)
                    return moved;
                if (errno == EINTR)
                    continue;
                // These errors mean that the call can't serve this pair of files; others, such as
                // ENOSPC, are real failures. Because offsets are explicit, the switch to plain
                // reads and writes can happen in the middle of a file.
                if (errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOSYS)
                    return -1;
                rangeCopy = false; // between volumes as a rule: plain reads and writes from now on
                break;
            }
        }
        char *buffer = self.buffer();
        if (!buffer) {
            errno = ENOMEM;
            return -1;
        }
        ssize_t got;
        while ((got = fileIO().pread(in, buffer, count, offset)) < 0)
            if (errno != EINTR)
                return -1;
        // One write may take less than it was given, so the rest is offered again. At the source's
        // end `got` is 0, the loop does not run, and copyData sees the 0 as a shortened source.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                fileIO().pwrite(out, buffer + done, static_cast<size_t>(got - done), offset + done);
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            // Without this a write that takes nothing would repeat for ever.
            if (put == 0) {
                errno = EIO;
                return -1;
            }
            done += put;
        }
        return got;
    }

    // Attributes are a best effort: a failed one is told to the callback, but the answer is
    // ignored, so it neither fails nor stops the copy.
    void copyXattrs(int in, int out, const std::string &source, const std::string &destination) {
        std::vector<char> names(1024);
        ssize_t length;
        while ((length = ::flistxattr(in, names.data(), names.size())) < 0) {
            if (errno != ERANGE)
                return; // no attributes to be had here
            names.resize(names.size() * 4);
        }
        std::vector<char> value;
        // The list is a run of names that each end in a zero byte. For "user.a" and "user.bc" the
        // length is 15, and `at` goes from 0 to 7 to 15.
        for (ssize_t at = 0; at < length;) {
            const char *name = names.data() + at;
            at += static_cast<ssize_t>(std::strlen(name)) + 1;
            if (!copiesXattr(name, root))
                continue;
            const ssize_t size = ::fgetxattr(in, name, nullptr, 0);
            value.resize(static_cast<size_t>(std::max<ssize_t>(size, 0)));
            const ssize_t got = size < 0 ? -1 : ::fgetxattr(in, name, value.data(), value.size());
            if (got < 0 || ::fsetxattr(out, name, value.data(), static_cast<size_t>(got), 0) != 0)
                tell(What::xattr, Stage::error, source, destination, errno);
        }
    }

    // Owner (as root), mode, then times, so that nothing after them moves the times again.
    int setMetadata(int fd, const struct stat &info) {
        // The owner goes before the mode because changing the owner can clear the set-user-ID and
        // set-group-ID bits, which the fchmod below then restores.
        if (root && ::fchown(fd, info.st_uid, info.st_gid) != 0 && !isRefusal(errno))
            return errno;
        if (::fchmod(fd, info.st_mode & 07777) != 0 && !isRefusal(errno))
            return errno;
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        if (::futimens(fd, times) != 0 && !isRefusal(errno))
            return errno;
        return 0;
    }
};

TreeCopy::TreeCopy() : buffer_(nullptr, std::free) {}
TreeCopy::~TreeCopy() = default;

// Allocated when transfer first needs it and reused for later files. Null when memory is short,
// which transfer turns into ENOMEM; the next call tries again.
char *TreeCopy::buffer() {
    if (!buffer_)
        buffer_.reset(static_cast<char *>(std::aligned_alloc(kAlignment, kChunk)));
    return buffer_.get();
}

TreeCopy::Result TreeCopy::copy(const std::filesystem::path &source,
                                const std::filesystem::path &destination, bool clone,
                                const Callback &callback) {
    Walk walk{*this, callback, clone};
    const std::string sourcePath = source.string();
    const std::string destinationPath = destination.string();
    const std::string name = source.filename().string();
    const std::string destName = destination.filename().string();
    // An error of 0 means that the walk was not stopped, not that everything arrived: items
    // skipped, or failed and passed over with proceed, don't show here.
    auto finish = [&](bool ok) {
        walk.result.error = ok ? 0 : (walk.stopError ? walk.stopError : EIO);
        return walk.result;
    };
    // A path that ends in a slash, such as /a/b/, has an empty filename and is refused here.
    auto invalid = [](const std::string &n) { return n.empty() || n == "." || n == ".."; };
    if (invalid(name) || invalid(destName))
        return finish(!walk.failed(What::file, sourcePath, destinationPath, EINVAL));

    // Links in the parent path are followed; only the item itself and what lies below it are
    // opened without following. A bare name has an empty parent, which means the current folder.
    auto openParent = [](const std::filesystem::path &path) {
        const std::filesystem::path parent = path.parent_path();
        return FileDescriptor(
            ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    };
    FileDescriptor sourceDir = openParent(source);
    if (!sourceDir.valid())
        return finish(!walk.failed(What::file, sourcePath, destinationPath, errno));
    FileDescriptor destinationDir = openParent(destination);
    if (!destinationDir.valid())
        return finish(!walk.failed(What::file, sourcePath, destinationPath, errno));
    struct stat info {};
    if (::fstatat(sourceDir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return finish(!walk.failed(What::file, sourcePath, destinationPath, errno));
    return finish(walk.copyItem(sourceDir.get(), name.c_str(), destinationDir.get(),
                                destName.c_str(), sourcePath, destinationPath, info, true));
}

// Adds the entries to `names` without clearing it and returns 0 or an errno. After an error the
// names read so far are still there.
int TreeCopy::listNames(int dirFd, std::vector<std::string> &names) {
    // closedir closes the descriptor it was given, so it gets a duplicate and the caller's stays
    // open. The two share one read position, hence the rewind before reading.
    const int copy = ::dup(dirFd);
    DIR *dir = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!dir) {
        const int error = errno;
        if (copy >= 0)
            ::close(copy);
        return error;
    }
    ::rewinddir(dir);
    int error = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    // Directory order depends on the file system; sorting gives the walk and its events a
    // repeatable order.
    std::sort(names.begin(), names.end());
    return error;
}

namespace {

// createdTop alone is not enough, because the copy sets it before it has read the item's identity.
// An inode of 0 never matches.
bool isItem(const struct stat &info, const TreeCopy::Result &made) {
    return made.createdTop && made.topInode != 0 && info.st_dev == made.topDevice &&
           info.st_ino == made.topInode;
}

} // namespace

bool TreeCopy::isMade(const std::filesystem::path &destination, const Result &made) {
    const std::filesystem::path parent = destination.parent_path();
    FileDescriptor dirFd(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    return dirFd.valid() &&
           ::fstatat(dirFd.get(), destination.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           isItem(info, made);
}

// With `inside` empty the whole copy goes, otherwise only that item, given relative to the copy's
// top folder. Nothing happens unless the name still leads to the item recorded in `made`, and
// failures are not reported.
void TreeCopy::removeMade(const std::filesystem::path &destination, const Result &made,
                          const std::filesystem::path &inside) {
    const std::filesystem::path parent = destination.parent_path();
    FileDescriptor dirFd(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name = destination.filename().string();
    struct stat info {};
    if (!dirFd.valid() || ::fstatat(dirFd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isItem(info, made))
        return;
    // A file or link has nothing inside it, so a request for an inner item ends here without
    // removing anything.
    if (!S_ISDIR(info.st_mode)) {
        if (inside.empty())
            ::unlinkat(dirFd.get(), name.c_str(), 0);
        return;
    }
    if (inside.empty() && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(dirFd.get(), name.c_str(), S_IRWXU, AT_SYMLINK_NOFOLLOW);
    FileDescriptor top(
        ::openat(dirFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Compared again on the open descriptor: the name may have been given to another folder since
    // the first look, and the removals below work from this descriptor.
    if (!top.valid() || ::fstat(top.get(), &info) != 0 || !isItem(info, made))
        return;
    if (inside.empty()) {
        std::vector<std::string> names;
        if (listNames(top.get(), names) == 0)
            for (const auto &child : names)
                removeAt(top.get(), child.c_str());
        top.close();
        ::unlinkat(dirFd.get(), name.c_str(), AT_REMOVEDIR);
        return;
    }
    // Folder by folder from the copy's own, never through a link.
    std::vector<std::string> parts;
    // "sub/./x" becomes sub and x. A ".." could lead out of the copy, so one anywhere in the path
    // ends the call with nothing removed.
    for (const auto &part : inside)
        if (!part.empty() && part != "." && part != "..")
            parts.push_back(part.string());
        else if (part == "..")
            return;
    if (parts.empty())
        return;
    // For a/b/c the loop opens a, then b inside it, and c is removed from b. With a single part it
    // does not run and the item goes straight from the top folder. A part that is missing or a
    // link leaves the descriptor invalid, and nothing is removed.
    FileDescriptor folder(::dup(top.get()));
    for (size_t i = 0; i + 1 < parts.size() && folder.valid(); ++i)
        folder = FileDescriptor(::openat(folder.get(), parts[i].c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.valid())
        removeAt(folder.get(), parts.back().c_str());
}

} // namespace Tarsel
