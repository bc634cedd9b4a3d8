// The Linux updater: it reads the update feed (a JSON object with "version", "build" and
// "releasePage") over https, checks the feed's Ed25519 signature (FEED.sig) with the configured
// public key before reading a byte of it, and tells of a newer build than the running one by its
// version and release page. It never downloads or runs code: Debian's package manager installs
// updates, so the delegate's install callbacks never come. Its settings live in the app's settings
// file under keys beginning "updater.". Main thread.
#pragma once

#include "Platform/SoftwareUpdate/SoftwareUpdater.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;

namespace Platform::SoftwareUpdate {

struct FeedUpdaterOptions {
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // Plain http to a loopback address; for tests.
    bool allowLoopbackHttp = false;
};

// What a signed feed says.
struct FeedEntry {
    QString version;
    QString build;
    QUrl releasePage; // https
};

// The feed's entry when `data` is a JSON object with a version, a build and an https release
// page; nothing otherwise.
std::optional<FeedEntry> parseFeed(const QByteArray &data);
// Whether `candidate` is a later build than `current`: compared as numbers when both are numbers,
// else never.
bool isNewerBuild(const QString &candidate, const QString &current);

class FeedUpdater final : public Updater {
    Q_OBJECT

public:
    FeedUpdater(QUrl feed, QString publicKey, QString settingsPath, QString currentBuild,
                FeedUpdaterOptions options = {}, QObject *parent = nullptr);

    // Begins the automatic checks (the first one at once when the last is more than a day old).
    void start();

    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool checks) override;
    QDateTime lastUpdateCheckDate() const override;
    bool canCheckForUpdates() const override { return !checking_ && feedAllowed_; }
    void checkForUpdates() override;

signals:
    void updateAvailable(const QString &version, const QUrl &releasePage);
    void upToDate();
    // The feed could not be read, its signature did not match, or it made no sense.
    void checkFailed(const QString &reason);

private:
    // Gets `url`, a body of at most `maximumBytes` in the time-out as a whole (ReplyLimits).
    void fetch(const QUrl &url, qint64 maximumBytes, std::function<void(QNetworkReply &)> done);
    void finish(const QByteArray &feed, const QByteArray &signature);
    void fail(const QString &reason);
    void setChecking(bool checking);
    void checkIfDue();

    QUrl feed_;
    QString publicKey_;
    QSettings settings_;
    QString currentBuild_;
    FeedUpdaterOptions options_;
    bool feedAllowed_ = false;
    bool checking_ = false;
    QNetworkAccessManager network_;
    QTimer timer_;
};

} // namespace Platform::SoftwareUpdate
