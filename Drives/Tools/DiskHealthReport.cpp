/*
 * Builds a report on a drive's health from what diskutil says and, where it can be had, the NVMe
 * health log, read directly or through the helper. load() hands the blocking reads to runDetached
 * and may then ask the helper; make() reads in one blocking pass without it; both end in
 * assemble(). With a log, the constructor grades the readings into rows and a verdict; without
 * one, fromSMARTStatus() has just the status to go on. toVariantMap() passes the result on under
 * fixed, untranslated names. The sources and the byte formatter are shared by the whole process
 * and can be replaced.
 */
#include "Drives/Tools/DiskHealthReport.h"

#include "Drives/Core/ExecTask.h"
#include "Drives/HelperManager.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/System/Paths.h"

#include <QLocale>
#include <QPointer>

#include <plist/plist.h>

#include <cmath>
#include <limits>
#include <unistd.h>

namespace Tarsel {

namespace {

using Platform::Concurrency::QoS;
using Platform::Concurrency::runDetached;
using Level = DiskHealthReport::Item::Level;
using Verdict = DiskHealthReport::Verdict;

// Returned by reference so that setByteCountText() can replace it. The default counts in powers of
// 1000 with one decimal: 1,500,000 bytes are 1.5 MB.
std::function<QString(int64_t)> &byteCountFormatter() {
    static std::function<QString(int64_t)> text = [](int64_t bytes) {
        return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
    };
    return text;
}

// Empty until setDefaultSources() fills it; defaultSources() then returns this instead of the
// system's sources.
std::optional<DiskHealthReport::Sources> &chosenSources() {
    static std::optional<DiskHealthReport::Sources> chosen;
    return chosen;
}

QString grouped(uint64_t number) {
    return QLocale().toString(static_cast<qulonglong>(number));
}

QString percent(int value) {
    return QString::number(value) + QLatin1Char('%');
}

// Translates the two values the report knows; any other status is shown as diskutil wrote it.
QString smartStatusValue(const QString &status) {
    if (status == QLatin1String("Verified")) {
        return Tarsel::localized("Verified", "SMART status of a drive");
    }
    if (status == QLatin1String("Failing")) {
        return Tarsel::localized("Failing", "SMART status of a drive");
    }
    return status;
}

QString levelName(Level level) {
    switch (level) {
    case Level::normal:
        return QStringLiteral("normal");
    case Level::watch:
        return QStringLiteral("watch");
    case Level::bad:
        return QStringLiteral("bad");
    }
    return {};
}

QString verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::healthy:
        return QStringLiteral("healthy");
    case Verdict::watch:
        return QStringLiteral("watch");
    case Verdict::failing:
        return QStringLiteral("failing");
    case Verdict::unavailable:
        return QStringLiteral("unavailable");
    }
    return {};
}

// One property list, freed with the holder.
struct Plist {
    // Stays null for an empty text, so diskutilInfo() tests it before use.
    plist_t root = nullptr;
    explicit Plist(const std::string &text) {
        if (!text.empty()) {
            plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
        }
    }
    ~Plist() { plist_free(root); }
    // A copy would free the same root twice.
    Plist(const Plist &) = delete;
    Plist &operator=(const Plist &) = delete;
};

// Nothing for a missing key or a value of another type; an empty string comes back as an empty
// text, not as nothing.
std::optional<QString> stringMember(plist_t dict, const char *key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    // libplist allocates the string for the caller, so it is copied into a QString and then freed.
    char *value = nullptr;
    plist_get_string_val(node, &value);
    QString text = QString::fromUtf8(value ? value : "");
    std::free(value);
    return text;
}

