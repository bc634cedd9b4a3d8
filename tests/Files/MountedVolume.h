// A volume mounted on a fresh folder for the length of a test: ext4 on a loop device, or NTFS
// served by mount.tarsel, unmounted (never lazily) at the end.
#pragma once

#include "MountHelpers.h"
#include "TestSupport.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <filesystem>
#include <memory>
#include <string>

namespace tarsel::test {

// The member order matters: the mount point is built from dir, so dir comes first. On destruction
// the destructor's body unmounts before loop and then dir are destroyed.
struct MountedVolume {
    TempDir dir;
    std::unique_ptr<LoopDevice> loop;
    std::filesystem::path point = dir / "mnt";
    bool mounted = false;

    // A failure at any step returns early with mounted still false, so a test must check that flag
    // before using the volume. The label is used for NTFS only.
    MountedVolume(const std::string &kind, bool readOnly, const std::string &label = "FACTS") {
        const auto image = dir / "image";
        std::filesystem::create_directories(point);
        if (kind == "ntfs") {
            if (!makeNtfsImage(image, 64ull << 20, label))
                return;
        } else {
            // Gives the image its size before mkfs.ext4 fills it: 64 MiB, the same as the 64 << 20
            // bytes of the NTFS image.
            runCommand({"truncate", "-s", "64M", image.string()});
            if (runCommand({"mkfs.ext4", "-q", "-F", image.string()}).exitCode != 0)
                return;
        }
        loop = std::make_unique<LoopDevice>(image);
        if (loop->device().empty())
            return;
        const std::string options = readOnly ? "ro" : "rw";
        const CommandResult result =
            kind == "ntfs" ? runCommand({std::string(TARSEL_BIN_DIR) + "/mount.tarsel",
                                         loop->device(), point.string(), "-o", options})
                           : runCommand({"mount", "-o", options, loop->device(), point.string()});
        mounted = result.exitCode == 0;
        if (!mounted)
            qWarning("mount failed: %s", result.output.c_str());
    }
    ~MountedVolume() { unmount(); }
    // Can be called early by a test and again by the destructor; the second call does nothing,
    // because mounted is cleared. It returns after waiting for the mount's line to disappear and
    // leaves the loop device alone.
    void unmount() {
        if (mounted) {
            unmountWhenFree(point.string());
            waitUntil([&] { return !findMountLine(point); });
            mounted = false;
        }
    }
    // An empty argument gives the mount point itself, without a trailing slash.
    QString path(const QString &relative = {}) const {
        const QString base = QString::fromStdString(point.string());
        return relative.isEmpty() ? base : base + u'/' + relative;
    }
    QUrl url(const QString &relative = {}) const { return QUrl::fromLocalFile(path(relative)); }
};

} // namespace tarsel::test
