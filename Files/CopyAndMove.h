// The planning half of a copy or move, before anything is written: the destination checks, the
// items already in the destination, one entry per item with its final place, the name clashes
// and the one question about them, what each answer does, and the choice between renaming within
// one volume and copying with the engine. It works over looked-up facts (the disk's, or a test's),
// so its tables need no disk. Main thread.
#pragma once

#include "Files/Transfers/TransferSupport.h"
#include "Files/VolumeFacts.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace Tarsel::CopyAndMove {

// One chosen item and where it goes.
struct PlanEntry {
    QUrl source;
    QUrl destination;
    bool replacing = false;
    bool operator==(const PlanEntry &) const = default;
};

// What planning looks up. disk() reads the file system; tests give their own.
struct Facts {
    std::function<std::optional<VolumeFacts>(const QUrl &)> volumeFacts;
    // Links not followed.
    std::function<std::optional<TransferSupport::FileIdentifier>(const QString &path)> identifier;
    // Something of any kind is at the path (lstat).
    std::function<bool(const QString &path)> exists;
    // A folder, links not followed.
    std::function<bool(const QString &path)> isFolder;
    // Links followed.
    std::function<std::optional<TransferSupport::FileIdentifier>(const QString &path)>
        followedIdentifier;
    // The candidate is the container or lies inside it, by path or by identity.
    std::function<bool(const QString &container, const QString &candidate)> contains;

    static Facts disk();
};

// The key two names clash by: the canonical composed form, case folded without a locale.
QString nameKey(const QString &name);

// The first name free in `folder` for a kept-both item (" 2", " 3", ...) or a copy into its own
// folder (" copy", " copy 2", ...), avoiding the keys in `taken` and anything on disk.
QUrl uniquePlannedURL(const QString &name, const QUrl &folder, bool asCopy,
                      const QSet<QString> &taken, const Facts &facts);

struct Plan {
    // How the checks ended: go on, end silently, tell (title, message), or hand the read-only
    // destination's root to the handler.
    enum class Ending { proceed, silent, tell, readOnly };
    Ending ending = Ending::proceed;
    QString title, message;
    QString readOnlyRoot;

    QUrl destination;
    VolumeFacts facts;
    std::vector<PlanEntry> entries;
    std::vector<int> clashes; // positions in entries, in order
    QSet<int> sameName;
    QSet<int> unsafe;
    QSet<QString> taken;
};

// Steps 1 to 3: the checks, the items already there and the plan with its clashes.
Plan plan(const QList<QUrl> &urls, const QUrl &destination, bool move, const Facts &facts);

struct ClashQuestion {
    QString title;
    QString message;
    bool replaceAllowed = true;
};
ClashQuestion clashQuestion(const Plan &plan, bool move);

// The answers' values.
enum Answer { stop = 0, keepBoth = 1, replace = 2, skip = 3 };
// Applies the answer to every clash; false when the operation ends (Stop, or nothing left).
bool applyAnswer(Plan &plan, int answer, const Facts &facts);

// Whether every source lies on the destination's volume: equal identifiers and equal roots (two
// mounts of one file system share an identifier but can't rename between them). Each parent
// folder's facts are read once.
bool sameVolume(const Plan &plan, const Facts &facts);

// The distinct volume roots of the sources, the destination's first.
QList<QUrl> volumesOf(const Plan &plan, const Facts &facts);

// A volume's name in texts: the mount point's name; the root file system is "Computer".
QString volumeName(const VolumeFacts &facts);

// "Documents on Backup", or the volume's name when the destination is its root.
QString destinationName(const QUrl &destination, const VolumeFacts &facts);

} // namespace Tarsel::CopyAndMove
