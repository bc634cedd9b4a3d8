/*
 * Gathers a path's volume facts from three sources: statx gives the device and mount ID, statvfs
 * the free space and read-only flag, and the mount table the mount point and type.
 */
#include "Files/VolumeFacts.h"
#include "Files/FileNames.h"

#include "Drives/Core/MountTable.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace Tarsel {

std::optional<VolumeFacts> VolumeFacts::read(const QUrl &url) {
    const QByteArray path = encodedFileName(localPathOf(url));
    struct statx info {};
    if (::statx(AT_FDCWD, path.constData(), AT_NO_AUTOMOUNT, STATX_MNT_ID, &info) != 0)
        return std::nullopt;
    struct statvfs volume {};
    if (::statvfs(path.constData(), &volume) != 0)
        return std::nullopt;

    VolumeFacts facts;
    facts.root = fileURLOf(QStringLiteral("/"));
    facts.identifier = quint64(::makedev(info.stx_dev_major, info.stx_dev_minor));
    facts.isReadOnly = (volume.f_flag & ST_RDONLY) != 0;
    // f_bavail counts units of f_frsize: 1,000 free blocks of 4,096 bytes make 4,096,000 bytes.
    facts.availableBytes = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    // The mask tells whether the kernel filled in the mount ID. Without it, the root stays "/" and
    // the type empty.
    if (info.stx_mask & STATX_MNT_ID)
        for (const MountEntry &entry : mountTable())
            if (entry.mountID == info.stx_mnt_id) {
                facts.root = fileURLOf(decodedFileName(entry.mountPoint.c_str()));
                facts.fileSystemType = QString::fromStdString(entry.fsType).toLower();
                facts.isReadOnly = facts.isReadOnly || entry.isReadOnly;
                break;
            }
    const QString rootPath = localPathOf(facts.root);
    // "/media/Stick" gives "Stick"; the root itself would give an empty section, so it keeps "/".
    facts.name = rootPath == u"/" ? rootPath : rootPath.section(u'/', -1);
    return facts;
}

} // namespace Tarsel
