#define FUSE_USE_VERSION 314
#include "Platform/FSKitHost/FuseServer.h"

#include "Platform/FSKitHost/Attributes.h"
#include "Platform/FSKitHost/Await.h"
#include "Platform/FSKitHost/PageBuffer.h"
#include "Platform/Log/Log.h"

#include <fcntl.h>
#include <fuse_lowlevel.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace Platform::FSKitHost {

using namespace FSKit;

namespace {

const Log::Logger &logger() {
    // Never destroyed: FUSE's worker threads may log while the process exits.
    static const auto *log = new Log::Logger("com.tarsel.app.fskit", "fuse");
    return *log;
}

// The host is the only writer of its volume, and every change reaches it through the kernel,
// which drops what it cached of the items a change touched: entries and attributes keep for long.
// Where the kernel cannot know (another spelling of a name that went away, see KernelNames), the
// host tells it. Failed lookups are never cached.
constexpr double cacheTimeout = 24 * 60 * 60;

constexpr std::string_view userPrefix = "user.";

FSFileName nameOf(const char *name) {
    return FSFileName::nameWithData(name, std::strlen(name));
}

FSVolumeOpenModes modesFromFlags(int flags) {
    switch (flags & O_ACCMODE) {
    case O_WRONLY:
        return FSVolumeOpenModesWrite;
    case O_RDWR:
        return FSVolumeOpenModesRead | FSVolumeOpenModesWrite;
    default:
        return FSVolumeOpenModesRead;
    }
}

timespec now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

// The calling worker's buffer for file data read for the kernel, at least `size` bytes, aligned
// to pages; null when memory runs out. Kept from read to read: the reply has copied the bytes
// out before the next request on the thread.
uint8_t *readBuffer(size_t size) {
    thread_local PageBuffer buffer;
    return buffer.atLeast(size);
}

// libfuse 3.14 answers FUSE_SYNCFS (sync(1), syncfs(2)) with ENOSYS, after which the kernel
// stops asking, and the volume's pending changes would wait for its periodic write-out. The
// request is handed on as an fsync of the root instead, which writes the whole volume out.
// Returns the request's new length.
size_t syncfsAsFsync(void *buffer, size_t length, size_t capacity) {
    constexpr size_t fsyncLength = sizeof(fuse_in_header) + sizeof(fuse_fsync_in);
    if (length < sizeof(fuse_in_header) || capacity < fsyncLength)
        return length;
    fuse_in_header in;
    std::memcpy(&in, buffer, sizeof in);
    if (in.opcode != FUSE_SYNCFS)
        return length;
    in.opcode = FUSE_FSYNC;
    in.len = fsyncLength;
    const fuse_fsync_in fsync{}; // no file handle, not data only
    std::memcpy(buffer, &in, sizeof in);
    std::memcpy(static_cast<char *>(buffer) + sizeof in, &fsync, sizeof fsync);
    return fsyncLength;
}

// Error of a reply that carried no error but no item either.
int errorOrIO(int error) {
    return error != 0 ? error : EIO;
}

struct DirectoryHandle {
    std::mutex lock;
    FSDirectoryVerifier verifier = FSDirectoryVerifierInitial;
};

DirectoryHandle *directoryHandle(fuse_file_info *fi) {
    return reinterpret_cast<DirectoryHandle *>(static_cast<uintptr_t>(fi->fh));
}

class DirectoryPacker final : public FSDirectoryEntryPacker {
public:
    DirectoryPacker(fuse_req_t req, size_t size) : req_(req), buffer_(size) {}

    bool packEntry(const FSFileName &name, FSItemType itemType, FSItemID itemID,
                   FSDirectoryCookie nextCookie, const FSItemAttributes *) override {
        const std::string &text = name.data();
        if (text.empty() || text.find('\0') != std::string::npos)
            return true; // a name Linux cannot show; keep listing
        struct stat st {};
        st.st_ino = itemID;
        st.st_mode = itemType == FSItemType::unknown ? 0 : typeBits(itemType);
        size_t needed = fuse_add_direntry(req_, nullptr, 0, text.c_str(), nullptr, 0);
        if (used_ + needed > buffer_.size())
            return false;
        fuse_add_direntry(req_, buffer_.data() + used_, buffer_.size() - used_, text.c_str(), &st,
                          static_cast<off_t>(nextCookie));
        used_ += needed;
        return true;
    }

    const char *data() const { return buffer_.data(); }
    size_t used() const { return used_; }

private:
    fuse_req_t req_;
    std::vector<char> buffer_;
    size_t used_ = 0;
};

// The names of a listing with attributes, as many as the kernel's buffer takes with an entry and
// attributes each; the entries are made once the enumeration has ended.
class NameCollector final : public FSDirectoryEntryPacker {
public:
    struct Name {
        std::string name;
        FSItemType itemType;
        FSItemID itemID;
        FSDirectoryCookie nextCookie;
    };

    NameCollector(fuse_req_t req, size_t size) : req_(req), size_(size) {}

    bool packEntry(const FSFileName &name, FSItemType itemType, FSItemID itemID,
                   FSDirectoryCookie nextCookie, const FSItemAttributes *) override {
        const std::string &text = name.data();
        if (text.empty() || text.find('\0') != std::string::npos)
            return true; // a name Linux cannot show; keep listing
        size_t needed = fuse_add_direntry_plus(req_, nullptr, 0, text.c_str(), nullptr, 0);
        if (used_ + needed > size_)
            return false;
        names_.push_back(Name{text, itemType, itemID, nextCookie});
        used_ += needed;
        return true;
    }

