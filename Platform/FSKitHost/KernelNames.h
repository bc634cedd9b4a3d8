// The names under which the kernel may keep an item of a folder in its cache for long.
//
// A case-insensitive volume answers one item for many spellings of its name, and the kernel keeps
// an entry for each spelling it looked up. It drops the entry it removed or renamed through, but
// not the others, which would go on showing the old item. So the host lets the kernel keep only
// one name of an item per folder for long (others get entries it must look up again each time),
// and when an item loses a name through another spelling, the host learns here which entries of
// the kernel went stale.
#pragma once

#include "Platform/FSKitHost/NodeTable.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::FSKitHost {

struct KernelName {
    Inode folder = 0;
    std::string name;
    bool operator==(const KernelName &) const = default;
};

class KernelNames {
public:
    // Whether the kernel may keep `name` for `item` in `folder` for long: when it keeps no other
    // name of the item there. The name is then recorded.
    bool grant(Inode folder, Inode item, std::string_view name);

    // `item` lost `name` in `folder` (removed, or renamed away): the other names of the item there
    // that the kernel may still keep, which are stale now. Forgets them all. `wasKept` tells
    // whether `name` itself was one the kernel keeps for long.
    std::vector<KernelName> removed(Inode folder, Inode item, std::string_view name,
                                    bool *wasKept = nullptr);
    // The kernel keeps `name` for `item` in `folder` for long (its entry moved there by a rename).
    void keep(Inode folder, Inode item, std::string_view name);
    // The kernel let go of `item`.
    void forget(Inode item);
    // The item for which the kernel keeps `name` in `folder` for long; 0 when none.
    Inode keptItem(Inode folder, std::string_view name) const;

    size_t size() const; // for tests

private:
    static std::string key(Inode folder, std::string_view name);
    void add(Inode item, KernelName entry);
    void erased(Inode item, const KernelName &entry);

    mutable std::mutex lock_;
    std::unordered_map<Inode, std::vector<KernelName>> names_; // by item
    std::unordered_map<std::string, Inode> kept_;              // items by folder and name
};

} // namespace Platform::FSKitHost
