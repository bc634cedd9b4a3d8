/*
 * Checks how the app's language is found from locale identifiers, launch arguments, stored
 * settings and the system's list, and how languages are named. Most tests run over rows of data: a
 * function ending in _data fills the table, and its namesake runs once for each row. The stored
 * choice lives in one settings file, which tests rewrite before reading, and the running language
 * can be overridden for a while; both outlast a single test function, so tests set or clear what
 * they depend on.
 */
#include "Setup/AppLanguage.h"

#include "Platform/UserDefaults/UserDefaults.h"
#include "TestSettings.h"

#include <QDir>
#include <QFile>

#include <QLocale>
#include <QTest>

using namespace Tarsel;

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Joins code, name and flag into one line for each language, so a change in order, spelling or
    // number shows up in a single comparison.
    void theSixLanguages() {
        QStringList rows;
        for (const AppLanguage &language : AppLanguage::all())
            rows << language.code() + ' ' + language.nativeName() + ' ' + language.flag();
        QCOMPARE(rows, QStringList({"en English 🇺🇸", "es Español 🇪🇸", "de Deutsch 🇩🇪",
                                    "fr Français 🇫🇷", "pt Português 🇧🇷", "tr Türkçe 🇹🇷"}));
    }

    // The rows fix the rule: split at dashes and underscores, drop empty pieces, and compare the
    // first one left, case included. "de_DE-x" gives "de" and "_fr" gives "fr", while "ES" and
    // "-_" match nothing and become English.
    void aLocaleIdentifierNamesALanguage_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("code");
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt";
        QTest::newRow("pt_PT") << "pt_PT"
                               << "pt";
        QTest::newRow("en-GB") << "en-GB"
                               << "en";
        QTest::newRow("tr") << "tr"
                            << "tr";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "en";
        QTest::newRow("case counts") << "ES"
                                     << "en";
        QTest::newRow("empty") << ""
                               << "en";
        QTest::newRow("empty pieces are dropped") << "--fr-CA"
                                                  << "fr";
        QTest::newRow("underscore inside the first piece") << "de_DE-x"
                                                           << "de";
        QTest::newRow("only separators") << "-_"
                                         << "en";
        QTest::newRow("a leading dash") << "-en"
                                        << "en";
        QTest::newRow("a leading underscore") << "_fr"
                                              << "fr";
    }

    void aLocaleIdentifierNamesALanguage() {
        QFETCH(QString, identifier);
        // QTEST compares with the column named "code" of the current row.
        QTEST(AppLanguage(identifier).code(), "code");
    }

    void theSystemsLanguageIsTheFirstOfItsListThatIsOneOfTheSix() {
        // Registered three times: LANGUAGE=zh_CN:pt_BR:de, LANGUAGE=xx:fr and LANG=C; the
        // expected code comes with the environment.
        QCOMPARE(AppLanguage::mac().code(), qEnvironmentVariable("TARSEL_EXPECTED_SYSTEM_LANGUAGE"));
        // Entries that aren't supported are skipped, not turned into English: "zh-Hans" and "ES"
        // are passed over and "fr-FR" wins before "de" is reached. English comes only when the
        // list runs out.
        QCOMPARE(AppLanguage::firstSupported({"zh-Hans", "ES", "fr-FR", "de"}).code(),
                 QString("fr"));
        QCOMPARE(AppLanguage::firstSupported({}).code(), QString("en"));
        QCOMPARE(AppLanguage::firstSupported({"C"}).code(), QString("en"));
    }

    // An argument counts only as a list in parentheses with something in it; a bare code or "()"
    // falls through to the stored line. No choice and English are different results: "xx" is a
    // choice that becomes English, whereas @Invalid() leaves none.
    void theChoiceComesFromTheLaunchArgumentsThenTheSettings_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored"); // the line in com.tarsel.app.ini, or nothing
        QTest::addColumn<QString>("chosen"); // empty: no choice
        const QString fr = "AppleLanguages=fr";
        QTest::newRow("the argument over a stored choice")
            << QStringList{"tarsel", "-AppleLanguages", "(de)"} << fr << "de";
        QTest::newRow("a quoted list") << QStringList{"tarsel", "-AppleLanguages", "(\"pt-BR\", en)"}
                                       << QString() << "pt";
        QTest::newRow("a bare code is no list")
            << QStringList{"tarsel", "-AppleLanguages", "de"} << fr << "fr";
        QTest::newRow("an empty list is no choice")
            << QStringList{"tarsel", "-AppleLanguages", "()"} << fr << "fr";
        QTest::newRow("a one-element list reads back as text") << QStringList{"tarsel"} << fr << "fr";
        QTest::newRow("a list") << QStringList{"tarsel"} << "AppleLanguages=tr, en" << "tr";
        QTest::newRow("an empty list is stored as invalid")
            << QStringList{"tarsel"} << "AppleLanguages=@Invalid()" << QString();
        QTest::newRow("nothing stored") << QStringList{"tarsel"} << QString() << QString();
        QTest::newRow("an unknown code is English")
            << QStringList{"tarsel"} << "AppleLanguages=xx" << "en";
    }

    void theChoiceComesFromTheLaunchArgumentsThenTheSettings() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        writeSettings(stored);
        const auto fromArguments = AppLanguage::fromArguments(arguments);
        // The stored value counts only when the arguments give nothing. It is read through a new
        // UserDefaults object, from the file just written.
        const auto language =
            fromArguments ? fromArguments
                          : AppLanguage::fromStoredValue(UserDefaults(domain()).value("AppleLanguages"));
        QCOMPARE(language ? language->code() : QString(), chosen);
    }

    void aStoredChoiceReadsBackInANewReadAndIsRemovedWhole() {
        writeSettings({});
        AppLanguage::setChosen(AppLanguage(u"tr"));
        QCOMPARE(AppLanguage::chosen()->code(), QString("tr"));
        // A separate object reads the value, so this checks what was stored and not only what
        // chosen() returns.
        QCOMPARE(UserDefaults(domain()).value("AppleLanguages").toString(), QString("tr"));
        AppLanguage::setChosen(std::nullopt);
        QVERIFY(!AppLanguage::chosen());
        // Clearing the choice removes the key itself; an empty value left behind would still be
        // contained.
        QVERIFY(!UserDefaults(domain()).contains("AppleLanguages"));
    }

    // The translated name is empty for the running language itself, but its name in a sentence is
    // not. Case follows the running language: Spanish writes "alemán" in a sentence, while German
    // and Turkish keep the capital.
    void namesInTheRunningLanguage_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("inASentence");
        QTest::newRow("en: Spanish") << "en" << "es" << "Spanish" << "Spanish";
        QTest::newRow("en: English") << "en" << "en" << "" << "English";
        QTest::newRow("es: German") << "es" << "de" << "Alemán" << "alemán";
        QTest::newRow("es: Spanish") << "es" << "es" << "" << "español";
        QTest::newRow("tr: Spanish") << "tr" << "es" << "İspanyolca" << "İspanyolca";
        QTest::newRow("de: French") << "de" << "fr" << "Französisch" << "Französisch";
    }

    void namesInTheRunningLanguage() {
        QFETCH(QString, running);
        QFETCH(QString, language);
        AppLanguage::setCurrentForTesting(AppLanguage(running));
        QTEST(AppLanguage(language).translatedName(), "translated");
        QTEST(AppLanguage(language).nameInCurrentLanguage(), "inASentence");
        // The override is shared by the whole program, and the next test expects current() to work
        // without it.
        AppLanguage::setCurrentForTesting(std::nullopt);
    }

    void beforeStartUpTheLanguageIsTheChoiceElseTheSystems() {
        // An empty file means no choice, so current() has to agree with the system's language.
        // After setChosen() it follows the choice at once, so the earlier answer must not have
        // been kept.
        writeSettings({});
        QCOMPARE(AppLanguage::current(), AppLanguage::mac());
        AppLanguage::setChosen(AppLanguage(u"fr"));
        QCOMPARE(AppLanguage::current().code(), QString("fr"));
        AppLanguage::setChosen(std::nullopt);
    }

private:
    static QString domain() { return QStringLiteral("com.tarsel.app"); }
    // Replaces the whole settings file with one `line`, or with an empty file that stands for
    // nothing stored.
    void writeSettings(const QString &line) {
        // Writes out what the shared instance still holds, so that a later write can't land on top
        // of the new file.
        UserDefaults::standard().sync();
        QFile file(UserDefaults::folder() + "/com.tarsel.app.ini");
        // The folder has to exist before open(), which creates the file but not the directories
        // above it.
        QDir().mkpath(UserDefaults::folder());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!line.isEmpty())
            file.write("[General]\n" + line.toUtf8() + "\n");
        // Closing flushes the text to the file, so that the read below finds it complete.
        file.close();
        // The shared instance caches what it read: drop its view by reading the file again.
        UserDefaults::standard().sync();
    }

    TestSettings settings_;
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(AppLanguageTest)
#include "AppLanguage_qtest.moc"