    const std::vector<Name> &names() const { return names_; }

private:
    fuse_req_t req_;
    size_t size_;
    size_t used_ = 0;
    std::vector<Name> names_;
};

// Replies to a getxattr/listxattr size probe or with the bytes.
void replyXattrBytes(fuse_req_t req, const void *bytes, size_t length, size_t size) {
    if (size == 0)
        fuse_reply_xattr(req, length);
    else if (length > size)
        fuse_reply_err(req, ERANGE);
    else
        fuse_reply_buf(req, static_cast<const char *>(bytes), length);
}

// "user.NAME" gives NAME; other namespaces are not supported.
bool userName(const char *name, FSFileName &out) {
    std::string_view full(name);
    if (full.substr(0, userPrefix.size()) != userPrefix || full.size() == userPrefix.size())
        return false;
    out = FSFileName::nameWithData(full.substr(userPrefix.size()));
    return true;
}

} // namespace

struct FuseServer::Operations {
    static FuseServer &server(fuse_req_t req) {
        return *static_cast<FuseServer *>(fuse_req_userdata(req));
    }

    // Holds an item the volume just handed out, from before the items lock is released until the
    // operation ends; an item that the kernel did not come to know is then reclaimed.
    struct Held {
        explicit Held(FuseServer &server) : s(server) {}
        ~Held() {
            if (inode != 0)
                s.release(inode);
        }
        Held(const Held &) = delete;
        Held &operator=(const Held &) = delete;
        FuseServer &s;
        uint64_t inode = 0;
    };

    // Fills `entry` with the attributes of `item`, which the kernel then knows by `name` in
    // `parent`: one lookup more.
    static FSErrno makeEntry(FuseServer &s, const FSItemPtr &item, fuse_ino_t parent,
                             const char *name, fuse_entry_param &entry) {
        auto [attributes, error] = await<FSItemAttributes, FSErrno>([&](auto reply) {
            s.operations_->getAttributes(FSItemGetAttributesRequest(statAttributes()), item,
                                         std::move(reply));
        });
        if (error != 0)
            return error;
        entry = fuse_entry_param{};
        entry.ino = s.nodes_.remember(item);
        entry.attr = statFromAttributes(attributes, entry.ino, s.identity_.uid, s.identity_.gid);
        entry.attr_timeout = cacheTimeout;
        entry.entry_timeout =
            s.keepsEntry(parent, entry.ino, name, entry.attr.st_mode) ? cacheTimeout : 0;
        return 0;
    }

    // Attributes of `item` and an entry for it the kernel now knows.
    static void replyEntry(fuse_req_t req, FuseServer &s, const FSItemPtr &item, fuse_ino_t parent,
                           const char *name, fuse_file_info *created = nullptr) {
        fuse_entry_param entry;
        if (FSErrno error = makeEntry(s, item, parent, name, entry); error != 0)
            return (void)fuse_reply_err(req, error);
        int sent =
            created ? fuse_reply_create(req, &entry, created) : fuse_reply_entry(req, &entry);
        if (sent != 0) // the kernel never got it
            s.forget(entry.ino, 1);
    }

    static void init(void *userdata, fuse_conn_info *conn) {
        (void)userdata;
        conn->max_write = 1u << 20;
        // Without atomic O_TRUNC the kernel truncates through setattr, which reaches the volume
        // as a size change; open has no way to tell the volume.
        conn->want &= ~(FUSE_CAP_ATOMIC_O_TRUNC | FUSE_CAP_WRITEBACK_CACHE |
                        FUSE_CAP_HANDLE_KILLPRIV | FUSE_CAP_POSIX_ACL | FUSE_CAP_EXPORT_SUPPORT);
        // Listings with attributes spare a lookup per entry to callers that go on to use the
        // entries (find, rm -r, ls -l); the kernel asks for them where it saw such use.
        if (conn->capable & FUSE_CAP_READDIRPLUS)
            conn->want |= FUSE_CAP_READDIRPLUS | (conn->capable & FUSE_CAP_READDIRPLUS_AUTO);
    }

    // The device's reads and writes, which the host makes itself (see mount): the INIT
    // negotiation looks at them, and a SYNCFS is handed on as an fsync.
    static ssize_t readDevice(int fd, void *buffer, size_t length, void *userdata) {
        static_cast<FuseServer *>(userdata)->awaitRequest(fd);
        ssize_t n = ::read(fd, buffer, length);
        if (n <= 0)
            return n;
        static_cast<FuseServer *>(userdata)->negotiation_.sawRequest(buffer,
                                                                     static_cast<size_t>(n));
        return static_cast<ssize_t>(syncfsAsFsync(buffer, static_cast<size_t>(n), length));
    }

    static ssize_t writeDevice(int fd, struct iovec *iov, int count, void *userdata) {
        static_cast<FuseServer *>(userdata)->negotiation_.beforeReply(iov, count);
        return ::writev(fd, iov, count);
    }

    static void destroy(void *userdata) { static_cast<FuseServer *>(userdata)->shutDown(); }

    static void lookup(fuse_req_t req, fuse_ino_t parent, const char *name) {
        FuseServer &s = server(req);
        Held held(s);
        std::shared_lock items(s.itemsLock_);
        FSItemPtr directory = s.itemFor(parent);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        auto [item, found, error] = await<FSItemPtr, FSFileName, FSErrno>([&](auto reply) {
            s.operations_->lookupItem(nameOf(name), directory, std::move(reply));
        });
        if (error != 0 || !item)
            return (void)fuse_reply_err(req, errorOrIO(error));
        held.inode = s.nodes_.hold(item);
        items.unlock();
        replyEntry(req, s, item, parent, name);
    }

