/*
 * Keeps two maps in step: names_ lists the names held for each item, and kept_ leads from a folder
 * and name back to the item. Names enter both through add and leave kept_ through erased, whose
 * callers then drop them from names_. The public methods take the lock, which is not recursive;
 * add and erased rely on their caller holding it.
 */
#include "Platform/FSKitHost/KernelNames.h"

#include <algorithm>

namespace Platform::FSKitHost {

bool KernelNames::grant(Inode folder, Inode item, std::string_view name) {
    std::lock_guard guard(lock_);
    std::vector<KernelName> &names = names_[item];
    bool other = false;
    for (const KernelName &kept : names) {
        if (kept.folder != folder)
            continue;
        if (kept.name == name)
            return true;
        // No early exit here: the same name may still follow in the list, and asking for it again
        // must succeed.
        other = true;
    }
    if (other)
        return false;
    add(item, KernelName{folder, std::string(name)});
    return true;
}

std::vector<KernelName> KernelNames::removed(Inode folder, Inode item, std::string_view name,
                                             bool *wasKept) {
    std::vector<KernelName> stale;
    bool kept = false;
    std::lock_guard guard(lock_);
    auto found = names_.find(item);
    if (found != names_.end()) {
        std::vector<KernelName> &names = found->second;
        // Moves this folder's names to the end, where they can be cut off in one go; names in
        // other folders, such as hard links, stay.
        auto inFolder = std::stable_partition(
            names.begin(), names.end(), [&](const auto &entry) { return entry.folder != folder; });
        for (auto entry = inFolder; entry != names.end(); ++entry) {
            // Must come before the move below, since erased builds its key from the name.
            erased(item, *entry);
            if (entry->name == name)
                kept = true;
            else
                stale.push_back(std::move(*entry));
        }
        names.erase(inFolder, names.end());
        if (names.empty())
            names_.erase(found);
    }
    if (wasKept)
        *wasKept = kept;
    return stale;
}

void KernelNames::keep(Inode folder, Inode item, std::string_view name) {
    std::lock_guard guard(lock_);
    const std::vector<KernelName> &names = names_[item];
    KernelName entry{folder, std::string(name)};
    if (std::find(names.begin(), names.end(), entry) == names.end())
        add(item, std::move(entry));
}

void KernelNames::forget(Inode item) {
    std::lock_guard guard(lock_);
    auto found = names_.find(item);
    if (found == names_.end())
        return;
    for (const KernelName &entry : found->second)
        erased(item, entry);
    names_.erase(found);
}

Inode KernelNames::keptItem(Inode folder, std::string_view name) const {
    std::lock_guard guard(lock_);
    auto found = kept_.find(key(folder, name));
    return found == kept_.end() ? 0 : found->second;
}

std::string KernelNames::key(Inode folder, std::string_view name) {
    // Folder 12 and name "a" give "12/a"; the number has digits only, so the first slash ends it
    // and no two pairs share a key.
    std::string text = std::to_string(folder);
    text.push_back('/'); // never in a name
    text.append(name);
    return text;
}

void KernelNames::add(Inode item, KernelName entry) {
    // The key is made before entry is moved from. A name that another item held now leads to this
    // one.
    kept_[key(entry.folder, entry.name)] = item;
    names_[item].push_back(std::move(entry));
}

void KernelNames::erased(Inode item, const KernelName &entry) {
    auto found = kept_.find(key(entry.folder, entry.name));
    // The name may have passed to another item since: if 5 held it and 7 was added under it later,
    // forgetting 5 must leave the entry of 7.
    if (found != kept_.end() && found->second == item)
        kept_.erase(found);
}

size_t KernelNames::size() const {
    std::lock_guard guard(lock_);
    size_t count = 0;
    for (const auto &[item, names] : names_)
        count += names.size();
    return count;
}

} // namespace Platform::FSKitHost
