/*
 * Looks for a newer build by fetching the feed, then its signature, and reading the feed's content
 * only once the signature matches. A check runs as a chain of callbacks on the event loop and ends
 * in either finish() or fail(), both of which clear the checking state before they report by
 * signal. start() sets off the automatic checks, whose switch and last date are kept in the
 * settings file, so the daily interval holds across restarts.
 */
#include "Platform/SoftwareUpdate/FeedUpdater.h"
#include "Platform/SoftwareUpdate/ReplyLimits.h"

#include "Platform/SoftwareUpdate/FeedSignature.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Platform::SoftwareUpdate {

namespace {
const QString automaticKey = QStringLiteral("updater.automaticallyChecks");
const QString lastCheckKey = QStringLiteral("updater.lastCheck");
constexpr qint64 checkInterval = 24 * 60 * 60; // seconds

bool loopbackHost(const QString &host) {
    QHostAddress address;
    return host == QStringLiteral("localhost") ||
           (address.setAddress(host) && address.isLoopback());
}
} // namespace

std::optional<FeedEntry> parseFeed(const QByteArray &data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing value or one of another type reads as an empty string and is refused below:
    // "build": "120" passes, while the bare number 120 does not.
    FeedEntry entry{object.value(QStringLiteral("version")).toString(),
                    object.value(QStringLiteral("build")).toString(),
                    QUrl(object.value(QStringLiteral("releasePage")).toString(), QUrl::StrictMode)};
    if (entry.version.isEmpty() || entry.build.isEmpty() || !entry.releasePage.isValid() ||
        entry.releasePage.scheme() != QStringLiteral("https") || entry.releasePage.host().isEmpty())
        return std::nullopt;
    return entry;
}

// Builds compare as numbers, so "100" is newer than "99", which a text comparison would deny. When
// either isn't a plain number the answer is false and no update is offered.
bool isNewerBuild(const QString &candidate, const QString &current) {
    bool candidateIsNumber = false;
    bool currentIsNumber = false;
    const qulonglong a = candidate.toULongLong(&candidateIsNumber);
    const qulonglong b = current.toULongLong(&currentIsNumber);
    return candidateIsNumber && currentIsNumber && a > b;
}

FeedUpdater::FeedUpdater(QUrl feed, QString publicKey, QString settingsPath, QString currentBuild,
                         FeedUpdaterOptions options, QObject *parent)
    : Updater(parent), feed_(std::move(feed)), publicKey_(std::move(publicKey)),
      settings_(settingsPath, QSettings::IniFormat), currentBuild_(std::move(currentBuild)),
      options_(options) {
    // Plain http passes only with the option set and a loopback host; otherwise the feed must be
    // https.
    feedAllowed_ = feed_.isValid() && !feed_.host().isEmpty() &&
                   (feed_.scheme() == QStringLiteral("https") ||
                    (options_.allowLoopbackHttp && feed_.scheme() == QStringLiteral("http") &&
                     loopbackHost(feed_.host())));
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_.setStrictTransportSecurityEnabled(true);
    timer_.setInterval(std::chrono::hours(1));
    connect(&timer_, &QTimer::timeout, this, &FeedUpdater::checkIfDue);
}

void FeedUpdater::start() {
    timer_.start();
    // The first look waits for the event loop, so the caller can still connect to the signals
    // after start() returns.
    QTimer::singleShot(0, this, &FeedUpdater::checkIfDue);
}

bool FeedUpdater::automaticallyChecksForUpdates() const {
    const QVariant stored = settings_.value(automaticKey);
    // Automatic checks are on until the user chooses. An INI file gives the stored value back as
    // text, hence the comparison with "true".
    return !stored.isValid() || stored.toString() == QStringLiteral("true");
}

void FeedUpdater::setAutomaticallyChecksForUpdates(bool checks) {
    settings_.setValue(automaticKey, checks);
    settings_.sync();
}

