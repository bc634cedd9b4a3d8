/*
 * Turns a drive's map, the typed volume name and the service objects into what the tool views
 * show: buttons with their enabled state, format choices, hints and measurement texts. Formats
 * travel as raw strings: formats() hands them out, and the title and name methods turn them back
 * into a DiskFormat. Services arrive as plain QObject pointers and are cast on each call, so a
 * null or an object of another class gives a fallback instead of a crash. Only turning on the
 * helper and copying text act on the system.
 */
#include "App/Tools/ToolRules.h"

#include "Drives/DriveListViewModel.h"
#include "Drives/FileSystemExtensionStatus.h"
#include "Drives/HelperManager.h"
#include "Drives/Tools/DiskFormat.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/System/Paths.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace Tarsel {
namespace {

QVariantMap button(const char *kind, const char *symbol, const QString &title,
                   const QString &subtitle, bool enabled) {
    return {{QStringLiteral("kind"), QString::fromLatin1(kind)},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("enabled"), enabled}};
}

// A format DiskFormat recognizes is judged by its kind alone. For other names the letters "FAT" in
// any case are enough, so an unrecognized "Fat16" still counts as a Windows format.
bool isWindowsFormat(const QString &format) {
    auto known = DiskFormat::fromFileSystemName(format.toStdString());
    if (known) {
        return *known == DiskFormat::ntfs || *known == DiskFormat::exfat ||
               *known == DiskFormat::fat32;
    }
    return format.toUpper().contains(QStringLiteral("FAT"));
}

} // namespace

// Returns a reference to one registration created on the first call, so a change made through it
// lasts and is used by later turnOnHelper() calls.
ToolRules::HelperRegistration &ToolRules::helperRegistration() {
    static HelperRegistration registration{Platform::systemPaths().launchctl};
    return registration;
}

QVariantList ToolRules::toolButtons(const QVariantMap &drive) const {
    // A missing mount point and an empty one both count as not mounted.
    const bool mounted = drive.contains(QStringLiteral("mountPoint")) &&
                         !drive.value(QStringLiteral("mountPoint")).toString().isEmpty();
    // A key missing from the map reads as false or as an empty string, so a drive without "isBusy"
    // is treated as idle.
    const bool busy = drive.value(QStringLiteral("isBusy")).toBool();
    const QString format = drive.value(QStringLiteral("format")).toString();
    const QString access = drive.value(QStringLiteral("access")).toString();
    const bool windows = isWindowsFormat(format);
    // "native" access alone doesn't prove that the drive can be written; it needs nativeWritable
    // as well.
    const bool writable = access == QStringLiteral("readWrite") ||
                          (access == QStringLiteral("native") &&
                           drive.value(QStringLiteral("nativeWritable")).toBool());
    // The subtitle names the first condition that fails, in the order format, mount, write access.
    // An unmounted exFAT drive gets "Mount the drive first", while a drive of another format is
    // told that the tool isn't for it, mounted or not.
    QString cleanup;
    if (!windows) {
        cleanup = Tarsel::localized("For Windows and exFAT drives");
    } else if (!mounted) {
        cleanup = Tarsel::localized("Mount the drive first");
    } else if (writable) {
        cleanup = Tarsel::localized("Hidden ._ and .DS_Store files");
    } else {
        cleanup = Tarsel::localized("Needs Read & Write");
    }
    // The volume mounted at "/" is excluded even when it passes the other three conditions.
    const bool canClean =
        windows && mounted && writable &&
        drive.value(QStringLiteral("mountPoint")).toString() != QStringLiteral("/");
    // Each tool has its own conditions: health stays available on a busy or unmounted drive, the
    // speed test needs a mount, and checking needs a format DiskFormat recognizes but no mount.
    // Erasing only requires that the drive isn't busy.
    return {
        button("speed", "gauge.with.dots.needle.67percent", Tarsel::localized("Speed test"),
               mounted ? Tarsel::localized("How fast it reads and writes")
                       : Tarsel::localized("Mount the drive first"),
               mounted && !busy),
        button("health", "heart.text.square", Tarsel::localized("Disk health"),
               Tarsel::localized("What the drive says about itself"), true),
        button("check", "stethoscope", Tarsel::localized("Check & repair"),
               Tarsel::localized("Find and fix file-system errors"),
               !busy && DiskFormat::fromFileSystemName(format.toStdString()).has_value()),
        button("format", "eraser", Tarsel::localized("Erase & format"), Tarsel::localized("NTFS, exFAT and FAT32"),
               !busy),
        button("cleanup", "sparkles", Tarsel::localized("Clean up Mac files"), cleanup, !busy && canClean),
    };
}

QVariantList ToolRules::formats() const {
    QVariantList list;
    // The order here is the order of the returned list.
    for (DiskFormat format : {DiskFormat::ntfs, DiskFormat::exfat, DiskFormat::fat32}) {
        list.push_back(QVariantMap{{QStringLiteral("raw"), format.rawValue()},
                                   {QStringLiteral("title"), format.title()},
                                   {QStringLiteral("detail"), format.detail()}});
    }
    return list;
}

