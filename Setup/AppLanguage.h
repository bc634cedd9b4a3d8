// The app's six interface languages and the one the interface runs in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tarsel {

class AppLanguage {
public:
    // The language a locale identifier names ("pt-BR", "pt_PT", "de"): its first piece before
    // any "-" or "_", compared exactly with the six codes; English when it names none of them.
    explicit AppLanguage(QStringView localeIdentifier);

    const QString &code() const { return code_; }             // two lower-case letters
    const QString &nativeName() const { return nativeName_; } // its name in itself
    const QString &flag() const { return flag_; }             // one flag emoji

    // English, Spanish, German, French, Portuguese, Turkish, in the order the picker lists them.
    static const QList<AppLanguage> &all();
    // The language the interface runs in: the first of the system's interface languages that
    // names one of the six, English when none does.
    static AppLanguage current();
    // The same choice from a list of locale identifiers, most preferred first.
    static AppLanguage firstSupported(const QStringList &preferredLanguages);
    // Makes current() answer `language` (nothing returns to the system's). For tests.
    static void setCurrentForTesting(std::optional<AppLanguage> language);

    bool operator==(const AppLanguage &) const = default;

private:
    AppLanguage(QString code, QString nativeName, QString flag);
    static std::optional<AppLanguage> named(QStringView localeIdentifier);

    QString code_;
    QString nativeName_;
    QString flag_;
};

} // namespace Tarsel
