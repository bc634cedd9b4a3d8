// The one rule that decides what dropping files on a folder does: refused, a copy or a move.
#pragma once

#include "Files/VolumeFacts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace Tarsel {

enum class DropOperation { none, copy, move };

// The keys held at the moment of the drop, by what they mean: `copy` always copies (and allows a
// drop onto the items' own folder, which duplicates them); `move` moves between the two tables.
struct DropKeys {
    bool copy = false;
    bool move = false;
};

// The volume facts of a URL; nothing when they can't be read.
using VolumeFactsReader = std::function<std::optional<VolumeFacts>(const QUrl &)>;

// The drop of `urls` (in drag order) onto the folder `target`. Refused when the target is a
// dragged item or lies inside one, or when every item already lies in the target and `copy` is
// not held. Between the two tables (`fromOtherTable`) a plain drag copies and `move` alone moves.
// Otherwise items on the target's volume move (copy with `copy`) and any item elsewhere, or whose
// facts can't be read, makes it a copy; a target whose facts can't be read refuses. One volume:
// the same file-system identifier and the same mount root, since a rename crosses no mount.
DropOperation dropOperation(const QList<QUrl> &urls, const QUrl &target, bool fromOtherTable,
                            DropKeys keys, const VolumeFactsReader &facts);

// Volume facts read at most once per path until cleared: one drag reads each item once.
class VolumeFactsCache {
public:
    explicit VolumeFactsCache(VolumeFactsReader reader = VolumeFacts::read)
        : reader_(std::move(reader)) {}
    std::optional<VolumeFacts> operator()(const QUrl &url);
    void clear() { facts_.clear(); }
    // How many reads reached the reader since it was made.
    int reads() const { return reads_; }

private:
    VolumeFactsReader reader_;
    QHash<QString, std::optional<VolumeFacts>> facts_;
    int reads_ = 0;
};

} // namespace Tarsel
