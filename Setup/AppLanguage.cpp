#include "Setup/AppLanguage.h"

#include <QLocale>

#include <mutex>

namespace Tarsel {

namespace {

// The first piece of `text` split at `separator` with empty pieces dropped; the whole text when
// there is no piece.
QStringView firstPiece(QStringView text, QChar separator) {
    for (QStringView piece : text.tokenize(separator, Qt::SkipEmptyParts))
        return piece;
    return text;
}

std::mutex testingLock;
std::optional<AppLanguage> currentForTesting;

} // namespace

AppLanguage::AppLanguage(QString code, QString nativeName, QString flag)
    : code_(std::move(code)), nativeName_(std::move(nativeName)), flag_(std::move(flag)) {}

AppLanguage::AppLanguage(QStringView localeIdentifier)
    : AppLanguage(named(localeIdentifier).value_or(all().front())) {}

const QList<AppLanguage> &AppLanguage::all() {
    // Never destroyed: worker threads look languages up while the process exits.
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

std::optional<AppLanguage> AppLanguage::named(QStringView localeIdentifier) {
    QStringView code = firstPiece(firstPiece(localeIdentifier, u'-'), u'_');
    for (const AppLanguage &language : all())
        if (code == language.code())
            return language;
    return std::nullopt;
}

AppLanguage AppLanguage::firstSupported(const QStringList &preferredLanguages) {
    for (const QString &identifier : preferredLanguages)
        if (auto language = named(identifier))
            return *language;
    return all().front();
}

AppLanguage AppLanguage::current() {
    {
        std::lock_guard guard(testingLock);
        if (currentForTesting)
            return *currentForTesting;
    }
    // The system's languages are read once, on first use (the app's start, on the main thread),
    // and kept: Qt's system locale is gone once the process exits, when a worker may still ask.
    static const auto *system = new AppLanguage(firstSupported(QLocale::system().uiLanguages()));
    return *system;
}

void AppLanguage::setCurrentForTesting(std::optional<AppLanguage> language) {
    std::lock_guard guard(testingLock);
    currentForTesting = std::move(language);
}

} // namespace Tarsel
