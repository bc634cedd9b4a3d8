// A files workspace for the drives pane's tests: two browsers whose listings are empty and
// counted, and roots built by the workspace's rules (a drive root over its mount point, writable
// when the drive reads and writes and no switch runs; a place root always writable).
#pragma once

#include "App/Drives/PaneWorkspace.h"
#include "Drives/DriveListViewModel.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

namespace Tarsel::test {

// Owns both browsers and replaces them on each reset, so references from primaryBrowser() and
// secondaryBrowser() hold only until the next one. The drive list is borrowed and asked afresh at
// every isWritable() call.
class TestWorkspace : public QObject, public PaneWorkspace {
    Q_OBJECT
    Q_PROPERTY(bool secondaryIsActive READ secondaryIsActive WRITE setSecondaryIsActive NOTIFY
                   secondaryIsActiveChanged)

public:
    // Resets at once so the browsers exist from the start; the accessors dereference them
    // unchecked.
    explicit TestWorkspace(QObject *parent = nullptr) : QObject(parent) { reset(nullptr); }

    // New browsers, judging drives by `drives`.
    void reset(DriveListViewModel *drives) {
        drives_ = drives;
        // A new counter rather than a zeroed one: the old browsers' lister shares ownership of the
        // old counter, so a late listing of theirs neither dangles nor adds to the new count.
        listings_ = std::make_shared<std::atomic<int>>(0);
        FileBrowserModel::Services services;
        services.list = [counter = listings_](const QUrl &, bool) {
            ++*counter;
            return FileBrowserModel::Listing(QList<FileItem>());
        };
        primary_ = std::make_unique<FileBrowserModel>(services);
        secondary_ = std::make_unique<FileBrowserModel>(services);
        secondaryIsActive_ = false;
    }
    // How many folders were listed.
    int listings() const { return *listings_; }

    FileBrowserModel &primaryBrowser() override { return *primary_; }
    FileBrowserModel &secondaryBrowser() override { return *secondary_; }
    bool secondaryIsActive() const { return secondaryIsActive_; }
    void setSecondaryIsActive(bool active) override {
        if (active == secondaryIsActive_)
            return;
        secondaryIsActive_ = active;
        emit secondaryIsActiveChanged();
    }
    std::optional<FileBrowserModel::Root> driveRoot(const Drive &drive) const override {
        if (!drive.mountPoint)
            return std::nullopt;
        // The id uses the volume's UUID, or the name when there is none, as in "drive:UUID-sdb1".
        // The last field is the bsdName, by which isWritable() finds the drive again.
        return FileBrowserModel::Root{
            "drive:" + QString::fromStdString(drive.volumeUUID.value_or(drive.name)),
            QString::fromStdString(drive.name),
            QUrl::fromLocalFile(QString::fromStdString(*drive.mountPoint)), "externaldrive",
            QString::fromStdString(drive.bsdName)};
    }
    FileBrowserModel::Root placeRoot(Place place) const override {
        return {"place:" + rawValue(place), title(place), url(place), "doc", std::nullopt};
    }
    bool isWritable(const std::optional<FileBrowserModel::Root> &root) const override {
        if (!root)
            return false;
        // Roots from placeRoot() carry no drive id, so they end here.
        if (!root->driveID)
            return true;
        if (!drives_)
            return false;
        // Looks in the current list, not at the state when the root was made, so a drive that has
        // since gone is not writable.
        for (const Drive &drive : drives_->drives()) {
            if (QString::fromStdString(drive.bsdName) != *root->driveID)
                continue;
            // A native drive is judged by its own flag alone; displayed access and running
            // switches do not count.
            if (drive.access == Drive::Access::native)
                return drive.nativeWritable;
            return drives_->displayedAccess(drive) == Drive::Access::readWrite &&
                   !drives_->isSwitching(drive);
        }
        return false;
    }

signals:
    void secondaryIsActiveChanged();

private:
    // Not owned, and turns null if the model is destroyed, after which drive roots count as not
    // writable.
    QPointer<DriveListViewModel> drives_;
    std::shared_ptr<std::atomic<int>> listings_;
    std::unique_ptr<FileBrowserModel> primary_;
    std::unique_ptr<FileBrowserModel> secondary_;
    bool secondaryIsActive_ = false;
};

} // namespace Tarsel::test
