/*
 * Turns a drive and its momentary state into the texts, symbol names, colours and fractions the
 * views show. The functions change nothing and depend on no call order. Those that take a
 * DriveViewState read displayedAccess, which during a switch names the access being switched to,
 * while drive.access is the drive's own entry. Where several conditions hold at once, the order of
 * the tests decides which one the user sees: work in progress generally comes before the settled
 * access.
 */
#include "Drives/DriveViewRules.h"

#include "Platform/Bundle/Localized.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Tarsel {
namespace {

using Access = Drive::Access;

QString q(const std::string &text) {
    return QString::fromStdString(text);
}

// Shared by rowBar and rowAccessory, so that a row's moving bar and its spinner appear and vanish
// together.
bool showsProgress(const DriveViewState &state) {
    return state.isSwitching || state.isEjecting;
}

} // namespace

// Searches the bus protocol and media name, joined and in lower case, for a card phrase. "USB"
// with "SDXC Reader" contains "sdxc" and gives "sdcard"; "USB" with "Portable SSD" matches nothing
// and gives "externaldrive". With both fields absent the text is empty and the drive symbol
// results.
QString symbolName(const Drive &drive) {
    QStringList parts;
    for (const auto &part : {drive.busProtocol, drive.mediaName}) {
        if (part)
            parts << q(*part);
    }
    const QString text = parts.join(' ').toLower();
    for (const char *phrase : {"secure digital", "sd card", "sdxc", "sdhc", "card reader"}) {
        if (text.contains(QLatin1String(phrase)))
            return QStringLiteral("sdcard");
    }
    return QStringLiteral("externaldrive");
}

bool isWritableNatively(const Drive &drive) {
    return drive.access == Access::readWrite ||
           (drive.access == Access::native && drive.nativeWritable);
}

// With 1000 bytes in total and 250 free this gives 0.75. Unknown free space or no size gives 0,
// which also avoids a division by zero, and the clamp keeps the result in range when the two
// figures come from different sources and disagree, as with more free than total.
double usedFraction(const Drive &drive) {
    if (!drive.freeSpace || drive.totalSize <= 0)
        return 0;
    const double used = static_cast<double>(drive.totalSize - *drive.freeSpace) /
                        static_cast<double>(drive.totalSize);
    return std::clamp(used, 0.0, 1.0);
}

QString rowStatusText(const DriveViewState &state, const ByteCountText &bytes) {
    // Ejecting is tested first, so it wins if both marks are set. In the switching texts
    // displayedAccess is the goal, not the present state.
    if (state.isEjecting)
        return Tarsel::localized("Ejecting…");
    if (state.isSwitching) {
        return state.displayedAccess == Access::readWrite ? Tarsel::localized("Switching to read & write…")
                                                          : Tarsel::localized("Switching to read-only…");
    }
    QString text;
    switch (state.displayedAccess) {
    case Access::notMounted:
        text = Tarsel::localized("NTFS · Not mounted");
        break;
    case Access::readOnlySystem:
    case Access::readOnlyTarsel:
        text = Tarsel::localized("NTFS · Read-only");
        break;
    case Access::readWrite:
        text = Tarsel::localized("NTFS · Read & write");
        break;
    case Access::native:
        text = state.drive.nativeWritable ? q(state.drive.format)
                                          : Tarsel::localized("%1 · Read-only").arg(q(state.drive.format));
        break;
    }
    // Both values go into one arg call, which fills the places in a single pass; chained calls
    // could replace a "%1" that came in with the format name. A read-only drive gives "NTFS ·
    // Read-only · 12 GB free". Without a free figure the total size follows instead, with no word
    // after it.
    if (state.drive.freeSpace)
        return Tarsel::localized("%1 · %2 free").arg(text, bytes(*state.drive.freeSpace));
    return text + QStringLiteral(" · ") + bytes(state.drive.totalSize);
}

RowBar rowBar(const DriveViewState &state) {
    if (showsProgress(state))
        return RowBar::indeterminate;
    // The same test as in usedFraction, so its 0 for missing figures shows as a plain track rather
    // than as an empty drive.
    if (!state.drive.freeSpace || state.drive.totalSize <= 0)
        return RowBar::track;
    return RowBar::usage;
}

bool rowBarWritable(const DriveViewState &state) {
    // A native volume never gets the writable look, even when it can be written to. Another drive
    // gets it as soon as a switch towards read and write begins.
    return state.drive.access != Access::native && state.displayedAccess == Access::readWrite;
}

// The spinner comes first, so no eject button is offered while a switch or an eject runs. On hover
// the button takes the place of the dot or lock, but only if the drive is ejectable or mounted. A
// native volume has neither mark and shows nothing otherwise.
RowAccessory rowAccessory(const DriveViewState &state, bool hovering) {
    if (showsProgress(state))
        return RowAccessory::spinner;
    if (hovering && (state.drive.isEjectable || state.drive.mountPoint))
        return RowAccessory::ejectButton;
    if (state.drive.access != Access::native) {
        return state.displayedAccess == Access::readWrite ? RowAccessory::readWriteDot
                                                          : RowAccessory::lock;
    }
    return RowAccessory::none;
}