// Makes an empty text count as none, so that assemble() uses the fallback model.
std::optional<QString> nonEmpty(std::optional<QString> text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

// A reading can add a row, and a phrase to one of two lists: problems, which make the verdict
// failing, or concerns, which make it watch. The phrases end up inside a longer sentence, so they
// begin in lower case and have no full stop.
DiskHealthReport::DiskHealthReport(const NVMeSMART::Log &log,
                                   const std::optional<QString> &smartStatus,
                                   const std::optional<QString> &model)
    : model(model) {
    QStringList problems;
    QStringList concerns;
    if (log.criticalWarning != 0) {
        problems << Tarsel::localized("the drive raised a critical warning",
                                      "Completes “The drive reports that …”");
    }
    if (smartStatus == QLatin1String("Failing")) {
        problems << Tarsel::localized("the system reports its self-check as failing",
                                      "Completes “The drive reports that …”");
    }
    if (log.temperatureCelsius) {
        const int degrees = *log.temperatureCelsius;
        // Up to 64 °C is normal, 65 to 74 is watch, 75 and above is bad. The phrase joins the
        // concerns at either level, so heat alone gives no more than watch: at 80 °C the row is
        // bad and the verdict watch.
        const Level level = degrees > 74    ? Level::bad
                            : degrees >= 65 ? Level::watch
                                            : Level::normal;
        if (degrees >= 65) {
            concerns << Tarsel::localized("it's running hot (%1 °C)",
                                          "Completes “The drive works, but …”")
                            .arg(degrees);
        }
        items.push_back({Tarsel::localized("Temperature"),
                         QString::number(degrees) + QStringLiteral(" °C"), level});
    }
    const int used = log.percentageUsed;
    // The used share can pass 100, so the rest is capped: 120 gives 0% left instead of -20%. At 85
    // the row shows 15% with the level watch; from 100 on it is bad.
    const int lifeLeft = used > 100 ? 0 : 100 - used;
    Level wear = Level::normal;
    if (used >= 100) {
        problems << Tarsel::localized("it has used up its rated life",
                                      "Completes “The drive reports that …”");
        wear = Level::bad;
    } else if (used >= 80) {
        concerns << Tarsel::localized("most of its rated life is used",
                                      "Completes “The drive works, but …”");
        wear = Level::watch;
    }
    items.push_back({Tarsel::localized("Life left"), percent(lifeLeft), wear});
    // Two zeros leave the row out. Otherwise the spare is bad only below the threshold: with a
    // threshold of 10, 9 is bad and 10 is normal.
    if (log.availableSpare != 0 || log.availableSpareThreshold != 0) {
        Level spare = Level::normal;
        if (log.availableSpare < log.availableSpareThreshold) {
            problems << Tarsel::localized("it's running out of spare blocks",
                                          "Completes “The drive reports that …”");
            spare = Level::bad;
        }
        items.push_back({Tarsel::localized("Spare blocks"), percent(log.availableSpare), spare});
    }
    Level errors = Level::normal;
    if (log.mediaErrors > 0) {
        concerns << Tarsel::localized("it has recorded %1 data errors",
                                      "Completes “The drive works, but …”")
                        .arg(QString::number(static_cast<qulonglong>(log.mediaErrors)));
        errors = Level::watch;
    }
    items.push_back({Tarsel::localized("Data errors"), grouped(log.mediaErrors), errors});
    // The counter is unsigned and the formatter takes a signed number: without the cap, a value
    // above the int64_t maximum would turn negative.
    const uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    items.push_back(
        {Tarsel::localized("Data written"),
         byteCountFormatter()(static_cast<int64_t>(std::min(log.bytesWritten, largest))),
         Level::normal});
    items.push_back(
        {Tarsel::localized("Powered on"), poweredOnText(log.powerOnHours), Level::normal});
    items.push_back(
        {Tarsel::localized("Unsafe shutdowns"), grouped(log.unsafeShutdowns), Level::normal});
    if (smartStatus && !smartStatus->isEmpty()) {
        items.push_back({Tarsel::localized("SMART status"), smartStatusValue(*smartStatus),
                         *smartStatus == QLatin1String("Failing") ? Level::bad : Level::normal});
    }
    // One problem outweighs any number of concerns. The sentence then names the problems alone;
    // the concerns still show in the levels of their rows.
    if (!problems.isEmpty()) {
        verdict = Verdict::failing;
        headline = Tarsel::localized("This drive needs attention");
        explanation = Tarsel::localized(
                          "The drive reports that %1. Copy everything you want to keep off it now.")
                          .arg(sentence(problems));
    } else if (!concerns.isEmpty()) {
        verdict = Verdict::watch;
        headline = Tarsel::localized("Working, worth keeping an eye on");
        explanation =
            Tarsel::localized("The drive works, but %1. Keep a backup of anything important on it.")
                .arg(sentence(concerns));
    } else {
        verdict = Verdict::healthy;
        headline = Tarsel::localized("Healthy");
        explanation = Tarsel::localized("The drive's own health log shows no problems.");
    }
}

// The report without a log. A missing, empty or unfamiliar status ends in the last branch, which
// adds no rows and calls the data unavailable, so an unknown text isn't taken for a healthy drive.
DiskHealthReport DiskHealthReport::fromSMARTStatus(const std::optional<QString> &smartStatus,
                                                   const std::optional<QString> &model) {
    DiskHealthReport report;
    report.model = model;
    if (smartStatus == QLatin1String("Failing")) {
        report.verdict = Verdict::failing;
        report.headline = Tarsel::localized("This drive reports it's failing");
        report.explanation =
            Tarsel::localized("The drive's own self-check says it's failing. Copy everything you "
                              "want to keep off it now, then replace it.");
        report.items.push_back(
            {Tarsel::localized("SMART status"), smartStatusValue(*smartStatus), Level::bad});
    } else if (smartStatus == QLatin1String("Verified")) {
        report.verdict = Verdict::healthy;
        report.headline = Tarsel::localized("Healthy");
        report.explanation = Tarsel::localized(
            "The drive's own self-check passes. It doesn't share more detail with your computer.");
        report.items.push_back(
            {Tarsel::localized("SMART status"), smartStatusValue(*smartStatus), Level::normal});
    } else {
        report.verdict = Verdict::unavailable;
        report.headline = Tarsel::localized("Health data isn't available for this drive");
        report.explanation = Tarsel::localized(
            "Most USB drives and adapters don't pass health data on to your computer. That's "
            "normal and doesn't mean anything is wrong. A speed test shows whether the drive "
            "still performs as it should.");
    }
    return report;
}

// For users other than root, readLog gives nothing, which lets load() try the helper.
// helperTimeout isn't set here and keeps its default.
DiskHealthReport::Sources DiskHealthReport::systemSources() {
    return {.diskutil = Platform::systemPaths().diskutil,
            .readLog = [](const std::string &bsdName) -> std::optional<NVMeSMART::Log> {
                // The log page needs CAP_SYS_ADMIN: nobody else gets further than EACCES.
                if (::geteuid() != 0) {
                    return std::nullopt;
                }
                return NVMeSMART::read(bsdName, Platform::IOKit::NVMeHealthSource());
            },
            .isNVMe =
                [](const std::string &bsdName) {
                    return Platform::IOKit::NVMeHealthSource().isNVMe(bsdName);
                }};
}

DiskHealthReport::Sources DiskHealthReport::defaultSources() {
    return chosenSources() ? *chosenSources() : systemSources();
}

// std::nullopt brings back the system's sources. A load() that is already waiting keeps the copy
// it made at its start.
void DiskHealthReport::setDefaultSources(std::optional<Sources> sources) {
    chosenSources() = std::move(sources);
}

// An empty function is ignored: calling one would throw std::bad_function_call while a report is
// built.
void DiskHealthReport::setByteCountText(std::function<QString(int64_t)> text) {
    if (text) {
        byteCountFormatter() = std::move(text);
    }
}

// Nothing if the run fails, exits with an error or prints something other than a dictionary. A
// dictionary without the two keys still gives facts, with both members empty.
std::optional<DiskHealthReport::DiskutilFacts>
DiskHealthReport::diskutilInfo(const std::string &diskutil, const std::string &bsdName) {
    ExecOptions options;
    options.timeout = 60;
    auto result = ExecTask::run(diskutil, {"info", "-plist", bsdName}, options);
    if (!result || result->exitCode != 0) {
        return std::nullopt;
    }
    Plist info(result->stdout);
    if (!info.root || plist_get_node_type(info.root) != PLIST_DICT) {
        return std::nullopt;
    }
    return DiskutilFacts{stringMember(info.root, "SMARTStatus"),
                         nonEmpty(stringMember(info.root, "MediaName"))};
}

// The model comes from the first source that has one: the log, then diskutil, then the caller's
// fallback. The log alone decides which kind of report is built; the SMART status goes into both.
DiskHealthReport DiskHealthReport::assemble(const std::optional<DiskutilFacts> &facts,
                                            const std::optional<NVMeSMART::Log> &log,
                                            const std::optional<QString> &fallbackModel) {
    const std::optional<QString> status = facts ? facts->smartStatus : std::nullopt;
    const std::optional<QString> diskutilModel =
        facts && facts->mediaName ? facts->mediaName : fallbackModel;
    if (log) {
        const std::optional<QString> model =
            log->model ? std::optional<QString>(QString::fromStdString(*log->model))
                       : diskutilModel;
        return DiskHealthReport(*log, status, model);
    }
    return fromSMARTStatus(status, diskutilModel);
}

// Reads on the calling thread, one source after the other. Without a log the report rests on the
// SMART status.
DiskHealthReport DiskHealthReport::make(const std::string &bsdName,
                                        const std::optional<QString> &fallbackModel,
                                        const Sources &sources) {
    const auto facts = diskutilInfo(sources.diskutil, bsdName);
    const auto log = sources.readLog ? sources.readLog(bsdName) : std::nullopt;
    return assemble(facts, log, fallbackModel);
}

// Takes the drive by value because the coroutine can outlast the caller's statement, when a
// reference might dangle.
QCoro::Task<DiskHealthReport> DiskHealthReport::load(Drive drive, HelperManager *helper) {
    const Sources sources = defaultSources();
    // The health data is that of the whole disk, not of a partition; bsdName serves only where
    // wholeDisk is empty.
    const std::string disk = drive.wholeDisk.empty() ? drive.bsdName : drive.wholeDisk;
    const std::optional<QString> fallback =
        drive.mediaName && !drive.mediaName->empty()
            ? std::optional<QString>(QString::fromStdString(*drive.mediaName))
            : std::nullopt;
    // The manager may be destroyed while the reads run; QPointer then turns null, and the test
    // after the wait skips the request.
    QPointer<HelperManager> manager(helper);
    struct Read {
        std::optional<DiskutilFacts> facts;
        std::optional<NVMeSMART::Log> log;
        bool isNVMe = false;
    };
    // Works on copies of the sources and the disk name, so it doesn't depend on the coroutine's
    // frame.
    auto reading = runDetached(QoS::userInitiated, [sources, disk] {
        Read read;
        read.facts = diskutilInfo(sources.diskutil, disk);
        read.log = sources.readLog ? sources.readLog(disk) : std::nullopt;
        // The drive type is looked up only when there is no log, as it matters just for asking the
        // helper.
        read.isNVMe = !read.log && sources.isNVMe && sources.isNVMe(disk);
        return read;
    });
    Read read = co_await reading;
    if (!read.log && read.isNVMe && manager && manager->state() == HelperManager::State::enabled) {
        // Any failure of the helper's leaves the report without a log.
        auto sending = manager->client().send<NVMeHealthResult>(HelperRequest{HealthRequest{disk}},
                                                                sources.helperTimeout);
        auto reply = co_await sending;
        if (reply) {
            std::optional<std::span<const uint8_t>> model;
            if (reply->modelNumber) {
                // A view into the reply, not a copy: reply has to live until parse() is done.
                model = std::span<const uint8_t>(*reply->modelNumber);
            }
            read.log = NVMeSMART::parse(reply->smartLog, model);
        }
    }
    co_return assemble(read.facts, read.log, fallback);
}

// 47 is "47 hours"; 60 makes 2.5 days and so "60 hours (3 days)"; 8760 makes exactly 365 days and
// so, in US English, "8,760 hours (1.0 years)". A year counts as 365 days.
QString DiskHealthReport::poweredOnText(uint64_t hours) {
    if (hours <= 47) {
        return Tarsel::localized("%1 hours").arg(QString::number(static_cast<qulonglong>(hours)));
    }
    const double days = static_cast<double>(hours) / 24;
    if (days < 365) {
        return Tarsel::localized("%1 hours (%2 days)")
            .arg(grouped(hours), QString::number(static_cast<qlonglong>(std::round(days))));
    }
    return Tarsel::localized("%1 hours (%2 years)")
        .arg(grouped(hours), QLocale().toString(days / 365, 'f', 1));
}

// "A", "B" and "C" become "A, B and C"; two phrases are joined without a comma, and an empty list
// gives an empty string.
QString DiskHealthReport::sentence(const QStringList &phrases) {
    if (phrases.isEmpty()) {
        return {};
    }
    if (phrases.size() == 1) {
        return phrases.front();
    }
    const QString head = phrases.mid(0, phrases.size() - 1).join(QStringLiteral(", "));
    // One arg() call with both texts fills the places in a single pass, so a "%2" inside a phrase
    // wouldn't be taken for a place to fill.
    return Tarsel::localized("%1 and %2",
                             "Joins the last item of a list to the others: “A, B and C”")
        .arg(head, phrases.back());
}

QVariantMap DiskHealthReport::toVariantMap() const {
    QVariantList rows;
    for (const auto &item : items) {
        rows.push_back(QVariantMap{{QStringLiteral("label"), item.label},
                                   {QStringLiteral("value"), item.value},
                                   {QStringLiteral("level"), levelName(item.level)}});
    }
    QVariantMap map{{QStringLiteral("verdict"), verdictName(verdict)},
                    {QStringLiteral("headline"), headline},
                    {QStringLiteral("explanation"), explanation},
                    {QStringLiteral("items"), rows}};
    // Without a model the key is missing rather than empty, so a reader has to allow for its
    // absence.
    if (model) {
        map.insert(QStringLiteral("model"), *model);
    }
    return map;
}

} // namespace Tarsel
