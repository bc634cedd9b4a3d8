/*
 * Runs a real DriveListViewModel over a fake of its services, so a test decides what the model
 * sees and can then read it back. Drives go in through show(), which fills the fake's world,
 * publishes it and waits until the model holds the same list. Failures and the hold gate sit on
 * the fake, so they last only until reset() builds a new one. Phones and cameras take a separate
 * path, as fake cameras added to the phone library and moved to a state by hand.
 */
#include "TestDrives.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include "Platform/ImageCaptureCore/FakeCamera.h"

namespace Tarsel::test {

TestDrives::TestDrives() {
    reset();
}

void TestDrives::reset() {
    while (!phones_.devices().empty())
        phones_.removeDevice(phones_.devices().front()->camera());
    // Takes the old model away from the workspace before that model is retired.
    workspace_.reset(nullptr);
    // Calls still waiting on the old double's gate are let go while it is current, since release()
    // only reaches fake_. In the constructor's call fake_ is still null and this does nothing.
    release();
    // The model goes before its services.
    retiredModel_.reset();
    // This assignment destroys the double retired one reset earlier, whose model went on the line
    // above. The pair in use is only moved between owners, so pointers to either object stay
    // valid.
    retiredFake_ = std::move(fake_);
    retiredModel_ = std::move(model_);
    fake_ = std::make_unique<FakeDriveListServices>();
    fake_->storedAutoEnable = false;
    // An hour each, so none of these timers comes due within a normal test.
    DriveListViewModel::Timing timing;
    timing.automaticRetry = timing.restoreRetry = timing.updateHold =
        DriveListViewModel::Seconds(3600);
    model_ = std::make_unique<DriveListViewModel>(*fake_, timing);
    // Fixed text for sizes, independent of the system's locale: 64e9 bytes gives "64 GB".
    model_->byteCount = [](int64_t bytes) {
        return QString::number(static_cast<double>(bytes) / 1e9) + QStringLiteral(" GB");
    };
    workspace_.reset(model_.get());
    // Sent last, so that views reading the model again find it complete and already known to the
    // workspace.
    emit modelChanged();
}

void TestDrives::addPhone(const QString &id, const QString &name, const QString &state, int media) {
    static const QStringList states = {"connecting", "waitingForTrust", "loading", "ready",
                                       "failed"};
    using namespace Platform::ImageCaptureCore;
    auto camera = FakeCamera::make(id, name, QStringLiteral("iPhone"));
    camera->answerOpen = false;
    ICCameraFiles files;
    for (int i = 0; i < media; ++i)
        files.push_back(std::make_shared<FakeCameraFile>(
            FakeCameraFile::Facts{
                QStringLiteral("IMG_%1.JPG").arg(i), {}, "image/jpeg", {}, {}, {}, 0, 1000},
            camera));
    // The files must be listed before reloadCatalog() below, which takes the catalog from the
    // camera.
    camera->listFiles(files);
    phones_.addDevice(camera);
    PhoneDevice *device = phones_.device(id);
    device->reloadCatalog();
    // The names follow the enum's order except "failed", which is last here but has value 0. So
    // "ready", at index 3, becomes 4 and "failed", at index 4, becomes 0. An unknown name gives
    // -1, is raised to 0 and counts as "connecting", value 1.
    const qsizetype index = std::max<qsizetype>(0, states.indexOf(state));
    device->setState(static_cast<PhoneDevice::State>(index + 1 == states.size() ? 0 : index + 1));
}

void TestDrives::addCamera(const QString &id, const QString &name, const QStringList &paths) {
    using namespace Platform::ImageCaptureCore;
    auto camera = FakeCamera::make(id, name, QStringLiteral("Camera"));
    camera->answerOpen = false;
    ICCameraFiles files;
    QDateTime date(QDate(2024, 6, 1), QTime(12, 0));
    for (const QString &path : paths) {
        // Each path is a minute older than the one before: the first is dated 11:59, the second
        // 11:58. This is what makes the order of the paths newest first.
        date = date.addSecs(-60);
        files.push_back(std::make_shared<FakeCameraFile>(
            FakeCameraFile::Facts{QFileInfo(path).fileName(), path, "public.png", date, {}, {}, 0,
                                  -1},
            camera));
    }
    camera->listFiles(files);
    phones_.addDevice(camera);
    PhoneDevice *device = phones_.device(id);
    device->reloadCatalog();
    device->setState(PhoneDevice::State::ready);
}

void TestDrives::removePhone(const QString &id) {
    // An id that is not in the library is ignored.
    if (PhoneDevice *device = phones_.device(id))
        phones_.removeDevice(device->camera());
}

void TestDrives::setMaintenance(const QString &bsdName) {
    for (const Drive &drive : model_->drives())
        if (drive.bsdName == bsdName.toStdString())
            model_->setMaintenanceDisks({drive.wholeDisk});
}

QStringList TestDrives::calls() const {
    QStringList calls;
    for (const std::string &call : fake_->calls)
        if (call != "scheduleRefresh")
            calls.append(QString::fromStdString(call));
    return calls;
}

void TestDrives::presentError(const QVariantMap &error) {
    const std::string bsdName = error.value("bsdName").toString().toStdString();
    // Stands in when the model lists no drive of this name; a listed one replaces it whole, mount
    // point and access included.
    Drive drive;
    drive.bsdName = bsdName;
    drive.volumeUUID = "UUID-" + bsdName;
    for (const Drive &listed : model_->drives())
        if (listed.bsdName == bsdName)
            drive = listed;
    const auto operation =
        error.value("operation").toString() == "eject"
            ? DriveOperationError::Operation::eject()
            : DriveOperationError::Operation::switchAccess(error.value("enabling").toBool());
    DriveServiceFailure failure{error.value("message").toString().toStdString()};
    // Absent keys differ from empty ones: without "recovery" or "detail" the values from the
    // failure and from make() stay.
    if (error.contains("recovery"))
        failure.recovery = error.value("recovery").toString().toStdString();
    DriveOperationError made = DriveOperationError::make(drive, operation, failure);
    if (error.contains("detail"))
        made.detail = error.value("detail").toString().toStdString();
    // Set in every case, so leaving out "canForce" means false whatever make() chose.
    made.canForce = error.value("canForce").toBool();
    model_->setPresentedError(std::move(made));
}

void TestDrives::failNext(const QString &call, const QString &code, const QString &message,
                          const QString &detail) {
    // The position is cast to HelperError::Code, so the order must match that enum; "deviceBusy"
    // becomes 4.
    static const QStringList codes = {
        "invalidRequest", "unsupportedProtocol",  "notNTFS",     "notExternal",
        "deviceBusy",     "extensionDisabled",    "mountFailed", "unmountFailed",
        "helperRequired", "extensionNotStarting", "timeout",     "internalError"};
    // Used when the code is not in the list; `detail` is then dropped.
    DriveServiceError error = DriveServiceFailure{message.toStdString()};
    if (codes.contains(code))
        error = HelperError{static_cast<HelperError::Code>(codes.indexOf(code)),
                            message.toStdString(), detail.toStdString()};
    // Failures queue up per call name, so two for "eject" are kept in the order given.
    fake_->failures[call.toStdString()].push_back(error);
}

void TestDrives::hold() {
    // A second hold() keeps the gate there is, because replacing it would strand the calls already
    // waiting on it.
    if (!fake_->hold)
        fake_->hold = Platform::Concurrency::ContinuationGate<bool>::make();
}

void TestDrives::release() {
    if (!fake_ || !fake_->hold)
        return;
    // The gate leaves the double before it completes, so calls that resume at once find no hold in
    // place.
    auto gate = std::move(fake_->hold);
    fake_->hold.reset();
    gate->complete(true);
}

QString TestDrives::copiedText() const {
    return QGuiApplication::clipboard()->text();
}

void TestDrives::show(const QVariantList &drives) {
    // The position is cast to Drive::Access, so this order must match the enum and `access` must
    // be one of these names.
    static const QStringList accesses = {"notMounted", "readOnlySystem", "readOnlyTarsel",
                                         "readWrite", "native"};
    fake_->world.clear();
    for (const QVariant &entry : drives) {
        const QVariantMap map = entry.toMap();
        Drive drive;
        drive.bsdName = map.value("bsdName").toString().toStdString();
        // Takes the disk from the first three characters, "sdb1" giving "sdb", so test names need
        // that form.
        drive.wholeDisk = drive.bsdName.substr(0, 3);
        drive.deviceNode = "/dev/" + drive.bsdName;
        drive.name = map.value("name", "DATA").toString().toStdString();
        drive.format = map.value("format", "NTFS").toString().toStdString();
        drive.totalSize = map.value("total", 64e9).toLongLong();
        drive.volumeUUID = "UUID-" + drive.bsdName;
        drive.isEjectable = true;
        drive.access = static_cast<Drive::Access>(accesses.indexOf(map.value("access").toString()));
        drive.nativeWritable = map.value("nativeWritable").toBool();
        if (map.contains("media"))
            drive.mediaName = map.value("media").toString().toStdString();
        if (map.contains("bus"))
            drive.busProtocol = map.value("bus").toString().toStdString();
        // A drive that is not mounted gets no mount point, even when the map names one.
        if (drive.access != Drive::Access::notMounted)
            drive.mountPoint =
                map.value("mountPoint", QString::fromStdString("/media/test/" + drive.name))
                    .toString()
                    .toStdString();
        if (map.contains("free"))
            drive.freeSpace = map.value("free").toLongLong();
        fake_->world.push_back(drive);
    }
    fake_->publish();
    // Runs the event loop for up to 30 seconds so the model can take the update. The lists are
    // compared whole, so a difference in any compared field or in the order keeps it waiting.
    if (!QTest::qWaitFor([&] { return model_->drives() == fake_->world; }, 30'000))
        qWarning("the model did not take the drives");
}

void TestDrives::beginSwitch(const QString &bsdName, bool enabling) {
    for (const Drive &drive : model_->drives()) {
        if (drive.bsdName == bsdName.toStdString())
            model_->beginSwitch(drive, enabling, false);
    }
}

} // namespace Tarsel::test
