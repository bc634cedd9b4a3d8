// The app's string tables: lupdate over the app's sources into copies of the six tables adds and
// drops nothing, every message is translated (none unfinished, vanished or empty), every
// translation keeps its source's placeholders, and every plural form is filled.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each code names one table, tarsel_CODE.ts in TARSEL_TS_DIR. The lupdate test pairs its copies
// with these codes by index, so both lists must keep the same order.
const QStringList codes{"en", "es", "de", "fr", "pt", "tr"};

// One message element of a table with the name of its context, so that the tests can compare
// tables without walking the XML again.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString type;            // the translation's type: "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or the plural forms
    bool plural = false;
};

// Flattens all contexts of a table into one list in document order. A file that cannot be opened
// gives an empty list and no error, so a caller that needs messages has to check for that.
QList<Message> read(const QString &path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QDomDocument document;
    document.setContent(&file);
    const QDomNodeList contexts = document.elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement("name").text();
        for (QDomElement m = context.firstChildElement("message"); !m.isNull();
             m = m.nextSiblingElement("message")) {
            Message message;
            message.context = name;
            message.source = m.firstChildElement("source").text();
            message.comment = m.firstChildElement("comment").text();
            message.plural = m.attribute("numerus") == "yes";
            const QDomElement translation = m.firstChildElement("translation");
            message.type = translation.attribute("type");
            // The forms of a plural are child elements. Taking the text of the whole translation
            // would run them together, and one empty form among filled ones would go unnoticed.
            if (message.plural)
                for (QDomElement form = translation.firstChildElement("numerusform"); !form.isNull();
                     form = form.nextSiblingElement("numerusform"))
                    message.translations << form.text();
            else
                message.translations << translation.text();
            messages << message;
        }
    }
    return messages;
}

// A message is identified by context, source and comment together: the same source with another
// comment is another message. The separator U+001F is not allowed in XML 1.0 text, so the three
// parts cannot run into each other. Type and translation are left out, so only added or dropped
// messages make two sets differ.
QSet<QString> keys(const QList<Message> &messages) {
    QSet<QString> set;
    for (const Message &message : messages)
        set.insert(message.context + u'\x1f' + message.source + u'\x1f' + message.comment);
    return set;
}

