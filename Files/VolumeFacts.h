// Facts about the volume that holds a path: the mount-table row of the path's mount, and the
// file system's own statistics.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Tarsel {

struct VolumeFacts {
    QUrl root;    // the mount point; "/" when the mount isn't in the table
    QString name; // the mount point's last component
    // The device number of the file system: the same for every path on one volume.
    std::optional<quint64> identifier;
    bool isReadOnly = false;
    std::optional<qint64> availableBytes;
    QString fileSystemType; // the mount's system name in lower case ("tarsel", "msdos", ...)

    // Nothing when the path can't be reached (it is gone).
    static std::optional<VolumeFacts> read(const QUrl &url);

    bool operator==(const VolumeFacts &) const = default;
};

} // namespace Tarsel
