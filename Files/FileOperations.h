// What the trash, delete and compress commands of the transfer centre share: one item's trip to
// the Trash, the question about the items that could not go there, and the archiver's run.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace Tarsel {

// One item that did not go to the Trash: why, or nothing when its volume has no Trash.
struct TrashFailure {
    QUrl url;
    std::optional<QString> reason;
    bool operator==(const TrashFailure &) const = default;
};

// Moves one item to the Trash, on the calling thread; nothing when it went.
std::optional<TrashFailure> trashOne(const QUrl &url);

// The offer to delete the items that did not go to the Trash.
struct TrashQuestion {
    QString title;
    QString message;
};
TrashQuestion trashQuestion(const std::vector<TrashFailure> &failures);

// Runs `zip` in `folder` to write `archive` (a path) of the items, named by their names there;
// its exit status, -1 when it could not start, non-zero when a signal ended it.
int runArchiver(const QUrl &folder, const QList<QUrl> &items, const QString &archive,
                const std::string &zip);

} // namespace Tarsel