// Gives the distinct markers of a text without the percent sign and the L: "%2 of %L1, %1" gives
// "1" and "2". A translation may therefore reorder or repeat markers, or use the localized form of
// one, and still match its source.
QStringList placeholders(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured(1);
    // The lists are compared element by element, so the order in the text must not count. Sorting
    // also brings equal markers together before the duplicates go.
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class StringTablesTest : public QObject {
    Q_OBJECT

private slots:
    // lupdate rewrites the files given after -ts, so it gets copies and the tables themselves stay
    // untouched. Comparing the keys before and after shows where sources and tables have drifted
    // apart.
    void lupdateFindsExactlyTheTablesMessages() {
        QTemporaryDir dir;
        QStringList copies;
        for (const QString &code : codes) {
            const QString copy = dir.filePath("tarsel_" + code + ".ts");
            QVERIFY(QFile::copy(QStringLiteral(TARSEL_TS_DIR "/tarsel_%1.ts").arg(code), copy));
            // QFile::copy takes the permissions along, so a copy from a read-only source tree
            // could not be written by lupdate.
            QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            copies << copy;
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The options come as one text split at spaces, so a single option cannot contain a space.
        // Skipping empty parts keeps doubled spaces from becoming empty arguments.
        QStringList arguments = QString(TARSEL_LUPDATE_OPTIONS).split(' ', Qt::SkipEmptyParts);
        // With the @ prefix lupdate reads the paths of the sources from the list file instead of
        // taking the file as a source.
        arguments << "@" TARSEL_TEXT_SOURCES_LIST << "-ts" << copies;
        lupdate.setStandardOutputFile(QProcess::nullDevice());
        lupdate.start(TARSEL_LUPDATE, arguments);
        // This is also false when lupdate could not be started, so a missing tool fails here,
        // before the exit code is looked at. The limit is five minutes.
        QVERIFY(lupdate.waitForFinished(300000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const auto before = keys(read(QStringLiteral(TARSEL_TS_DIR "/tarsel_%1.ts").arg(codes[i])));
            const auto after = keys(read(copies[i]));
            // Added messages are in the sources but not in the table; dropped ones are in the
            // table but no longer in the sources.
            QStringList added, dropped;
            for (const QString &key : after - before)
                added << QString(key).replace(QChar(0x1f), QStringLiteral(" | "));
            for (const QString &key : before - after)
                dropped << QString(key).replace(QChar(0x1f), QStringLiteral(" | "));
            QVERIFY2(added.isEmpty() && dropped.isEmpty(),
                     qPrintable(QStringLiteral("%1: added %2; dropped %3 (run the update_translations "
                                               "target and translate)")
                                    .arg(codes[i], added.join("; "), dropped.join("; "))));
        }
    }

    // One row for each language, so a failure names the table it is in.
    void everyMessageIsTranslatedInTheOneContext_data() {
        QTest::addColumn<QString>("code");
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyMessageIsTranslatedInTheOneContext() {
        QFETCH(QString, code);
        const QList<Message> messages = read(QStringLiteral(TARSEL_TS_DIR "/tarsel_%1.ts").arg(code));
        // Without this check an unreadable table would pass, since the loop below would find
        // nothing to fault.
        QVERIFY(!messages.isEmpty());
        // Faults are collected and reported together, so one run shows all that is wrong with a
        // table.
        QStringList faults;
        for (const Message &message : messages) {
            if (message.context != u"Tarsel")
                faults << "context " + message.context + ": " + message.source;
            if (!message.type.isEmpty())
                faults << message.type + ": " + message.source;
            // The Turkish table has a single plural form, the others have two. A new language with
            // another number of forms needs its own case here.
            if (message.plural && message.translations.size() != (code == u"tr" ? 1 : 2))
                faults << "plural forms: " + message.source;
            for (const QString &translation : message.translations) {
                // An empty translation is reported once, as empty, and not again for its lost
                // placeholders. For a plural each form must keep the markers: "One file" for "%n
                // files" is a fault, because its marker "n" is gone.
                if (translation.isEmpty() && !message.source.isEmpty())
                    faults << "empty: " + message.source;
                else if (placeholders(translation) != placeholders(message.source))
                    faults << "placeholders: " + message.source + " → " + translation;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every text C++ hands the one helper (Tarsel::localized, or Tarsel::localizedString for a
    // std::string) is in the tables: lupdate reads both names, so no such text shows in English
    // whatever the language.
    void everyCppTextIsInTheTables() {
        // Only finished messages count. One table is enough here, as the lupdate test holds all of
        // them to the same sources.
        QSet<QString> sources;
        for (const Message &message : read(QStringLiteral(TARSEL_TS_DIR "/tarsel_de.ts")))
            if (message.type.isEmpty())
                sources.insert(message.source);
        QFile list(TARSEL_TEXT_SOURCES_LIST);
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Captures one or more adjacent string literals that make up the whole first argument, up
        // to a comma or the closing parenthesis. A call that passes a variable does not match and
        // is not checked.
        static const QRegularExpression call(QStringLiteral(
            "Tarsel::localized(?:String)?\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)[,)]"));
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList faults;
        int found = 0;
        for (const QByteArray &line : list.readAll().split('\n')) {
            // The suffix test also skips the empty part after the list's last line feed.
            if (!line.endsWith(".cpp") && !line.endsWith(".h"))
                continue;
            QFile source(QString::fromUtf8(line));
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch &match : call.globalMatch(text)) {
                QString english;
                // Adjacent literals are joined as the compiler joins them: "Erase " "disk" becomes
                // one text, Erase disk.
                for (const QRegularExpressionMatch &part : literal.globalMatch(match.captured(1)))
                    english += part.captured(1);
                static const QRegularExpression unicode(QStringLiteral("\\\\u([0-9A-Fa-f]{4})"));
                for (QRegularExpressionMatch code = unicode.match(english); code.hasMatch();
                     code = unicode.match(english))
                    english.replace(code.capturedStart(), code.capturedLength(),
                                    QChar(code.captured(1).toUShort(nullptr, 16)));
                english.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
                ++found;
                if (!sources.contains(english))
                    faults << source.fileName() + ": " + english;
            }
        }
        // Guards the test itself: if the pattern or the list stopped matching, no text would be
        // checked and there would be no faults.
        QVERIFY(found > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // lupdate (6.4) misreads a backslash escape in a QML string (it reads "Ctrl+\\" as "Ctrl+"), so
    // the tables would hold a key the running text never matches: such a character goes in as an
    // argument.
    void qmlTextsHoldNoEscapes() {
        QFile list(TARSEL_TEXT_SOURCES_LIST);
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Captures the text as it is written in the source, escapes included. A backslash is taken
        // together with the character after it, so an escaped quote does not end the match early
        // and hide the rest.
        static const QRegularExpression call(
            QStringLiteral("qsTranslate\\(\\s*\"Tarsel\"\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList faults;
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (!line.endsWith(".qml"))
                continue;
            QFile source(QString::fromUtf8(line));
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch &match : call.globalMatch(text))
                if (match.captured(1).contains(u'\\'))
                    faults << source.fileName() + ": " + match.captured(1);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

// The tests need an application object but no display.
QTEST_GUILESS_MAIN(StringTablesTest)
#include "StringTables_qtest.moc"
