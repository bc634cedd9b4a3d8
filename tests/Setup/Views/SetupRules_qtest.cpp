// The setup's and the settings' rules as tables: the footer's buttons, the steps, the permission
// page's texts and strip, the mock card, the sweep, the indicators, the helper's detail, the
// update line, the access line and the About links.
#include "Setup/AppLanguage.h"
#include "Setup/Views/SetupRules.h"

#include <QTest>
#include <QTemporaryFile>
#include <QTimeZone>

using namespace Tarsel;

namespace {

// "title[:off]" per button, leading to trailing.
QString describe(const QVariantList &buttons) {
    // Two buttons, the first disabled, become "Checking…:off | Turn On", so one string compares
    // the titles, their order and whether each can be pressed.
    QStringList parts;
    for (const QVariant &entry : buttons) {
        const QVariantMap button = entry.toMap();
        parts << button["title"].toString() + (button["enabled"].toBool() ? "" : ":off");
    }
    return parts.join(" | ");
}

} // namespace

// Calls the rules as plain functions of names, flags and numbers, so every state can be tried
// without a view, a helper or a file system behind it. Where a rule returns a map or a list, the
// tests flatten it into one string, and a failure then prints the whole outcome side by side with
// the expected one.
class SetupRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The columns stand in the order of footerButtons' parameters, with the expected description
    // last.
    void theFootersButtons_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("allSatisfied");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("activeSetup");
        QTest::addColumn<bool>("waitsForRestart");
        QTest::addColumn<QString>("helperState");
        QTest::addColumn<bool>("checking");
        QTest::addColumn<QString>("buttons");
        // The requirement selected in all rows but the helper's three.
        const QString fs = "fileSystemExtension";
        QTest::newRow("welcome") << "welcome" << false << fs << "unknown" << "" << false << "unknown" << false << "Get started";
        // With everything satisfied, Continue replaces both the check and the turn-on button.
        QTest::newRow("all on") << "requirements" << true << fs << "satisfied" << "" << false << "enabled" << false << "Continue";
        QTest::newRow("off") << "requirements" << false << fs << "actionRequired" << "" << false << "enabled" << false << "Check again | Turn On";
        // A running check renames and disables its own button only; turning on stays possible
        // meanwhile.
        QTest::newRow("checking") << "requirements" << false << fs << "actionRequired" << "" << false << "enabled" << true << "Checking…:off | Turn On";
        QTest::newRow("failed") << "requirements" << false << fs << "failed" << "" << false << "enabled" << false << "Check again | Try Again";
        // The selected requirement is the one being set up, so its button keeps its title but
        // can't be pressed twice.
        QTest::newRow("turning on") << "requirements" << false << fs << "working" << fs << false << "enabled" << false << "Check again | Turn On:off";
        // The restart wins over both the failed status, which alone would give "Try Again", and
        // the running set-up, which alone would disable the button.
        QTest::newRow("restart during a set-up") << "requirements" << false << fs << "failed" << fs << true << "enabled" << false << "Check again | Restart Now";
        // A set-up of one requirement also blocks the button of another.
        QTest::newRow("helper while the file system is set up") << "requirements" << false << "helper" << "missing" << fs << false << "notRegistered" << false << "Check again | Allow Helper:off";
        // Here the set-up is running too, yet the button stays enabled: the approval is given in
        // Login Items, and this is the way there. The next row differs in the helper's state, not
        // yet waiting for approval, and there the button is off.
        QTest::newRow("helper waiting for approval") << "requirements" << false << "helper" << "actionRequired" << "helper" << false << "requiresApproval" << false << "Check again | Open Login Items";
        QTest::newRow("helper registering") << "requirements" << false << "helper" << "working" << "helper" << false << "notRegistered" << false << "Check again | Open Login Items:off";
        QTest::newRow("plug in") << "plugIn" << true << fs << "satisfied" << "" << false << "enabled" << false << "Done";
        QTest::newRow("finished") << "finished" << true << fs << "satisfied" << "" << false << "enabled" << false << "Done";
    }
    void theFootersButtons() {
        QFETCH(QString, phase);
        QFETCH(bool, allSatisfied);
        QFETCH(QString, selected);
        QFETCH(QString, status);
        QFETCH(QString, activeSetup);
        QFETCH(bool, waitsForRestart);
        QFETCH(QString, helperState);
        QFETCH(bool, checking);
        // QTEST compares with the current row's value in the named column.
        QTEST(describe(SetupRules::footerButtons(phase, allSatisfied, selected, status, activeSetup,
                                                 waitsForRestart, helperState, checking)),
              "buttons");
    }

    // Four phases share three steps, as "plugIn" and "finished" are both the last one. stepState
    // takes the step first and the current step second. Indexes count from 0 but the label counts
    // from 1, so index 1 reads "Step 2 of 3".
    void stepsAndTheirStates() {
        QCOMPARE(SetupRules::pageIndex("welcome"), 0);
        QCOMPARE(SetupRules::pageIndex("requirements"), 1);
        QCOMPARE(SetupRules::pageIndex("plugIn"), 2);
        QCOMPARE(SetupRules::pageIndex("finished"), 2);
        QCOMPARE(SetupRules::stepState(0, 1), QString("done"));
        QCOMPARE(SetupRules::stepState(1, 1), QString("current"));
        QCOMPARE(SetupRules::stepState(2, 1), QString("upcoming"));
        QCOMPARE(SetupRules::stepLabel(1, "Turn on Tarsel File System", "current"),
                 QString("Step 2 of 3: Turn on Tarsel File System, current step"));
        QCOMPARE(SetupRules::steps().size(), 3);
    }

    void thePermissionPagesTexts() {
        const QVariantMap fs = SetupRules::permissionTexts("fileSystemExtension", false, "why");
        QCOMPARE(fs["title"].toString(), QString("Turn on Tarsel File System"));
        QCOMPARE(fs["path"].toStringList(), QStringList({"Tarsel", "Settings", "System"}));
        QCOMPARE(fs["section"].toString(), QString("Approvals"));
        // The note is a list of pieces, each with its own emphasis; the fourth, at index 3, is the
        // emphasised one checked next. The restart's note is a single piece.
        QCOMPARE(fs["note"].toList().size(), 5);
        QVERIFY(fs["note"].toList()[3].toMap()["emphasised"].toBool());
        const QVariantMap restart = SetupRules::permissionTexts("fileSystemExtension", true, "why");
        QCOMPARE(restart["title"].toString(), QString("Restart your computer to finish the update"));
        QCOMPARE(restart["note"].toList().size(), 1);
        const QVariantMap helper = SetupRules::permissionTexts("helper", false, "why");
        QCOMPARE(helper["title"].toString(), QString("Allow the background helper"));
        // The third argument comes back as the helper's lead.
        QCOMPARE(helper["lead"].toString(), QString("why"));
        QCOMPARE(helper["rowTitle"].toString(), QString("Tarsel"));
        // The position counts from 1 within the list. A single approval needs no count, and a
        // requirement outside the list has no position, so both captions are empty.
        QCOMPARE(SetupRules::approvalCaption({"fileSystemExtension", "helper"}, "helper"), QString("Approval 2 of 2"));
        QCOMPARE(SetupRules::approvalCaption({"fileSystemExtension"}, "fileSystemExtension"), QString());
        QCOMPARE(SetupRules::approvalCaption({"fileSystemExtension", "helper"}, "other"), QString());
        QCOMPARE(SetupRules::permissionOnTexts(true)["title"].toString(), QString("Tarsel File System and its helper are on"));
        QCOMPARE(SetupRules::permissionOnTexts(false)["title"].toString(), QString("Tarsel File System is on"));
    }

    void theWatchingStrip_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("expected"); // mark text amber
        // The text given for a set-up under way is shown in this state alone, although the test
        // passes it for every row.
        QTest::newRow("working") << "working" << false << "spinner|Registering…|0";
        QTest::newRow("failed") << "failed" << false << "dot|Not turned on yet|1";
        // Only the text changes with a restart pending; the dot and the amber stay as for any
        // failure.
        QTest::newRow("failed, restart") << "failed" << true << "dot|Waiting for a restart|1";
        QTest::newRow("checking") << "checking" << false << "spinner|Checking…|0";
        QTest::newRow("action required") << "actionRequired" << false << "spinner|Watching for the switch…|0";
        QTest::newRow("missing") << "missing" << false << "spinner|Watching for the switch…|0";
    }
    void theWatchingStrip() {
        QFETCH(QString, status);
        QFETCH(bool, restart);
        // The mark, the text and amber as 0 or 1 are joined with bars, like "dot|Not turned on
        // yet|1".
        const QVariantMap strip = SetupRules::watchingStrip(status, "Registering…", restart);
        QTEST(strip["mark"].toString() + '|' + strip["text"].toString() + '|' +
                  QString::number(strip["amber"].toBool()),
              "expected");
    }

    void theMockCardAndItsSweep() {
        QCOMPARE(SetupRules::mockCardLabel({"Tarsel", "Settings", "System"}, "Approvals",
                                           "Tarsel File System", false),
                 QString("In Tarsel, Settings, System, Approvals: turn on Tarsel File System."));
        QCOMPARE(SetupRules::mockCardLabel({"Tarsel"}, "Approvals", "Tarsel File System", true),
                 QString("Tarsel File System is on in Tarsel's settings."));
        // The light starts wholly beyond the left edge and ends wholly past the right.
        QCOMPARE(SetupRules::sweepX(0, 100), -28.0);
        // A sweep takes 1.8 seconds and covers the width plus 28, here 128. Half way through, the
        // light is at 0.5 * 128 - 28 = 36.
        QCOMPARE(SetupRules::sweepX(0.9, 100), 0.5 * 128 - 28);
        // After a thousand whole sweeps the light is back at its start. A rounding error that fell
        // just short of the whole sweep would give about 100 instead.
        QCOMPARE(SetupRules::sweepX(1.8 * 1000, 100), -28.0);
        // The last moment before the jump back: a nanosecond is less than a ten-millionth of the
        // way, well within the tolerance.
        QVERIFY(qAbs(SetupRules::sweepX(1.8 - 1e-9, 100) - 100) < 1e-6);
    }

    void indicatorsAndDetails() {
        // A key missing from the map reads as an empty string, so "spinner||" stands for a spinner
        // without colour or text.
        auto indicator = [](const char *status) {
            const QVariantMap map = SetupRules::statusIndicator(status);
            return map["mark"].toString() + '|' + map["colour"].toString() + '|' + map["text"].toString();
        };
        QCOMPARE(indicator("satisfied"), QString("dot|green|On"));
        QCOMPARE(indicator("failed"), QString("dot|red|Problem"));
        QCOMPARE(indicator("working"), QString("spinner||"));
        QCOMPARE(indicator("checking"), QString("spinner||"));
        QCOMPARE(indicator("actionRequired"), QString("dot|amber|Off"));
        // A status not known yet looks the same as one that needs action, not like a problem.
        QCOMPARE(indicator("unknown"), QString("dot|amber|Off"));
        QCOMPARE(SetupRules::helperDetail("enabled", "1.2"), QString("Enabled · version 1.2"));
        // Without a version the separator goes as well.
        QCOMPARE(SetupRules::helperDetail("enabled", ""), QString("Enabled"));
        QCOMPARE(SetupRules::helperDetail("notRegistered", ""), QString("Not installed"));
        QCOMPARE(SetupRules::helperDetail("requiresApproval", ""), QString("Waiting for your approval in Login Items"));
        QCOMPARE(SetupRules::helperDetail("notFound", ""), QString("Missing from the app"));
        // The states go in as plain numbers, so a change in their numbering shows up here as a
        // wrong name.
        QCOMPARE(SetupRules::helperStateName(3), QString("enabled"));
        QCOMPARE(SetupRules::fileSystemStateName(2), QString("notFound"));
    }

    void theUpdateLine() {
        // The time is passed in rather than read from the clock, which keeps "5 minutes ago" (300
        // seconds) and "yesterday" (the 30th) the same on every run.
        const QDateTime now(QDate(2026, 12, 31), QTime(12, 0), QTimeZone::utc());
        QCOMPARE(SetupRules::updateText(false, {}, {}, now), QString("Updates are switched on in released builds."));
        // An invalid date stands for no check so far.
        QCOMPARE(SetupRules::updateText(true, {}, {}, now), QString("Not checked yet."));
        QCOMPARE(SetupRules::updateText(true, now.addSecs(-300), {}, now), QString("Last checked 5 minutes ago."));
        QCOMPARE(SetupRules::updateText(true, now.addDays(-1), {}, now), QString("Last checked yesterday."));
        // An available version takes the place of the time of the last check, though one is given.
        QCOMPARE(SetupRules::updateText(true, now, "1.3", now),
                 QString("Tarsel 1.3 is available. Your package manager installs it."));
    }

    void theReadyDrivesAccessLine_data() {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("line");
        QTest::newRow("not mounted") << "notMounted" << "" << "Not mounted";
        QTest::newRow("read-only") << "readOnlyTarsel" << "1 GB" << "Read-only · 1 GB free";
        // An empty free space leaves out the separator and the word "free" too.
        QTest::newRow("read-only, the system's") << "readOnlySystem" << "" << "Read-only";
        QTest::newRow("read and write") << "readWrite" << "12.3 GB" << "Read & write · 12.3 GB free";
        QTest::newRow("native") << "native" << "2 GB" << "ext4 · 2 GB free";
    }
    void theReadyDrivesAccessLine() {
        QFETCH(QString, access);
        QFETCH(QString, free);
        // The file system's name is the same for every row but appears in the line of the native
        // one alone.
        QTEST(SetupRules::accessLine(access, "ext4", free), "line");
    }

    void theAboutLinks() {
        const QString root = "https://tarsel.example";
        const QVariantList english = SetupRules::aboutLinks(root, "en", QUrl("https://tarsel.example/account/support/?new=1"));
        QCOMPARE(english.size(), 6);
        QCOMPARE(english[0].toMap()["detail"].toString(), QString("tarsel.example"));
        // The support link carries ?ref=app, and in English no language in its path.
        QCOMPARE(english[1].toMap()["url"].toUrl(), QUrl("https://tarsel.example/support/?ref=app"));
        const QVariantList spanish = SetupRules::aboutLinks(root, "es", QUrl());
        QStringList withLanguage;
        // Collects the titles of the links that lead to a Spanish page. The list must match
        // exactly, so giving another link a language prefix, or taking this one's away, means
        // changing the expectation below.
        for (const QVariant &link : spanish)
            if (link.toMap()["url"].toUrl().path().startsWith("/es"))
                withLanguage << link.toMap()["title"].toString();
        QCOMPARE(withLanguage, QStringList({"Setup guide and help"}));
        // The changelog keeps its plain address in Spanish as well.
        QCOMPARE(spanish[3].toMap()["url"].toUrl(), QUrl("https://tarsel.example/changelog/"));
    }

    void theSystemsName() {
        QTemporaryFile release;
        QVERIFY(release.open());
        // PRETTY_NAME comes first on purpose of the check: a search for "NAME=" anywhere in the
        // text would stop there and give the longer name with the release in it. The quotes are
        // not part of the result.
        release.write("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n");
        // Closing writes the text out; the file itself stays until the object goes, so it can be
        // read by its name.
        release.close();
        QCOMPARE(SetupRules::systemName(release.fileName()), QString("Debian GNU/Linux"));
        // A file that can't be read falls back to the plain system name.
        QCOMPARE(SetupRules::systemName("/nonexistent"), QString("Linux"));
        // Only the beginning is fixed, which leaves room for the rest of the engine's version to
        // differ between machines.
        QVERIFY(SetupRules::ntfsEngineText().startsWith("ntfs-3g 20"));
    }
};

QTEST_GUILESS_MAIN(SetupRulesTest)
#include "SetupRules_qtest.moc"