bool dropWritable(const DriveViewState &state) {
    if (state.drive.access == Access::native)
        return state.drive.nativeWritable;
    // During a switch to read and write displayedAccess already says readWrite although the mount
    // may not be ready, so files are refused until the switch ends.
    return state.displayedAccess == Access::readWrite && !state.isSwitching;
}

QString pageStatusText(const DriveViewState &state) {
    if (state.isEjecting)
        return Tarsel::localized("Ejecting…");
    if (state.isSwitching) {
        return state.displayedAccess == Access::readWrite
                   ? Tarsel::localized("Switching to read and write…")
                   : Tarsel::localized("Switching to read-only…");
    }
    switch (state.displayedAccess) {
    case Access::readOnlySystem:
        return Tarsel::localized("Read-only, opened by Linux");
    case Access::readOnlyTarsel:
        return Tarsel::localized("Read-only, through Tarsel");
    case Access::readWrite:
        return Tarsel::localized("Read and write, through Tarsel");
    case Access::native:
        return isWritableNatively(state.drive)
                   ? Tarsel::localized("Read and write, built into Linux")
                   : Tarsel::localized("Read-only (the drive or card is locked)");
    // Leaves the switch for the shared return below, which gives the function a result on every
    // path.
    case Access::notMounted:
        break;
    }
    return Tarsel::localized("Not mounted");
}

// Native volumes are settled first, so the switch and access colours apply to the others only. The
// amber of a running switch is tested before the access, or a switch towards read and write would
// already show the finished colour. In the eight-digit form Qt reads the first pair as alpha.
QString statusDotColor(const DriveViewState &state) {
    const QString grey = QStringLiteral("#8E8E93");
    if (state.drive.access == Access::native) {
        // Primary text at 75 % opacity (0xBF).
        return state.drive.nativeWritable ? QStringLiteral("#BFF5F5F7") : grey;
    }
    if (state.isSwitching)
        return QStringLiteral("#FFB020");
    if (state.displayedAccess == Access::readWrite)
        return QStringLiteral("#FF5A1F");
    return grey;
}

QString kicker(const Drive &drive, const QString &languageCode) {
    QStringList parts;
    for (const auto &part : {drive.busProtocol, std::optional<std::string>(drive.format),
                             std::optional<std::string>(drive.bsdName)}) {
        // Absent and empty parts are dropped before joining, so no separator stands alone: "USB",
        // "NTFS" and "sdb1" give "USB · NTFS · SDB1". Upper case follows the given language's
        // rules rather than the system's.
        if (part && !part->empty())
            parts << q(*part);
    }
    return QLocale(languageCode).toUpper(parts.join(QStringLiteral(" · ")));
}

CapacitySplit splitCapacity(const QString &formatted) {
    // Splitting at the last space keeps spaces inside the number: "1 234 GB" gives "1 234" and
    // "GB". Only the ordinary space counts, so the byte formatter must put one before the unit;
    // without it the whole text is the number and the unit is empty.
    const qsizetype space = formatted.lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return {formatted, QString()};
    return {formatted.left(space), formatted.mid(space + 1)};
}

int usedPercent(const Drive &drive) {
    if (drive.totalSize < 1)
        return 0;
    const double used = static_cast<double>(drive.totalSize - drive.freeSpace.value_or(0)) /
                        static_cast<double>(drive.totalSize);
    // Rounds to the nearest whole number: 3 bytes in total with 1 free is 66.67 percent and gives
    // 67. The clamp keeps the result from 0 to 100.
    return static_cast<int>(std::round(std::clamp(used, 0.0, 1.0) * 100));
}

std::vector<DetailRow> detailRows(const Drive &drive) {
    return {
        {Tarsel::localized("Format", "Label: the drive's file system, e.g. NTFS"), q(drive.format)},
        {Tarsel::localized("Connection", "Label: how the drive is connected, e.g. USB"),
         drive.busProtocol ? q(*drive.busProtocol) : QStringLiteral("—")},
        {Tarsel::localized("Device", "Label: the drive's device name, e.g. disk4s1"), q(drive.bsdName)},
        {Tarsel::localized("Mounted at"),
         drive.mountPoint ? q(*drive.mountPoint) : Tarsel::localized("Not mounted")},
    };
}

