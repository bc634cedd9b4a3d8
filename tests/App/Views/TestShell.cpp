/*
 * Gives the scenes new app objects at each reset, files to work on, simulated drops and a record
 * of printed warnings. The constructor prepares the folders and the environment, then renew()
 * builds the navigation and the workspace over the drive list and signals the change. The warnings
 * sit in file-wide state behind a lock, filled by a message handler once collectWarnings() has run
 * and emptied by takeWarnings().
 */
#include "TestShell.h"

#include "Drives/Tools/DiskHealthReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QMutex>
#include <QUuid>

namespace Tarsel::test {

namespace {

QMutex warningsLock;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Qt may call this from any thread, hence the lock. It is released before the message is handed
// on, so an earlier handler that itself logs can't block on it.
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker locker(&warningsLock);
        warnings.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Runs while folder_ is initialised, ahead of defaults_, so the settings object is made with the
// environment already pointing into the test's folder.
QString preparedFolder(const QString &folder) {
    QDir(folder).mkpath(QStringLiteral("config"));
    QDir(folder).mkpath(QStringLiteral("Documents"));
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toUtf8());
    return folder;
}

} // namespace

TestShell::TestShell(TestDrives &drives, const QString &folder)
    : drives_(drives), folder_(preparedFolder(folder)),
      defaults_(QStringLiteral("com.tarsel.app.viewtests")) {
    renew();
}

TestShell::~TestShell() = default;

void TestShell::reset() {
    renew();
    collectWarnings();
}

void TestShell::renew() {
    // The health sheet asks a diskutil that fails: the report without health data, at once.
    DiskHealthReport::setDefaultSources(DiskHealthReport::Sources{
        .diskutil = "/bin/false",
        .readLog = [](const std::string &) { return std::optional<NVMeSMART::Log>(); },
        .isNVMe = [](const std::string &) { return false; }});
    // The last objects live on until the next reset, for views not yet destroyed; the workspace
    // goes before the drive list it reads.
    retiredWorkspace_.reset();
    retiredNavigation_ = std::move(navigation_);
    retiredWorkspace_ = std::move(workspace_);
    drives_.reset();
    // Removed before MainNavigation is made, so that it starts with neither tab stored.
    defaults_.remove(QStringLiteral("settings.selectedTab"));
    defaults_.remove(QStringLiteral("navigation.driveTab"));
    navigation_ = std::make_unique<MainNavigation>(defaults_);
    workspace_ = std::make_unique<FilesWorkspace>(*drives_.model());
    emit objectsChanged();
}

QString TestShell::makeFolder(const QString &name) {
    // The random part lets two drives share a name: both folders end in `name` but differ in path.
    const QString path = folder_ + QStringLiteral("/drives/") +
                         QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

QString TestShell::makePicture(const QString &folder, const QString &name) {
    const QString path = folder + QLatin1Char('/') + name;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path, "PNG");
    return path;
}

QStringList TestShell::filesIn(const QString &folder) const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

bool TestShell::writeFile(const QString &path, const QString &text) {
    QFile file(path);
    // NewOnly makes this fail when the file exists, so nothing is overwritten.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text.toUtf8()) >= 0;
}

int TestShell::dropAt(QQuickWindow *window, double x, double y, const QList<QUrl> &urls) {
    // sendEvent() delivers at once, so `data` can live on the stack through all three events.
    QMimeData data;
    data.setUrls(urls);
    const QPoint point(qRound(x), qRound(y));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction);
}

QStringList TestShell::takeWarnings() {
    QMutexLocker locker(&warningsLock);
    return std::exchange(warnings, {});
}

void TestShell::collectWarnings() {
    // The static runs its initialiser once. A second install would get keepWarnings back as the
    // previous handler, which would then call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(keepWarnings);
        return true;
    }();
    (void)installed;
}

} // namespace Tarsel::test
