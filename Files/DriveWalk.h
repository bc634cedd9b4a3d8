// The whole-drive search's walk: every entry below a root whose name holds a text, read off the
// main thread and handed over in batches.
#pragma once

#include "Files/FileItem.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <stop_token>

namespace Tarsel {

// `name` as names are searched: decomposed, without combining marks, case-folded.
QString searchFolded(QStringView name);

struct DriveWalk {
    static constexpr int maximumResults = 2000;
    static constexpr std::chrono::milliseconds batchInterval{250};

    // Walks below `root` depth first, entries in the file system's order, following no link.
    // An entry matches when its folded name contains the folded `text`; "._" names never do,
    // other dot-names only with `showHidden` (nothing below a hidden folder is visited then).
    // Matches are read and handed to `deliver` in batches: when 0.25 s have passed since the
    // last one, and at the 2000th match, where the walk ends. The rest goes out at the end.
    // `stop` is checked once per entry. Returns the number of entries visited.
    static qint64 run(const QUrl &root, const QString &text, bool showHidden, std::stop_token stop,
                      const std::function<void(QList<FileItem>)> &deliver);
};

} // namespace Tarsel
