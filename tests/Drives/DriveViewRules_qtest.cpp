// What the drive views show for a drive in each state.
#include "Drives/DriveViewRules.h"

#include "Fetched.h"

#include <QTest>

using namespace Tarsel;
using Tarsel::test::fetched;
using Access = Drive::Access;

namespace {

// The size formatter handed to rowStatusText. It divides by a decimal gigabyte, and
// QString::number leaves out trailing zeros: 12'300'000'000 gives "12.3 GB" and 64'000'000'000
// gives "64 GB".
QString bytes(int64_t count) {
    return QString::number(count / 1'000'000'000.0) + QStringLiteral(" GB");
}

// The base drive of these tests: a 64 GB ejectable USB drive with 12.3 GB free. The mount point
// stays empty for notMounted, but the free space keeps its default unless the caller passes
// nullopt as well.
Drive ntfs(Access access, std::optional<int64_t> free = 12'300'000'000) {
    Drive drive;
    drive.bsdName = "sdb1";
    drive.wholeDisk = "sdb";
    drive.name = "DATA";
    drive.format = "NTFS";
    drive.busProtocol = "USB";
    drive.totalSize = 64'000'000'000;
    drive.freeSpace = free;
    drive.access = access;
    drive.isEjectable = true;
    if (access != Access::notMounted)
        drive.mountPoint = "/media/u/DATA";
    return drive;
}

// Starts from the NTFS drive, so bus, sizes, mount point and eject flag match it, and the format,
// access and nativeWritable make the difference.
Drive native(bool writable) {
    Drive drive = ntfs(Access::native);
    drive.format = "ext4";
    drive.nativeWritable = writable;
    return drive;
}

// Passing displayed makes the state a switch in progress: displayedAccess is the goal while
// drive.access still holds the old access. Without it the two agree and isSwitching is false. The
// access must be read before the drive is moved into the state.
DriveViewState shown(Drive drive, std::optional<Access> displayed = std::nullopt) {
    DriveViewState state;
    state.displayedAccess = displayed.value_or(drive.access);
    state.isSwitching = displayed.has_value();
    state.drive = std::move(drive);
    return state;
}

DriveViewState ejecting(DriveViewState state) {
    state.isEjecting = true;
    return state;
}

} // namespace

// Makes the types usable as Qt Test columns. The macro has to stand at global scope, so these
// lines come after the unnamed namespace.
Q_DECLARE_METATYPE(DriveViewState)
Q_DECLARE_METATYPE(RowBar)
Q_DECLARE_METATYPE(RowAccessory)

class DriveViewRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs rowsSayTheStateAndTheSize once for each row here, pairing the two by the _data
    // suffix. The values of a row go in column order; accessory is without the pointer over the
    // row and hovered is with it.
    void rowsSayTheStateAndTheSize_data() {
        QTest::addColumn<DriveViewState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<RowBar>("bar");
        QTest::addColumn<RowAccessory>("accessory");
        QTest::addColumn<RowAccessory>("hovered");
        QTest::addColumn<bool>("dropWritable");
        QTest::newRow("ejecting wins over a switch")
            << ejecting(shown(ntfs(Access::readOnlySystem), Access::readWrite)) << "Ejecting…"
            << RowBar::indeterminate << RowAccessory::spinner << RowAccessory::spinner << false;
        // The goal is readWrite here, and the next row starts from readWrite, yet both refuse
        // drops: during a switch neither the old nor the new access makes the drive a writable
        // drop target.
        QTest::newRow("switching on while still read-only")
            << shown(ntfs(Access::readOnlySystem), Access::readWrite)
            << "Switching to read & write…" << RowBar::indeterminate << RowAccessory::spinner
            << RowAccessory::spinner << false;
        QTest::newRow("switching off")
            << shown(ntfs(Access::readWrite), Access::readOnlyTarsel) << "Switching to read-only…"
            << RowBar::indeterminate << RowAccessory::spinner << RowAccessory::spinner << false;
        QTest::newRow("read-only by the system, free space known")
            << shown(ntfs(Access::readOnlySystem)) << "NTFS · Read-only · 12.3 GB free"
            << RowBar::usage << RowAccessory::lock << RowAccessory::ejectButton << false;
        QTest::newRow("read and write")
            << shown(ntfs(Access::readWrite)) << "NTFS · Read & write · 12.3 GB free"
            << RowBar::usage << RowAccessory::readWriteDot << RowAccessory::ejectButton << true;
        QTest::newRow("not mounted: the total, an empty track")
            << shown(ntfs(Access::notMounted, std::nullopt)) << "NTFS · Not mounted · 64 GB"
            << RowBar::track << RowAccessory::lock << RowAccessory::ejectButton << false;
        QTest::newRow("writable native: its format, no dot")
            << shown(native(true)) << "ext4 · 12.3 GB free" << RowBar::usage << RowAccessory::none
            << RowAccessory::ejectButton << true;
        QTest::newRow("read-only native")
            << shown(native(false)) << "ext4 · Read-only · 12.3 GB free" << RowBar::usage
            << RowAccessory::none << RowAccessory::ejectButton << false;
        // A total of 0 gives no fraction to draw, so the bar is an empty track, yet the free space
        // still appears in the text.
        Drive zero = ntfs(Access::readWrite);
        zero.totalSize = 0;
        QTest::newRow("no total: an empty track")
            << shown(zero) << "NTFS · Read & write · 12.3 GB free" << RowBar::track
            << RowAccessory::readWriteDot << RowAccessory::ejectButton << true;
        // Hovering puts the eject button in place of the accessory on an ejectable drive; here the
        // lock stays.
        Drive fixed = ntfs(Access::notMounted, std::nullopt);
        fixed.isEjectable = false;
        QTest::newRow("nothing to eject: no eject button on hover")
            << shown(fixed) << "NTFS · Not mounted · 64 GB" << RowBar::track << RowAccessory::lock
            << RowAccessory::lock << false;
    }
    void rowsSayTheStateAndTheSize() {
        QFETCH(DriveViewState, state);
        QCOMPARE(rowStatusText(state, bytes), fetched<QString>("text"));
        QCOMPARE(rowBar(state), fetched<RowBar>("bar"));
        QCOMPARE(rowAccessory(state, false), fetched<RowAccessory>("accessory"));
        QCOMPARE(rowAccessory(state, true), fetched<RowAccessory>("hovered"));
        QCOMPARE(dropWritable(state), fetched<bool>("dropWritable"));
    }

