/*
 * Checks the addresses, keys and version texts that the app derives from its information property
 * list and the interface language. Each configuration is built from a fixture list and a fixed
 * site root, so the results do not depend on the real site or on the test program's own list.
 * Tests that need a language set it for the whole process, and the cleanup after each test takes
 * it back. The table-driven test covers the fallbacks for entries that are missing or unusable.
 */
#include "Drives/AppConfig.h"

#include "Platform/System/OSVersion.h"
#include "Setup/AppLanguage.h"

#include <QTest>
#include <QUrlQuery>

using namespace Tarsel;

namespace {

// Passed to each configuration in place of AppConfig::siteRoot(), which has a test of its own at
// the end.
const QString root = QStringLiteral("https://site.test");

// The configuration of a program whose information property list is
// fixtures/app-info/NAME.Info.plist.
AppConfig fixture(const char *name) {
    return AppConfig(Platform::Bundle::forExecutable(
                         std::string(TARSEL_TEST_SOURCE_DIR "/fixtures/app-info/") + name),
                     root);
}

// Turns a missing value into the word "none", so that optional results fit the plain text columns
// of the test data.
QString show(const std::optional<QUrl> &url) {
    return url ? url->toString() : "none";
}
QString show(const std::optional<QString> &text) {
    return text ? *text : "none";
}

} // namespace

class AppConfigTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row, also after a failed one, so no language leaks
    // into the next test.
    void cleanup() { AppLanguage::setCurrentForTesting(std::nullopt); }

    void pagesAreInTheInterfaceLanguage() {
        auto config = fixture("configured");
        // English pages lie directly under the root; other languages put their code in front of
        // the path.
        AppLanguage::setCurrentForTesting(AppLanguage(u"en"));
        QCOMPARE(config.webURL("/troubleshooting/?ref=app").toString(),
                 root + "/troubleshooting/?ref=app");
        AppLanguage::setCurrentForTesting(AppLanguage(u"tr"));
        QCOMPARE(config.webURL("/troubleshooting/?ref=app").toString(),
                 root + "/tr/troubleshooting/?ref=app");
        // Only the language part of the code goes into the address: de-AT leads to the German
        // pages under /de/.
        AppLanguage::setCurrentForTesting(AppLanguage(u"de-AT"));
        QCOMPARE(config.webURL("/support/?ref=app").toString(), root + "/de/support/?ref=app");
        // The source code page has no language in its address, although German is still set here.
        QCOMPARE(config.sourceCodeURL().toString(), root + "/source/");
    }

    void theSupportFormCarriesBothVersions() {
        // The encoded form is compared because the space between version and build must arrive as
        // %20.
        QCOMPARE(fixture("configured").supportURL("15.4").toEncoded(),
                 (root + "/account/support/?new=1&app=1.4.2%20(87)&macos=15.4&ref=app").toUtf8());
        // Without a build the app value is the marketing version alone.
        QCOMPARE(fixture("placeholders").supportURL("12.11").toEncoded(),
                 (root + "/account/support/?new=1&app=2.0&macos=12.11&ref=app").toUtf8());
        // Without a usable version the parameters stay in the address with empty values.
        QCOMPARE(fixture("mistyped").supportURL("").toEncoded(),
                 (root + "/account/support/?new=1&app=&macos=&ref=app").toUtf8());
        // The running system's release by default.
        QUrlQuery query(fixture("configured").supportURL());
        // Called without an argument, the address carries the release of the system the test runs
        // on.
        QCOMPARE(query.queryItemValue("macos"),
                 QString::fromStdString(Platform::systemVersionText()));
    }

    void aVersionWithQueryDelimitersStaysOneValue() {
        AppConfig config(Platform::Bundle::forExecutable("/nonexistent/tarsel"), root);
        auto url = config.supportURL("12.1&ref=x%41");
        QUrlQuery query(url);
        // The four are new, app, macos and ref. If the ampersand in the version were not encoded,
        // it would start a second ref and make five.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 4);
        // The percent sign has to be encoded too, or %41 would come back as the letter A.
        QCOMPARE(query.queryItemValue("macos", QUrl::FullyDecoded), QString("12.1&ref=x%41"));
        QCOMPARE(query.queryItemValue("ref"), QString("app"));
    }

    void entriesAndTheirFallbacks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("backendURL");
        QTest::addColumn<QString>("backendKey");
        QTest::addColumn<bool>("updates");
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<QString>("versionText");
        // The key is returned as it stands: only the address has a placeholder test.
        QTest::newRow("configured") << "configured"
                                    << "https://abcdefgh.supabase.co"
                                    << "YOUR-ANON-KEY" << true << "1.4.2"
                                    << "1.4.2 (87)";
        // A placeholder address, an empty key, an http feed; no build gives 0.
        QTest::newRow("placeholders") << "placeholders"
                                      << "none"
                                      << "none" << false << "2.0"
                                      << "2.0 (0)";
        // Entries of the wrong type are missing; a feed scheme must be "https" as written; a key
        // of 39 characters is too short.
        QTest::newRow("mistyped") << "mistyped"
                                  << "none"
                                  << "none" << false << "0"
                                  << "0 ()";
        // With no entries to read every fallback shows: no address, no key, updates off, version 0
        // and build 0. A missing file gives the same.
        QTest::newRow("not a dictionary") << "not-a-dictionary"
                                          << "none"
                                          << "none" << false << "0"
                                          << "0 (0)";
        QTest::newRow("missing file") << "missing"
                                      << "none"
                                      << "none" << false << "0"
                                      << "0 (0)";
    }

    void entriesAndTheirFallbacks() {
        QFETCH(QString, file);
        // The temporary bytes live until the end of this statement, so the pointer is valid for
        // the whole call.
        auto config = fixture(file.toUtf8().constData());
        QTEST(show(config.backendURL()), "backendURL");
        QTEST(show(config.backendKey()), "backendKey");
        QTEST(config.updatesConfigured(), "updates");
        QTEST(config.appVersion(), "appVersion");
        QTEST(config.versionText(), "versionText");
    }

    void theSiteRootIsAnHttpsAddressWithoutTrailingSlash() {
        const QString site = AppConfig::siteRoot();
        QVERIFY(site.startsWith("https://"));
        // Page paths begin with a slash and are appended to the root, so a slash at its end would
        // be doubled.
        QVERIFY(!site.endsWith('/'));
        QVERIFY(QUrl(site, QUrl::StrictMode).isValid());
    }
};

QTEST_GUILESS_MAIN(AppConfigTest)
#include "AppConfig_qtest.moc"
