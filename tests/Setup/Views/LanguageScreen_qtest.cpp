// The language reaches the screen: the program that starts as `tarsel` does shows the open picker
// in the language given by the launch arguments, the stored choice or the system's list, every
// text translated by the string tables (read here as the oracle); and a pick of another language
// relaunches it into that one.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The table of a language: source text to translation.
QHash<QString, QString> table(const QString &code) {
    // Stays empty when the file can't be opened. Looking up one of the picker's texts then gives
    // an empty string, which the shown lines never contain, so the picker check fails instead of
    // passing unnoticed.
    QHash<QString, QString> texts;
    QFile file(QStringLiteral(TARSEL_SOURCE_DIR "/App/i18n/tarsel_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QDomDocument document;
    document.setContent(&file);
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        // The key is the source text alone, without its context: a source that occurs in several
        // contexts keeps the translation read last.
        texts.insert(message.firstChildElement(QStringLiteral("source")).text(),
                     message.firstChildElement(QStringLiteral("translation")).text());
    }
    return texts;
}

// One shown text per line, empty lines dropped. A file that isn't there yet gives an empty list,
// which is what the wait for the relaunched program polls on.
QStringList shown(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Every text of the picker's that the table has is shown translated (`picker`); no English source
// of the table is left on screen.
void checkShownIn(const QStringList &texts, const QString &code, bool picker = true) {
    const QHash<QString, QString> translations = table(code);
    QVERIFY2(!texts.isEmpty(), "nothing shown");
    if (picker)
        for (const char *source : {"Language", "Tarsel follows your system unless you pick a language.",
                                   "Same as System"})
            QVERIFY2(texts.contains(translations.value(source)),
                     qPrintable(QStringLiteral("“%1” is not shown in %2: %3")
                                    .arg(source, code, texts.join(" | "))));
    // Each shown text is looked up as if it were an English source. One that isn't in the table
    // passes, and so does one whose translation is spelled the same; a source with a different
    // translation means that the English was left on screen.
    for (const QString &text : texts) {
        const auto translation = translations.find(text);
        QVERIFY2(translation == translations.end() || translation.value() == text,
                 qPrintable(QStringLiteral("English text shown in %1: %2").arg(code, text)));
    }
}

} // namespace

// Each test starts the real program in a process of its own, with a fresh settings folder, and
// names a file in TARSEL_TEST_SCREEN_OUT. The program writes the texts it shows there and exits
// with 0; only then is the file compared with the language's table.
class LanguageScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows for each of the three ways a language can be chosen.
    void eachLanguageReachesTheScreen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("how"); // argument, stored, system
        QTest::newRow("en by the system") << "en" << "system";
        QTest::newRow("es by argument") << "es" << "argument";
        QTest::newRow("de by argument") << "de" << "argument";
        QTest::newRow("fr by the stored choice") << "fr" << "stored";
        QTest::newRow("pt by the stored choice") << "pt" << "stored";
        QTest::newRow("tr by the system") << "tr" << "system";
    }

    void eachLanguageReachesTheScreen() {
        QFETCH(QString, code);
        QFETCH(QString, how);
        QTemporaryDir dir;
        QProcessEnvironment environment = baseEnvironment(dir.path());
        QStringList arguments;
        // Only one source is set per row, as the base environment has cleared the others. For "tr"
        // the system's list is "tr_XX", so the language has to be found despite the region; for
        // "en" it is "xx", so English has to come as the fallback.
        if (how == u"argument")
            arguments << "-AppleLanguages" << '(' + code + ')';
        else if (how == u"stored")
            writeChoice(dir.path(), code);
        else
            environment.insert("LANGUAGE", code == u"en" ? "xx" : code + "_XX");
        const QString out = dir.path() + "/shown";
        environment.insert("TARSEL_TEST_SCREEN_OUT", out);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TARSEL_TEST_LANGUAGE_SCREEN, arguments);
        // False on a timeout and also when the program could not be started, so the exit code
        // below is that of a real run.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        checkShownIn(shown(out), code);
    }

    void theSetupAndSettingsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view");
        // Two languages by six views make twelve rows, named like "de welcome".
        for (const char *code : {"de", "tr"})
            for (const char *view : {"welcome", "requirements", "plugIn", "general", "system", "about"})
                QTest::addRow("%s %s", code, view) << code << view;
    }

    void theSetupAndSettingsSpeakTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, view);
        QTemporaryDir dir;
        QProcessEnvironment environment = baseEnvironment(dir.path());
        const QString out = dir.path() + "/shown";
        environment.insert("TARSEL_TEST_SCREEN_OUT", out);
        environment.insert("TARSEL_TEST_SCREEN_VIEW", view);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TARSEL_TEST_LANGUAGE_SCREEN, {"-AppleLanguages", '(' + code + ')'});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        // These views aren't asked for the picker's own texts; they must show something, and none
        // of it as an untranslated source.
        checkShownIn(shown(out), code, false);
    }

    // Follows one pick through both processes: the first shows English, stores "de" and ends, and
    // the second has to come up in German. No language argument is given, because it would say
    // nothing about the stored choice.
    void aPickRelaunchesTheAppInTheNewLanguage() {
        QTemporaryDir dir;
        QProcessEnvironment environment = baseEnvironment(dir.path());
        environment.insert("LANGUAGE", "en");
        const QString out = dir.path() + "/shown";
        environment.insert("TARSEL_TEST_SCREEN_OUT", out);
        environment.insert("TARSEL_TEST_SCREEN_PICK", "de");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TARSEL_TEST_LANGUAGE_SCREEN);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        // The first program's file holds what was on screen before the pick, hence English.
        checkShownIn(shown(out), "en");
        QFile settings(dir.path() + "/tarsel/com.tarsel.app.ini");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("AppleLanguages=de"));
        // The relaunched program writes once it has shown its window.
        QTRY_VERIFY_WITH_TIMEOUT(!shown(out + ".relaunched").isEmpty(), 60000);
        checkShownIn(shown(out + ".relaunched"), "de");
    }

private:
    // Starts from the machine's environment, then takes out what would make the result depend on
    // it. The settings folder hides the user's own stored choice, and LC_ALL and LC_MESSAGES go
    // because they take precedence over LANG. A test that wants a system language sets LANGUAGE
    // afterwards.
    static QProcessEnvironment baseEnvironment(const QString &settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", settings);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LANG", "C.UTF-8");
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        environment.remove("LANGUAGE");
        return environment;
    }
    // Writes the same file and key that the pick test expects the program to store, so both tests
    // hold the format in place. The folder has to be made first, as the temporary one starts out
    // empty.
    static void writeChoice(const QString &settings, const QString &code) {
        QVERIFY(QDir().mkpath(settings + "/tarsel"));
        QFile file(settings + "/tarsel/com.tarsel.app.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nAppleLanguages=" + code.toUtf8() + "\n");
    }
};

// No GUI application is needed here: the windows belong to the started programs.
QTEST_GUILESS_MAIN(LanguageScreenTest)
#include "LanguageScreen_qtest.moc"