QString accessStateLine(const DriveViewState &state, std::optional<DriveLockReason> lockReason) {
    // A lock reason outranks everything about the drive itself, even a running switch. Each case
    // returns, so the code below runs only when nothing holds writing back.
    if (lockReason) {
        switch (*lockReason) {
        case DriveLockReason::setupIncomplete:
            return Tarsel::localized("Finish setup to turn on writing.");
        case DriveLockReason::finishingUpdate:
            return Tarsel::localized(
                "Tarsel is finishing its update. Writing turns back on within 2 minutes.");
        case DriveLockReason::restartNeeded:
            return Tarsel::localized(
                "Restart your computer to finish the update. Writing turns back on after that.");
        }
    }
    // The waiting text gives way once the drive is being switched, because the switch text then
    // describes what is happening.
    if (state.awaitingReopen && !state.isSwitching) {
        return Tarsel::localized("Opening again after the update. If Linux is slow to start the new "
                         "Tarsel File System, this can take a few minutes.");
    }
    if (state.isSwitching) {
        return state.displayedAccess == Access::readWrite
                   ? Tarsel::localized("Turning on write access. This takes a moment.")
                   : Tarsel::localized("Saving any pending changes, then switching to read-only.");
    }
    switch (state.displayedAccess) {
    case Access::notMounted:
        return Tarsel::localized("Not mounted. Flip to Read & Write to open it with write access.");
    case Access::readWrite:
        return Tarsel::localized("Files on this drive can be created, changed and deleted.");
    case Access::native:
        // Empty on purpose for a native volume: its explanation comes from nativeAccessTexts.
        return {};
    case Access::readOnlySystem:
    case Access::readOnlyTarsel:
        break;
    }
    return Tarsel::localized("Nothing on this drive can be changed. Flip to Read & Write to edit it.");
}

// The format name is filled into the explanation, so an exFAT drive reads "exFAT drives work on
// every Linux computer…". The read-only texts name no format.
NativeAccessTexts nativeAccessTexts(const Drive &drive) {
    if (isWritableNatively(drive)) {
        return {QStringLiteral("checkmark"), Tarsel::localized("Read and write, built into Linux"),
                Tarsel::localized("%1 drives work on every Linux computer without Tarsel. They're listed "
                          "here so you can manage all your drives in one window.")
                    .arg(q(drive.format))};
    }
    return {QStringLiteral("lock.fill"), Tarsel::localized("Read-only"),
            Tarsel::localized("Linux opened this drive read-only. If it's an SD card, check the small "
                      "lock switch on its side.")};
}

// The values are matched to the fields of LockBannerTexts by position, and the last three are bare
// flags, so reordering those fields would change the banners without a compile error. Finishing an
// update sets the flags the opposite way from the other two reasons.
LockBannerTexts lockBannerTexts(DriveLockReason reason) {
    switch (reason) {
    case DriveLockReason::setupIncomplete:
        return {QStringLiteral("wrench.and.screwdriver"),
                Tarsel::localized("Finish setup to write to drives"),
                Tarsel::localized("Linux needs you to allow Tarsel File System once."),
                Tarsel::localized("Open Setup"),
                false,
                true,
                false};
    case DriveLockReason::finishingUpdate:
        return {QStringLiteral("arrow.triangle.2.circlepath"),
                Tarsel::localized("Finishing the update"),
                Tarsel::localized("Drives switch back to read and write by themselves in about 2 minutes. "
                          "To finish right away, restart your computer."),
                Tarsel::localized("Restart Now"),
                true,
                false,
                true};
    case DriveLockReason::restartNeeded:
        break;
    }
    return {QStringLiteral("restart"),
            Tarsel::localized("Restart your computer to finish the update"),
            Tarsel::localized("Tarsel was updated, and Linux uses the new version after a restart. Until "
                      "then drives open read-only."),
            Tarsel::localized("Restart Now"),
            false,
            true,
            false};
}

QString restartButtonHelp() {
    return Tarsel::localized(
        "Shows the system's Restart dialog. Your computer only restarts if you confirm.");
}

// An estimate from elapsed time, not a measurement: 105 seconds count as the full length, so 42
// seconds give 0.4. The limits keep the bar visibly started at 0.02, also without a start time or
// with a clock set back, and hold it at 0.98 until the update really ends.
double updateProgressFraction(const std::optional<QDateTime> &restartStartedAt,
                              const QDateTime &at) {
    if (!restartStartedAt)
        return 0.02;
    const double seconds = static_cast<double>(restartStartedAt->msecsTo(at)) / 1000.0;
    return std::min(std::max(seconds / 105.0, 0.02), 0.98);
}

QString updateProgressStage(double fraction) {
    // Thresholds must rise, because the first one above the fraction wins; a fraction equal to a
    // threshold belongs to the next stage. With updateProgressFraction, 42 seconds give 0.4, which
    // passes 0.08 and 0.16 and stops at 0.85, the wait for the previous helper. The table is built
    // once, so its texts are only marked for translation here and translated on each call.
    static const std::pair<double, const char *> stages[] = {
        {0.08, QT_TRANSLATE_NOOP("Tarsel", "Checking the new version…")},
        {0.16, QT_TRANSLATE_NOOP("Tarsel", "Checking Tarsel File System…")},
        {0.85, QT_TRANSLATE_NOOP("Tarsel", "Waiting for the previous helper to close…")},
        {0.95, QT_TRANSLATE_NOOP("Tarsel", "Starting the new helper…")},
        {1.01, QT_TRANSLATE_NOOP("Tarsel", "Almost done…")},
    };
    for (const auto &[threshold, text] : stages) {
        if (threshold > fraction)
            return Tarsel::localized(text);
    }
    // Reached only by a fraction of 1.01 or more, which updateProgressFraction doesn't produce.
    return Tarsel::localized("Almost done…");
}

} // namespace Tarsel
