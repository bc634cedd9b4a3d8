// The host's table of the items it holds, by FUSE inode number. An item stays held while the
// kernel knows it (its lookup count) or while an operation holds it briefly; when both drop to
// zero the table lets it go and the host reclaims it. The root is held until the table is emptied.
#pragma once

#include "Platform/FSKit/FSItem.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Platform::FSKitHost {

using Inode = uint64_t;
inline constexpr Inode RootInode = 1; // FUSE_ROOT_ID

class NodeTable {
public:
    void setRoot(const FSKit::FSItemPtr &root);

    // One more kernel lookup of `item`; returns its inode number (a new one for a new item).
    Inode remember(const FSKit::FSItemPtr &item);
    // One more short hold by an operation.
    Inode hold(const FSKit::FSItemPtr &item);

    FSKit::FSItemPtr item(Inode inode) const;

    // Drops `count` kernel lookups, or one hold; returns the item when nothing holds it any more
    // (it is then out of the table), else null.
    FSKit::FSItemPtr forget(Inode inode, uint64_t count);
    FSKit::FSItemPtr release(Inode inode);
    // The same, only as long as the item stays held afterwards, which needs no exclusion of
    // lookups: true when done (or nothing to do), false when the item would be let go, and then
    // nothing changed.
    bool forgetKeeping(Inode inode, uint64_t count);
    bool releaseKeeping(Inode inode);

    // Empties the table: every item, the root last.
    std::vector<FSKit::FSItemPtr> takeAll();

    size_t size() const;
    uint64_t lookupCount(Inode inode) const; // for tests

private:
    struct Node {
        FSKit::FSItemPtr item;
        uint64_t lookups = 0;
        uint64_t holds = 0;
    };

    Inode enter(const FSKit::FSItemPtr &item, bool kernel);
    FSKit::FSItemPtr dropIfUnused(std::unordered_map<Inode, Node>::iterator node);

    mutable std::mutex lock_;
    std::unordered_map<Inode, Node> nodes_;
    std::unordered_map<const FSKit::FSItem *, Inode> inodes_;
    Inode next_ = RootInode + 1;
};

} // namespace Platform::FSKitHost