    // A writable native drive gives false too: the colour marks writing through Tarsel, not
    // writing as such.
    void rowBarsAreOrangeOnlyForReadAndWriteThroughTarsel() {
        QVERIFY(rowBarWritable(shown(ntfs(Access::readWrite))));
        QVERIFY(!rowBarWritable(shown(ntfs(Access::readOnlySystem))));
        QVERIFY(!rowBarWritable(shown(native(true))));
    }

    void thePageSaysTheStateWithItsDot_data() {
        QTest::addColumn<DriveViewState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dot");
        // Read as a Qt colour, the eight digits of dimWhite begin with the alpha: BF is 191 of
        // 255, about 75 percent.
        const QString grey = "#8E8E93", amber = "#FFB020", accent = "#FF5A1F",
                      dimWhite = "#BFF5F5F7";
        // Ejecting changes the text and keeps the colour of the access beneath, accent for
        // readWrite. A switch, in contrast, turns the dot amber in both directions.
        QTest::newRow("ejecting keeps the dot")
            << ejecting(shown(ntfs(Access::readWrite))) << "Ejecting…" << accent;
        QTest::newRow("switching on") << shown(ntfs(Access::readOnlySystem), Access::readWrite)
                                      << "Switching to read and write…" << amber;
        QTest::newRow("switching off") << shown(ntfs(Access::readWrite), Access::readOnlyTarsel)
                                       << "Switching to read-only…" << amber;
        QTest::newRow("system") << shown(ntfs(Access::readOnlySystem))
                                << "Read-only, opened by Linux" << grey;
        QTest::newRow("tarsel read-only")
            << shown(ntfs(Access::readOnlyTarsel)) << "Read-only, through Tarsel" << grey;
        QTest::newRow("read and write")
            << shown(ntfs(Access::readWrite)) << "Read and write, through Tarsel" << accent;
        QTest::newRow("native writable")
            << shown(native(true)) << "Read and write, built into Linux" << dimWhite;
        QTest::newRow("native locked")
            << shown(native(false)) << "Read-only (the drive or card is locked)" << grey;
        QTest::newRow("not mounted")
            << shown(ntfs(Access::notMounted, std::nullopt)) << "Not mounted" << grey;
    }
    void thePageSaysTheStateWithItsDot() {
        QFETCH(DriveViewState, state);
        QCOMPARE(pageStatusText(state), fetched<QString>("text"));
        QCOMPARE(statusDotColor(state), fetched<QString>("dot"));
    }

