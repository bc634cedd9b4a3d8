/*
 * Picks the interface language, installs its string tables, stores the user's choice and
 * relaunches the app to apply it. A language is sought in the launch arguments, then in the stored
 * defaults, then in the system's list, with the first table entry, English, as the last resort.
 * installStartUpLanguage records its result in the shared state, and current() answers from there
 * afterwards, so a choice stored later shows only after a relaunch. Worker threads may ask at any
 * time, so that state is reached under its lock.
 */
#include "Setup/AppLanguage.h"

#include "Platform/UserDefaults/UserDefaults.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <mutex>

namespace Tarsel {

namespace {

const QString languagesKey = QStringLiteral("AppleLanguages");

// The first piece of `text` split at `separator` with empty pieces dropped; the whole text when
// there is no piece.
QStringView firstPiece(QStringView text, QChar separator) {
    // Returns on the first pass: "-de" split at '-' gives "de", while "" or "--" has no piece and
    // comes back whole.
    for (QStringView piece : text.tokenize(separator, Qt::SkipEmptyParts))
        return piece;
    return text;
}

// Never destroyed: drive scans and folder listings on worker threads ask for the language while
// the process exits.
struct State {
    // Guards the fields below. It isn't recursive, and current() calls chosen() and mac() while
    // holding it, so neither of those may take it.
    std::mutex lock;
    std::optional<AppLanguage> currentForTesting;
    // Empty until installStartUpLanguage has run; currentForTesting wins over it.
    std::optional<AppLanguage> installed;
    std::function<void()> quitHandler;
};
State &state() {
    static auto *shared = new State;
    return *shared;
}

// Qt's own string tables for a code: Brazil's Portuguese for "pt", as our table is.
QString qtTableSuffix(const QString &code) {
    return code == u"pt" ? QStringLiteral("pt_BR") : code;
}

// ICU's name of `code` in the language `inLanguage`; empty when ICU has none (it then answers
// the code itself).
QString icuDisplayName(const QString &code, const QString &inLanguage) {
    icu::UnicodeString name;
    icu::Locale(code.toLatin1().constData())
        .getDisplayLanguage(icu::Locale(inLanguage.toLatin1().constData()), name);
    // The length counts UTF-16 units, and fromUtf16 copies them, so the text outlives `name`.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.getBuffer()),
                                      name.length());
    return text == code ? QString() : text;
}

} // namespace

AppLanguage::AppLanguage(QString code, QString nativeName, QString flag)
    : code_(std::move(code)), nativeName_(std::move(nativeName)), flag_(std::move(flag)) {}

// An unsupported identifier such as "ja-JP" becomes English here; call named() to tell that case
// apart.
AppLanguage::AppLanguage(QStringView localeIdentifier)
    : AppLanguage(named(localeIdentifier).value_or(all().front())) {}

// The first entry is the fallback everywhere, so the order matters. Each code also completes the
// resource name ":/i18n/tarsel_"; without a table there, start-up falls back to the first entry.
const QList<AppLanguage> &AppLanguage::all() {
    // Never destroyed, as the state above.
    static const auto *languages = new QList<AppLanguage>{
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("\U0001F1FA\U0001F1F8")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("\U0001F1EA\U0001F1F8")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("\U0001F1E9\U0001F1EA")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("\U0001F1EB\U0001F1F7")},
        {QStringLiteral("pt"), QStringLiteral("Português"), QStringLiteral("\U0001F1E7\U0001F1F7")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral("\U0001F1F9\U0001F1F7")},
    };
    return *languages;
}

// Region and script are dropped: "pt-BR" and "pt_PT" both give "pt". The comparison is
// case-sensitive, so "DE" matches nothing, nor does empty text.
std::optional<AppLanguage> AppLanguage::named(QStringView localeIdentifier) {
    QStringView code = firstPiece(firstPiece(localeIdentifier, u'-'), u'_');
    for (const AppLanguage &language : all())
        if (code == language.code())
            return language;
    return std::nullopt;
}

// The caller's order decides, not the order of all(): "ja-JP", "fr-FR", "en" gives French.
AppLanguage AppLanguage::firstSupported(const QStringList &preferredLanguages) {
    for (const QString &identifier : preferredLanguages)
        if (auto language = named(identifier))
            return *language;
    return all().front();
}

// Asks the system locale, which the QLocale::setDefault made at start-up leaves alone.
AppLanguage AppLanguage::mac() {
    return firstSupported(QLocale::system().uiLanguages());
}

// Nothing means no usable value, and the callers then turn to the system's languages. An
// unsupported string does count as a value and gives English.
std::optional<AppLanguage> AppLanguage::fromStoredValue(const QVariant &value) {
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        return list.isEmpty() ? std::nullopt : std::optional(AppLanguage(list.front()));
    }
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty() || list.front().typeId() != QMetaType::QString)
            return std::nullopt;
        return AppLanguage(list.front().toString());
    }
    if (value.typeId() == QMetaType::QString)
        return AppLanguage(value.toString());
    return std::nullopt;
}

