// The model behind the check-and-repair and the erase-and-format sheets: one run at a time on one
// drive, publishing the step in progress, the tools' output lines as they arrive, the outcome or
// the failure, and whether the run went through the administrator password prompt.
//
// A run marks the drive's whole disk in the drive list's maintenance disks from its start to its
// end (the drive list then refuses switches and ejects on it, and the tools of that drive are
// disabled), and asks for a fresh drive list when it ends. It can't be stopped once started, and
// it goes on when the sheet that owns the model closes: the model then lives until the run ends.
//
// Volumes the system serves itself are checked by diskutil's verifyVolume and repairVolume; NTFS
// by tarsel-ntfs, run on one of three routes: by the app (it may open the device for reading and
// writing), by the privileged helper (when it is enabled), or as root behind the administrator
// password prompt. Other file systems are erased by diskutil; NTFS is written by the tool over a
// volume diskutil erased as exFAT first.
#pragma once

#include "Drives/AdminTool.h"
#include "Drives/Core/Drive.h"
#include "Drives/Core/ExecTask.h"
#include "Drives/Core/Expected.h"
#include "Drives/Core/HelperProtocol.h"
#include "Drives/Tools/DiskFormat.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tarsel {

class DriveListViewModel;
class HelperManager;

// One output line of a run; views list lines by their id.
struct ToolLine {
    QUuid id = QUuid::createUuid();
    QString text;
    bool operator==(const ToolLine &) const = default;
};

class DiskMaintenanceTask : public QObject {
    Q_OBJECT
    // For QML: "running", "finished", "failed" or "idle"; the running step's text; the outcome
    // ("formatted", "clean", "problemsFound", "repaired", "hibernated") with the name written by
    // an erase; the failure's message.
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(QString stepText READ stepText NOTIFY phaseChanged)
    Q_PROPERTY(QString outcome READ outcomeName NOTIFY phaseChanged)
    Q_PROPERTY(QString writtenName READ writtenName NOTIFY phaseChanged)
    Q_PROPERTY(QString message READ message NOTIFY phaseChanged)
    // Each line as a map of "id" and "text".
    Q_PROPERTY(QVariantList lines READ lineMaps NOTIFY linesChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY linesChanged)
    Q_PROPERTY(bool askedForPassword READ askedForPassword NOTIFY askedForPasswordChanged)
    Q_PROPERTY(bool needsFullDiskAccess READ needsFullDiskAccess NOTIFY needsFullDiskAccessChanged)
    // The names of the other partitions of the drive's disk (EFI left out), once read.
    Q_PROPERTY(QStringList otherPartitions READ otherPartitions NOTIFY otherPartitionsChanged)
    Q_PROPERTY(bool driveRead READ driveRead NOTIFY otherPartitionsChanged)

public:
    struct Outcome {
        enum class Kind { formatted, clean, problemsFound, repaired, hibernated };
        Kind kind = Kind::clean;
        QString name = {}; // formatted: the volume name written
        bool operator==(const Outcome &) const = default;
    };

    struct Phase {
        enum class Kind { running, finished, failed, idle };
        Kind kind = Kind::idle;
        QString text = {}; // running: the step; failed: the message
        Outcome outcome = {};
        static Phase running(QString step) { return {Kind::running, std::move(step), {}}; }
        static Phase finished(Outcome outcome) { return {Kind::finished, {}, std::move(outcome)}; }
        static Phase failed(QString message) { return {Kind::failed, std::move(message), {}}; }
        bool operator==(const Phase &) const = default;
    };

    // A failure the run's own steps raise; its message is the text of `failed`.
    struct Failure {
        QString message;
        bool operator==(const Failure &) const = default;
    };

    enum class Route { direct, privilegedHelper, administratorPrompt };

    // Where the programs are and how the app reaches the disk. Only tests choose others.
    struct Environment {
        std::string diskutil;
        std::string tool;
        // Whether the app may open a device node for reading and writing.
        std::function<bool(const std::string &node)> mayOpenForWriting;
        AdminTool::Options admin = AdminTool::defaultOptions();
        // The route every NTFS run takes, instead of the one chosen.
        std::optional<Route> route = {};
    };
    static Environment systemEnvironment();
    // What a model made without one uses (the views make theirs so): the system's, unless a
    // test set another.
    static Environment defaultEnvironment();
    static void setDefaultEnvironment(std::optional<Environment> environment);

    explicit DiskMaintenanceTask(QObject *parent = nullptr);
    explicit DiskMaintenanceTask(Environment environment, QObject *parent = nullptr);
    ~DiskMaintenanceTask() override;

    const Phase &phase() const { return phase_; }
    const std::vector<ToolLine> &lines() const { return lines_; }
    bool askedForPassword() const { return askedForPassword_; }
    bool needsFullDiskAccess() const { return needsFullDiskAccess_; }
    const QStringList &otherPartitions() const { return otherPartitions_; }
    // readDrive() has read them.
    bool driveRead() const { return driveRead_; }

    // Starts a check (or a repair) of the volume and returns at once; refused without a word
    // while a run is in progress, the drive is busy, or a copy job of the app uses it.
    void check(const Drive &drive, bool repair, DriveListViewModel &drives, HelperManager &helper);
    // Starts an erase of the volume (or of its whole disk) with the format and the typed name;
    // refused as a check is.
    void erase(const Drive &drive, DiskFormat format, const QString &name, bool wholeDisk,
               DriveListViewModel &drives, HelperManager &helper);
    // Reads what an erase sheet needs when it opens: the names of the other partitions of the
    // drive's disk (into otherPartitions), and what tells the drive from another that takes its
    // name later, which the erase reads again right before it erases.
    void readDrive(const Drive &drive);