    static void forget(fuse_req_t req, fuse_ino_t ino, uint64_t nlookup) {
        server(req).forget(ino, nlookup);
        fuse_reply_none(req);
    }

    static void forgetMulti(fuse_req_t req, size_t count, fuse_forget_data *forgets) {
        FuseServer &s = server(req);
        std::vector<fuse_forget_data> dropping;
        for (size_t i = 0; i < count; ++i)
            if (!s.nodes_.forgetKeeping(forgets[i].ino, forgets[i].nlookup))
                dropping.push_back(forgets[i]);
        if (!dropping.empty()) { // one exclusion of lookups for the whole batch
            std::unique_lock exclusive(s.itemsLock_);
            for (const auto &forget : dropping)
                if (FSItemPtr item = s.nodes_.forget(forget.ino, forget.nlookup))
                    s.reclaim(forget.ino, item);
        }
        fuse_reply_none(req);
    }

    static void getattr(fuse_req_t req, fuse_ino_t ino, fuse_file_info *) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        auto [attributes, error] = await<FSItemAttributes, FSErrno>([&](auto reply) {
            s.operations_->getAttributes(FSItemGetAttributesRequest(statAttributes()), item,
                                         std::move(reply));
        });
        if (error != 0)
            return (void)fuse_reply_err(req, error);
        struct stat st = statFromAttributes(attributes, ino, s.identity_.uid, s.identity_.gid);
        fuse_reply_attr(req, &st, cacheTimeout);
    }

    static void setattr(fuse_req_t req, fuse_ino_t ino, struct stat *attr, int toSet,
                        fuse_file_info *) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        FSItemSetAttributesRequest request = setRequestFromStat(*attr, toSet, now());
        auto [attributes, error] = await<FSItemAttributes, FSErrno>(
            [&](auto reply) { s.operations_->setAttributes(request, item, std::move(reply)); });
        if (error != 0) {
            s.dropAttributes(ino);
            return (void)fuse_reply_err(req, error);
        }
        // A size change the volume did not make must not look like success.
        if (request.isValid(FSItemAttribute::size) &&
            !request.wasAttributeConsumed(FSItemAttribute::size))
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        struct stat st = statFromAttributes(attributes, ino, s.identity_.uid, s.identity_.gid);
        fuse_reply_attr(req, &st, cacheTimeout);
    }

    static void readlink(fuse_req_t req, fuse_ino_t ino) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        auto [target, error] = await<FSFileName, FSErrno>(
            [&](auto reply) { s.operations_->readSymbolicLink(item, std::move(reply)); });
        if (error != 0)
            return (void)fuse_reply_err(req, error);
        fuse_reply_readlink(req, target.data().c_str());
    }

    static FSItemSetAttributesRequest creationAttributes(fuse_req_t req, mode_t mode) {
        const fuse_ctx *context = fuse_req_ctx(req);
        FSItemSetAttributesRequest attributes;
        attributes.setMode(mode & 07777);
        attributes.setUid(context->uid);
        attributes.setGid(context->gid);
        return attributes;
    }

    // A new name longer than the volume takes (counted in bytes, as Linux counts NAME_MAX) is
    // refused: the kernel passes names of up to 1,024 bytes, and a volume may store such a name
    // but never list it again.
    static bool nameTooLong(const FuseServer &s, const char *name) {
        int64_t limit = s.pathConf_ ? s.pathConf_->maximumNameLength() : 0;
        return std::strlen(name) > static_cast<size_t>(limit > 0 ? limit : 255);
    }

    static void create(fuse_req_t req, fuse_ino_t parent, const char *name, FSItemType type,
                       mode_t mode, fuse_file_info *opened) {
        FuseServer &s = server(req);
        if (nameTooLong(s, name))
            return (void)fuse_reply_err(req, ENAMETOOLONG);
        Held held(s);
        std::shared_lock items(s.itemsLock_);
        FSItemPtr directory = s.itemFor(parent);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        FSItemSetAttributesRequest attributes = creationAttributes(req, mode);
        auto [item, created, error] = await<FSItemPtr, FSFileName, FSErrno>([&](auto reply) {
            s.operations_->createItem(nameOf(name), type, directory, attributes, std::move(reply));
        });
        if (error != 0 || !item) {
            s.dropAttributes(parent);
            return (void)fuse_reply_err(req, errorOrIO(error));
        }
        held.inode = s.nodes_.hold(item);
        items.unlock();
        if (opened && s.openClose_) {
            auto [openError] = await<FSErrno>([&](auto reply) {
                s.openClose_->openItem(item, modesFromFlags(opened->flags), std::move(reply));
            });
            if (openError != 0)
                return (void)fuse_reply_err(req, openError);
        }
        replyEntry(req, s, item, parent, name, opened);
    }

    static void mknod(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode, dev_t) {
        create(req, parent, name, typeFromMode(mode), mode, nullptr);
    }

    static void mkdir(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode) {
        create(req, parent, name, FSItemType::directory, mode, nullptr);
    }

    static void createFile(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode,
                           fuse_file_info *fi) {
        create(req, parent, name, FSItemType::file, mode, fi);
    }

    static void symlink(fuse_req_t req, const char *link, fuse_ino_t parent, const char *name) {
        FuseServer &s = server(req);
        if (nameTooLong(s, name))
            return (void)fuse_reply_err(req, ENAMETOOLONG);
        Held held(s);
        std::shared_lock items(s.itemsLock_);
        FSItemPtr directory = s.itemFor(parent);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        FSItemSetAttributesRequest attributes = creationAttributes(req, 0777);
        auto [item, created, error] = await<FSItemPtr, FSFileName, FSErrno>([&](auto reply) {
            s.operations_->createSymbolicLink(nameOf(name), directory, attributes, nameOf(link),
                                              std::move(reply));
        });
        if (error != 0 || !item) {
            s.dropAttributes(parent);
            return (void)fuse_reply_err(req, errorOrIO(error));
        }
        held.inode = s.nodes_.hold(item);
        items.unlock();
        replyEntry(req, s, item, parent, name);
    }

    static void link(fuse_req_t req, fuse_ino_t ino, fuse_ino_t parent, const char *name) {
        FuseServer &s = server(req); // the kernel holds the item: no items lock needed
        if (nameTooLong(s, name))
            return (void)fuse_reply_err(req, ENAMETOOLONG);
        FSItemPtr item = s.itemFor(ino);
        FSItemPtr directory = s.itemFor(parent);
        if (!item || !directory)
            return (void)fuse_reply_err(req, ESTALE);
        auto [linked, error] = await<FSFileName, FSErrno>([&](auto reply) {
            s.operations_->createLink(item, nameOf(name), directory, std::move(reply));
        });
        if (error != 0) {
            s.dropAttributes(ino);
            s.dropAttributes(parent);
            return (void)fuse_reply_err(req, error);
        }
        replyEntry(req, s, item, parent, name);
    }

    // Looks `name` up for an operation that needs its item, and holds it; 0 when not found.
    static uint64_t lookupHeld(FuseServer &s, const FSItemPtr &directory, const char *name,
                               FSItemPtr &item, FSErrno &error) {
        std::shared_lock items(s.itemsLock_);
        FSFileName found;
        std::tie(item, found, error) = await<FSItemPtr, FSFileName, FSErrno>([&](auto reply) {
            s.operations_->lookupItem(nameOf(name), directory, std::move(reply));
        });
        if (error != 0 || !item) {
            error = errorOrIO(error);
            item = nullptr;
            return 0;
        }
        return s.nodes_.hold(item);
    }

    static void remove(fuse_req_t req, fuse_ino_t parent, const char *name) {
        FuseServer &s = server(req);
        FSItemPtr directory = s.itemFor(parent);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        FSItemPtr item;
        FSErrno error = 0;
        uint64_t held = lookupHeld(s, directory, name, item, error);
        if (!item)
            return (void)fuse_reply_err(req, error);
        auto [removeError] = await<FSErrno>([&](auto reply) {
            s.operations_->removeItem(item, nameOf(name), directory, std::move(reply));
        });
        std::vector<KernelName> stale;
        if (removeError == 0) {
            stale = s.names_.removed(parent, held, name);
        } else {
            s.dropAttributes(held);
            s.dropAttributes(parent);
        }
        s.release(held);
        replyDropping(req, s, removeError, stale);
    }

    // Replies `error` to a change after which the kernel may still keep the `stale` entries.
    // They are dropped before the reply where the kernel can drop every entry at once, else
    // right after it: an entry is dropped only once the folder's change has ended.
    static void replyDropping(fuse_req_t req, FuseServer &s, FSErrno error,
                              const std::vector<KernelName> &stale) {
        const bool expired = !stale.empty() && s.expireEntries();
        fuse_reply_err(req, error);
        if (!expired)
            s.invalidate(stale);
    }

    static void rename(fuse_req_t req, fuse_ino_t parent, const char *name, fuse_ino_t newParent,
                       const char *newName, unsigned int flags) {
        FuseServer &s = server(req);
        if (flags & RENAME_EXCHANGE)
            return (void)fuse_reply_err(req, EINVAL);
        if (flags & ~RENAME_NOREPLACE)
            return (void)fuse_reply_err(req, EINVAL);
        if (nameTooLong(s, newName))
            return (void)fuse_reply_err(req, ENAMETOOLONG);
        FSItemPtr source = s.itemFor(parent);
        FSItemPtr destination = s.itemFor(newParent);
        if (!source || !destination)
            return (void)fuse_reply_err(req, ESTALE);
        FSItemPtr item;
        FSErrno error = 0;
        uint64_t held = lookupHeld(s, source, name, item, error);
        if (!item)
            return (void)fuse_reply_err(req, error);
        FSItemPtr over;
        FSErrno overError = 0;
        uint64_t overHeld = lookupHeld(s, destination, newName, over, overError);
        if (!over && overError != ENOENT) {
            s.release(held);
            return (void)fuse_reply_err(req, overError);
        }
        if (over && (flags & RENAME_NOREPLACE)) {
            s.release(overHeld);
            s.release(held);
            return (void)fuse_reply_err(req, EEXIST);
        }
        auto [renamed, renameError] = await<FSFileName, FSErrno>([&](auto reply) {
            s.operations_->renameItem(item, source, nameOf(name), nameOf(newName), destination,
                                      over, std::move(reply));
        });
        std::vector<KernelName> stale;
        if (renameError == 0) {
            // The kernel moves its entry of the old name, and drops its entry of the replaced
            // item's name, keeping it for as long as before.
            bool kept = false;
            stale = s.names_.removed(parent, held, name, &kept);
            if (kept)
                s.names_.keep(newParent, held, newName);
            if (over)
                for (KernelName &other : s.names_.removed(newParent, overHeld, newName))
                    stale.push_back(std::move(other));
        } else {
            for (uint64_t inode : {held, overHeld, uint64_t(parent), uint64_t(newParent)})
                s.dropAttributes(inode);
        }
        if (over)
            s.release(overHeld);
        s.release(held);
        replyDropping(req, s, renameError, stale);
    }

    static void open(fuse_req_t req, fuse_ino_t ino, fuse_file_info *fi) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (s.openClose_) {
            auto [error] = await<FSErrno>([&](auto reply) {
                s.openClose_->openItem(item, modesFromFlags(fi->flags), std::move(reply));
            });
            if (error != 0)
                return (void)fuse_reply_err(req, error);
        }
        // The file's cached pages stay valid from one open to the next: its data changes only
        // through the kernel, which keeps them up to date (see cacheTimeout).
        fi->keep_cache = 1;
        fuse_reply_open(req, fi);
    }

    static void closeItem(FuseServer &s, fuse_req_t req, fuse_ino_t ino) {
        FSItemPtr item = s.itemFor(ino);
        FSErrno error = 0;
        if (item && s.openClose_)
            std::tie(error) = await<FSErrno>(
                [&](auto reply) { s.openClose_->closeItem(item, 0, std::move(reply)); });
        fuse_reply_err(req, error);
    }

    static void release(fuse_req_t req, fuse_ino_t ino, fuse_file_info *) {
        closeItem(server(req), req, ino);
    }

    static void opendir(fuse_req_t req, fuse_ino_t ino, fuse_file_info *fi) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (s.openClose_) {
            auto [error] = await<FSErrno>([&](auto reply) {
                s.openClose_->openItem(item, FSVolumeOpenModesRead, std::move(reply));
            });
            if (error != 0)
                return (void)fuse_reply_err(req, error);
        }
        fi->fh = reinterpret_cast<uintptr_t>(new DirectoryHandle);
        if (fuse_reply_open(req, fi) != 0)
            delete directoryHandle(fi);
    }

    static void releasedir(fuse_req_t req, fuse_ino_t ino, fuse_file_info *fi) {
        delete directoryHandle(fi);
        closeItem(server(req), req, ino);
    }

    static void readdir(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset,
                        fuse_file_info *fi) {
        FuseServer &s = server(req);
        FSItemPtr directory = s.itemFor(ino);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        DirectoryPacker packer(req, size);
        if (FSErrno error = enumerate(s, directory, offset, fi, packer); error != 0)
            return (void)fuse_reply_err(req, error);
        fuse_reply_buf(req, packer.data(), packer.used());
    }

    // Lists `directory` from `offset` into `packer`, names only.
    static FSErrno enumerate(FuseServer &s, const FSItemPtr &directory, off_t offset,
                             fuse_file_info *fi, FSDirectoryEntryPacker &packer) {
        // Once the reply is out the kernel may release the directory at once: the handle is not
        // touched after replying.
        DirectoryHandle *handle = directoryHandle(fi);
        std::lock_guard guard(handle->lock);
        auto [verifier, error] = await<FSDirectoryVerifier, FSErrno>([&](auto reply) {
            s.operations_->enumerateDirectory(directory, static_cast<FSDirectoryCookie>(offset),
                                              handle->verifier, nullptr, packer, std::move(reply));
        });
        if (error == 0)
            handle->verifier = verifier;
        return error;
    }

    // A listing with an entry and attributes for each name, each entry counted as a lookup. The
    // names come from a names-only enumeration, which keeps "." and ".." and the same cookies as
    // plain listings (the kernel mixes both on one open folder); each item is then looked up and
    // asked for its attributes as a lookup would, with the volume's lock held per call rather
    // than across the batch. A name gone by then is listed without an entry.
    //
    // The kernel asks for attributes at the start of every listing, also of callers that want
    // only the names (ls -f, a program scanning a folder it works in): a name the kernel keeps
    // is listed without an entry, since the kernel holds its item and valid attributes already
    // (see cacheTimeout), which spares the volume a lookup and an attributes call per name.
    static void readdirplus(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset,
                            fuse_file_info *fi) {
        FuseServer &s = server(req);
        FSItemPtr directory = s.itemFor(ino);
        if (!directory)
            return (void)fuse_reply_err(req, ESTALE);
        NameCollector names(req, size);
        if (FSErrno error = enumerate(s, directory, offset, fi, names); error != 0)
            return (void)fuse_reply_err(req, error);
        std::vector<char> buffer(size);
        std::vector<uint64_t> known;
        size_t used = 0;
        for (const NameCollector::Name &listed : names.names()) {
            fuse_entry_param entry{};
            const bool dots = listed.name == "." || listed.name == "..";
            if (!dots && s.names_.keptItem(ino, listed.name) == 0) {
                FSItemPtr item;
                FSErrno error = 0;
                const uint64_t held = lookupHeld(s, directory, listed.name.c_str(), item, error);
                if (item && makeEntry(s, item, ino, listed.name.c_str(), entry) == 0)
                    known.push_back(entry.ino);
                else
                    entry = fuse_entry_param{}; // no entry, only the name
                if (held != 0)
                    s.release(held);
            }
            if (entry.ino == 0) {
                entry.attr.st_ino = listed.itemID;
                entry.attr.st_mode =
                    listed.itemType == FSItemType::unknown ? 0 : typeBits(listed.itemType);
            }
            used += fuse_add_direntry_plus(req, buffer.data() + used, buffer.size() - used,
                                           listed.name.c_str(), &entry,
                                           static_cast<off_t>(listed.nextCookie));
        }
        if (fuse_reply_buf(req, buffer.data(), used) != 0)
            for (uint64_t inode : known)
                s.forget(inode, 1);
    }

    static void read(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, fuse_file_info *) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.readWrite_)
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        uint8_t *bytes = readBuffer(size);
        if (!bytes)
            return (void)fuse_reply_err(req, ENOMEM);
        FSMutableFileDataBuffer buffer(bytes, size);
        auto [count, error] = await<size_t, FSErrno>([&](auto reply) {
            s.readWrite_->readFromFile(item, offset, size, buffer, std::move(reply));
        });
        if (error != 0)
            return (void)fuse_reply_err(req, error);
        fuse_reply_buf(req, reinterpret_cast<const char *>(bytes), std::min(count, size));
    }

    static void write(fuse_req_t req, fuse_ino_t ino, const char *data, size_t size, off_t offset,
                      fuse_file_info *) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.readWrite_)
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        std::span<const uint8_t> contents(reinterpret_cast<const uint8_t *>(data), size);
        auto [count, error] = await<size_t, FSErrno>([&](auto reply) {
            s.readWrite_->writeContents(contents, item, offset, std::move(reply));
        });
        if (error != 0) {
            s.dropAttributes(ino);
            return (void)fuse_reply_err(req, error);
        }
        fuse_reply_write(req, count);
    }

    static void synchronize(fuse_req_t req) {
        FuseServer &s = server(req);
        auto [error] = await<FSErrno>(
            [&](auto reply) { s.operations_->synchronize(FSSyncFlagsWait, std::move(reply)); });
        fuse_reply_err(req, error);
    }

    static void fsync(fuse_req_t req, fuse_ino_t, int, fuse_file_info *) { synchronize(req); }

    static void statfs(fuse_req_t req, fuse_ino_t) {
        FuseServer &s = server(req);
        FSStatFSResult stats = s.operations_->volumeStatistics();
        struct statvfs st {};
        uint64_t blockSize = stats.blockSize ? stats.blockSize : 4096;
        st.f_bsize = blockSize;
        st.f_frsize = blockSize;
        st.f_blocks = stats.totalBlocks ? stats.totalBlocks : stats.totalBytes / blockSize;
        st.f_bfree = stats.freeBlocks ? stats.freeBlocks : stats.freeBytes / blockSize;
        st.f_bavail =
            stats.availableBlocks ? stats.availableBlocks : stats.availableBytes / blockSize;
        st.f_files = stats.totalFiles;
        st.f_ffree = stats.freeFiles;
        st.f_favail = stats.freeFiles;
        st.f_namemax =
            s.pathConf_ ? static_cast<unsigned long>(s.pathConf_->maximumNameLength()) : 255;
        fuse_reply_statfs(req, &st);
    }

    static void setxattr(fuse_req_t req, fuse_ino_t ino, const char *name, const char *value,
                         size_t size, int flags) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        FSFileName xattr;
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.xattrs_ || !userName(name, xattr))
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        FSSetXattrPolicy policy = (flags & XATTR_CREATE)    ? FSSetXattrPolicy::mustCreate
                                  : (flags & XATTR_REPLACE) ? FSSetXattrPolicy::mustReplace
                                                            : FSSetXattrPolicy::alwaysSet;
        std::optional<FSData> data(std::in_place, value, value + size);
        auto [error] = await<FSErrno>(
            [&](auto reply) { s.xattrs_->setXattr(xattr, data, item, policy, std::move(reply)); });
        if (error != 0)
            s.dropAttributes(ino);
        fuse_reply_err(req, error);
    }

    static void getxattr(fuse_req_t req, fuse_ino_t ino, const char *name, size_t size) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        FSFileName xattr;
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.xattrs_ || !userName(name, xattr))
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        auto [value, error] = await<FSData, FSErrno>(
            [&](auto reply) { s.xattrs_->getXattr(xattr, item, std::move(reply)); });
        if (error != 0)
            return (void)fuse_reply_err(req, error);
        replyXattrBytes(req, value.data(), value.size(), size);
    }

    static void listxattr(fuse_req_t req, fuse_ino_t ino, size_t size) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.xattrs_)
            return (void)replyXattrBytes(req, nullptr, 0, size);
        auto [names, error] = await<std::vector<FSFileName>, FSErrno>(
            [&](auto reply) { s.xattrs_->listXattrs(item, std::move(reply)); });
        if (error != 0)
            return (void)fuse_reply_err(req, error);
        std::string list;
        for (const auto &xattr : names) {
            if (xattr.data().empty() || xattr.data().find('\0') != std::string::npos)
                continue;
            list.append(userPrefix);
            list.append(xattr.data());
            list.push_back('\0');
        }
        replyXattrBytes(req, list.data(), list.size(), size);
    }

    static void removexattr(fuse_req_t req, fuse_ino_t ino, const char *name) {
        FuseServer &s = server(req);
        FSItemPtr item = s.itemFor(ino);
        FSFileName xattr;
        if (!item)
            return (void)fuse_reply_err(req, ESTALE);
        if (!s.xattrs_ || !userName(name, xattr))
            return (void)fuse_reply_err(req, EOPNOTSUPP);
        auto [error] = await<FSErrno>([&](auto reply) {
            s.xattrs_->setXattr(xattr, std::nullopt, item, FSSetXattrPolicy::deleteXattr,
                                std::move(reply));
        });
        if (error != 0 && error != ENODATA)
            s.dropAttributes(ino);
        fuse_reply_err(req, error);
    }

    static fuse_lowlevel_ops table() {
        fuse_lowlevel_ops ops{};
        ops.init = init;
        ops.destroy = destroy;
        ops.lookup = lookup;
        ops.forget = forget;
        ops.forget_multi = forgetMulti;
        ops.getattr = getattr;
        ops.setattr = setattr;
        ops.readlink = readlink;
        ops.mknod = mknod;
        ops.mkdir = mkdir;
        ops.symlink = symlink;
        ops.link = link;
        ops.unlink = remove;
        ops.rmdir = remove;
        ops.rename = rename;
        ops.open = open;
        ops.release = release;
        ops.create = createFile;
        ops.read = read;
        ops.write = write;
        // No flush: a volume has nothing to do at each close(2) of a descriptor, and without the
        // operation the kernel stops sending one per close after the first answer (ENOSYS).
        ops.fsync = fsync;
        ops.opendir = opendir;
        ops.readdir = readdir;
        ops.readdirplus = readdirplus;
        ops.releasedir = releasedir;
        ops.fsyncdir = fsync;
        ops.statfs = statfs;
        ops.setxattr = setxattr;
        ops.getxattr = getxattr;
        ops.listxattr = listxattr;
        ops.removexattr = removexattr;
        return ops;
    }
};