    // The rows fix an order of precedence: a lock reason comes first, then a running switch, then
    // a pending reopen, and last the plain access of the drive.
    void theAccessLineGivesTheLockFirst_data() {
        QTest::addColumn<DriveViewState>("state");
        QTest::addColumn<int>("lock"); // -1: none
        QTest::addColumn<QString>("line");
        DriveViewState reopening = shown(ntfs(Access::notMounted, std::nullopt));
        reopening.awaitingReopen = true;
        // Both flags are set, so the row that uses this state shows the switch line beating the
        // reopen line.
        DriveViewState reopeningSwitch = shown(ntfs(Access::notMounted), Access::readWrite);
        reopeningSwitch.awaitingReopen = true;
        QTest::newRow("setup wins over the drive")
            << reopening << int(DriveLockReason::setupIncomplete)
            << "Finish setup to turn on writing.";
        QTest::newRow("finishing")
            << shown(ntfs(Access::readWrite)) << int(DriveLockReason::finishingUpdate)
            << "Tarsel is finishing its update. Writing turns back on within 2 minutes.";
        QTest::newRow("restart")
            << shown(ntfs(Access::readWrite)) << int(DriveLockReason::restartNeeded)
            << "Restart your computer to finish the update. Writing turns back on after that.";
        QTest::newRow("reopening")
            << reopening << -1
            << "Opening again after the update. If Linux is slow to start the new Tarsel File "
               "System, this can take a few minutes.";
        QTest::newRow("a switch on a reopening drive")
            << reopeningSwitch << -1 << "Turning on write access. This takes a moment.";
        QTest::newRow("switching off")
            << shown(ntfs(Access::readWrite), Access::readOnlyTarsel) << -1
            << "Saving any pending changes, then switching to read-only.";
        QTest::newRow("not mounted")
            << shown(ntfs(Access::notMounted, std::nullopt)) << -1
            << "Not mounted. Flip to Read & Write to open it with write access.";
        QTest::newRow("read and write")
            << shown(ntfs(Access::readWrite)) << -1
            << "Files on this drive can be created, changed and deleted.";
        QTest::newRow("read-only")
            << shown(ntfs(Access::readOnlySystem)) << -1
            << "Nothing on this drive can be changed. Flip to Read & Write to edit it.";
        // A native drive gets an empty line here; its wording comes from nativeAccessTexts.
        QTest::newRow("native") << shown(native(true)) << -1 << "";
    }
    void theAccessLineGivesTheLockFirst() {
        QFETCH(DriveViewState, state);
        QFETCH(int, lock);
        // The int column has no value for "no lock" of its own, so a negative number becomes
        // nullopt. This works as long as no enumerator is negative.
        const auto reason =
            lock < 0 ? std::nullopt : std::optional(static_cast<DriveLockReason>(lock));
        QCOMPARE(accessStateLine(state, reason), fetched<QString>("line"));
    }

    void nativeCardsSayWhetherTheSystemWrites() {
        const auto writable = nativeAccessTexts(native(true));
        QCOMPARE(writable.symbol, "checkmark");
        QCOMPARE(writable.explanation,
                 "ext4 drives work on every Linux computer without Tarsel. They're listed here so "
                 "you can manage all your drives in one window.");
        const auto locked = nativeAccessTexts(native(false));
        QCOMPARE(locked.symbol, "lock.fill");
        QCOMPARE(locked.label, "Read-only");
    }

    // The split is at the last plain space: "1 234 KB" keeps "1 234" as the number. Without a
    // plain space the whole text is the number and the unit is empty.
    void theCapacityCardSplitsAndCounts() {
        QCOMPARE(splitCapacity("12.3 GB"), (CapacitySplit{"12.3", "GB"}));
        QCOMPARE(splitCapacity("1 234 KB"), (CapacitySplit{"1 234", "KB"}));
        QCOMPARE(splitCapacity("Zero"), (CapacitySplit{"Zero", ""}));
        // A no-break space is part of the number.
        QCOMPARE(splitCapacity(QStringLiteral("1\u00a0000")), (CapacitySplit{"1\u00a0000", ""}));

        Drive drive = ntfs(Access::readWrite);
        drive.totalSize = 200;
        // Pairs of free space and expected percent for a total of 200. Used is total minus free,
        // rounded with halves going up: 101 free leaves 99, or 49.5 percent, which gives 50; 99
        // free gives 50.5 and so 51. Free space above the total clamps to 0 and a negative one to
        // 100.
        const std::pair<int64_t, int> cases[] = {{101, 50}, {99, 51},   {199, 1},
                                                 {300, 0},  {-50, 100}, {200, 0}};
        for (const auto &[free, percent] : cases) {
            drive.freeSpace = free;
            QCOMPARE(usedPercent(drive), percent);
        }
        drive.freeSpace = 300;
        QCOMPARE(usedFraction(drive), 0.0);
        drive.freeSpace = -50;
        QCOMPARE(usedFraction(drive), 1.0);
        drive.freeSpace = 150;
        QCOMPARE(usedFraction(drive), 0.25);
    }

