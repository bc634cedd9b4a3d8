// What the drive views show, as functions of what the drive list knows about a drive: the texts,
// colours, symbols and bars of the sidebar rows, the drive page, the access cards, the lock banner
// and the update progress bar. The views draw these and decide nothing themselves.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/DriveLockReason.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tarsel {

// One drive as the drive list shows it at this moment.
struct DriveViewState {
    Drive drive;
    Drive::Access displayedAccess =
        Drive::Access::notMounted; // the access a pending switch asks for
    bool isSwitching = false;
    bool isEjecting = false;
    bool isBusy = false;
    bool awaitingReopen = false;
};

// A byte count as the app writes it: a number, a plain space and a decimal unit ("12.3 GB").
using ByteCountText = std::function<QString(int64_t)>;

// The drive's symbol: "sdcard" for card readers and SD cards, else "externaldrive".
QString symbolName(const Drive &drive);
// The system serves the drive itself with write access.
bool isWritableNatively(const Drive &drive);
// (total − free) ÷ total, kept within 0…1; 0 without a free space or a total.
double usedFraction(const Drive &drive);

// Sidebar row.
QString rowStatusText(const DriveViewState &state, const ByteCountText &bytes);
enum class RowBar { indeterminate, track, usage };
RowBar rowBar(const DriveViewState &state);
// The usage bar of a row is orange (writable) rather than grey.
bool rowBarWritable(const DriveViewState &state);
enum class RowAccessory { spinner, ejectButton, readWriteDot, lock, none };
RowAccessory rowAccessory(const DriveViewState &state, bool hovering);
// Files dropped on the row may be written to the drive.
bool dropWritable(const DriveViewState &state);

// Drive page.
QString pageStatusText(const DriveViewState &state);
// The status dot's colour as QML reads it: "#RRGGBB", or "#AARRGGBB" with an opacity.
QString statusDotColor(const DriveViewState &state);
// Bus, format and device name, joined by " · ", in capitals by `languageCode`'s rules.
QString kicker(const Drive &drive, const QString &languageCode);
// A formatted byte count split at its last plain space: "12.3 GB" gives "12.3" and "GB".
struct CapacitySplit {
    QString number;
    QString unit;
    bool operator==(const CapacitySplit &) const = default;
};
CapacitySplit splitCapacity(const QString &formatted);
// The used share in whole percent, halves away from zero; for drives with a total of 1 or more.
int usedPercent(const Drive &drive);
struct DetailRow {
    QString label;
    QString value;
    bool operator==(const DetailRow &) const = default;
};
std::vector<DetailRow> detailRows(const Drive &drive);

// Access cards.
QString accessStateLine(const DriveViewState &state, std::optional<DriveLockReason> lockReason);
struct NativeAccessTexts {
    QString symbol;
    QString label;
    QString explanation;
};
NativeAccessTexts nativeAccessTexts(const Drive &drive);

// Lock banner.
struct LockBannerTexts {
    QString symbol;
    QString title;
    QString message;
    QString button;
    bool accentTint = false;    // accent for finishing the update, amber otherwise
    bool primaryButton = false; // the accent-filled button, else the secondary one
    bool showsProgress = false; // the update progress bar under the message
};
LockBannerTexts lockBannerTexts(DriveLockReason reason);
QString restartButtonHelp();

// Update progress bar: 0.02 without a restart; else the seconds since it began ÷ 105, within
// 0.02…0.98.
double updateProgressFraction(const std::optional<QDateTime> &restartStartedAt,
                              const QDateTime &at);
QString updateProgressStage(double fraction);

} // namespace Tarsel
