/*
 * Turns one phone's media, the filter and the picks into the values QML binds to, and turns clicks
 * and menu choices into selection changes, viewer calls, drags and imports. The indexes QML passes
 * are positions in shown(), which is rebuilt from the device's media at each call, so they are
 * checked against the fresh list before use. The picks live in the device: setPicks() writes them,
 * and the device's selectionChanged brings the change back to the view. A copy goes from
 * startCopy() straight to importTo() when a destination is known, or by way of folderWanted and
 * copyTo() when there is none.
 */
#include "App/Phones/PhoneViewModel.h"

#include "App/Phones/PhoneDrag.h"
#include "App/Phones/PhoneViewRules.h"
#include "Files/FileMenu.h"
#include "Files/FileNames.h"
#include "Files/TransferCenter.h"
#include "Phones/PhoneViewer.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "Setup/AppLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>

namespace Tarsel {

namespace {
const QString convertKey = QStringLiteral("phone.convertHEIC");
const QString destinationKey = QStringLiteral("phone.destination");
// Paths joined by newlines, newest first. The current destination is among them;
// recentDestinations() leaves it out.
const QString recentKey = QStringLiteral("phone.recentDestinations");

QString lastComponent(const QUrl &folder) {
    return QFileInfo(standardizedPath(folder)).fileName();
}
} // namespace

PhoneViewModel::PhoneViewModel(QObject *parent) : QObject(parent) {}

void PhoneViewModel::setDeviceObject(QObject *device) {
    auto *phone = qobject_cast<PhoneDevice *>(device);
    // shared_from_this() joins the ownership the device already has, so the device must already be
    // held by a shared_ptr. Null or an object of another type clears the device.
    setDevice(phone ? phone->shared_from_this() : nullptr);
}

void PhoneViewModel::setDevice(std::shared_ptr<PhoneDevice> device) {
    if (device == device_)
        return;
    // Cuts every connection from the old device to this object; otherwise its changes would keep
    // refreshing a view that shows another phone.
    if (device_)
        device_->disconnect(this);
    device_ = std::move(device);
    // The Shift-click anchor is an ID from the old device's media, so it must not start a range in
    // the new list.
    lastPicked_.reset();
    filter_ = QStringLiteral("All");
    if (device_) {
        connect(device_.get(), &PhoneDevice::mediaChanged, this, &PhoneViewModel::shownChanged);
        connect(device_.get(), &PhoneDevice::mediaChanged, this, &PhoneViewModel::picksChanged);
        connect(device_.get(), &PhoneDevice::selectionChanged, this, [this] {
            // Raised before the signal, so that bindings woken by picksChanged read the new
            // number.
            ++pickRevision_;
            emit picksChanged();
        });
        connect(device_.get(), &PhoneDevice::isImportingChanged, this,
                &PhoneViewModel::picksChanged);
    }
    emit deviceChanged();
    emit shownChanged();
    emit picksChanged();
}

void PhoneViewModel::setFilter(const QString &filter) {
    if (filter == filter_)
        return;
    filter_ = filter;
    emit shownChanged();
    emit picksChanged();
}

void PhoneViewModel::setColumns(int columns) {
    // rows() steps through each section by this count and would never end with 0.
    columns = std::max(1, columns);
    if (columns == columns_)
        return;
    columns_ = columns;
    emit shownChanged();
}

void PhoneViewModel::setSideBySide(bool sideBySide) {
    if (sideBySide == sideBySide_)
        return;
    sideBySide_ = sideBySide;
    emit destinationChanged();
    // copyButtonText and moveTitle name the destination but notify through picksChanged, so a
    // change of folder has to emit both signals.
    emit picksChanged();
}

void PhoneViewModel::setSecondaryFolder(const QUrl &folder) {
    if (folder == secondaryFolder_)
        return;
    secondaryFolder_ = folder;
    emit destinationChanged();
    emit picksChanged();
}

std::vector<std::shared_ptr<PhoneMedia>> PhoneViewModel::shown() const {
    std::vector<std::shared_ptr<PhoneMedia>> list;
    if (!device_)
        return list;
    // "All" lets everything through. "Videos" makes the left side of the comparison true and keeps
    // the videos; "Photos" makes it false and keeps the items that aren't videos.
    for (const auto &item : device_->media())
        if (filter_ == u"All" || (filter_ == u"Videos") == item->isVideo())
            list.push_back(item);
    return list;
}

QVariantList PhoneViewModel::rows() const {
    const auto list = shown();
    // The sections hold items, not indexes. This map gives each item its position in shown() back,
    // the number that media(), pick() and the other methods expect.
    QHash<const PhoneMedia *, int> positions;
    for (size_t i = 0; i < list.size(); ++i)
        positions.insert(list[i].get(), int(i));
    QVariantList rows;
    const auto sections = monthSections(list, QDateTime::currentDateTime(),
                                        QTimeZone::systemTimeZone(), AppLanguage::current().code());
    // Each section is cut into rows on its own, so a row never mixes two of them. With 4 columns,
    // a section of 6 items gives a row of 4 and a row of 2, both carrying its title.
    for (const MonthSection &section : sections)
        for (size_t start = 0; start < section.items.size(); start += size_t(columns_)) {
            QVariantList items;
            for (size_t i = start; i < std::min(section.items.size(), start + size_t(columns_));
                 ++i)
                items.append(positions.value(section.items[i].get()));
            rows.append(QVariantMap{{QStringLiteral("section"), section.title},
                                    {QStringLiteral("items"), items}});
        }
    return rows;
}

QObject *PhoneViewModel::media(int index) const {
    const auto list = shown();
    if (index < 0 || size_t(index) >= list.size())
        return nullptr;
    QObject *item = list[size_t(index)].get();
    // QML takes ownership of a parentless object returned by an invokable method and could delete
    // it while the shared_ptr still holds it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

bool PhoneViewModel::isPicked(int index) const {
    const auto list = shown();
    return device_ && index >= 0 && size_t(index) < list.size() &&
           device_->selection().contains(list[size_t(index)]->id());
}

bool PhoneViewModel::sectionPicked(const QString &title) const {
    if (!device_)
        return false;
    // The sections are built again and matched by title; an unknown title answers false. A section
    // is made only for a first item, so all_of never sees an empty one.
    for (const MonthSection &section :
         monthSections(shown(), QDateTime::currentDateTime(), QTimeZone::systemTimeZone(),
                       AppLanguage::current().code()))
        if (section.title == title)
            return std::all_of(section.items.begin(), section.items.end(), [&](const auto &item) {
                return device_->selection().contains(item->id());
            });
    return false;
}

QString PhoneViewModel::selectAllTitle() const {
    const int picked = device_ ? int(device_->selection().size()) : 0;
    // The zero check keeps "Select All" on an empty list, where both counts are 0.
    return picked == shownCount() && picked != 0 ? Tarsel::localized("Deselect All")
                                                 : Tarsel::localized("Select All");
}

int PhoneViewModel::pickedCount() const {
    return device_ ? int(device_->pickedMedia().size()) : 0;
}

QString PhoneViewModel::pickedSummaryText() const {
    qint64 bytes = 0;
    int count = 0;
    if (device_)
        for (const auto &item : device_->pickedMedia()) {
            bytes += item->size();
            ++count;
        }
    return pickedSummary(count, bytes);
}

QString PhoneViewModel::copyButtonTextNow() const {
    const QUrl folder = destination();
    return copyButtonText(sideBySide_, folder.isEmpty() ? QString() : lastComponent(folder),
                          pickedCount());
}

QString PhoneViewModel::mediaCountTextNow() const {
    return mediaCountText(device_ ? device_->mediaCount() : 0) + Tarsel::localized(" · Connected by USB");
}

void PhoneViewModel::setPicks(QSet<MediaID> picks) {
    if (device_)
        device_->setSelection(std::move(picks));
}

void PhoneViewModel::tap(int index, int clickCount, bool shift) {
    if (clickCount > 1)
        doubleClick(index);
    else
        pick(index, shift);
}

void PhoneViewModel::pick(int index, bool shift) {
    const auto list = shown();
    if (!device_ || index < 0 || size_t(index) >= list.size())
        return;
    emit focusWanted();
    const MediaID id = list[size_t(index)]->id();
    QSet<MediaID> picks = device_->selection();
    std::optional<size_t> anchor;
    // The anchor is searched by ID because the filter or new media may have moved it. When it is
    // no longer shown, or nothing was picked before, a Shift-click acts as a plain click.
    if (shift && lastPicked_)
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->id() == *lastPicked_) {
                anchor = i;
                break;
            }
    if (anchor) {
        // The range works in both directions and includes both ends: an anchor at 5 and a click at
        // 2 pick items 2 to 5. It only adds, so picks outside it stay.
        const size_t from = std::min(*anchor, size_t(index)), to = std::max(*anchor, size_t(index));
        for (size_t i = from; i <= to; ++i)
            picks.insert(list[i]->id());
    } else if (!picks.remove(id)) {
        // remove() returned false, so the item wasn't picked and the click adds it. When it
        // returns true, the item has just been taken out and nothing more is needed.
        picks.insert(id);
    }
    // The clicked item is the next anchor even after a Shift-click or a click that unpicked it.
    lastPicked_ = id;
    setPicks(std::move(picks));
}

void PhoneViewModel::doubleClick(int index) {
    const auto list = shown();
    if (!device_ || index < 0 || size_t(index) >= list.size())
        return;
    const MediaID id = list[size_t(index)]->id();
    // A plain first click has already flipped this item in pick(), so it is flipped back and the
    // double click leaves the picks as they were: an unpicked item is added by the first click and
    // removed here.
    if (lastPicked_ == id) {
        QSet<MediaID> picks = device_->selection();
        if (!picks.remove(id))
            picks.insert(id);
        setPicks(std::move(picks));
    }
    Tarsel::openViewer(list, id, device_);
}

void PhoneViewModel::openFirstPicked() {
    const auto list = shown();
    if (!device_ || list.empty())
        return;
    for (size_t i = 0; i < list.size(); ++i)
        if (device_->selection().contains(list[i]->id())) {
            doubleClick(int(i));
            return;
        }
    // None of the shown items is picked, though the filter may be hiding some that are, so the
    // first shown item opens.
    doubleClick(0);
}

void PhoneViewModel::toggleSelectAll() {
    if (!device_)
        return;
    if (int(device_->selection().size()) == shownCount()) {
        setPicks({});
        return;
    }
    selectAll();
}

void PhoneViewModel::selectAll() {
    // Starts from an empty set, so picks hidden by the filter are dropped. pick() and
    // setSectionPicked() start from the current selection and keep them.
    QSet<MediaID> picks;
    for (const auto &item : shown())
        picks.insert(item->id());
    setPicks(std::move(picks));
}

void PhoneViewModel::setSectionPicked(const QString &title, bool picked) {
    if (!device_)
        return;
    QSet<MediaID> picks = device_->selection();
    for (const MonthSection &section :
         monthSections(shown(), QDateTime::currentDateTime(), QTimeZone::systemTimeZone(),
                       AppLanguage::current().code()))
        if (section.title == title)
            for (const auto &item : section.items) {
                // Only this section's items are touched; a title that matches no section leaves
                // the picks as they were.
                if (picked)
                    picks.insert(item->id());
                else
                    picks.remove(item->id());
            }
    setPicks(std::move(picks));
}

void PhoneViewModel::openViewer(int index) {
    const auto list = shown();
    if (!device_ || index < 0 || size_t(index) >= list.size())
        return;
    // Leaves the picks alone, unlike doubleClick(). The namespace is needed because the plain name
    // would find this method instead of the free function.
    Tarsel::openViewer(list, list[size_t(index)]->id(), device_);
}

void PhoneViewModel::startDrag(int index) {
    const auto list = shown();
    if (!device_ || index < 0 || size_t(index) >= list.size())
        return;
    const auto &item = list[size_t(index)];
    if (device_->selection().contains(item->id()))
        beginPhoneDrag(device_->pickedMedia(), device_, this);
    else
        beginPhoneDrag({item}, device_, this);
}

void PhoneViewModel::pickOnly(int index) {
    const auto list = shown();
    if (!device_ || index < 0 || size_t(index) >= list.size())
        return;
    QSet<MediaID> picks = device_->selection();
    // Never unpicks an item that is already picked, as pick() would, and leaves the Shift-click
    // anchor where it was.
    picks.insert(list[size_t(index)]->id());
    setPicks(std::move(picks));
}

// ---- destinations and copies ----

QUrl PhoneViewModel::destination() const {
    // Side by side, the folder on the right is the destination, even when it is empty; the
    // remembered path is neither used nor changed by it.
    if (sideBySide_)
        return secondaryFolder_;
    const QString path = UserDefaults::standard().string(destinationKey).value_or(QString());
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QString PhoneViewModel::destinationText() const {
    const QUrl folder = destination();
    if (folder.isEmpty())
        return Tarsel::localized("Choose a folder");
    return destinationLabel(folder, VolumeFacts::read(folder), QDir::homePath());
}

std::vector<QUrl> PhoneViewModel::recentDestinations() const {
    const QString current = UserDefaults::standard().string(destinationKey).value_or(QString());
    std::vector<QUrl> folders;
    // The current destination and folders that don't exist now are skipped but stay stored, so one
    // on an unplugged drive is offered again once the drive is back.
    for (const QString &path : UserDefaults::standard().string(recentKey).value_or(QString()).split(
             u'\n', Qt::SkipEmptyParts))
        if (path != current && QFileInfo::exists(path))
            folders.push_back(QUrl::fromLocalFile(path));
    return folders;
}

QVariantList PhoneViewModel::recentDestinationsList() const {
    QVariantList list;
    for (const QUrl &folder : recentDestinations()) {
        // rememberedPaths() keeps six paths including the current destination, which leaves five
        // to offer.
        if (list.size() == 5)
            break;
        list.append(QVariantMap{{QStringLiteral("url"), folder},
                                {QStringLiteral("title"), lastComponent(folder)}});
    }
    return list;
}

void PhoneViewModel::rememberDestination(const QUrl &folder) {
    // Both keys get the same standardized path, so recentDestinations() can find the current
    // destination by comparing strings.
    const QString path = standardizedPath(folder);
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(destinationKey, path);
    defaults.setValue(
        recentKey,
        rememberedPaths(defaults.string(recentKey).value_or(QString()), path).join(u'\n'));
    emit destinationChanged();
    emit picksChanged();
}

bool PhoneViewModel::convertHEIC() const {
    return UserDefaults::standard().boolValue(convertKey);
}

void PhoneViewModel::setConvertHEIC(bool convert) {
    if (convert == convertHEIC())
        return;
    UserDefaults::standard().setValue(convertKey, convert);
    emit convertHEICChanged();
}

bool PhoneViewModel::canMove() const {
    return device_ && (device_->camera()->capabilities() &
                       Platform::ImageCaptureCore::ICCameraDeviceCanDeleteOneFile);
}

QString PhoneViewModel::moveTitle() const {
    const QUrl folder = destination();
    return moveConfirmationTitle(device_ ? int(device_->selection().size()) : 0,
                                 folder.isEmpty() ? QString() : lastComponent(folder));
}

QString PhoneViewModel::moveMessage() const {
    return device_ ? moveConfirmationMessage(device_->name()) : QString();
}

QUrl PhoneViewModel::picturesFolder() const {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QUrl() : QUrl::fromLocalFile(pictures);
}

QVariantList PhoneViewModel::driveDestinations() const {
    QVariantList list;
    // The namespace is needed here too: the plain name would be this method.
    for (const FileDestination &drive : Tarsel::driveDestinations(FileMenu::destinationProvider()))
        list.append(QVariantMap{{QStringLiteral("id"), drive.id},
                                {QStringLiteral("title"), drive.title},
                                {QStringLiteral("url"), drive.url}});
    return list;
}

QUrl PhoneViewModel::placeFolder(const QString &place) const {
    // Any text other than "desktop" and "documents" gives the Downloads folder.
    const auto location = place == u"desktop"     ? QStandardPaths::DesktopLocation
                          : place == u"documents" ? QStandardPaths::DocumentsLocation
                                                  : QStandardPaths::DownloadLocation;
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
}

void PhoneViewModel::startCopy(bool move) {
    if (!device_ || device_->pickedMedia().empty())
        return;
    const QUrl folder = destination();
    if (folder.isEmpty()) {
        // Nothing is copied yet. The first argument tells the view to go on with copyTo() once a
        // folder is chosen; moveTapped() passes false, and that answer ends in folderChosen().
        emit folderWanted(true, move);
        return;
    }
    importTo(folder, move);
}

void PhoneViewModel::copyTo(const QUrl &folder, bool move) {
    // Remembered first, so the choice is kept even when there is nothing to copy.
    rememberDestination(folder);
    // The copy goes to the folder chosen for it, also when the window shows another one on the
    // right.
    if (device_ && !device_->pickedMedia().empty())
        importTo(folder, move);
}

// Needs a device: it is used here without a check, so callers make sure of it first.
void PhoneViewModel::importTo(const QUrl &folder, bool move) {
    // Only the folder on the right is checked, since secondaryWritable_ describes no other. A
    // refusal returns before the picks are cleared, so the user can try again with another folder.
    if (sideBySide_ && folder == secondaryFolder_ && !secondaryWritable_) {
        TransferCenter::shared().tellLater(
            Tarsel::localized("“%1” is read-only").arg(lastComponent(folder)),
            Tarsel::localized("Open a folder you can write to on the right."));
        return;
    }
    int options = 0;
    // Without the camera's permission to delete single files the option stays off, and the import
    // runs as a plain copy.
    if (move && canMove())
        options |= PhoneDevice::deleteFromPhone;
    if (convertHEIC())
        options |= PhoneDevice::convertHEIC;
    // The picked media are handed over before the picks are cleared; in the other order there
    // would be nothing left to import.
    device_->startImport(device_->pickedMedia(), folder, options);
    setPicks({});
}

void PhoneViewModel::moveTapped() {
    if (destination().isEmpty()) {
        emit folderWanted(false, true);
        return;
    }
    emit moveConfirmationWanted();
}

void PhoneViewModel::folderChosen(const QUrl &folder) {
    rememberDestination(folder);
}

} // namespace Tarsel
