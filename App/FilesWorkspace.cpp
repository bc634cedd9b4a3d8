/*
 * Owns the two browsers and derives the roots they can open from the live drive list and the fixed
 * places. driveRoot and placeRoot build single roots, roots() collects them, and reveal,
 * prepareSecondary, swapPanes and openInSecondary pick one and open it. Each of these follows open
 * with setWritable, since write permission is worked out here from the drive list. Reveal and swap
 * also point the sidebar at the first browser's root, so that both name the same drive or place.
 */
#include "App/FilesWorkspace.h"

#include "Drives/DriveKey.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/DriveViewRules.h"
#include "App/ByteCount.h"
#include "Files/FileMenu.h"
#include "Files/FileNames.h"
#include "Files/FileWorkspace.h"
#include "Platform/Bundle/Localized.h"

#include <QPointer>

namespace Tarsel {

// Both browsers are children of this object, which deletes them; the plain pointers stay valid for
// its whole life.
FilesWorkspace::FilesWorkspace(DriveListViewModel &drives, QObject *parent)
    : QObject(parent), drives_(drives), primary_(new FileBrowserModel(this)),
      secondary_(new FileBrowserModel(this)) {
    // The provider is a static member and can outlive this workspace. The guarded pointer turns
    // null on destruction, and the provider then gives an empty list.
    QPointer<FilesWorkspace> self(this);
    FileMenu::destinationProvider = [self] {
        return self ? self->destinations() : QList<FileDestination>();
    };
}

void FilesWorkspace::setSecondaryIsActive(bool active) {
    if (active == secondaryIsActive_)
        return;
    secondaryIsActive_ = active;
    emit secondaryIsActiveChanged();
}

std::optional<FilesWorkspace::Root> FilesWorkspace::driveRoot(const Drive &drive) const {
    if (!drive.mountPoint)
        return std::nullopt;
    // The root carries two names for the drive: its id is built from driveKey, while driveID is
    // the BSD name that isWritable, drive() and the sidebar match on. They aren't interchangeable.
    return Root{QStringLiteral("drive:") + QString::fromStdString(driveKey(drive)),
                QString::fromStdString(drive.name),
                QUrl::fromLocalFile(QString::fromStdString(*drive.mountPoint)), symbolName(drive),
                QString::fromStdString(drive.bsdName)};
}

FilesWorkspace::Root FilesWorkspace::placeRoot(Place place) const {
    // The symbol names repeat those of placeSymbol in the sidebar rules; change both together to
    // keep the icons alike.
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
    // Only drive roots carry a driveID, so its absence marks a place.
    if (!root->driveID)
        return true;
    for (const Drive &drive : drives_.drives()) {
        if (QString::fromStdString(drive.bsdName) != *root->driveID)
            continue;
        if (drive.access == Drive::Access::native)
            return drive.nativeWritable;
        // Both tests are needed: a drive displayed as read and write is still refused while its
        // switch is pending.
        return drives_.displayedAccess(drive) == Drive::Access::readWrite &&
               !drives_.isSwitching(drive);
    }
    return false;
}

namespace {

// Points the sidebar at a root: its drive on the Files tab, or its place. False for a root that is
// neither.
bool pointSidebar(MainNavigation &navigation, const FilesWorkspace &workspace,
                  const FileBrowserModel::Root &root) {
    if (root.driveID) {
        navigation.setSidebarItem(SidebarItem::drive(*root.driveID));
        navigation.setDriveTab(DriveTab::files);
        return true;
    }
    // Places have no driveID, so the root is recognized by comparing its id with a freshly built
    // one for each place.
    for (Place place : allPlaces)
        if (workspace.placeRoot(place).id == root.id) {
            navigation.setSidebarItem(SidebarItem::atPlace(place));
            return true;
        }
    return false;
}

} // namespace

QList<FileDestination> FilesWorkspace::destinations() const {
    QList<FileDestination> list;
    for (const Drive &drive : drives_.drives()) {
        auto root = driveRoot(drive);
        // A drive that isn't mounted has no folder to copy into and is left out.
        if (!root)
            continue;
        const bool writable = isWritable(root);
        QString note = Tarsel::localized("Read-only");
        if (writable) {
            note = QString::fromStdString(drive.format);
            // Without a known free space the note is the format alone.
            if (drive.freeSpace)
                note += u" · "_qs + Tarsel::localized("%1 free").arg(byteCountText(*drive.freeSpace));
        }
        list.append({QString::fromStdString(drive.bsdName), root->title, root->url, root->symbol,
                     writable, note});
    }
    for (Place place : allPlaces) {
        const Root root = placeRoot(place);
        list.append({rawValue(place), root.title, root.url, root.symbol, true,
                     Tarsel::localized("On this computer")});
    }
    return list;
}

void FilesWorkspace::reveal(const QList<QUrl> &items, const QUrl &folder,
                            MainNavigation &navigation) {
    const QString path = standardizedPath(folder);
    std::optional<Root> best;
    // Starts below any real length, so the first root that holds the folder is accepted.
    qsizetype bestLength = -1;
    for (const Root &root : roots()) {
        // The separator keeps sibling names apart: /media/usb holds /media/usb/a but not
        // /media/usb2/a. A root path that already ends in a slash, such as "/", gets no second
        // one.
        QString rootPath = standardizedPath(root.url);
        const bool holds = path == rootPath ||
                           path.startsWith(rootPath.endsWith(u'/') ? rootPath : rootPath + u'/');
        // The deepest root wins: for /home/me/Desktop/a, a place at /home/me/Desktop beats a drive
        // mounted at "/". On equal lengths the earlier root stays, and drives come before places.
        if (holds && rootPath.size() > bestLength) {
            best = root;
            bestLength = rootPath.size();
        }
    }
    if (!best) {
        // With no items to select, the folder itself is shown.
        FileWorkspace::shared().reveal(items.isEmpty() ? QList<QUrl>{folder} : items);
        return;
    }
    primary_->open(best, folder, items);
    primary_->setWritable(isWritable(best));
    setSecondaryIsActive(false);
    pointSidebar(navigation, *this, *best);
}

void FilesWorkspace::reveal(const QList<QUrl> &items, const QUrl &folder, QObject *navigation) {
    if (auto *shell = qobject_cast<MainNavigation *>(navigation))
        reveal(items, folder, *shell);
}

QList<FilesWorkspace::Root> FilesWorkspace::roots() const {
    QList<Root> list;
    for (const Drive &drive : drives_.drives())
        if (auto root = driveRoot(drive))
            list.append(*root);
    for (Place place : allPlaces)
        list.append(placeRoot(place));
    return list;
}

std::optional<Drive> FilesWorkspace::drive(const std::optional<Root> &root) const {
    if (!root || !root->driveID)
        return std::nullopt;
    for (const Drive &drive : drives_.drives())
        if (QString::fromStdString(drive.bsdName) == *root->driveID)
            return drive;
    return std::nullopt;
}

void FilesWorkspace::prepareSecondary() {
    const QList<Root> all = roots();
    const std::optional<Root> &shown = secondary_->root();
    // Compares ids, not whole roots, so a root whose title or mount folder changed still counts as
    // existing and the browser is left as it is.
    if (shown && std::any_of(all.begin(), all.end(),
                             [&](const Root &root) { return root.id == shown->id; }))
        return;
    const std::optional<Root> &first = primary_->root();
    std::optional<Root> choice;
    // Two passes prefer a drive. With the first browser on drive A, the list A, Desktop, B gives
    // B; if A is the only drive, the second pass gives the first place.
    for (const Root &root : all)
        if (root.driveID && (!first || root.id != first->id)) {
            choice = root;
            break;
        }
    if (!choice)
        for (const Root &root : all)
            if (!first || root.id != first->id) {
                choice = root;
                break;
            }
    // If no other root exists, the choice is empty: the browser is opened with none and marked not
    // writable.
    secondary_->open(choice, std::nullopt, {});
    secondary_->setWritable(isWritable(choice));
}


void FilesWorkspace::swapPanes(MainNavigation &navigation) {
    // All six values are copied before either browser is opened, because the first open replaces
    // what the second one still needs.
    const std::optional<Root> firstRoot = primary_->root();
    const QUrl firstFolder = primary_->folder();
    const QList<QUrl> firstSelection = primary_->selectedURLs();
    const std::optional<Root> secondRoot = secondary_->root();
    const QUrl secondFolder = secondary_->folder();
    const QList<QUrl> secondSelection = secondary_->selectionList();
    if (!secondRoot)
        return;
    // Comes before both opens, so a root the sidebar can't show leaves the browsers untouched.
    if (!pointSidebar(navigation, *this, *secondRoot))
        return;
    // An empty folder is passed as none, not as an empty address.
    primary_->open(secondRoot, secondFolder.isEmpty() ? std::nullopt : std::optional(secondFolder),
                   secondSelection);
    primary_->setWritable(isWritable(secondRoot));
    // The first browser may have had no root; the second then receives none and becomes not
    // writable.
    secondary_->open(firstRoot, firstFolder.isEmpty() ? std::nullopt : std::optional(firstFolder),
                     firstSelection);
    secondary_->setWritable(isWritable(firstRoot));
    setSecondaryIsActive(false);
}

void FilesWorkspace::swapPanes(QObject *navigation) {
    if (auto *shell = qobject_cast<MainNavigation *>(navigation))
        swapPanes(*shell);
}

QVariantList FilesWorkspace::rootList() const {
    QVariantList list;
    for (const Root &root : roots())
        list.append(QVariantMap{{QStringLiteral("id"), root.id},
                                {QStringLiteral("title"), root.title},
                                {QStringLiteral("symbol"), root.symbol}});
    return list;
}

// The id is looked up among the roots of this moment, so one from an older rootList() whose drive
// has gone does nothing, and the active pane stays as it was.
void FilesWorkspace::openInSecondary(const QString &rootID) {
    for (const Root &root : roots())
        if (root.id == rootID) {
            secondary_->open(root, std::nullopt, {});
            secondary_->setWritable(isWritable(root));
            setSecondaryIsActive(true);
            return;
        }
}

QString FilesWorkspace::driveNameOf(QObject *browser) const {
    auto *model = qobject_cast<FileBrowserModel *>(browser);
    if (!model)
        return {};
    // Goes through the drive list instead of returning the root's driveID, so a browser still
    // holding a removed drive's root gives an empty name.
    const std::optional<Drive> found = drive(model->root());
    return found ? QString::fromStdString(found->bsdName) : QString();
}

} // namespace Tarsel