QString ToolRules::formatTitle(const QString &format) const {
    auto chosen = DiskFormat::fromRawValue(format);
    return chosen ? chosen->title() : QString();
}

QString ToolRules::byteCountText(QObject *drives, double bytes) const {
    auto *list = qobject_cast<DriveListViewModel *>(drives);
    // Uses the list's own formatter if one is set, otherwise plain digits. The cast drops any
    // fraction, so 1536.9 becomes "1536"; a double holds whole byte counts exactly up to 2^53.
    return list && list->byteCount ? list->byteCount(static_cast<int64_t>(bytes))
                                   : QString::number(static_cast<qint64>(bytes));
}

QString ToolRules::measuredText(const QVariantMap &result, QObject *drives) const {
    const QString film = result.value(QStringLiteral("filmSentence")).toString();
    const QString size =
        byteCountText(drives, result.value(QStringLiteral("bytesTested")).toDouble());
    // Only a test that wrote its own file may say that the file is deleted. Both texts go through
    // the two-argument arg(), which fills the places in one pass, so a "%2" inside the film
    // sentence isn't replaced.
    return result.value(QStringLiteral("readFromExistingFiles")).toBool()
               ? Tarsel::localized("%1 Measured with %2 of data.", "%1 is a film sentence").arg(film, size)
               : Tarsel::localized("%1 Measured with %2 of data; the test file is deleted.",
                           "%1 is a film sentence")
                     .arg(film, size);
}

QString ToolRules::sanitizedName(const QString &format, const QString &typed) const {
    auto chosen = DiskFormat::fromRawValue(format);
    // An unknown format leaves the typed name unchanged.
    return chosen ? chosen->sanitizedName(typed) : typed;
}

// Explains how the volume name will differ from what was typed, or returns an empty string when
// there is nothing to explain or the format is unknown.
QString ToolRules::nameHint(const QString &format, const QString &typed) const {
    auto chosen = DiskFormat::fromRawValue(format);
    if (!chosen) {
        return {};
    }
    const QString final = chosen->sanitizedName(typed);
    // Outer spaces and tabs are removed before comparing, so losing only those isn't worth a hint:
    // for " Data " with the final name "Data" the result is empty. Blanks inside the name stay and
    // count as typed.
    QString trimmed = typed;
    while (!trimmed.isEmpty() &&
           (trimmed.front() == QLatin1Char(' ') || trimmed.front() == QLatin1Char('\t'))) {
        trimmed.remove(0, 1);
    }
    while (!trimmed.isEmpty() &&
           (trimmed.back() == QLatin1Char(' ') || trimmed.back() == QLatin1Char('\t'))) {
        trimmed.chop(1);
    }
    if (final == trimmed) {
        return {};
    }
    // FAT32 gets its own sentence because its names are also put in capitals.
    const char *text = *chosen == DiskFormat::fat32
                           ? "Will be named “%1” (%2 allows %3 characters, in capitals)."
                           : "Will be named “%1” (%2 allows %3 characters).";
    return Tarsel::localized(text).arg(final, chosen->title(), QString::number(chosen->maxNameLength()));
}

bool ToolRules::extensionEnabled(QObject *fileSystem) const {
    // qobject_cast gives null for a null pointer or another class, and the answer is then false;
    // the two helper queries below work the same way.
    auto *status = qobject_cast<FileSystemExtensionStatus *>(fileSystem);
    return status && status->kind() == FileSystemExtensionStatus::Kind::enabled;
}

bool ToolRules::helperEnabled(QObject *helper) const {
    auto *manager = qobject_cast<HelperManager *>(helper);
    return manager && manager->state() == HelperManager::State::enabled;
}

bool ToolRules::helperAwaitsApproval(QObject *helper) const {
    auto *manager = qobject_cast<HelperManager *>(helper);
    return manager && manager->state() == HelperManager::State::requiresApproval;
}

void ToolRules::turnOnHelper(QObject *helper) const {
    QPointer<HelperManager> manager = qobject_cast<HelperManager *>(helper);
    // A helper that already waits for approval is registered, so asking for an administrator again
    // is skipped.
    if (!manager || manager->state() == HelperManager::State::requiresApproval) {
        return;
    }
    // The coroutine owns a copy of the registration, so later changes to the shared one don't
    // reach a prompt that is already open.
    auto run = [](QPointer<HelperManager> manager,
                  HelperRegistration registration) -> QCoro::Task<> {
        auto prompting = AdminTool::run(
            registration.launchctl, {"bootstrap", "system", registration.record},
            Tarsel::localizedString("Tarsel needs an administrator to turn on its background helper."),
            registration.admin);
        // The command's result isn't looked at; the refresh below reads the helper's state anew,
        // whether the command worked or not.
        co_await prompting;
        // The manager may have been destroyed while the prompt was open; the QPointer is null
        // then.
        if (manager) {
            manager->refreshStatus();
        }
    };
    run(manager, helperRegistration());
}

void ToolRules::copyText(const QString &text) const {
    // The clipboard belongs to the QGuiApplication, so this must run on the GUI thread while the
    // application exists.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace Tarsel
