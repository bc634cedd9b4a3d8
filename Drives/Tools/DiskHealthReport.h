// What a drive says about its own condition, as the health sheet shows it: a verdict with a
// headline and an explanation, and a short table. It is judged from the NVMe SMART / Health
// Information log when the drive has one, else from the SMART status diskutil reports; without
// either it says that health data isn't available. Building one never fails: a source that
// can't be read only narrows what the report can say.
//
// The log page needs root: the app reads it itself when it runs as root, else asks the
// privileged helper when the helper is enabled (and the disk is NVMe), else goes without.
#pragma once

#include "Drives/Core/Drive.h"
#include "Drives/Core/Tools/NVMeSMART.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarsel {

class HelperManager;

struct DiskHealthReport {
    enum class Verdict { healthy, watch, failing, unavailable };

    struct Item {
        enum class Level { normal, watch, bad };
        QString label;
        QString value;
        Level level = Level::normal;
        bool operator==(const Item &) const = default;
    };

    Verdict verdict = Verdict::unavailable;
    QString headline;
    QString explanation;
    std::vector<Item> items;
    std::optional<QString> model;

    DiskHealthReport() = default;
    // The report judged from an NVMe log.
    DiskHealthReport(const NVMeSMART::Log &log, const std::optional<QString> &smartStatus,
                     const std::optional<QString> &model);
    // The report without a log: the SMART status alone decides.
    static DiskHealthReport fromSMARTStatus(const std::optional<QString> &smartStatus,
                                            const std::optional<QString> &model);

    // Where a report's facts come from.
    struct Sources {
        std::string diskutil; // the diskutil stand-in
        // The disk's log read by the app itself (which only root can); none without one.
        std::function<std::optional<NVMeSMART::Log>(const std::string &bsdName)> readLog;
        // Whether sysfs names the disk an NVMe disk, which only then goes to the helper.
        std::function<bool(const std::string &bsdName)> isNVMe;
        double helperTimeout = 15; // seconds
    };
    static Sources systemSources();
    // What load() uses: the system's, unless a test set others.
    static Sources defaultSources();
    static void setDefaultSources(std::optional<Sources> sources);

    // Builds the report for the drive's whole disk, off the main thread; the helper (when given
    // and enabled) is asked on the awaiting thread, which must be the main thread.
    static QCoro::Task<DiskHealthReport> load(Drive drive, HelperManager *helper);
    // The report from diskutil and the app's own reading of the log; blocks.
    static DiskHealthReport make(const std::string &bsdName,
                                 const std::optional<QString> &fallbackModel,
                                 const Sources &sources = defaultSources());

    // What `diskutil info -plist` says of the disk: its "SMARTStatus" and "MediaName"; nothing
    // when diskutil can't run, fails, or prints no dictionary.
    struct DiskutilFacts {
        std::optional<QString> smartStatus;
        std::optional<QString> mediaName; // only when not empty
    };
    static std::optional<DiskutilFacts> diskutilInfo(const std::string &diskutil,
                                                     const std::string &bsdName);

    // "12 hours", "1,234 hours (51 days)", "10,000 hours (1.1 years)".
    static QString poweredOnText(uint64_t hours);
    // "a", "a and b", "a, b and c".
    static QString sentence(const QStringList &phrases);
    // How "Data written" is written; the app sets its byte-count formatter.
    static void setByteCountText(std::function<QString(int64_t)> text);

    // For the views: verdict ("healthy", "watch", "failing", "unavailable"), headline,
    // explanation, items (each label, value, level: "normal", "watch", "bad"), model (absent
    // when unknown).
    QVariantMap toVariantMap() const;

    bool operator==(const DiskHealthReport &) const = default;

private:
    static DiskHealthReport assemble(const std::optional<DiskutilFacts> &facts,
                                     const std::optional<NVMeSMART::Log> &log,
                                     const std::optional<QString> &fallbackModel);
};

} // namespace Tarsel
