/*
 * Pins the raw values that identify the requirements, and checks that a status compares by both
 * its case and its text.
 */
#include "Drives/Requirement.h"
#include "Drives/RequirementStatus.h"

#include <QTest>

using namespace Tarsel;
using S = RequirementStatus;

class RequirementStatusTest : public QObject {
    Q_OBJECT

private slots:
    // The raw values are the case names, in this order, and compare case-sensitively.
    void requirementsByRawValue() {
        QStringList raw;
        for (Tarsel::Requirement requirement : Tarsel::Requirement::allCases) {
            raw << QString::fromStdString(requirement.id());
            QCOMPARE(Tarsel::Requirement::fromRawValue(requirement.rawValue()), requirement);
            QVERIFY(!requirement.summary().empty() && !requirement.explanation().empty());
        }
        // Compares the whole list, so a case that is added, renamed or moved fails here.
        QCOMPARE(raw, (QStringList{"fileSystemExtension", "helper"}));
        // Near misses: wrong capitals, an empty string and a trailing space must each find no
        // case.
        for (const char *other : {"Helper", "filesystemextension", "", "helper "})
            QVERIFY2(!Tarsel::Requirement::fromRawValue(other), other);
    }

    void labelsAndEquality() {
        QCOMPARE(S::satisfied().label(), std::string("Ready"));
        // An empty text is kept as given and does not fall back to `Ready`, so the two are also
        // unequal.
        QCOMPARE(S::satisfied("").label(), std::string());
        QVERIFY(S::satisfied() != S::satisfied(""));
        QCOMPARE(S::satisfied("Turned on").label(), std::string("Turned on"));
        QCOMPARE(S::working("Registering helper…").label(), std::string("Registering helper…"));
        QCOMPARE(S::actionRequired("Allow it").label(), std::string("Allow it"));
        QCOMPARE(S::failed("No").label(), std::string("No"));
        QCOMPARE(S::unknown().label(), std::string("Not checked"));
        QCOMPARE(S::checking().label(), std::string("Checking…"));
        QCOMPARE(S::missing().label(), std::string("Not set up"));
        QVERIFY(S::unknown() != S::checking() && S::checking() != S::missing());
        // The same text under two cases is still two different statuses.
        QVERIFY(S::working("a") != S::actionRequired("a"));
    }
};

QTEST_GUILESS_MAIN(RequirementStatusTest)
#include "RequirementStatus_qtest.moc"
