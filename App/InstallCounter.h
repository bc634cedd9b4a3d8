// The once-per-install count: before anything writes settings, the installation is classified as
// new or existing ("install.kind"); later the app posts one JSON count to the back-end's
// functions/v1/count-install endpoint and marks "install.counted" once the back-end accepted or
// finally refused it.
//
// The back-end key travels in the request's headers, so it is sent only to an https address (or,
// for tests, plain http to a loopback address); redirects are not followed (a 3xx answer leaves
// the count unmarked), and the key is never logged.
#pragma once

#include "Platform/UserDefaults/UserDefaults.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace Tarsel {

class AppConfig;

// Writes "install.kind" once: "existing" when the app's settings domain `bundleIdentifier` already
// holds a key of the window or tray positions, of the app's setting groups or of the updater,
// else "new".
void classifyInstall(UserDefaults &defaults, const QString &bundleIdentifier);

// What the count reports besides the install kind.
struct InstallCountFacts {
    QString appVersion;    // the marketing version, "0" when missing
    QString build;         // CFBundleVersion, empty when missing
    QString systemVersion; // the system's release, such as "12.11"
    QString timeZone;      // a region/city name ("Europe/Berlin")

    // The running app's.
    static InstallCountFacts current(const AppConfig &config);
};

// The request body: appVersion, build, macOS, existing, timeZone and test (false).
QByteArray installCountBody(const InstallCountFacts &facts, bool existing);

// The address the count may go to: https, or http to a loopback host; nothing for any other.
std::optional<QUrl> installCountEndpoint(const QUrl &base);

// Posts the count unless it is marked already or the back-end is not configured. Never fails:
// the next launch tries again where this one could not finish.
QCoro::Task<> countInstallIfNeeded(UserDefaults &defaults, std::optional<QUrl> base,
                                   std::optional<QString> key, InstallCountFacts facts,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(15));

} // namespace Tarsel
