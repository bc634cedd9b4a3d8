/*
 * Answers the app's lookups from the bundle's information property list, read through entry, and
 * from the site root, to which the page addresses are appended; both are set at construction.
 * Lookups that decide whether a service is configured return nothing or false when an entry is
 * unusable, while the version texts and the support address fall back to plain defaults.
 */
#include "Drives/AppConfig.h"

#include "Platform/System/OSVersion.h"
#include "Setup/AppLanguage.h"

#include <QUrlQuery>

namespace Tarsel {

namespace {

// A back-end address still holding this was never configured.
constexpr const char *backendPlaceholder = "YOUR-PROJECT-REF";
constexpr qsizetype shortestUpdateKey = 40;

// A query value as QUrlQuery takes it: its own delimiters and "%" encoded, everything else as is.
QString queryValue(QString value) {
    if (value.isNull()) // an empty value still gets its "="
        value = QStringLiteral("");
    // "%" has to go first, or the "%" of the codes inserted below would be encoded again. "a&b%"
    // becomes "a%26b%25".
    value.replace(u'%', QStringLiteral("%25"));
    value.replace(u'&', QStringLiteral("%26"));
    value.replace(u'=', QStringLiteral("%3D"));
    value.replace(u'#', QStringLiteral("%23"));
    return value;
}

} // namespace

QString AppConfig::siteRoot() {
    return QStringLiteral(TARSEL_SITE_ROOT);
}

AppConfig::AppConfig(Platform::Bundle bundle, QString siteRoot)
    : bundle_(std::move(bundle)), siteRoot_(std::move(siteRoot)) {}

// Built on the first call; the initialisation of a local static is thread-safe, so several threads
// may make that call at once.
const AppConfig &AppConfig::main() {
    // Never destroyed: work on other threads may read it while the process exits.
    static const auto *config = new AppConfig(Platform::Bundle::main());
    return *config;
}

// Passes on what the bundle answers, so callers that need a non-empty text check for that
// themselves.
std::optional<QString> AppConfig::entry(const char *key) const {
    auto value = bundle_.infoString(key);
    if (!value)
        return std::nullopt;
    return QString::fromStdString(*value);
}

QUrl AppConfig::webURL(const QString &path) const {
    const QString code = AppLanguage::current().code();
    const QString prefix = code == u"en" ? QString() : u'/' + code;
    return QUrl(siteRoot_ + prefix + path);
}

QUrl AppConfig::sourceCodeURL() const {
    return QUrl(siteRoot_ + QStringLiteral("/source/"));
}

QUrl AppConfig::supportURL() const {
    return supportURL(Platform::systemVersionText());
}

QUrl AppConfig::supportURL(const std::string &systemVersion) const {
    QString app = entry("CFBundleShortVersionString").value_or(QString());
    // A missing or empty build adds nothing, which avoids empty parentheses after the version.
    if (auto build = entry("CFBundleVersion"); build && !build->isEmpty())
        app += QStringLiteral(" (") + *build + u')';
    QUrl url(siteRoot_ + QStringLiteral("/account/support/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("new"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("app"), queryValue(app));
    query.addQueryItem(QStringLiteral("macos"), queryValue(QString::fromStdString(systemVersion)));
    query.addQueryItem(QStringLiteral("ref"), QStringLiteral("app"));
    url.setQuery(query);
    // If the filled-in address can't be used, the user still gets the form, only without the
    // versions.
    if (!url.isValid())
        return QUrl(siteRoot_ + QStringLiteral("/account/support/?new=1"));
    return url;
}

std::optional<QUrl> AppConfig::backendURL() const {
    auto text = entry("TarselSupabaseURL");
    // The placeholder may stand anywhere within the address, hence a search and not a comparison.
    if (!text || text->isEmpty() || text->contains(QLatin1String(backendPlaceholder)))
        return std::nullopt;
    // Strict mode turns a mistyped address into an invalid one, where the default mode would try
    // to repair it.
    QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QString> AppConfig::backendKey() const {
    auto key = entry("TarselSupabaseAnonKey");
    if (!key || key->isEmpty())
        return std::nullopt;
    return key;
}

bool AppConfig::updatesConfigured() const {
    const QString feed = entry("TarselUpdateFeedURL").value_or(QString());
    const QString key = entry("TarselUpdatePublicKey").value_or(QString());
    // QUrl lower-cases the scheme: the entry itself must say "https".
    const bool https =
        feed.startsWith(QLatin1String("https:")) && QUrl(feed, QUrl::StrictMode).isValid();
    // Only the key's length is tested, not its content: 39 characters fail, 40 pass.
    return https && key.size() >= shortestUpdateKey;
}

QString AppConfig::appVersion() const {
    return entry("CFBundleShortVersionString").value_or(QStringLiteral("0"));
}

QString AppConfig::versionText() const {
    return appVersion() + QStringLiteral(" (") +
           entry("CFBundleVersion").value_or(QStringLiteral("0")) + u')';
}

} // namespace Tarsel
