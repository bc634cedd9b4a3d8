#include "App/FilesWorkspace.h"

#include "Drives/DriveKey.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/DriveViewRules.h"

namespace Tarsel {

FilesWorkspace::FilesWorkspace(DriveListViewModel &drives, QObject *parent)
    : QObject(parent), drives_(drives), primary_(new FileBrowserModel(this)),
      secondary_(new FileBrowserModel(this)) {}

void FilesWorkspace::setSecondaryIsActive(bool active) {
    if (active == secondaryIsActive_)
        return;
    secondaryIsActive_ = active;
    emit secondaryIsActiveChanged();
}

std::optional<FilesWorkspace::Root> FilesWorkspace::driveRoot(const Drive &drive) const {
    if (!drive.mountPoint)
        return std::nullopt;
    return Root{QStringLiteral("drive:") + QString::fromStdString(driveKey(drive)),
                QString::fromStdString(drive.name),
                QUrl::fromLocalFile(QString::fromStdString(*drive.mountPoint)), symbolName(drive),
                QString::fromStdString(drive.bsdName)};
}

FilesWorkspace::Root FilesWorkspace::placeRoot(Place place) const {
    QString symbol;
    switch (place) {
    case Place::desktop:
        symbol = QStringLiteral("menubar.dock.rectangle");
        break;
    case Place::documents:
        symbol = QStringLiteral("doc");
        break;
    case Place::downloads:
        symbol = QStringLiteral("arrow.down.circle");
        break;
    }
    return Root{QStringLiteral("place:") + rawValue(place), title(place), url(place), symbol,
                std::nullopt};
}

bool FilesWorkspace::isWritable(const std::optional<Root> &root) const {
    if (!root)
        return false;
    if (!root->driveID)
        return true;
    for (const Drive &drive : drives_.drives()) {
        if (QString::fromStdString(drive.bsdName) != *root->driveID)
            continue;
        if (drive.access == Drive::Access::native)
            return drive.nativeWritable;
        return drives_.displayedAccess(drive) == Drive::Access::readWrite &&
               !drives_.isSwitching(drive);
    }
    return false;
}

} // namespace Tarsel
