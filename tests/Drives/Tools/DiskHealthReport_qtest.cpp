// The health report: the judge on NVMe log pages built byte by byte at the log's offsets, the
// fallback on the SMART status, its texts, diskutil read through a child process that stands in
// for it, and the helper's route over a test helper on a real socket.
#include "Drives/Tools/DiskHealthReport.h"

#include "Drives/HelperManager.h"
#include "FakeDaemonService.h"
#include "TestHelper.h"
#include "tests/Support/AwaitTask.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstring>
#include <limits>
#include <sys/stat.h>

using namespace Tarsel;
using tarsel::test::awaitTask;
using Level = DiskHealthReport::Item::Level;
using Verdict = DiskHealthReport::Verdict;
using Item = DiskHealthReport::Item;

namespace {

// A log page, all zero but for the fields set at their offsets (little-endian).
struct Page {
    // The braces zero the whole page, so a field that a test does not set reads as 0.
    std::array<uint8_t, 512> bytes{};
    // Writes the low byte first: set(128, 408, 8) puts 0x98 at 128, 0x01 at 129 and zeros up to
    // 135. The length may be 8 at most, as a longer one would shift a 64-bit value by 64 or more,
    // and offset plus length must stay within the 512 bytes, since the array access is unchecked.
    Page &set(size_t offset, uint64_t value, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        // Returning the page itself lets calls be chained, and a later call on the same offset
        // overwrites the earlier one. That is how a case changes one field of healthyPage().
        return *this;
    }
    // The log holds the temperature in whole kelvins in two bytes at offset 1: 41 degrees become
    // 314, stored as 0x3A 0x01.
    Page &celsius(int degrees) { return set(1, static_cast<uint64_t>(degrees + 273), 2); }
    // Dereferences the result without a check, so it relies on parse() accepting a full page. The
    // second argument is the model, which stays unset here; tests that need one add it to the
    // parsed log.
    NVMeSMART::Log log() const { return *NVMeSMART::parse(bytes, std::nullopt); }
};

// 41 °C, nothing used, 98 % spare over a 10 % threshold, 15 data units written, 408 hours on,
// one unsafe shutdown.
Page healthyPage() {
    Page page;
    // Offset 5, the percentage used, stays 0, and that is where the "100%" life left comes from.
    // The error counter at 160 stays 0 as well.
    page.celsius(41).set(3, 98, 1).set(4, 10, 1).set(48, 15, 8).set(128, 408, 8).set(144, 1, 8);
    return page;
}

// Returns the first row with this label, or null when the report has none. The pointer leads into
// the report's own vector, so it is valid only while that report lives and its items are
// unchanged.
const Item *itemOf(const DiskHealthReport &report, const QString &label) {
    for (const auto &item : report.items) {
        if (item.label == label) {
            return &item;
        }
    }
    return nullptr;
}

// Replaces the usual size text, so that an expected row shows the exact byte count and no rounding
// can hide a wrong one.
QString bytesText(int64_t bytes) {
    return QStringLiteral("%1 bytes").arg(bytes);
}

// A diskutil that prints `body` inside a property-list dictionary (or exits 1 for "fail").
QString writeDiskutil(const QTemporaryDir &dir, const QString &body) {
    // Each call writes to the same path in the directory, so a later script replaces the earlier
    // one. The record of calls goes to a separate file beside it, "diskutil.log", which is not
    // removed and so gathers the calls of all the scripts written there.
    const QString path = dir.filePath(QStringLiteral("diskutil"));
    QFile::remove(path);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\necho \"$*\" >> \"$0.log\"\n");
    if (body == QLatin1String("fail")) {
        file.write("echo 'Could not find disk' >&2\nexit 1\n");
    } else {
        // The header leaves the plist element open, so the body has to bring its root element and
        // the closing plist tag, as dictionary() does. The quoted 'EOF' keeps the shell from
        // expanding anything in the body.
        file.write("cat <<'EOF'\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                   "version=\"1.0\">\n" +
                   body.toUtf8() + "\nEOF\n");
    }
    // The file has to be closed before the script is run: that writes out the buffered bytes, and
    // Linux refuses to execute a file that is still open for writing.
    file.close();
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

// The two parameters differ on empty input: an empty status leaves its key out, while a media name
// is left out only when it is null. An empty but non-null name such as "" gives an empty string
// element, which one case below relies on. The values go in unescaped, so they must not hold
// characters special to XML.
QString dictionary(const QString &status, const QString &mediaName) {
    QString body = QStringLiteral("<dict><key>DeviceIdentifier</key><string>nvme0n1</string>");
    if (!status.isEmpty()) {
        body += QStringLiteral("<key>SMARTStatus</key><string>%1</string>").arg(status);
    }
    if (!mediaName.isNull()) {
        body += QStringLiteral("<key>MediaName</key><string>%1</string>").arg(mediaName);
    }
    return body + QStringLiteral("</dict></plist>");
}

} // namespace