FuseServer::FuseServer(FSVolumePtr volume, FSItemPtr root, ServerIdentity identity)
    : volume_(std::move(volume)), operations_(dynamic_cast<FSVolumeOperations *>(volume_.get())),
      openClose_(dynamic_cast<FSVolumeOpenCloseOperations *>(volume_.get())),
      readWrite_(dynamic_cast<FSVolumeReadWriteOperations *>(volume_.get())),
      xattrs_(dynamic_cast<FSVolumeXattrOperations *>(volume_.get())),
      pathConf_(dynamic_cast<FSVolumePathConfOperations *>(volume_.get())), identity_(identity),
      negotiation_(operations_->supportedVolumeCapabilities().doesNotSupportSettingFilePermissions),
      spellsNamesOneWay_(operations_->supportedVolumeCapabilities().caseFormat ==
                         FSVolumeCaseFormat::sensitive) {
    nodes_.setRoot(root);
}

FuseServer::~FuseServer() {
    stopNotifier();
    if (session_) {
        if (mounted_)
            fuse_session_unmount(session_);
        fuse_session_destroy(session_); // runs destroy, and so shutDown, after an init
    }
    shutDown();
}

int FuseServer::mount(const std::string &directory, const std::string &options) {
    static const fuse_lowlevel_ops ops = Operations::table();
    std::vector<std::string> arguments = {"tarsel", "-o", options};
    std::vector<char *> argv;
    for (auto &argument : arguments)
        argv.push_back(argument.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(argv.size()), argv.data());
    session_ = fuse_session_new(&args, &ops, sizeof ops, this);
    if (!session_)
        return EINVAL;
    directory_ = directory;
    // libfuse prints its own account of a failure; the caller reports it in one line.
    int savedStderr = dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr >= 0 && null >= 0)
        dup2(null, STDERR_FILENO);
    errno = 0;
    int result = fuse_session_mount(session_, directory.c_str());
    int error = errno;
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    if (null >= 0)
        ::close(null);
    if (result != 0)
        return error != 0 ? error : EIO;
    mounted_ = true;
    // The host reads and writes the device itself, for what libfuse cannot do: the INIT
    // negotiation and syncfs. Serving still works without, only without those.
    static const fuse_custom_io io = {Operations::writeDevice, Operations::readDevice, nullptr,
                                      nullptr};
    if (fuse_session_custom_io(session_, &io, fuse_session_fd(session_)) != 0)
        logger().error("Could not take over the FUSE device's reads and writes");
    return 0;
}