// The first flag decides: a malformed value after it ends the search, and a flag in last place has
// no value and is passed over.
std::optional<AppLanguage> AppLanguage::fromArguments(const QStringList &arguments) {
    // An old-style property list array: "(de)", "(\"pt-BR\", en)"; its first element counts.
    static const QRegularExpression list(
        QStringLiteral(R"re(^\s*\(\s*(?:"([^"]+)"|([^\s,()"]+))\s*(?:,[^()]*)?\)\s*$)re"));
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != u"-AppleLanguages")
            continue;
        const QRegularExpressionMatch match = list.match(arguments[i + 1]);
        if (!match.hasMatch())
            return std::nullopt;
        // Group 1 holds a quoted element and can't match empty, so an empty one means the bare
        // form in group 2.
        const QString first = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        return AppLanguage(first);
    }
    return std::nullopt;
}

std::optional<AppLanguage> AppLanguage::chosen() {
    // The arguments can be read only once the application object exists; before that the stored
    // value alone counts.
    if (QCoreApplication::instance())
        if (auto fromLaunch = fromArguments(QCoreApplication::arguments()))
            return fromLaunch;
    return fromStoredValue(UserDefaults::standard().value(languagesKey));
}

// Passing nothing removes the key. The running language stays as it is, because `installed` isn't
// touched.
void AppLanguage::setChosen(const std::optional<AppLanguage> &language) {
    UserDefaults &defaults = UserDefaults::standard();
    if (language)
        defaults.setValue(languagesKey, QStringList{language->code()});
    else
        defaults.remove(languagesKey);
    defaults.sync();
}

AppLanguage AppLanguage::current() {
    std::lock_guard guard(state().lock);
    if (state().currentForTesting)
        return *state().currentForTesting;
    if (state().installed)
        return *state().installed;
    // Before start-up has installed a language the answer is worked out anew on each call and not
    // kept.
    return chosen().value_or(mac());
}

void AppLanguage::setCurrentForTesting(std::optional<AppLanguage> language) {
    std::lock_guard guard(state().lock);
    state().currentForTesting = std::move(language);
}

// Needs the application object, which owns the translators.
void AppLanguage::installStartUpLanguage() {
    AppLanguage language = chosen().value_or(mac());
    auto *ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(QStringLiteral(":/i18n/tarsel_") + language.code())) {
        delete ours;
        language = all().front();
    } else {
        QCoreApplication::installTranslator(ours);
    }
    // Tested after the fallback above: if our table failed to load, `language` is English by now
    // and Qt's texts stay English too, rather than mixing two languages.
    if (language.code() != u"en") {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char *module : {"qtbase_", "qtdeclarative_", "qtmultimedia_"}) {
            auto *qt = new QTranslator(QCoreApplication::instance());
            if (qt->load(QLatin1String(module) + qtTableSuffix(language.code()), folder))
                QCoreApplication::installTranslator(qt);
            else
                delete qt;
        }
    }
    QLocale::setDefault(QLocale(language.code()));
    std::lock_guard guard(state().lock);
    // Records the language really in use, after any fallback, not the one asked for.
    state().installed = language;
}

// Loads the table on each call, whatever language is running. A missing table or text falls back
// to the installed translators, and then to the key itself.
QString AppLanguage::localizedString(const char *key, const QString &languageCode) {
    QTranslator table;
    if (table.load(QStringLiteral(":/i18n/tarsel_") + languageCode)) {
        const QString text = table.translate("Tarsel", key);
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate("Tarsel", key);
}

// Empty when there is nothing to add to the native name: with French running, "fr" gives
// "français", capitalised "Français", which equals it.
QString AppLanguage::translatedName() const {
    const QString running = current().code();
    QString name = icuDisplayName(code_, running);
    if (name.isEmpty())
        return {};
    const QLocale locale(running);
    // A character beyond the basic plane takes two UTF-16 units, which must not be split.
    const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    name = locale.toUpper(name.left(firstLength)) + name.mid(firstLength);
    return name == nativeName_ ? QString() : name;
}

QString AppLanguage::nameInCurrentLanguage() const {
    const QString name = icuDisplayName(code_, current().code());
    return name.isEmpty() ? nativeName_ : name;
}

void AppLanguage::setQuitHandler(std::function<void()> quit) {
    std::lock_guard guard(state().lock);
    state().quitHandler = std::move(quit);
}

// Starts a detached shell that waits for this process to end and then becomes the new instance, so
// the two don't overlap. True means the shell started and quitting was requested, not that the
// program has run.
bool AppLanguage::relaunch(const QString &executable, const QString &shell) {
    // The process number and the program reach the script only as its arguments.
    static const QString script = QStringLiteral(
        R"(while /bin/kill -0 "$1" 2>/dev/null; do /bin/sleep 0.2; done; exec "$2")");
    QProcess process;
    process.setProgram(shell);
    // After the script, "sh" is $0, the process number $1 and the program $2, so spaces or quotes
    // in the path aren't parsed as shell code.
    process.setArguments({QStringLiteral("-c"), script, QStringLiteral("sh"),
                          QString::number(QCoreApplication::applicationPid()), executable});
    process.setStandardInputFile(QProcess::nullDevice());
    // Without the waiting shell nothing would bring the app back, so it doesn't quit.
    if (!process.startDetached())
        return false;
    std::function<void()> quit;
    {
        // The handler is copied and run after the lock is released; one that calls current() would
        // otherwise deadlock.
        std::lock_guard guard(state().lock);
        quit = state().quitHandler;
    }
    if (quit)
        quit();
    else
        QCoreApplication::quit();
    return true;
}

void AppLanguage::relaunch() {
    relaunch(QCoreApplication::applicationFilePath(), QStringLiteral("/bin/sh"));
}

} // namespace Tarsel