// The slots run in the order of their declaration, after initTestCase() has set the process-wide
// locale and byte text that the expected texts depend on. Apart from that, each slot builds its
// own reports and directories.
class DiskHealthReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The expected texts hold English grouping and decimal points, such as "12,345" and "1.1
        // years". With the locale of the machine they could differ.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DiskHealthReport::setByteCountText(bytesText);
    }

    void aHealthyLogGivesEveryRowInOrder() {
        const DiskHealthReport report(healthyPage().log(), QStringLiteral("Verified"),
                                      QStringLiteral("Fast SSD"));
        QCOMPARE(report.verdict, Verdict::healthy);
        QCOMPARE(report.headline, QStringLiteral("Healthy"));
        QCOMPARE(report.explanation,
                 QStringLiteral("The drive's own health log shows no problems."));
        // The vectors are compared element by element, so the order of the rows, their texts and
        // their levels are all fixed here. The written amount is 15 units of 512,000 bytes, which
        // makes 7,680,000, and 408 hours are exactly 17 days.
        const std::vector<Item> expected{
            {"Temperature", QStringLiteral("41 \u00B0C"), Level::normal},
            {"Life left", "100%", Level::normal},
            {"Spare blocks", "98%", Level::normal},
            {"Data errors", "0", Level::normal},
            {"Data written", "7680000 bytes", Level::normal},
            {"Powered on", "408 hours (17 days)", Level::normal},
            {"Unsafe shutdowns", "1", Level::normal},
            {"SMART status", "Verified", Level::normal},
        };
        QCOMPARE(report.items, expected);
        QCOMPARE(report.model, QStringLiteral("Fast SSD"));
        // The map carries the verdict and the levels as words, not as numbers, so renaming one
        // breaks whoever reads the map.
        const QVariantMap map = report.toVariantMap();
        QCOMPARE(map.value("verdict").toString(), QStringLiteral("healthy"));
        QCOMPARE(map.value("items").toList().size(), 8);
        QCOMPARE(map.value("items").toList().at(0).toMap().value("level").toString(),
                 QStringLiteral("normal"));
        QCOMPARE(map.value("model").toString(), QStringLiteral("Fast SSD"));
    }

    // Each case takes a fresh healthy page and changes just the fields it is about, so a change in
    // the verdict can be traced to those fields. The explanation is compared in full, which also
    // fixes the order in which several reasons are joined.
    void judgesTheLogsFields() {
        struct Case {
            const char *what;
            Page page;
            // An empty string here means that no SMART status is known; the loop turns it into
            // nullopt.
            QString status;
            Verdict verdict;
            QString explanation;
            // A row of nullopt means that the report must not show this label at all, for instance
            // the temperature when the log says 0 K. Rows that are not listed go unchecked.
            std::vector<std::pair<QString, std::optional<Item>>> rows; // label, expected row
        };
        const QString hot = QStringLiteral("Temperature");
        // The verdict and the level of a row are judged apart. At 70 degrees both are "watch"; at
        // 80 the row turns bad, yet the verdict stays at "watch", as heat alone does not make a
        // drive failing. Used life is turned round and stops at zero: 85 used gives 15% left, 100
        // and 255 both give 0%. A count of units too large for the byte total is held at the
        // largest int64_t. The error count is grouped in its row ("4,321") but not in the sentence
        // ("4321").
        const std::vector<Case> cases{
            {"hot",
             healthyPage().celsius(70),
             {},
             Verdict::watch,
             QStringLiteral("The drive works, but it's running hot (70 \u00B0C). Keep a backup of "
                            "anything important on it."),
             {{hot, Item{hot, QStringLiteral("70 \u00B0C"), Level::watch}}}},
            {"very hot is still only a concern",
             healthyPage().celsius(80),
             {},
             Verdict::watch,
             QStringLiteral("The drive works, but it's running hot (80 \u00B0C). Keep a backup of "
                            "anything important on it."),
             {{hot, Item{hot, QStringLiteral("80 \u00B0C"), Level::bad}}}},
            {"64 degrees is fine",
             healthyPage().celsius(64),
             {},
             Verdict::healthy,
             QStringLiteral("The drive's own health log shows no problems."),
             {{hot, Item{hot, QStringLiteral("64 \u00B0C"), Level::normal}}}},
            {"worn and erring",
             healthyPage().set(5, 85, 1).set(160, 3, 8),
             {},
             Verdict::watch,
             QStringLiteral("The drive works, but most of its rated life is used and it has "
                            "recorded 3 data errors. Keep a backup of anything important on it."),
             {{"Life left", Item{"Life left", "15%", Level::watch}},
              {"Data errors", Item{"Data errors", "3", Level::watch}}}},
            {"warning, worn out and hot",
             healthyPage().set(0, 0x04, 1).set(5, 100, 1).celsius(76),
             {},
             Verdict::failing,
             QStringLiteral("The drive reports that the drive raised a critical warning and it "
                            "has used up its rated life. Copy everything you want to keep off it "
                            "now."),
             {{hot, Item{hot, QStringLiteral("76 \u00B0C"), Level::bad}},
              {"Life left", Item{"Life left", "0%", Level::bad}}}},
            {"used past 100",
             healthyPage().set(5, 255, 1),
             {},
             Verdict::failing,
             QStringLiteral("The drive reports that it has used up its rated life. Copy "
                            "everything you want to keep off it now."),
             {{"Life left", Item{"Life left", "0%", Level::bad}}}},
            {"no spare figures",
             healthyPage().set(3, 0, 1).set(4, 0, 1),
             {},
             Verdict::healthy,
             QStringLiteral("The drive's own health log shows no problems."),
             {{"Spare blocks", std::nullopt}}},
            {"spare under its threshold",
             healthyPage().set(3, 5, 1).set(4, 10, 1),
             {},
             Verdict::failing,
             QStringLiteral("The drive reports that it's running out of spare blocks. Copy "
                            "everything you want to keep off it now."),
             {{"Spare blocks", Item{"Spare blocks", "5%", Level::bad}}}},
            {"0 K",
             healthyPage().set(1, 0, 2),
             {},
             Verdict::healthy,
             QStringLiteral("The drive's own health log shows no problems."),
             {{hot, std::nullopt}}},
            {"failing self-check",
             healthyPage(),
             QStringLiteral("Failing"),
             Verdict::failing,
             QStringLiteral("The drive reports that the system reports its self-check as failing. "
                            "Copy everything you want to keep off it now."),
             {{"SMART status", Item{"SMART status", "Failing", Level::bad}}}},
            {"another status is shown as it is",
             healthyPage(),
             QStringLiteral("Not Supported"),
             Verdict::healthy,
             QStringLiteral("The drive's own health log shows no problems."),
             {{"SMART status", Item{"SMART status", "Not Supported", Level::normal}}}},
            {"units that overflow",
             healthyPage().set(48, 0xFFFF'FFFF'FFFF'FFFF, 8),
             {},
             Verdict::healthy,
             QStringLiteral("The drive's own health log shows no problems."),
             {{"Data written", Item{"Data written", bytesText(std::numeric_limits<int64_t>::max()),
                                    Level::normal}}}},
            {"grouped counts",
             healthyPage().set(144, 12345, 8).set(160, 4321, 8),
             {},
             Verdict::watch,
             QStringLiteral("The drive works, but it has recorded 4321 data errors. Keep a backup "
                            "of anything important on it."),
             {{"Unsafe shutdowns", Item{"Unsafe shutdowns", "12,345", Level::normal}},
              {"Data errors", Item{"Data errors", "4,321", Level::watch}}}},
        };
        for (const auto &c : cases) {
            const DiskHealthReport report(
                c.page.log(), c.status.isEmpty() ? std::nullopt : std::optional<QString>(c.status),
                std::nullopt);
            QVERIFY2(report.verdict == c.verdict, c.what);
            QCOMPARE(report.explanation, c.explanation);
            for (const auto &[label, row] : c.rows) {
                const Item *found = itemOf(report, label);
                // Both directions count: a row that is missing and a row that should not be there
                // each fail the case. It also guards the dereference below, since an expected row
                // then means that one was found.
                QVERIFY2(bool(found) == row.has_value(), c.what);
                if (row) {
                    QCOMPARE(*found, *row);
                }
            }
        }
        // The headlines of the two worse verdicts.
        QCOMPARE(DiskHealthReport(healthyPage().celsius(70).log(), {}, {}).headline,
                 QStringLiteral("Working, worth keeping an eye on"));
        // Bit 0 of the warning byte is set here and bit 2 in the case above; either one is enough
        // for the failing verdict.
        QCOMPARE(DiskHealthReport(healthyPage().set(0, 1, 1).log(), {}, {}).headline,
                 QStringLiteral("This drive needs attention"));
    }

    // With no log, only the exact words "Failing" and "Verified" lead to a judgement. Anything
    // else, including no status, means there is no health data.
    void withoutALogTheSMARTStatusDecides() {
        const auto failing = DiskHealthReport::fromSMARTStatus(QStringLiteral("Failing"), {});
        QCOMPARE(failing.verdict, Verdict::failing);
        QCOMPARE(failing.headline, QStringLiteral("This drive reports it's failing"));
        QCOMPARE(failing.explanation,
                 QStringLiteral("The drive's own self-check says it's failing. Copy everything "
                                "you want to keep off it now, then replace it."));
        QCOMPARE(failing.items, (std::vector<Item>{{"SMART status", "Failing", Level::bad}}));

        const auto verified =
            DiskHealthReport::fromSMARTStatus(QStringLiteral("Verified"), QStringLiteral("Stick"));
        QCOMPARE(verified.verdict, Verdict::healthy);
        QCOMPARE(verified.explanation, QStringLiteral("The drive's own self-check passes. It "
                                                      "doesn't share more detail with your "
                                                      "computer."));
        QCOMPARE(verified.items, (std::vector<Item>{{"SMART status", "Verified", Level::normal}}));
        QCOMPARE(verified.model, QStringLiteral("Stick"));

        // The lower-case "verified" shows that the comparison respects case. Such a report has no
        // rows, not even one for the status, but it keeps the model.
        for (const std::optional<QString> &status :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("Not Supported")),
              std::optional<QString>(QStringLiteral("verified"))}) {
            const auto report = DiskHealthReport::fromSMARTStatus(status, QStringLiteral("Stick"));
            QCOMPARE(report.verdict, Verdict::unavailable);
            QCOMPARE(report.headline, QStringLiteral("Health data isn't available for this drive"));
            QVERIFY(report.explanation.startsWith("Most USB drives and adapters don't pass health "
                                                  "data on to your computer."));
            QVERIFY(report.items.empty());
            QCOMPARE(report.model, QStringLiteral("Stick"));
        }
    }

    void textsOfTimeAndLists() {
        // The rows sit on both sides of each change of form. Days appear from 48 hours on, and
        // years from 8,760, which is 365 times 24. So 8,759 hours still round to 365 days, and
        // 10,000 hours are 1.14 years, shown as 1.1.
        const std::pair<uint64_t, const char *> hours[] = {
            {0, "0 hours"},
            {47, "47 hours"},
            {48, "48 hours (2 days)"},
            {60, "60 hours (3 days)"}, // 2.5 days: halves away from zero
            {1234, "1,234 hours (51 days)"},
            {8759, "8,759 hours (365 days)"}, // 364.96 days are not yet a year
            {8760, "8,760 hours (1.0 years)"},
            {10000, "10,000 hours (1.1 years)"},
        };
        for (const auto &[count, text] : hours) {
            QCOMPARE(DiskHealthReport::poweredOnText(count), QString::fromUtf8(text));
        }

        QCOMPARE(DiskHealthReport::sentence({}), QString());
        QCOMPARE(DiskHealthReport::sentence({"a"}), QStringLiteral("a"));
        QCOMPARE(DiskHealthReport::sentence({"a", "b"}), QStringLiteral("a and b"));
        // Commas separate all but the last pair, and no comma stands before "and". The
        // explanations with several reasons are worded this way.
        QCOMPARE(DiskHealthReport::sentence({"a", "b", "c"}), QStringLiteral("a, b and c"));
        // A phrase's own markers are not filled in again.
        QCOMPARE(DiskHealthReport::sentence({"%2 x", "y"}), QStringLiteral("%2 x and y"));
    }

    // The model is taken from the first source that has a non-empty one: the log, then diskutil's
    // media name, then the name passed to make(). A log also outweighs the status: "Not Supported"
    // with a healthy log still gives a healthy verdict. When diskutil fails or prints no
    // dictionary, that costs only what it would have told.
    void diskutilGivesTheStatusAndTheModelUnlessTheLogNamesOne() {
        QTemporaryDir dir;
        struct Case {
            const char *what;
            QString diskutil;           // the dictionary, or "fail", or another plist
            // Null and empty mean different things here, so they must not be merged: null takes
            // the log away altogether, while an empty string gives a log that names no model.
            std::optional<QString> log; // a log with this model ("" for none); no log: nullopt
            Verdict verdict;
            std::optional<QString> model;
        };
        const QString stick = QStringLiteral("Stick");
        const std::vector<Case> cases{
            {"verified, media name",
             dictionary("Verified", "USB Disk"),
             {},
             Verdict::healthy,
             QStringLiteral("USB Disk")},
            {"empty media name", dictionary("Verified", ""), {}, Verdict::healthy, stick},
            {"other status",
             dictionary("Not Supported", "USB Disk"),
             {},
             Verdict::unavailable,
             QStringLiteral("USB Disk")},
            {"no dictionary", QStringLiteral("<array/></plist>"), {}, Verdict::unavailable, stick},
            {"diskutil fails", QStringLiteral("fail"), {}, Verdict::unavailable, stick},
            {"the log's model first", dictionary("Not Supported", "NVMe Disk"),
             QStringLiteral("Log Model"), Verdict::healthy, QStringLiteral("Log Model")},
            {"a log without a model", dictionary("Not Supported", "NVMe Disk"), QString(""),
             Verdict::healthy, QStringLiteral("NVMe Disk")},
            {"a log, diskutil failing", QStringLiteral("fail"), QString(""), Verdict::healthy,
             stick},
        };
        for (const auto &c : cases) {
            DiskHealthReport::Sources sources;
            sources.diskutil = writeDiskutil(dir, c.diskutil).toStdString();
            // The init-capture gives the function its own copy of the case's log setting, so it
            // does not depend on the loop variable.
            sources.readLog = [log = c.log](const std::string &) -> std::optional<NVMeSMART::Log> {
                if (!log) {
                    return std::nullopt;
                }
                // healthyPage().log() comes without a model, so it is added after parsing, and
                // only when the case has one.
                auto parsed = healthyPage().log();
                if (!log->isEmpty()) {
                    parsed.model = log->toStdString();
                }
                return parsed;
            };
            const auto report = DiskHealthReport::make("nvme0n1", stick, sources);
            QVERIFY2(report.verdict == c.verdict, c.what);
            QCOMPARE(report.model, c.model);
        }
        QFile log(dir.filePath("diskutil.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // All the cases appended to this one record, so only its beginning is compared: the
        // arguments of the first call.
        QVERIFY(log.readAll().startsWith("info -plist nvme0n1\n"));
    }

    // The app can't read the log itself: the helper reads it for an NVMe disk when it is enabled,
    // and any failure of its leaves the report without a log.
    void theHelperReadsTheLogForAnNVMeDisk() {
        QTemporaryDir dir;
        // A hot drive gives the verdict "watch", which neither an ordinary healthy log nor a
        // missing one would produce. Seeing it proves that the helper's page reached the report.
        Page page = healthyPage().celsius(70);
        // The model field has a fixed width of 40 bytes filled up with spaces. Ten bytes are
        // copied over its start without the terminating zero, and the report is expected to show
        // the name without the padding.
        std::vector<uint8_t> model(40, ' ');
        std::memcpy(model.data(), "Helper SSD", 10);
        const std::string answer = encodeHelperEnvelope(HelperEnvelope<NVMeHealthResult>{
            NVMeHealthResult{std::vector<uint8_t>(page.bytes.begin(), page.bytes.end()), model}});
        // The handler refers to this variable, so assigning to it changes the helper's next answer
        // without a restart. It is declared before the helper because it has to outlive it.
        std::string reply = answer;
        tarsel::test::TestHelper helper(dir.path(), [&reply](int, const std::string &request) {
            // The handshake is answered apart from the reply, so the broken answers further down
            // hit the health request and not the connection.
            if (request.find("handshake") != std::string::npos) {
                return tarsel::test::TestHelper::handshake(helperProtocolVersion);
            }
            return reply;
        });
        auto service = std::make_shared<tarsel::test::FakeDaemonService>();
        HelperManager manager(
            std::make_shared<HelperClient>(tarsel::test::testClientSettings(dir.path())), service);
        // The manager takes its state from the daemon service. It has to be enabled at this point,
        // or load() would not ask the helper and the checks below would fail for another reason.
        manager.refreshStatus();
        QCOMPARE(manager.state(), HelperManager::State::enabled);

        bool nvme = true;
        DiskHealthReport::Sources sources;
        // With this status and an empty media name, diskutil adds nothing to the report. Whatever
        // verdict or model appears must come from the helper or from the drive's own entry.
        sources.diskutil = writeDiskutil(dir, dictionary("Not Supported", "")).toStdString();
        sources.readLog = [](const std::string &) { return std::optional<NVMeSMART::Log>(); };
        sources.isNVMe = [&nvme](const std::string &) { return nvme; };
        // load() takes no sources as an argument, so the process-wide defaults are replaced. They
        // refer to the local flag above and must not be used once this slot has returned.
        DiskHealthReport::setDefaultSources(sources);
        Drive drive;
        // The drive is a partition on purpose: the request compared below must name the whole disk
        // "nvme0n1", not "nvme0n1p1".
        drive.bsdName = "nvme0n1p1";
        drive.wholeDisk = "nvme0n1";
        drive.mediaName = "Listed SSD";

        auto report = awaitTask(DiskHealthReport::load(drive, &manager));
        QCOMPARE(report.verdict, Verdict::watch);
        QCOMPARE(report.model, QStringLiteral("Helper SSD"));
        QCOMPARE(itemOf(report, "Temperature")->value, QStringLiteral("70 \u00B0C"));
        QCOMPARE(helper.requests().back(), encodeHelperRequest({HealthRequest{"nvme0n1"}}));
        const size_t asked = helper.requests().size();

        // Three ways to fail: an error from the helper, a value whose log is far too short for a
        // page, and an object with neither value nor error. Each has to end in the report without
        // health data, with the model from the drive list.
        for (const std::string &failure :
             {std::string(R"({"error":{"code":"invalidRequest","message":"No."}})"),
              std::string(R"({"value":{"smartLog":"00"}})"), std::string("{}")}) {
            reply = failure;
            report = awaitTask(DiskHealthReport::load(drive, &manager));
            QCOMPARE(report.verdict, Verdict::unavailable);
            QCOMPARE(report.model, QStringLiteral("Listed SSD"));
        }
        // Three loads add three requests, so a failed answer is not asked for again.
        QCOMPARE(helper.requests().size(), asked + 3);

        // Neither a disk that isn't NVMe nor a helper that isn't enabled is asked.
        reply = answer;
        // The helper would answer properly again by now, so asking it by mistake would show both
        // in the verdict and in the number of requests.
        nvme = false;
        QCOMPARE(awaitTask(DiskHealthReport::load(drive, &manager)).verdict, Verdict::unavailable);
        nvme = true;
        // A null manager is allowed and counts as having no helper.
        QCOMPARE(awaitTask(DiskHealthReport::load(drive, nullptr)).verdict, Verdict::unavailable);
        manager.setState(HelperManager::State::notRegistered);
        QCOMPARE(awaitTask(DiskHealthReport::load(drive, &manager)).verdict, Verdict::unavailable);
        QCOMPARE(helper.requests().size(), asked + 3);
        DiskHealthReport::setDefaultSources(std::nullopt);
    }
};

QTEST_GUILESS_MAIN(DiskHealthReportTest)
#include "DiskHealthReport_qtest.moc"
