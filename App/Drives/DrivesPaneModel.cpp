/*
 * Derives what the drives pane shows from five input objects and keeps the file browsers in step
 * with it. Each setter swaps one input, and all but the workspace have their change signals
 * connected. Nearly every change ends in update(), which works the whole state out again and emits
 * stateChanged. When the content's identity has changed, or a new workspace has not been synced
 * yet, update() goes on to syncBrowser(), but not before QML has finished building the component.
 * A change in the drives themselves takes a shorter path that refreshes just the write
 * permissions.
 */
#include "App/Drives/DrivesPaneModel.h"

#include "App/Drives/SidebarRules.h"
#include "Drives/DriveListViewModel.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/Session/RestartDialog.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace Tarsel {

namespace {

// A missing object and an unknown property both read as false, since an invalid QVariant converts
// to false.
bool flag(const QPointer<QObject> &object, const char *name) {
    return object && object->property(name).toBool();
}

} // namespace

DrivesPaneModel::DrivesPaneModel(QObject *parent)
    : QObject(parent), restart(&Platform::Session::requestRestartDialog) {}

QObject *DrivesPaneModel::drives() const {
    return drives_;
}

void DrivesPaneModel::setDrives(QObject *drives) {
    // An object of another type casts to null and so counts as clearing the input.
    auto *model = qobject_cast<DriveListViewModel *>(drives);
    if (model == drives_)
        return;
    // Drops all connections from the old list, which would otherwise go on triggering updates here
    // after being replaced.
    if (drives_)
        drives_->disconnect(this);
    drives_ = model;
    if (model) {
        connect(model, &DriveListViewModel::stateChanged, this, &DrivesPaneModel::update);
        connect(model, &DriveListViewModel::drivesChanged, this, &DrivesPaneModel::refreshWritable);
    }
    emit inputsChanged();
    update();
}

void DrivesPaneModel::setNavigation(QObject *navigation) {
    // Returning early for the same object also keeps its signals from being connected a second
    // time.
    if (navigation == navigation_)
        return;
    if (navigation_)
        navigation_->disconnect(this);
    navigation_ = navigation;
    watch(navigation, {"sidebarItem", "driveTab", "showsSideBySide"});
    emit inputsChanged();
    update();
}

void DrivesPaneModel::setOnboarding(QObject *onboarding) {
    if (onboarding == onboarding_)
        return;
    if (onboarding_)
        onboarding_->disconnect(this);
    onboarding_ = onboarding;
    watch(onboarding, {"hasChecked", "allSatisfied", "isFinishingUpdate", "needsRestart"});
    emit inputsChanged();
    update();
}

QObject *DrivesPaneModel::phones() const {
    return phones_;
}

void DrivesPaneModel::setPhones(QObject *phones) {
    auto *library = qobject_cast<PhoneLibrary *>(phones);
    if (library == phones_)
        return;
    if (phones_)
        phones_->disconnect(this);
    phones_ = library;
    if (library)
        connect(library, &PhoneLibrary::devicesChanged, this, &DrivesPaneModel::update);
    emit inputsChanged();
    update();
}

void DrivesPaneModel::setWorkspace(QObject *workspace) {
    if (workspace == workspaceObject_)
        return;
    workspaceObject_ = workspace;
    // A cross-cast from the QObject to its PaneWorkspace side. This raw pointer does not notice
    // when the object is destroyed, but the QPointer workspaceObject_ does, so both are tested
    // before workspace_ is used.
    workspace_ = dynamic_cast<PaneWorkspace *>(workspace);
    if (workspace && !workspace_)
        qWarning("DrivesPaneModel: the workspace given is no PaneWorkspace");
    // Forces a sync with the new workspace even when the content's identity stays the same.
    synced_ = false;
    emit inputsChanged();
    update();
}

void DrivesPaneModel::watch(QObject *object, std::initializer_list<const char *> properties) {
    if (!object)
        return;
    // The slot is found by its text signature, so renaming update() or giving it parameters would
    // break these connections without a compile error.
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("update()"));
    const QMetaObject *meta = object->metaObject();
    for (const char *name : properties) {
        // An unknown name has index -1, which yields an invalid property without a notify signal
        // and so ends in the warning.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(object, property.notifySignal(), this, slot);
        else
            qWarning("DrivesPaneModel: %s has no property %s with a change signal",
                     meta->className(), name);
    }
}

void DrivesPaneModel::componentComplete() {
    // QML sets the inputs one after another. Until this point update() computes state but leaves
    // the browser alone, so it is not opened on a half-configured pane.
    complete_ = true;
    update();
}

bool DrivesPaneModel::switching(const Drive &drive) const {
    return drives_ && drives_->isSwitching(drive);
}

