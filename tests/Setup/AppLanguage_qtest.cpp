#include "Setup/AppLanguage.h"

#include <QLocale>
#include <QTest>

using namespace Tarsel;

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theSixLanguages() {
        QStringList rows;
        for (const AppLanguage &language : AppLanguage::all())
            rows << language.code() + ' ' + language.nativeName() + ' ' + language.flag();
        QCOMPARE(rows, QStringList({"en English 🇺🇸", "es Español 🇪🇸", "de Deutsch 🇩🇪",
                                    "fr Français 🇫🇷", "pt Português 🇧🇷", "tr Türkçe 🇹🇷"}));
    }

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
    }

    void aLocaleIdentifierNamesALanguage() {
        QFETCH(QString, identifier);
        QTEST(AppLanguage(identifier).code(), "code");
    }

    void theInterfaceRunsInTheFirstSupportedSystemLanguage() {
        // LANGUAGE=zh_CN:pt_BR:de (set for this test): Chinese is not one of the six.
        QVERIFY(QLocale::system().uiLanguages().startsWith("zh-CN"));
        QCOMPARE(AppLanguage::current().code(), QString("pt"));
        QCOMPARE(AppLanguage::firstSupported({"zh-Hans", "ES", "fr-FR", "de"}).code(),
                 QString("fr"));
        QCOMPARE(AppLanguage::firstSupported({}).code(), QString("en"));
        QCOMPARE(AppLanguage::firstSupported({"C"}).code(), QString("en"));
    }
};

QTEST_GUILESS_MAIN(AppLanguageTest)
#include "AppLanguage_qtest.moc"