// One thread serves every request, as the volume's lock would have it anyway: every operation
// holds it. Workers that took turns at the lock cost more than the operations: each hand-over
// woke a sleeping thread, and ntfs-3g's state moved from processor to processor with it (twelve
// processes at once ran at half the speed of one worker; an unpack's requests took twice as
// long). The one worker polls the device between requests (awaitRequest), so that a busy
// caller's next request wakes nobody.
void FuseServer::serve() {
    fuse_loop_config *config = fuse_loop_cfg_create();
    fuse_loop_cfg_set_clone_fd(config, 0);
    fuse_loop_cfg_set_max_threads(config, 1);
    fuse_session_loop_mt(session_, config);
    fuse_loop_cfg_destroy(config);
    stopNotifier();
}

// A worker that sleeps in read(2) is woken by the kernel for the next request, which costs more
// than serving most requests: a caller working through many small files (unpacking, removing)
// waits for that wake-up each time. So the worker that just replied polls the device for a short
// while before it reads (one worker at a time, should there be several); the next request of a
// busy caller usually arrives within it. An idle mount sleeps in read(2) and burns nothing.
void FuseServer::awaitRequest(int fd) {
    constexpr long pollNanoseconds = 50'000;
    if (polling_.exchange(true, std::memory_order_acquire))
        return;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        pollfd device{fd, POLLIN, 0};
        if (::poll(&device, 1, 0) != 0) // a request, or an error the read will report
            break;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) * 1'000'000'000L + (now.tv_nsec - start.tv_nsec) >
            pollNanoseconds)
            break;
    }
    polling_.store(false, std::memory_order_release);
}