void DrivesPaneModel::update() {
    // An empty list that lives as long as the reference below, so the rest of the function needs
    // no null check for drives.
    const std::vector<Drive> noDrives;
    const std::vector<Drive> &drives = drives_ ? drives_->drives() : noDrives;
    QStringList deviceIDs;
    if (phones_)
        for (const auto &device : phones_->devices())
            deviceIDs << device->id();
    const std::optional<SidebarItem> chosen =
        navigation_ ? SidebarItem::fromKey(navigation_->property("sidebarItem").toString())
                    : std::nullopt;

    // The drive shown without a choice (the first one) that leaves the list becomes the choice,
    // so the pane goes to no drive rather than to the next one.
    if (!chosen && navigation_ && effective_ && effective_->kind == SidebarItem::Kind::drive &&
        !Tarsel::selectedDrive(effective_, drives)) {
        // The key is copied before the reset destroys its source. Writing the property can run
        // update() again inside this call, so this run returns at once and leaves the state of the
        // nested run untouched.
        const QString gone = effective_->key();
        effective_.reset();
        navigation_->setProperty("sidebarItem", gone); // updates again
        return;
    }
    // The order matters: the drive is looked up from the effective item, and the banner rule and
    // identity use both.
    effective_ = effectiveSidebarItem(chosen, drives, deviceIDs);
    selected_ = Tarsel::selectedDrive(effective_, drives);
    lockReason_ =
        paneLockReason(flag(onboarding_, "hasChecked"), flag(onboarding_, "allSatisfied"),
                       flag(onboarding_, "isFinishingUpdate"), flag(onboarding_, "needsRestart"));
    overviewTab_ =
        navigation_ && navigation_->property("driveTab").toString() == QLatin1String("overview");
    sideBySide_ = flag(navigation_, "showsSideBySide");
    showsLockBanner_ = Tarsel::showsLockBanner(effective_, selected_, overviewTab_);
    const QString identity =
        Tarsel::contentIdentity(effective_, selected_, selected_ && switching(*selected_));
    // Compared before identity_ is overwritten. Storing the new value before the signal means that
    // an update started by a listener does not see the same change twice.
    const bool identityChanged = identity != identity_;
    identity_ = identity;
    // Emitted on every full run, even if nothing changed, and before the browser moves, so
    // listeners may still find it on its former root.
    emit stateChanged();

    if (complete_ && workspaceObject_ && workspace_ && (identityChanged || !synced_))
        syncBrowser();
}

QString DrivesPaneModel::content() const {
    if (!effective_)
        return QStringLiteral("empty");
    switch (effective_->kind) {
    case SidebarItem::Kind::place:
        return QStringLiteral("place");
    case SidebarItem::Kind::drive:
        return selected_ ? QStringLiteral("drive") : QStringLiteral("missing");
    case SidebarItem::Kind::device:
        return phones_ && phones_->device(effective_->name) ? QStringLiteral("device")
                                                            : QStringLiteral("missing");
    }
    return {};
}

QString DrivesPaneModel::selectedDriveName() const {
    return selected_ ? QString::fromStdString(selected_->bsdName) : QString();
}

QString DrivesPaneModel::selectedDevice() const {
    return effective_ && effective_->kind == SidebarItem::Kind::device ? effective_->name
                                                                       : QString();
}

QString DrivesPaneModel::lockReasonName() const {
    return DriveListViewModel::caseName(lockReason_);
}

QString DrivesPaneModel::pageLockReasonName() const {
    // Affects just the reason given to the drive page; lockReasonName() still reports it for a
    // native drive.
    if (selected_ && selected_->access == Drive::Access::native)
        return {};
    return DriveListViewModel::caseName(lockReason_);
}

QObject *DrivesPaneModel::primaryBrowser() const {
    return workspaceObject_ && workspace_ ? &workspace_->primaryBrowser() : nullptr;
}

void DrivesPaneModel::syncBrowser() {
    if (!workspaceObject_ || !workspace_)
        return;
    // Set before the browser is touched, so an update triggered by the calls below does not start
    // another sync for the same content.
    synced_ = true;
    // Stays empty when neither a place nor a found drive is shown, for example with a phone; the
    // calls below receive that empty target.
    std::optional<FileBrowserModel::Root> target;
    if (effective_ && effective_->kind == SidebarItem::Kind::place)
        target = workspace_->placeRoot(effective_->place);
    else if (selected_)
        target = workspace_->driveRoot(*selected_);

    FileBrowserModel &primary = workspace_->primaryBrowser();
    switch (browserSync(target, primary.root(), selected_.has_value(),
                        selected_ && switching(*selected_))) {
    case BrowserSync::open:
        primary.open(target, std::nullopt, {});
        break;
    case BrowserSync::reload:
        primary.reload();
        break;
    case BrowserSync::keep:
        break;
    }
    // Runs after all three outcomes, because the permission can differ even when the browser keeps
    // its root.
    primary.setWritable(workspace_->isWritable(target));
    workspace_->setSecondaryIsActive(false);
}

void DrivesPaneModel::refreshWritable() {
    if (!workspaceObject_ || !workspace_)
        return;
    // Each browser is judged by its own root, since the two can be on different drives. Nothing is
    // reopened or reloaded.
    for (FileBrowserModel *browser :
         {&workspace_->primaryBrowser(), &workspace_->secondaryBrowser()})
        browser->setWritable(workspace_->isWritable(browser->root()));
}

void DrivesPaneModel::performBannerAction(const QString &reason) {
    if (reason == QLatin1String("setupIncomplete")) {
        // The onboarding object is known just as a QObject, so its method is called by name and
        // must be a slot or invokable.
        if (onboarding_)
            QMetaObject::invokeMethod(onboarding_, "startRequirementsAgain");
        return;
    }
    // Testing `restart` first matters because calling an empty std::function throws. Reasons not
    // named here do nothing.
    if ((reason == QLatin1String("finishingUpdate") || reason == QLatin1String("restartNeeded")) &&
        restart && !restart())
        qWarning("DrivesPaneModel: the desktop showed no restart dialog");
}

} // namespace Tarsel
