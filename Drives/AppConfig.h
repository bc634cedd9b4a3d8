// The fixed values and lookups that several parts of the app share: the addresses of the web
// site's pages, the support form with the app's and the system's versions filled in, the back-end
// address and key for the install counter, whether software updates are configured, and the
// version texts the settings show. None of them fails: missing or mistyped entries of the app's
// information property list give the documented fallbacks.
#pragma once

#include "Platform/Bundle/Bundle.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace Tarsel {

class AppConfig {
public:
    // The web site's root address (https, no trailing slash), set when the app is built.
    static QString siteRoot();

    explicit AppConfig(Platform::Bundle bundle, QString siteRoot = AppConfig::siteRoot());
    // The running app's.
    static const AppConfig &main();

    // A page in the interface language (AppLanguage::current): the root, "/<code>" unless the
    // language is English, then `path`, which begins with "/".
    QUrl webURL(const QString &path) const;
    // The source-code page, without a language.
    QUrl sourceCodeURL() const;
    // The support form with the items new, app (version and build), macos (the system's release,
    // such as 12.11) and ref, in that order.
    QUrl supportURL() const;
    QUrl supportURL(const std::string &systemVersion) const;
    // "TarselSupabaseURL" when it is a valid address other than the placeholder.
    std::optional<QUrl> backendURL() const;
    // "TarselSupabaseAnonKey" when it is not empty.
    std::optional<QString> backendKey() const;
    // Both an https feed address ("TarselUpdateFeedURL") and a public key of more than 39
    // characters ("TarselUpdatePublicKey") are set.
    bool updatesConfigured() const;
    // The marketing version, "0" when missing.
    QString appVersion() const;
    // The marketing version and the build in parentheses, each "0" when missing: 1.4.2 (87).
    QString versionText() const;

private:
    std::optional<QString> entry(const char *key) const;

    Platform::Bundle bundle_;
    QString siteRoot_;
};

} // namespace Tarsel