QDateTime FeedUpdater::lastUpdateCheckDate() const {
    return QDateTime::fromString(settings_.value(lastCheckKey).toString(), Qt::ISODateWithMs);
}

void FeedUpdater::checkIfDue() {
    if (!automaticallyChecksForUpdates() || !canCheckForUpdates())
        return;
    const QDateTime last = lastUpdateCheckDate();
    // The timer asks every hour, but a check is due only after 86400 seconds: 23 hours after the
    // last one (82800) nothing happens, at 24 hours it runs. With no valid date stored, it is due
    // at once.
    if (!last.isValid() || last.secsTo(QDateTime::currentDateTimeUtc()) >= checkInterval)
        checkForUpdates();
}

void FeedUpdater::setChecking(bool checking) {
    // The signal goes out only on a real change.
    if (checking_ == checking)
        return;
    checking_ = checking;
    emit canCheckForUpdatesChanged();
}

namespace {
// A feed is a few hundred bytes; its signature less.
constexpr qint64 largestFeed = qint64{1} << 20;
// 65536 bytes, against 1048576 for the feed.
constexpr qint64 largestSignature = qint64{64} << 10;
} // namespace

void FeedUpdater::fetch(const QUrl &url, qint64 maximumBytes,
                        std::function<void(QNetworkReply &)> done) {
    QNetworkRequest request(url);
    // Set per request, this overrides the manager's redirect policy. A redirect then arrives as a
    // finished reply whose status isn't 200, which the callers treat as a failure.
    request.setTransferTimeout(static_cast<int>(options_.timeout.count()));
    // A redirect could lead the check to plain http; the feed's address is the one configured.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = network_.get(request);
    limitReply(reply, maximumBytes, options_.timeout);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // Deletion waits for the event loop, so the reply is still there while `done` reads it.
        reply->deleteLater();
        done(*reply);
    });
}

void FeedUpdater::checkForUpdates() {
    if (!canCheckForUpdates())
        return;
    setChecking(true);
    fetch(feed_, largestFeed, [this](QNetworkReply &feedReply) {
        if (feedReply.error() != QNetworkReply::NoError ||
            feedReply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return fail(QStringLiteral("The update feed couldn't be read."));
        const QByteArray feed = feedReply.readAll();
        QUrl signatureURL = feed_;
        // Only the path gets the suffix, so a query stays behind it: /feed.json?a=1 leads to
        // /feed.json.sig?a=1.
        signatureURL.setPath(feed_.path() + QStringLiteral(".sig"));
        // The feed's bytes are captured by value because its reply is gone by the time the
        // signature arrives.
        fetch(signatureURL, largestSignature, [this, feed](QNetworkReply &signatureReply) {
            if (signatureReply.error() != QNetworkReply::NoError ||
                signatureReply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                return fail(QStringLiteral("The update feed's signature couldn't be read."));
            finish(feed, signatureReply.readAll());
        });
    });
}

void FeedUpdater::finish(const QByteArray &feed, const QByteArray &signature) {
    // The signature covers the bytes as received, so it is checked before any parsing.
    if (!verifyFeedSignature(feed, signature, publicKey_))
        return fail(QStringLiteral("The update feed's signature doesn't match."));
    const auto entry = parseFeed(feed);
    if (!entry)
        return fail(QStringLiteral("The update feed couldn't be understood."));
    // The date is stored only after a check that succeeded. A failed one leaves the old date, so
    // an automatic check stays due and the next hourly look tries again.
    settings_.setValue(lastCheckKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    settings_.sync();
    // Cleared before the signals below, so a slot they call sees the check as over.
    setChecking(false);
    emit lastUpdateCheckDateChanged();
    if (isNewerBuild(entry->build, currentBuild_))
        emit updateAvailable(entry->version, entry->releasePage);
    else
        emit upToDate();
}

void FeedUpdater::fail(const QString &reason) {
    setChecking(false);
    emit checkFailed(reason);
}

} // namespace Platform::SoftwareUpdate
