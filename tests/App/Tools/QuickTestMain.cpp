// Runs the drive tools' Qt Quick tests: each tst_*.qml builds the card or a sheet in a small scene
// over the drive list's double (TestDrives) and ToolsTesting: a navigation, a helper manager whose
// daemon the test sets, a file-system status, and the scripts the sheets' runs start in place of
// diskutil and tarsel-ntfs (each waits for the test's go where it says so, and logs its calls).
#include "App/Design/Design.h"
#include "App/MainNavigation.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/Tools/DiskHealthReport.h"
#include "Drives/Tools/DiskMaintenanceTask.h"
#include "Drives/Tools/DiskSpeedTest.h"
#include "FakeDaemonService.h"
#include "TestDrives.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QThread>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <qcoro/qcorotask.h>

#include <sys/stat.h>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_DrivesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_ToolsPlugin)

namespace Tarsel::test {

class ToolsTesting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *navigation READ navigation CONSTANT)
    Q_PROPERTY(QObject *helper READ helper CONSTANT)
    Q_PROPERTY(QObject *fileSystem READ fileSystem NOTIFY fileSystemChanged)
    Q_PROPERTY(QString log READ log)

public:
    ToolsTesting() : navigation_(defaults_), helper_(std::make_shared<HelperClient>(), daemon_) {
        qputenv("TOOLS_DIR", dir_.path().toUtf8());
        reset();
    }
    QObject *navigation() { return &navigation_; }
    QObject *helper() { return &helper_; }
    QObject *fileSystem() { return fileSystem_.get(); }
    QString log() const {
        QFile file(dir_.filePath("log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // No tool open, the helper not registered, the file system on, the direct route, and the
    // stand-ins that answer at once.
    Q_INVOKABLE void reset() {
        navigation_.dismissDriveTool();
        setHelperState(QStringLiteral("notRegistered"));
        setExtensionEnabled(true);
        QFile::remove(dir_.filePath("log"));
        QFile::remove(dir_.filePath("go"));
        QFile::remove(dir_.filePath("again"));
        writeScript("diskutil", "exit 0\n");
        writeScript("tarsel-ntfs", "exit 0\n");
        writeScript("askpass", "echo secret\n");
        qputenv("FAKE_SUDO_PASSWORD", "secret");
        setRoute(QStringLiteral("direct"));
        DiskHealthReport::setDefaultSources(DiskHealthReport::Sources{
            .diskutil = dir_.filePath("diskutil").toStdString(),
            .readLog = [](const std::string &) { return std::optional<NVMeSMART::Log>(); },
            .isNVMe = [](const std::string &) { return false; }});
    }
    // A report judged from an NVMe log: a healthy drive at `celsius` with `used` percent of its
    // life used, and the model and SMART status given (empty: none).
    Q_INVOKABLE QVariantMap nvmeReport(int celsius, int used, const QString &model,
                                       const QString &status) const {
        NVMeSMART::Log log;
        log.temperatureCelsius = celsius;
        log.percentageUsed = static_cast<uint8_t>(used);
        log.availableSpare = 100;
        log.availableSpareThreshold = 10;
        log.powerOnHours = 408;
        log.unsafeShutdowns = 1;
        return DiskHealthReport(log, status.isEmpty() ? std::nullopt : std::optional(status),
                                model.isEmpty() ? std::nullopt : std::optional(model))
            .toVariantMap();
    }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setHelperState(const QString &state) {
        using Status = HelperDaemonService::Status;
        daemon_->status_ = state == "enabled"            ? Status::enabled
                           : state == "requiresApproval" ? Status::requiresApproval
                                                         : Status::notRegistered;
        helper_.refreshStatus();
    }
    Q_INVOKABLE void setExtensionEnabled(bool enabled) {
        FileSystemExtensionStatus::Settings settings;
        settings.installedModules = [enabled] {
            Platform::FSKit::InstalledModules installed;
            if (enabled) {
                installed.modules.push_back(
                    {FileSystemExtensionStatus::bundleIdentifier, "tarsel", true});
            }
            return installed;
        };
        settings.mountExecutable = "/bin/false";
        fileSystem_ = std::make_unique<FileSystemExtensionStatus>(settings);
        QCoro::waitFor(fileSystem_->refresh());
        emit fileSystemChanged();
    }
    // `name` is "diskutil", "tarsel-ntfs" or "askpass"; $TOOLS_DIR holds the log and the go.
    Q_INVOKABLE void writeScript(const QString &name, const QString &body) {
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\necho \"" + name.toUtf8() + " $*\" >> \"$TOOLS_DIR/log\"\n" +
                   body.toUtf8());
        file.close();
        ::chmod(QFile::encodeName(path).constData(), 0755);
    }
    // Scripts that wait for the file `name` in $TOOLS_DIR go on.
    Q_INVOKABLE void go(const QString &name = QStringLiteral("go")) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
    }
    Q_INVOKABLE void setRoute(const QString &route) {
        DiskMaintenanceTask::Environment environment{
            .diskutil = dir_.filePath("diskutil").toStdString(),
            .tool = dir_.filePath("tarsel-ntfs").toStdString(),
            .mayOpenForWriting = [](const std::string &) { return true; },
            .admin = {.sudo = std::string(TARSEL_SOURCE_DIR) + "/tests/Drives/fake-sudo",
                      .askpass = dir_.filePath("askpass").toStdString()},
            .route = route == "administratorPrompt"
                         ? DiskMaintenanceTask::Route::administratorPrompt
                         : DiskMaintenanceTask::Route::direct};
        DiskMaintenanceTask::setDefaultEnvironment(environment);
    }
    // Speed tests move 1 MiB blocks, 8 MiB at most; with `hold`, a write pass waits for the go
    // before its first block.
    Q_INVOKABLE void useSmallSpeedTests(bool hold) {
        auto settings = SpeedTestRunner::defaultSettings();
        settings.blockSize = size_t{1} << 20;
        settings.largestTest = int64_t{8} << 20;
        settings.minimumFile = int64_t{1} << 20;
        settings.enoughData = int64_t{2} << 20;
        const auto bypass = settings.bypassCache;
        const QString go = dir_.filePath("go");
        settings.bypassCache = [bypass, hold, go](int fd) {
            while (hold && !QFile::exists(go)) {
                QThread::msleep(20);
            }
            return bypass(fd);
        };
        DiskSpeedTest::setRunnerSettings(settings);
    }
    // A new empty folder (a volume's root for the speed test).
    Q_INVOKABLE QString makeFolder(const QString &name) {
        QDir(dir_.path()).mkpath(name);
        return dir_.filePath(name);
    }
    Q_INVOKABLE int entries(const QString &folder) const {
        return static_cast<int>(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size());
    }
    Q_INVOKABLE void writeFile(const QString &path, int bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(bytes, 'x'));
    }
    // A file of the bytes `hex` spells, its folders made.
    Q_INVOKABLE void writeHex(const QString &path, const QString &hex) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromHex(hex.toLatin1()));
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE void openTool(const QString &kind, QObject *drives, const QString &bsdName) {
        navigation_.openDriveTool(kind, drives, bsdName);
    }

signals:
    void fileSystemChanged();

private:
    QTemporaryDir dir_;
    UserDefaults defaults_{QStringLiteral("com.tarsel.app.tools-test")};
    MainNavigation navigation_;
    std::shared_ptr<tarsel::test::FakeDaemonService> daemon_ =
        std::make_shared<tarsel::test::FakeDaemonService>();
    HelperManager helper_;
    std::unique_ptr<FileSystemExtensionStatus> fileSystem_;
};

} // namespace Tarsel::test

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Tarsel::Design::install(*qGuiApp);
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        static Tarsel::test::TestDrives drives;
        static Tarsel::test::ToolsTesting tools;
        qmlRegisterSingletonInstance("Tarsel.Drives.Testing", 1, 0, "TestDrives", &drives);
        qmlRegisterSingletonInstance("Tarsel.Tools.Testing", 1, 0, "ToolsTesting", &tools);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tools, Setup)

#include "QuickTestMain.moc"