void requestStop(const std::string &directory) {
    // Serving ends when the kernel lets the connection go, once the detached mount is no longer
    // in use; a fuseblk mount first sends destroy, which a worker must still be there to answer.
    if (umount2(directory.c_str(), MNT_DETACH) != 0)
        logger().error("Could not detach %s: %s", directory.c_str(), std::strerror(errno));
}

void FuseServer::shutDown() {
    std::call_once(shutDownOnce_, [this] {
        std::vector<FSItemPtr> items;
        {
            std::unique_lock exclusive(itemsLock_);
            items = nodes_.takeAll();
        }
        for (const auto &item : items)
            reclaim(item);
        await<>([&](auto reply) { operations_->unmount(std::move(reply)); });
        auto [error] =
            await<FSErrno>([&](auto reply) { operations_->deactivate(0, std::move(reply)); });
        if (error != 0)
            logger().error("Deactivating the volume failed: %s", std::strerror(error));
    });
}

FSItemPtr FuseServer::itemFor(uint64_t inode) const {
    return nodes_.item(inode);
}

void FuseServer::reclaim(const FSItemPtr &item) {
    await<FSErrno>([&](auto reply) { operations_->reclaimItem(item, std::move(reply)); });
}

// Letting an item go excludes lookups, which could otherwise hand the same item out again while
// it is reclaimed; a count that stays above zero needs no exclusion.
void FuseServer::forget(uint64_t inode, uint64_t count) {
    if (nodes_.forgetKeeping(inode, count))
        return;
    std::unique_lock exclusive(itemsLock_);
    if (FSItemPtr item = nodes_.forget(inode, count))
        reclaim(inode, item);
}

