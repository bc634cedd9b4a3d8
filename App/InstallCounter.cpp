/*
 * Sorts an installation into new or existing and later reports it to the back-end. classifyInstall
 * must run before other code writes settings, since it judges by the keys it finds; its verdict
 * stays in the user defaults, where countInstallIfNeeded reads it. The count takes its address
 * from installCountEndpoint and its JSON from installCountBody, and sets a second key once the
 * answer settles the matter. Until that key is set, a later call tries again.
 */
#include "App/InstallCounter.h"

#include "Platform/SoftwareUpdate/ReplyLimits.h"

#include "Drives/AppConfig.h"
#include "Platform/Bundle/Bundle.h"
#include "Platform/System/OSVersion.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimeZone>
#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace Tarsel {

namespace {
// Neither key starts with a prefix that classifyInstall looks for, so what this code stores can't
// make a new installation look existing.
const QString kindKey = QStringLiteral("install.kind");
const QString countedKey = QStringLiteral("install.counted");

bool isLoopback(const QString &host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    // setAddress fails for anything but a numeric address, so a host name other than localhost is
    // refused without a lookup.
    return address.setAddress(host) && address.isLoopback();
}
} // namespace

void classifyInstall(UserDefaults &defaults, const QString &bundleIdentifier) {
    // The first verdict stands: on a later launch the app may have stored settings of its own, and
    // a fresh look would then call a new installation existing.
    if (defaults.string(kindKey))
        return;
    static const char *const prefixes[] = {"updater.",    "NSWindow Frame", "NSStatusItem",
                                           "onboarding.", "settings.",      "navigation.",
                                           "files.",      "drives.",        "phone."};
    const UserDefaults domain(bundleIdentifier);
    bool existing = false;
    for (const QString &key : domain.keys())
        for (const char *prefix : prefixes)
            existing = existing || key.startsWith(QLatin1String(prefix));
    defaults.setValue(kindKey, existing ? QStringLiteral("existing") : QStringLiteral("new"));
}

InstallCountFacts InstallCountFacts::current(const AppConfig &config) {
    // The values fill the struct by position and all are QString, so a swapped pair would compile
    // and report the wrong facts.
    return {
        config.appVersion(),
        QString::fromStdString(Platform::Bundle::main().infoString("CFBundleVersion").value_or("")),
        QString::fromStdString(Platform::systemVersionText()),
        QString::fromUtf8(QTimeZone::systemTimeZoneId())};
}

QByteArray installCountBody(const InstallCountFacts &facts, bool existing) {
    // The member names are the counting service's; "macOS" carries this system's version.
    const QJsonObject body{
        {QStringLiteral("appVersion"), facts.appVersion}, {QStringLiteral("build"), facts.build},
        {QStringLiteral("macOS"), facts.systemVersion},   {QStringLiteral("existing"), existing},
        {QStringLiteral("timeZone"), facts.timeZone},     {QStringLiteral("test"), false}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

std::optional<QUrl> installCountEndpoint(const QUrl &base) {
    if (!base.isValid() || base.host().isEmpty() || !base.userInfo().isEmpty())
        return std::nullopt;
    const QString scheme = base.scheme();
    if (scheme != QStringLiteral("https") &&
        !(scheme == QStringLiteral("http") && isLoopback(base.host())))
        return std::nullopt;
    QUrl endpoint = base;
    QString path = base.path();
    // A base path of "/api" and one of "/api/" both give "/api/functions/v1/count-install".
    if (!path.endsWith('/'))
        path += '/';
    endpoint.setPath(path + QStringLiteral("functions/v1/count-install"));
    return endpoint;
}

// The coroutine holds `defaults` by reference while it waits for the network, so that object must
// outlive the task; the other arguments are copies in its frame.
QCoro::Task<> countInstallIfNeeded(UserDefaults &defaults, std::optional<QUrl> base,
                                   std::optional<QString> key, InstallCountFacts facts,
                                   std::chrono::milliseconds timeout) {
    if (defaults.boolValue(countedKey) || !base || !key)
        co_return;
    const auto endpoint = installCountEndpoint(*base);
    if (!endpoint)
        co_return;
    // Without a stored kind this is false, and the installation is reported as new.
    const bool existing = defaults.string(kindKey) == QStringLiteral("existing");

    QNetworkRequest request(*endpoint);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + key->toUtf8());
    request.setRawHeader("apikey", key->toUtf8());

    // A session of its own, without a disk cache: its cookies and credentials live in memory
    // and end with it. The count resumes inside the reply's finished signal, so the reply and its
    // session are deleted from the event loop, once that signal has returned.
    struct DeleteLater {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    std::unique_ptr<QNetworkAccessManager, DeleteLater> session(new QNetworkAccessManager);
    session->setCache(nullptr);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        session->post(request, installCountBody(facts, existing)));
    // The answer is a few bytes: a longer one, or one that keeps coming, is no answer.
    Platform::SoftwareUpdate::limitReply(reply.get(), qint64{64} << 10, timeout);
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Both tests are needed: a status can arrive before the transfer is aborted, so a status alone
    // doesn't prove a complete answer.
    if (!status.isValid() || reply->error() == QNetworkReply::OperationCanceledError)
        co_return; // no answer from the server
    const int code = status.toInt();
    // A 400 or 403 ends the attempts just as a 204 does; after a 401, 404 or 503 the key stays
    // unset and a later call posts again.
    if ((code >= 200 && code <= 299) || code == 400 || code == 403)
        defaults.setValue(countedKey, true);
}

} // namespace Tarsel