    // The same for QML: `drive` holds a Drive (as MainNavigation gives it), `drives` the drive
    // list and `helper` the helper manager; `format` is a raw value.
    Q_INVOKABLE void check(const QVariant &drive, bool repair, QObject *drives, QObject *helper);
    Q_INVOKABLE void erase(const QVariant &drive, const QString &format, const QString &name,
                           bool wholeDisk, QObject *drives, QObject *helper);
    Q_INVOKABLE void readDrive(const QVariant &drive);

    // The pieces of a run.
    // Runs the program and returns its result; with `echo`, each output line is added to lines()
    // while it runs. Fails only when the program can't be started.
    QCoro::Task<Expected<ExecResult, ExecError>> run(std::string executable,
                                                     std::vector<std::string> arguments, bool echo);
    Route route(const std::string &bsdName, HelperManager &helper);
    // Nothing stands in the way here: Linux has no Full Disk Access.
    std::optional<Failure> requireFullDiskAccess(Route route, const QString &driveName);
    // tarsel-ntfs beside the app's own program, else in /usr/libexec/tarsel.
    static std::string toolPath();
    static bool isAccessDenied(const std::string &output);
    // Adds a whole output's lines (split at line feeds, empty pieces dropped, nothing trimmed).
    void appendLines(const std::string &output);

    struct ToolRun {
        int32_t exitCode = 0;
        std::string output;
    };
    using ToolError = std::variant<Failure, AdminTool::Cancelled>;
    QCoro::Task<Expected<ToolRun, ToolError>> runTool(Route route,
                                                      std::vector<std::string> arguments,
                                                      HelperRequest request, QString prompt,
                                                      HelperManager &helper);

    // What a tool run means.
    // tarsel-ntfs's result: hibernated, the access refusal (sets needsFullDiskAccess), the
    // repair's failure, problems found, the structure failure, else clean or repaired.
    Expected<Outcome, Failure> readToolResult(const ToolRun &run, bool repair, const QString &name);
    // diskutil verifyVolume's or repairVolume's result: 0 clean or repaired; "Resource busy" the
    // in-use failure; a check's 1 problems found, another status its last line; a repair's other
    // statuses its failure.
    static Expected<Outcome, Failure> readNativeResult(const ToolRun &run, bool repair,
                                                       const QString &name);

    // What diskutil's listings say.
    // The partition scheme of a whole-disk erase: GPT for NTFS, APFS and Mac OS Extended; for
    // exFAT and FAT32 MBR up to 2 TiB, GPT above.
    static std::string partitionScheme(DiskFormat format, int64_t totalSize);
    // The largest partition of `wholeDisk` that is not EFI in `list -plist` output (the first of
    // equal ones), or none.
    static std::optional<std::string> newPartition(const std::string &listing,
                                                   const std::string &wholeDisk);
    // Every partition of `wholeDisk` in `list -plist` output but `bsdName` and EFI partitions:
    // its volume name, else its device name.
    static QStringList otherPartitionNames(const std::string &listing, const std::string &wholeDisk,
                                           const std::string &bsdName);

    struct Identity;

    // For QML.
    QString phaseName() const;
    QString stepText() const;
    QString outcomeName() const;
    QString writtenName() const;
    QString message() const;
    QVariantList lineMaps() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }

signals:
    void phaseChanged();
    void linesChanged();
    void askedForPasswordChanged();
    void needsFullDiskAccessChanged();
    void otherPartitionsChanged();

private:
    // Start steps 1-5 of every run; false when the start is refused.
    bool beginRun(const Drive &drive, DriveListViewModel &drives);
    void startRun(const Drive &drive, DriveListViewModel &drives,
                  std::function<QCoro::Task<Expected<Outcome, Failure>>()> body);
    QCoro::Task<Expected<Outcome, Failure>> performCheck(Drive drive, bool repair,
                                                         HelperManager &helper);
    QCoro::Task<Expected<Outcome, Failure>> performErase(Drive drive, DiskFormat format,
                                                         QString typedName, bool wholeDisk,
                                                         HelperManager &helper);
    // Runs diskutil with `arguments`, echo off; none when it couldn't start.
    QCoro::Task<std::optional<ExecResult>> diskutil(std::vector<std::string> arguments,
                                                    bool echo = false);
    QCoro::Task<std::optional<Failure>> unmountVolume(const Drive &drive, Route route,
                                                      HelperManager &helper);
    void setPhase(Phase phase);
    void appendLine(QString text);
    void setAskedForPassword(bool asked);
    void setNeedsFullDiskAccess(bool needs);

    Environment environment_;
    Phase phase_;
    std::vector<ToolLine> lines_;
    bool askedForPassword_ = false;
    bool needsFullDiskAccess_ = false;
    QStringList otherPartitions_;
    bool driveRead_ = false;
    std::shared_ptr<Identity> identityAtOpen_;
    // While a run goes on without its owner, the owner it had.
    QPointer<QObject> owner_;
    bool hadOwner_ = false;
    bool running_ = false;
};

} // namespace Tarsel

Q_DECLARE_METATYPE(Tarsel::Drive)
