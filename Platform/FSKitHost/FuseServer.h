// Serves one activated volume over FUSE's low-level API: FUSE inodes are the items the host
// holds, readdir offsets are enumeration cookies, and FUSE forget reclaims items.
#pragma once

#include "Platform/FSKit/FSVolume.h"
#include "Platform/FSKitHost/InitNegotiation.h"
#include "Platform/FSKitHost/KernelNames.h"
#include "Platform/FSKitHost/NodeTable.h"

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

struct fuse_session;

namespace Platform::FSKitHost {

struct ServerIdentity {
    uid_t uid = 0; // shown for items whose owner the volume does not give
    gid_t gid = 0;
};

// Detaches the mount on `directory` lazily, so that its server's serve() returns once the mount
// is no longer in use. Needs no server object: a stop signal's handler may run while the server
// is already going away.
void requestStop(const std::string &directory);

class FuseServer {
public:
    FuseServer(FSKit::FSVolumePtr volume, FSKit::FSItemPtr root, ServerIdentity identity);
    ~FuseServer();
    FuseServer(const FuseServer &) = delete;
    FuseServer &operator=(const FuseServer &) = delete;

    // Creates the session with `options` (a FUSE -o list) and mounts it on `directory`; 0, or
    // the errno of the failure.
    int mount(const std::string &directory, const std::string &options);
    // Serves requests until the mount goes away, on one thread (see serve's comment).
    void serve();
    // Gives every item back, unmounts and deactivates the volume. Runs once; later calls return.
    void shutDown();

    // The FUSE operations; called by libfuse's trampolines.
    struct Operations;

private:
    FSKit::FSItemPtr itemFor(uint64_t inode) const;
    void reclaim(const FSKit::FSItemPtr &item);
    void reclaim(uint64_t inode, const FSKit::FSItemPtr &item); // the kernel forgot it too
    // Has the kernel drop every entry it keeps, at once; false where it cannot.
    bool expireEntries();
    // Whether the kernel may keep the entry of `item` (of type `mode`) as `name` in `folder` for
    // long; recorded where it may.
    bool keepsEntry(uint64_t folder, uint64_t item, const char *name, mode_t mode);
    // Has the kernel drop each of `stale`, on the notifier thread: the kernel drops an entry only
    // once its folder's change has ended, and so may wait for a request the serving thread has
    // yet to answer. The serving thread waits for the notifier only that long (see invalidate).
    void invalidate(const std::vector<KernelName> &stale);
    void notifyStaleEntries();
    void stopNotifier();
    // Has the kernel drop the attributes it keeps of `inode`: a change of it failed, perhaps
    // after the volume applied part of it. Attributes only: the kernel may hold the pages of a
    // write in flight, which it locks while it waits.
    void dropAttributes(uint64_t inode);
    void forget(uint64_t inode, uint64_t count);
    void release(uint64_t inode);
    // Waits briefly, without sleeping, for a request before a worker reads the device.
    void awaitRequest(int fd);

    FSKit::FSVolumePtr volume_;
    FSKit::FSVolumeOperations *operations_;
    FSKit::FSVolumeOpenCloseOperations *openClose_;
    FSKit::FSVolumeReadWriteOperations *readWrite_;
    FSKit::FSVolumeXattrOperations *xattrs_;
    FSKit::FSVolumePathConfOperations *pathConf_;
    ServerIdentity identity_;
    InitNegotiation negotiation_;
    const bool spellsNamesOneWay_; // the volume's names are case-sensitive
    NodeTable nodes_;
    KernelNames names_;
    std::atomic<bool> expiresEntries_{true}; // until the kernel refuses
    std::once_flag entriesAsked_;            // see keepsEntry
    // Held shared from a volume call that hands out an item until the table holds it, and
    // exclusively while an item is let go and reclaimed, so that a reclaim never races a lookup
    // of the same item.
    std::shared_mutex itemsLock_;
    std::once_flag shutDownOnce_;
    std::atomic<bool> polling_{false}; // a worker is in awaitRequest
    std::mutex staleLock_;
    std::condition_variable staleQueued_;
    std::condition_variable staleDropped_;
    std::deque<KernelName> stale_;  // guarded by staleLock_
    uint64_t staleDone_ = 0;        // entries dropped so far; guarded by staleLock_
    uint64_t staleQueuedCount_ = 0; // entries queued so far; guarded by staleLock_
    bool notifierStops_ = false;    // guarded by staleLock_
    std::thread notifier_;          // started with the first stale entry
    fuse_session *session_ = nullptr;
    std::string directory_;
    bool mounted_ = false;
};

} // namespace Platform::FSKitHost
