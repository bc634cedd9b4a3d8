/*
 * Judges a drop in stages, from path checks that need no volume facts to a comparison of volumes,
 * and returns at the first stage that settles it. The facts come from the reader passed in;
 * VolumeFactsCache wraps such a reader and keeps its answers by path.
 */
#include "Files/Views/DropRule.h"

#include "Files/FileNames.h"

namespace Tarsel {

namespace {

bool sameVolume(const VolumeFacts &item, const VolumeFacts &target) {
    if (item.identifier && target.identifier)
        return *item.identifier == *target.identifier && item.root == target.root;
    return item.root == target.root;
}

} // namespace

DropOperation dropOperation(const QList<QUrl> &urls, const QUrl &target, bool fromOtherTable,
                            DropKeys keys, const VolumeFactsReader &facts) {
    const QString targetPath = standardizedPath(target);
    for (const QUrl &url : urls) {
        QString path = standardizedPath(url);
        if (targetPath == path)
            return DropOperation::none;
        // The closing slash keeps siblings apart: /a/b becomes /a/b/, which /a/b/c starts with and
        // /a/bc does not.
        if (!path.endsWith(u'/'))
            path += u'/';
        if (targetPath.startsWith(path))
            return DropOperation::none;
    }
    const bool fromElsewhere = std::any_of(urls.begin(), urls.end(), [&](const QUrl &url) {
        return standardizedPath(deletingLastPathComponent(url)) != targetPath;
    });
    // An empty list also ends here unless copy is held, since no item then comes from elsewhere.
    if (!keys.copy && !fromElsewhere)
        return DropOperation::none;
    if (fromOtherTable)
        return keys.move && !keys.copy ? DropOperation::move : DropOperation::copy;
    const std::optional<VolumeFacts> targetFacts = facts(target);
    if (!targetFacts)
        return DropOperation::none;
    for (const QUrl &url : urls) {
        const std::optional<VolumeFacts> itemFacts = facts(url);
        if (!itemFacts || !sameVolume(*itemFacts, *targetFacts))
            return DropOperation::copy;
    }
    return keys.copy ? DropOperation::copy : DropOperation::move;
}

std::optional<VolumeFacts> VolumeFactsCache::operator()(const QUrl &url) {
    const QString path = standardizedPath(url);
    auto found = facts_.constFind(path);
    if (found != facts_.constEnd())
        return *found;
    ++reads_;
    std::optional<VolumeFacts> read = reader_(url);
    // A failed read is stored as well, so an unreadable path is not tried again until clear.
    facts_.insert(path, read);
    return read;
}

} // namespace Tarsel