void FuseServer::release(uint64_t inode) {
    if (nodes_.releaseKeeping(inode))
        return;
    std::unique_lock exclusive(itemsLock_);
    if (FSItemPtr item = nodes_.release(inode))
        reclaim(inode, item);
}

void FuseServer::reclaim(uint64_t inode, const FSItemPtr &item) {
    names_.forget(inode);
    reclaim(item);
}

// FUSE_NOTIFY_INC_EPOCH (Linux 6.16 and later; not in this system's headers): every entry the
// kernel keeps is looked up again before its next use.
bool FuseServer::expireEntries() {
    constexpr int32_t notifyIncrementEpoch = 8;
    if (!session_ || !expiresEntries_.load(std::memory_order_relaxed))
        return false;
    const fuse_out_header out{sizeof out, notifyIncrementEpoch, 0};
    if (::write(fuse_session_fd(session_), &out, sizeof out) == static_cast<ssize_t>(sizeof out))
        return true;
    expiresEntries_.store(false, std::memory_order_relaxed);
    return false;
}

// An entry of a folder may keep for long where the kernel can be made to drop it once stale. The
// kernel drops a folder's entries only once the folder's change has ended, and so after the reply:
// the caller that renamed or removed a file through one spelling of its name could still find it
// through another whose entry keeps. Where the kernel can expire every entry before the reply,
// that is done; else, on a volume that takes a name in several spellings, the kernel keeps no
// entry of a file for long, and looks each up again before its use. A folder is safe either way:
// the kernel keeps one entry of it, moved to the spelling last looked up.
//
// How is asked once, with the first entry: the kernel keeps none yet, so expiring them all costs
// nothing (and before INIT's reply it takes no notification). TARSEL_FUSE_EACH_ENTRY=1 takes the
// per-entry path of kernels before 6.16 on newer ones, for tests.
bool FuseServer::keepsEntry(uint64_t folder, uint64_t item, const char *name, mode_t mode) {
    std::call_once(entriesAsked_, [this] {
        const char *eachEntry = std::getenv("TARSEL_FUSE_EACH_ENTRY");
        if (eachEntry && std::strcmp(eachEntry, "1") == 0)
            expiresEntries_.store(false, std::memory_order_relaxed);
        else
            expireEntries();
    });
    if (!S_ISDIR(mode) && !spellsNamesOneWay_ && !expiresEntries_.load(std::memory_order_relaxed))
        return false;
    return names_.grant(folder, item, name);
}