    // Upper case follows the language: in Turkish a small i becomes a dotted capital İ, so disk4s1
    // turns into DİSK4S1.
    void theKickerLeavesOutWhatIsMissingAndFollowsTheLanguage() {
        Drive drive = ntfs(Access::readWrite);
        drive.bsdName = "disk4s1";
        QCOMPARE(kicker(drive, "en"), "USB · NTFS · DISK4S1");
        QCOMPARE(kicker(drive, "tr"), "USB · NTFS · DİSK4S1");
        // A missing part takes its separator with it, and an empty string counts as missing just
        // like an unset one.
        drive.busProtocol.reset();
        QCOMPARE(kicker(drive, "en"), "NTFS · DISK4S1");
        drive.busProtocol = "";
        QCOMPARE(kicker(drive, "en"), "NTFS · DISK4S1");
    }

    // An unset bus becomes a dash and an unset mount point becomes words. The vectors are compared
    // whole, so the order of the rows is checked too.
    void detailsShowADashAndNotMounted() {
        Drive drive = ntfs(Access::notMounted, std::nullopt);
        drive.busProtocol.reset();
        const std::vector<DetailRow> expected = {{"Format", "NTFS"},
                                                 {"Connection", "—"},
                                                 {"Device", "sdb1"},
                                                 {"Mounted at", "Not mounted"}};
        QCOMPARE(detailRows(drive), expected);
    }

    void cardReadersGetTheCardSymbol_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("SDXC in capitals") << "USB"
                                          << "Generic SDXC Reader"
                                          << "sdcard";
        QTest::newRow("secure digital bus") << "Secure Digital"
                                            << ""
                                            << "sdcard";
        QTest::newRow("card reader") << ""
                                     << "Multi Card Reader"
                                     << "sdcard";
        // The match runs from the end of the bus into the start of the media name, so the two have
        // to be searched as one text.
        QTest::newRow("sd card across the join") << "SD"
                                                 << "Card"
                                                 << "sdcard";
        QTest::newRow("usb stick") << "USB"
                                   << "SanDisk Ultra"
                                   << "externaldrive";
        QTest::newRow("nothing known") << ""
                                       << ""
                                       << "externaldrive";
    }
    void cardReadersGetTheCardSymbol() {
        QFETCH(QString, bus);
        QFETCH(QString, media);
        Drive drive;
        // An empty column leaves the optional unset, so these rows cover a missing value and not
        // an empty string.
        if (!bus.isEmpty())
            drive.busProtocol = bus.toStdString();
        if (!media.isEmpty())
            drive.mediaName = media.toStdString();
        QCOMPARE(symbolName(drive), fetched<QString>("symbol"));
    }

    void theUpdateBarFollowsTheRestartsAge() {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
        // With no known start the bar stands at its lowest value, 0.02. The last check of this
        // test expects the same for a moment 30 seconds before the start, where the age would be
        // negative.
        QCOMPARE(updateProgressFraction(std::nullopt, start), 0.02);
        QCOMPARE(updateProgressStage(0.02), "Checking the new version…");
        // Seconds since the restart, with the text due then. 8.3 and 8.5 lie on either side of a
        // change of stage; 1000 is far past the end and must still give the last text.
        const std::pair<double, const char *> stages[] = {
            {0, "Checking the new version…"},
            {8.3, "Checking the new version…"},
            {8.5, "Checking Tarsel File System…"},
            {16.9, "Waiting for the previous helper to close…"},
            {89.3, "Starting the new helper…"},
            {99.8, "Almost done…"},
            {1000, "Almost done…"},
        };
        for (const auto &[seconds, text] : stages) {
            const double fraction =
                updateProgressFraction(start, start.addMSecs(static_cast<qint64>(seconds * 1000)));
            // Elapsed time alone neither empties nor completes the bar: the fraction stays between
            // 0.02 and 0.98 even after 1000 seconds.
            QVERIFY(fraction >= 0.02 && fraction <= 0.98);
            QCOMPARE(updateProgressStage(fraction), QString(text));
        }
        QCOMPARE(updateProgressFraction(start, start.addSecs(-30)), 0.02);
    }

    // The two update banners are opposites: finishing has a tint and progress and no primary
    // button, while a restart is left to the user, so it has the button and no progress.
    void bannersByReason() {
        QCOMPARE(lockBannerTexts(DriveLockReason::setupIncomplete).button, "Open Setup");
        const auto finishing = lockBannerTexts(DriveLockReason::finishingUpdate);
        QVERIFY(finishing.accentTint && finishing.showsProgress && !finishing.primaryButton);
        const auto restart = lockBannerTexts(DriveLockReason::restartNeeded);
        QCOMPARE(restart.title, "Restart your computer to finish the update");
        QVERIFY(!restart.accentTint && !restart.showsProgress && restart.primaryButton);
    }
};

QTEST_GUILESS_MAIN(DriveViewRulesTest)
#include "DriveViewRules_qtest.moc"
