/*
 * Checks the description and the recovery advice that DriveInUseByAppsError builds from a volume
 * name, the apps holding it and the action that was refused. The data function lists the
 * combinations with their full texts, and the test function builds one error per row and compares
 * both strings exactly, so a change of wording has to be made here too.
 */
#include "Drives/DriveInUseByAppsError.h"

#include <QTest>

using namespace Tarsel;
using Action = DriveInUseByAppsError::Action;
// Lets QTest keep an Action in a data column. The macro specialises a Qt template, so it stands
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Action)

class DriveInUseByAppsErrorTest : public QObject {
    Q_OBJECT

private slots:
    // The number of apps decides how they are named: up to three are written out, while five
    // become the first two and "3 more" (5 - 2). The action decides the last sentences: eject and
    // switchAccess offer Force, update does not.
    void textsFollowTheAppsAndTheAction_data() {
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("recovery");
        QTest::newRow("no app, eject")
            << QStringList{} << Action::eject << "“DATA” is in use."
            << "Close the files and file manager windows open on DATA, then eject again. Force "
               "Eject ejects it anyway; unsaved changes in those files can be lost.";
        QTest::newRow("one app, switch")
            << QStringList{"Editor"} << Action::switchAccess << "“DATA” is in use by Editor."
            << "Close the files on DATA in Editor (or quit it), then try again. Force switches it "
               "anyway; unsaved changes in those files can be lost.";
        QTest::newRow("two apps, update")
            << QStringList{"Editor", "Player"} << Action::update
            << "“DATA” is in use by Editor and Player."
            << "Close the files on DATA in Editor and Player (or quit them), then click Try "
               "Again. Tarsel puts drives away before it updates, so nothing is cut off.";
        QTest::newRow("three apps")
            << QStringList{"A", "B", "C"} << Action::eject << "“DATA” is in use by A, B and C."
            << "Close the files on DATA in A, B and C (or quit them), then eject again. Force "
               "Eject ejects it anyway; unsaved changes in those files can be lost.";
        QTest::newRow("five apps")
            << QStringList{"A", "B", "C", "D", "E"} << Action::switchAccess
            << "“DATA” is in use by A, B and 3 more."
            << "Close the files on DATA in A, B and 3 more (or quit them), then try again. Force "
               "switches it anyway; unsaved changes in those files can be lost.";
        QTest::newRow("no app, update")
            << QStringList{} << Action::update << "“DATA” is in use."
            << "Close the files and file manager windows open on DATA, then click Try Again. "
               "Tarsel puts drives away before it updates, so nothing is cut off.";
    }
    void textsFollowTheAppsAndTheAction() {
        QFETCH(QStringList, apps);
        QFETCH(Action, action);
        QFETCH(QString, description);
        QFETCH(QString, recovery);
        // The error takes std::string names while the column holds a QStringList, so the apps are
        // converted one by one.
        DriveInUseByAppsError error{"DATA", {}, action};
        for (const auto &app : apps) {
            error.apps.push_back(app.toStdString());
        }
        QCOMPARE(QString::fromStdString(error.errorDescription()), description);
        QCOMPARE(QString::fromStdString(error.recoverySuggestion()), recovery);
    }
};

QTEST_GUILESS_MAIN(DriveInUseByAppsErrorTest)
#include "DriveInUseByAppsError_qtest.moc"