void FuseServer::dropAttributes(uint64_t inode) {
    if (session_ && inode != 0)
        fuse_lowlevel_notify_inval_inode(session_, inode, -1, 0);
}

// The kernel drops an entry once the change of its folder has ended, which is as soon as it has
// the reply, unless another caller's change of the folder waits for a request: the serving thread
// waits for the notifier a little while, so that the caller that made the change sees the entries
// gone as a rule, and then goes on serving whatever the folder waits for.
void FuseServer::invalidate(const std::vector<KernelName> &stale) {
    constexpr auto patience = std::chrono::milliseconds(20);
    if (stale.empty() || !session_)
        return;
    std::unique_lock guard(staleLock_);
    if (notifierStops_)
        return;
    stale_.insert(stale_.end(), stale.begin(), stale.end());
    staleQueuedCount_ += stale.size();
    const uint64_t mine = staleQueuedCount_;
    if (!notifier_.joinable())
        notifier_ = std::thread([this] { notifyStaleEntries(); });
    staleQueued_.notify_one();
    staleDropped_.wait_for(guard, patience, [&] { return notifierStops_ || staleDone_ >= mine; });
}

void FuseServer::notifyStaleEntries() {
    std::unique_lock guard(staleLock_);
    for (;;) {
        staleQueued_.wait(guard, [this] { return notifierStops_ || !stale_.empty(); });
        if (notifierStops_)
            return;
        KernelName entry = std::move(stale_.front());
        stale_.pop_front();
        guard.unlock();
        fuse_lowlevel_notify_inval_entry(session_, entry.folder, entry.name.c_str(),
                                         entry.name.size());
        guard.lock();
        ++staleDone_;
        staleDropped_.notify_all();
    }
}

// Once serving has ended the kernel no longer keeps entries: what is still queued is dropped.
void FuseServer::stopNotifier() {
    {
        std::lock_guard guard(staleLock_);
        notifierStops_ = true;
        stale_.clear();
    }
    staleQueued_.notify_all();
    staleDropped_.notify_all();
    if (notifier_.joinable())
        notifier_.join();
}

} // namespace Platform::FSKitHost
