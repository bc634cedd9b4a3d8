/*
 * Detects a changed build by comparing the stored build with the running one, and stores the time
 * of the change in the user defaults. That time outlasts the run, so later launches can still
 * compare it with the kernel's boot time, while the launched-after-update flag holds for this run
 * alone.
 */
#include "App/UpdateTracking.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Session/RestartDialog.h"

#include <QFile>

namespace Tarsel {

namespace {
const QString lastBuildKey = QStringLiteral("app.lastLaunchedBuild");
const QString lastUpdatedKey = QStringLiteral("app.lastUpdatedAt");
} // namespace

LaunchTracking::LaunchTracking(UserDefaults &defaults, QString build)
    : defaults_(defaults), build_(std::move(build)) {}

void LaunchTracking::recordLaunchedBuild() {
    const auto last = defaults_.string(lastBuildKey);
    // With no stored build, an existing onboarding entry shows that the app has run before, so
    // this counts as an update; with neither it is a first launch. Stored "41" and running "42" is
    // an update, and so is the reverse.
    const bool updated =
        last ? *last != build_ : defaults_.contains(QStringLiteral("onboarding.phase"));
    if (updated) {
        defaults_.setDate(lastUpdatedKey, QDateTime::currentDateTimeUtc());
        launchedAfterUpdate_ = true;
    }
    defaults_.setValue(lastBuildKey, build_);
}

bool LaunchTracking::updatedSinceBoot() const {
    const auto updated = defaults_.date(lastUpdatedKey);
    return updated && *updated > bootTime();
}

LaunchTracking &LaunchTracking::shared() {
    static LaunchTracking tracking(
        UserDefaults::standard(),
        QString::fromStdString(
            Platform::Bundle::main().infoString("CFBundleVersion").value_or("")));
    return tracking;
}

QDateTime bootTime(const QString &procStat) {
    for (QStringView line : QStringView(procStat).split('\n')) {
        if (!line.startsWith(u"btime "))
            continue;
        bool ok = false;
        // Skips the six characters of "btime ": "btime 1700000000" gives 1700000000 seconds since
        // the epoch.
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (ok)
            return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime bootTime() {
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return bootTime(QString());
    return bootTime(QString::fromLatin1(stat.readAll()));
}

bool restartMac() {
    return Platform::Session::requestRestartDialog();
}

} // namespace Tarsel
