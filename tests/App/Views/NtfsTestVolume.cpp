/*
 * Makes and mounts a volume, then reads its device back by running outside commands. volume_ holds
 * one volume at a time, and names() and contents() give nothing while it is mounted, so a caller
 * writes, unmounts and then reads.
 */
#include "NtfsTestVolume.h"

#include "MountedVolume.h"

namespace Tarsel::test {

NtfsTestVolume::NtfsTestVolume(QObject *parent) : QObject(parent) {}

// Defined here, where MountedVolume is a complete type: the header just declares it, and
// unique_ptr needs the full type to delete it.
NtfsTestVolume::~NtfsTestVolume() = default;

bool NtfsTestVolume::canMount() const { return tarsel::test::isRoot(); }

QString NtfsTestVolume::mountPoint() const {
    return volume_ && volume_->mounted ? volume_->path() : QString();
}

bool NtfsTestVolume::mount(bool readOnly) {
    // The old volume goes before the new one is made; assignment alone would have both alive for a
    // moment.
    volume_.reset();
    volume_ = std::make_unique<tarsel::test::MountedVolume>("ntfs", readOnly, "PANE");
    emit changed();
    return volume_->mounted;
}

bool NtfsTestVolume::unmount() {
    if (!volume_)
        return false;
    volume_->unmount();
    emit changed();
    // The answer comes from looking for the mount point afterwards, not from the call above.
    return !tarsel::test::findMountLine(volume_->point);
}

QStringList NtfsTestVolume::names(const QString &folder) const {
    if (!volume_ || !volume_->loop || volume_->mounted)
        return {};
    const auto result = tarsel::test::runCommand(
        {"ntfsls", "-p", folder.toStdString(), volume_->loop->device()});
    if (result.exitCode != 0) {
        qWarning("ntfsls failed: %s", result.output.c_str());
        return {};
    }
    QStringList found = QString::fromStdString(result.output).split(u'\n', Qt::SkipEmptyParts);
    found.sort();
    return found;
}

QString NtfsTestVolume::contents(const QString &path) const {
    if (!volume_ || !volume_->loop || volume_->mounted)
        return {};
    const auto result =
        tarsel::test::runCommand({"ntfscat", volume_->loop->device(), path.toStdString()});
    return result.exitCode == 0 ? QString::fromStdString(result.output) : QString();
}

} // namespace Tarsel::test
