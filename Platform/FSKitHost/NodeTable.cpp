/*
 * Maps inode numbers to items and items back to their numbers, counting kernel lookups and
 * operation holds separately for each entry. Both maps change together under one mutex, so an item
 * in one is in the other. An entry other than the root leaves when both counts reach zero, and the
 * item is then handed to the caller instead of being dropped under the lock. The Keeping variants
 * do the same countdown but refuse, without changing anything, the step that would remove the
 * entry.
 */
#include "Platform/FSKitHost/NodeTable.h"

#include <algorithm>

namespace Platform::FSKitHost {

void NodeTable::setRoot(const FSKit::FSItemPtr &root) {
    std::lock_guard guard(lock_);
    nodes_[RootInode] = Node{root, 1, 0};
    inodes_[root.get()] = RootInode;
}

Inode NodeTable::remember(const FSKit::FSItemPtr &item) {
    return enter(item, true);
}

Inode NodeTable::hold(const FSKit::FSItemPtr &item) {
    return enter(item, false);
}

Inode NodeTable::enter(const FSKit::FSItemPtr &item, bool kernel) {
    std::lock_guard guard(lock_);
    // Identity is the object's address: the same object gets its existing number back, while two
    // objects for one file would get two numbers.
    auto known = inodes_.find(item.get());
    Inode inode;
    if (known != inodes_.end()) {
        inode = known->second;
    } else {
        inode = next_++;
        inodes_[item.get()] = inode;
        // The new entry starts with both counts at zero, but one is raised before the lock is
        // released, so no other thread sees it unused.
        nodes_[inode] = Node{item, 0, 0};
    }
    Node &node = nodes_[inode];
    if (kernel)
        ++node.lookups;
    else
        ++node.holds;
    return inode;
}

FSKit::FSItemPtr NodeTable::item(Inode inode) const {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    return found == nodes_.end() ? nullptr : found->second.item;
}

FSKit::FSItemPtr NodeTable::forget(Inode inode, uint64_t count) {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    if (found == nodes_.end() || inode == RootInode)
        return nullptr;
    // The counts are unsigned, so the subtraction is capped: forgetting 5 of 3 lookups leaves 0
    // and does not wrap round.
    found->second.lookups -= std::min(count, found->second.lookups);
    return dropIfUnused(found);
}

FSKit::FSItemPtr NodeTable::release(Inode inode) {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    if (found == nodes_.end() || inode == RootInode)
        return nullptr;
    if (found->second.holds > 0)
        --found->second.holds;
    return dropIfUnused(found);
}

bool NodeTable::forgetKeeping(Inode inode, uint64_t count) {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    if (found == nodes_.end() || inode == RootInode)
        return true;
    Node &node = found->second;
    // With no holds and 3 lookups, a count of 3 returns false and leaves the 3 in place, while a
    // count of 2 leaves 1 and returns true.
    if (node.holds == 0 && node.lookups <= count)
        return false;
    node.lookups -= std::min(count, node.lookups);
    return true;
}

bool NodeTable::releaseKeeping(Inode inode) {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    if (found == nodes_.end() || inode == RootInode)
        return true;
    Node &node = found->second;
    if (node.lookups == 0 && node.holds <= 1)
        return false;
    if (node.holds > 0)
        --node.holds;
    return true;
}

// The caller must hold lock_, which is not recursive, and must not use the iterator after an item
// is returned.
FSKit::FSItemPtr NodeTable::dropIfUnused(std::unordered_map<Inode, Node>::iterator node) {
    if (node->second.lookups > 0 || node->second.holds > 0)
        return nullptr;
    // The item is moved out first because its address is still needed as the key for the other
    // map.
    FSKit::FSItemPtr item = std::move(node->second.item);
    inodes_.erase(item.get());
    nodes_.erase(node);
    return item;
}

std::vector<FSKit::FSItemPtr> NodeTable::takeAll() {
    std::lock_guard guard(lock_);
    std::vector<FSKit::FSItemPtr> items;
    FSKit::FSItemPtr root;
    for (auto &[inode, node] : nodes_) {
        // Map order is unspecified, so the root is set aside here and appended after the loop.
        if (inode == RootInode)
            root = std::move(node.item);
        else
            items.push_back(std::move(node.item));
    }
    if (root)
        items.push_back(std::move(root));
    nodes_.clear();
    inodes_.clear();
    return items;
}

size_t NodeTable::size() const {
    std::lock_guard guard(lock_);
    return nodes_.size();
}

uint64_t NodeTable::lookupCount(Inode inode) const {
    std::lock_guard guard(lock_);
    auto found = nodes_.find(inode);
    return found == nodes_.end() ? 0 : found->second.lookups;
}

} // namespace Platform::FSKitHost
