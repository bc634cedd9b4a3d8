// The app's six interface languages and the one the interface runs in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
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
    // The language the interface runs in: the one installStartUpLanguage() installed, fixed for
    // the life of the process; before that (tools, tests) the choice, else the system's.
    static AppLanguage current();
    // The language the system's own list gives the app, whatever the app's choice: the first of
    // the system's interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that names one of the
    // six, English when none does.
    static AppLanguage mac();
    // The first of a list of locale identifiers (most preferred first) that names one of the six,
    // English when none does.
    static AppLanguage firstSupported(const QStringList &preferredLanguages);
    // The user's choice for the app: "-AppleLanguages (CODE)" among the launch arguments, else
    // "AppleLanguages" in the app's settings; nothing when the app follows the system.
    static std::optional<AppLanguage> chosen();
    // Stores the choice (a one-element list of its code) or removes it, written to disk at once.
    static void setChosen(const std::optional<AppLanguage> &language);
    // `key`'s text in the language of `languageCode`, from that language's string table; in the
    // running language, then the key itself, when that table or its entry is missing.
    static QString localizedString(const char *key, const QString &languageCode);
    // This language's name in the running language, capitalised as that language writes the
    // start of a sentence; empty when it equals the native name or has no name there.
    QString translatedName() const;
    // This language's name in the running language as it writes it inside a sentence; the native
    // name when it has none.
    QString nameInCurrentLanguage() const;

    // Picks the interface language at start-up (the choice, else the system's) and installs its
    // string table and Qt's own; with no table of ours the app runs in English. Call once, in main,
    // before any text is looked up.
    static void installStartUpLanguage();
    // Quits the app and starts it again once it has exited: a shell waits for this process to end,
    // then starts the app's executable. Nothing happens when the shell can't start. The app's quit
    // path is the one setQuitHandler() installed (the event loop's quit when none is).
    static void relaunch();
    static void setQuitHandler(std::function<void()> quit);
    // The same with a given program and shell. For tests.
    static bool relaunch(const QString &executable, const QString &shell);

    // The value "AppleLanguages" names a language by: a list's first element, a text (a
    // one-element list read back from the settings file), nothing for anything else.
    static std::optional<AppLanguage> fromStoredValue(const QVariant &value);
    // The launch arguments' choice: the pair "-AppleLanguages" "(de)", an old-style list.
    static std::optional<AppLanguage> fromArguments(const QStringList &arguments);
    // Makes current() answer `language` (nothing returns to the start-up rule). For tests.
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
