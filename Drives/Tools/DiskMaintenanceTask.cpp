/*
 * Checks, repairs or erases one drive by running diskutil and an NTFS tool, and publishes the
 * phase and output lines of the run. A run starts in beginRun, which refuses a busy drive and
 * marks its whole disk, and goes on in startRun, which drives performCheck or performErase as a
 * coroutine and unmarks the disk at the end. Those two report steps through setPhase and return an
 * Outcome or a Failure, which startRun turns into the final phase. The NTFS tool is reached
 * through runTool by one of three routes: directly, through the privileged helper, or with an
 * administrator prompt. Blocking diskutil reads go to detached threads, while the model's own
 * state changes on the main thread. Before data is overwritten, the drive's Identity is read again
 * and compared with an earlier reading.
 */
#include "Drives/Tools/DiskMaintenanceTask.h"

#include "Drives/Core/Diskutil.h"
#include "Drives/DriveListViewModel.h"
#include "Drives/ExecTaskAsync.h"
#include "Drives/HelperManager.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Concurrency/Concurrency.h"
#include "Platform/System/Paths.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <plist/plist.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Tarsel {
namespace {

using Platform::Concurrency::QoS;
using Platform::Concurrency::runDetached;

// The helper's reply to an unmount: {"unmounted": true}.
struct UnmountReply {
    bool unmounted = false;
};

} // namespace

// The specialization has to stand in namespace Tarsel itself and before unmountVolume first sends
// for an UnmountReply, which is why the unnamed namespace is closed above and opened again below.
template <> struct HelperWireCoding<UnmountReply> {
    static Expected<UnmountReply, HelperDecodingError> decode(const nlohmann::json &value,
                                                              const std::string &path) {
        HelperWireObject object(value, path);
        // The field is read first and the error looked at afterwards: the object remembers a
        // missing or mistyped field, so the reply may be used only once error() is empty.
        UnmountReply reply{object.boolean("unmounted")};
        if (object.error()) {
            return unexpected(*object.error());
        }
        return reply;
    }
};

namespace {

// The English text is looked up before the name goes in, so translations are keyed by the sentence
// with its %1 and never by a drive's name.
QString named(const char *english, const QString &name) {
    return Tarsel::localized(english).arg(name);
}

QString inUseText(const QString &name) {
    return named("%1 is in use. Close any files or apps using it, then try again.", name);
}

// Gives the last line that has more than white space, or an empty string if there is none. For
// "a\nError\n", end is 6 (the final r) and start is 1, so substr(2, 5) returns "Error".
std::string lastLineOf(const std::string &text) {
    const size_t end = text.find_last_not_of("\n\r \t");
    if (end == std::string::npos) {
        return {};
    }
    const size_t start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

bool contains(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

// One property list, freed with the holder.
struct Plist {
    // Stays null for empty text, which member() and the readers below take as "not there". Nodes
    // got from the root belong to it, so they may be used only while this holder lives; copying is
    // deleted because two holders would free the same tree.
    plist_t root = nullptr;
    explicit Plist(const std::string &text) {
        if (!text.empty()) {
            plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
        }
    }
    ~Plist() { plist_free(root); }
    Plist(const Plist &) = delete;
    Plist &operator=(const Plist &) = delete;
};

// Passes null on for a null or non-dictionary node, so lookups can be nested without a check at
// each step. The node returned is borrowed from the dictionary.
plist_t member(plist_t dict, const char *key) {
    return dict && plist_get_node_type(dict) == PLIST_DICT ? plist_dict_get_item(dict, key)
                                                           : nullptr;
}

std::optional<std::string> textOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    char *value = nullptr;
    plist_get_string_val(node, &value);
    std::string text = value ? value : "";
    // libplist hands out an allocated copy of the string, which the caller has to free; the
    // std::string made above is what outlives the property list.
    std::free(value);
    return text;
}

std::optional<int64_t> integerOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_UINT) {
        return std::nullopt;
    }
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    return static_cast<int64_t>(value);
}

// A missing key or another type gives none rather than false. performErase relies on the
// difference: it goes on only when diskutil plainly says the disk isn't internal.
std::optional<bool> booleanOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_BOOLEAN) {
        return std::nullopt;
    }
    uint8_t value = 0;
    plist_get_bool_val(node, &value);
    return value != 0;
}

// The "Partitions" of `wholeDisk`'s entry in `list -plist` output, or none.
std::optional<std::vector<plist_t>> partitionsIn(const Plist &listing,
                                                 const std::string &wholeDisk) {
    // None means the listing couldn't be understood or doesn't have the disk; an empty vector
    // means the disk is there with an empty partition array. The nodes returned belong to the
    // listing, which must outlive them.
    plist_t all = member(listing.root, "AllDisksAndPartitions");
    if (!all || plist_get_node_type(all) != PLIST_ARRAY) {
        return std::nullopt;
    }
    for (uint32_t i = 0; i < plist_array_get_size(all); ++i) {
        plist_t disk = plist_array_get_item(all, i);
        // An entry without an identifier compares unequal to the name and is passed over like any
        // other disk.
        if (plist_get_node_type(disk) != PLIST_DICT ||
            textOf(member(disk, "DeviceIdentifier")) != wholeDisk) {
            continue;
        }
        plist_t partitions = member(disk, "Partitions");
        if (!partitions || plist_get_node_type(partitions) != PLIST_ARRAY) {
            return std::nullopt;
        }
        std::vector<plist_t> found;
        for (uint32_t j = 0; j < plist_array_get_size(partitions); ++j) {
            plist_t partition = plist_array_get_item(partitions, j);
            // One entry of the wrong type discards the whole answer, so that callers never choose
            // from a partly understood table.
            if (plist_get_node_type(partition) != PLIST_DICT) {
                return std::nullopt;
            }
            found.push_back(partition);
        }
        return found;
    }
    return std::nullopt;
}

// What `info -plist` says of a device, read off the main thread; none when diskutil fails.
struct RawInfo {
    // Each field is none when its key is missing or has another type, so a RawInfo can exist with
    // nothing in it; callers must test the fields as well as the result.
    std::optional<bool> internal;
    std::optional<int64_t> offset;
    std::optional<int64_t> blockSize;
};

std::optional<RawInfo> rawInfo(const std::string &diskutil, const std::string &bsdName) {
    // Blocks for as long as diskutil takes, up to the timeout, so callers wrap this in
    // runDetached.
    auto result = ExecTask::run(diskutil, {"info", "-plist", bsdName}, {.timeout = 60});
    if (!result || result->exitCode != 0) {
        return std::nullopt;
    }
    Plist info(result->stdout);
    if (!info.root || plist_get_node_type(info.root) != PLIST_DICT) {
        return std::nullopt;
    }
    return RawInfo{booleanOf(member(info.root, "Internal")),
                   integerOf(member(info.root, "PartitionMapPartitionOffset")),
                   integerOf(member(info.root, "DeviceBlockSize"))};
}

} // namespace

// What tells one volume from another that took its name: its place and size, its UUID, the disk
// that holds it and that disk's media name.
struct DiskMaintenanceTask::Identity {
    std::string bsdName;
    std::string wholeDisk;
    int64_t totalSize = 0;
    std::optional<std::string> volumeUUID;
    std::optional<std::string> mediaName;
    // All five fields must match. Two missing UUIDs count as equal, so volumes without one are
    // told apart by the other fields.
    bool operator==(const Identity &) const = default;
};

namespace {

using Identity = DiskMaintenanceTask::Identity;

// Reads the volume and then the disk that holds it, both blocking. If either reading fails or
// doesn't fit there is no identity, and the erase treats that as a changed drive.
std::optional<Identity> identityOf(const std::string &diskutil, const std::string &bsdName) {
    const Diskutil reader(diskutil, std::nullopt);
    auto info = reader.info(bsdName);
    // The answer has to be about the very name asked for, or the identity would describe another
    // device.
    if (!info || info->bsdName != bsdName) {
        return std::nullopt;
    }
    auto whole = reader.info(info->parentWholeDisk);
    // The parent has to be its own whole disk; otherwise the second reading doesn't describe the
    // disk at the top.
    if (!whole || whole->bsdName != whole->parentWholeDisk) {
        return std::nullopt;
    }
    // The volume's own media name comes first, and the whole disk's fills in when the volume has
    // none.
    return Identity{info->bsdName, info->parentWholeDisk, info->totalSize, info->volumeUUID,
                    info->mediaName ? info->mediaName : whole->mediaName};
}

// The drive as the press and the sheet's opening saw it, against what diskutil says now. The
// drive list takes an NTFS volume's size and UUID from diskutil too; a volume the system serves
// has the mounted file system's.
bool stillTheSame(const Drive &drive, const Identity &before, const Identity &now) {
    const bool listedByDiskutil = drive.access != Drive::Access::native;
    // Both readings must agree with each other and with the device names in the drive list. For a
    // drive that isn't native the size and UUID must match the list too, which also catches a swap
    // made before the first reading.
    return now == before && now.bsdName == drive.bsdName && now.wholeDisk == drive.wholeDisk &&
           (!listedByDiskutil ||
            (now.totalSize == drive.totalSize && now.volumeUUID == drive.volumeUUID));
}

// Words a failed helper request for the user. An error the helper sent itself brings a message and
// perhaps a suggestion, each translated on its own; any other failure is put in parentheses in a
// general sentence.
QString helperFailureText(const HelperSendError &error) {
    if (const auto *helperError = std::get_if<HelperError>(&error)) {
        QString text = Tarsel::localized(helperError->message.c_str());
        if (auto suggestion = recoverySuggestion(helperError->code)) {
            text += QLatin1Char(' ') + Tarsel::localized(suggestion->c_str());
        }
        return text;
    }
    // The connection's own sentence goes inside the parentheses without its full stop.
    QString reason = describe(error);
    // Drops one closing full stop, so "Timed out." becomes "(Timed out)", but leaves a text that
    // ends in two or more dots as it is.
    if (reason.endsWith(QLatin1Char('.')) && !reason.endsWith(QLatin1String("..")))
        reason.chop(1);
    return Tarsel::localized("Tarsel's background helper didn't answer (%1). Restart your computer, then "
                     "try again.")
        .arg(reason);
}

} // namespace

DiskMaintenanceTask::Environment DiskMaintenanceTask::systemEnvironment() {
    return {.diskutil = Platform::systemPaths().diskutil,
            .tool = toolPath(),
            .mayOpenForWriting = [](const std::string &node) {
                // Asks about permission without opening the device, for reading and writing
                // together, since a repair or format needs both.
                return ::access(node.c_str(), R_OK | W_OK) == 0;
            }};
}

namespace {
// Holds the models whose runs go on while their owner may go.
QObject *runKeeper() {
    // Made on first use and never deleted, so a model parented to it isn't destroyed with the
    // sheet that owned it. QObject parents and children must share a thread, so the first call has
    // to come from the models' thread.
    static QObject *keeper = new QObject;
    return keeper;
}

std::optional<DiskMaintenanceTask::Environment> &chosenEnvironment() {
    static std::optional<DiskMaintenanceTask::Environment> chosen;
    return chosen;
}
} // namespace

DiskMaintenanceTask::Environment DiskMaintenanceTask::defaultEnvironment() {
    // Returned as a copy that each model keeps, so a later setDefaultEnvironment affects only
    // models made after it.
    return chosenEnvironment() ? *chosenEnvironment() : systemEnvironment();
}

void DiskMaintenanceTask::setDefaultEnvironment(std::optional<Environment> environment) {
    // An empty value takes the override away, and defaultEnvironment() goes back to the system's.
    chosenEnvironment() = std::move(environment);
}

DiskMaintenanceTask::DiskMaintenanceTask(QObject *parent)
    : DiskMaintenanceTask(defaultEnvironment(), parent) {}

DiskMaintenanceTask::DiskMaintenanceTask(Environment environment, QObject *parent)
    : QObject(parent), environment_(std::move(environment)) {}

DiskMaintenanceTask::~DiskMaintenanceTask() = default;

// ---- Starting and ending a run ----

bool DiskMaintenanceTask::beginRun(const Drive &drive, DriveListViewModel &drives) {
    // Both the phase and running_ are tested because the phase turns to running only when the body
    // sets its first step, while running_ is set as soon as startRun begins. isDriveInUse is an
    // optional hook, so it is tested before it is called.
    if (phase_.kind == Phase::Kind::running || running_ || drives.isBusy(drive) ||
        (drives.isDriveInUse && drives.isDriveInUse(drive))) {
        return false;
    }
    // The whole disk is marked, not just the volume, because an erase may replace all its
    // partitions. The mark is taken off by the coroutine in startRun, so whoever gets true from
    // here must go on to startRun or the disk stays marked.
    auto disks = drives.maintenanceDisks();
    disks.insert(drive.wholeDisk);
    drives.setMaintenanceDisks(std::move(disks));
    lines_.clear();
    emit linesChanged();
    // Reset per run: these flags and the lines tell of the latest run and otherwise stay readable
    // after it ends.
    setAskedForPassword(false);
    setNeedsFullDiskAccess(false);
    return true;
}

void DiskMaintenanceTask::startRun(const Drive &drive, DriveListViewModel &drives,
                                   std::function<QCoro::Task<Expected<Outcome, Failure>>()> body) {
    running_ = true;
    // The run outlives the sheet that owns the model: the model is held elsewhere meanwhile.
    owner_ = parent();
    // The body goes on using this after each wait, so the model must not be deleted as a child of
    // a closing sheet. Moving it under the keeper breaks that tie until the run ends.
    if (owner_) {
        setParent(runKeeper());
    }
    // The lambda captures nothing on purpose: a coroutine's captures live in the lambda object,
    // which is gone when startRun returns, whereas its parameters are kept in the coroutine's
    // frame. That also keeps body, and the drive and options it captured, alive for the whole run.
    auto run = [](QPointer<DiskMaintenanceTask> self, QPointer<DriveListViewModel> drives,
                  std::string wholeDisk,
                  std::function<QCoro::Task<Expected<Outcome, Failure>>()> body) -> QCoro::Task<> {
        auto performing = body();
        auto outcome = co_await performing;
        // The disk is released for success and failure alike, before the phase changes. A list
        // that was destroyed meanwhile has nothing to release.
        if (drives) {
            // The set is read afresh rather than kept from the start, since runs on other disks
            // may have changed it meanwhile.
            auto disks = drives->maintenanceDisks();
            disks.erase(wholeDisk);
            drives->setMaintenanceDisks(std::move(disks));
            drives->scheduleRefresh();
        }
        if (!self) {
            co_return;
        }
        self->running_ = false;
        self->setPhase(outcome ? Phase::finished(*outcome)
                               : Phase::failed(outcome.error().message));
        // Goes back to its owner if that still exists. If the owner went during the run, nobody is
        // left to delete the model, so it deletes itself; a model that never had an owner is left
        // to whoever holds it.
        if (self->owner_) {
            self->setParent(self->owner_);
        } else if (self->hadOwner_) {
            self->deleteLater();
        }
    };
    // Has to be set before run() is called: a QCoro task starts at once, and a body that ends
    // without waiting would reach the end of the coroutine within that call.
    hadOwner_ = owner_ != nullptr;
    run(QPointer(this), QPointer(&drives), drive.wholeDisk, std::move(body));
}

void DiskMaintenanceTask::check(const Drive &drive, bool repair, DriveListViewModel &drives,
                                HelperManager &helper) {
    if (!beginRun(drive, drives)) {
        return;
    }
    // The drive is captured by value, so a refresh of the list can't change it under the run. The
    // helper is captured by reference and must outlive the run.
    startRun(drive, drives,
             [this, drive, repair, &helper] { return performCheck(drive, repair, helper); });
}

void DiskMaintenanceTask::erase(const Drive &drive, DiskFormat format, const QString &name,
                                bool wholeDisk, DriveListViewModel &drives, HelperManager &helper) {
    if (!beginRun(drive, drives)) {
        return;
    }
    startRun(drive, drives, [this, drive, format, name, wholeDisk, &helper] {
        return performErase(drive, format, name, wholeDisk, helper);
    });
}

// The form for the views, which pass plain variants and objects. An argument of the wrong type, or
// a null object, starts nothing and leaves the phase as it was.
void DiskMaintenanceTask::check(const QVariant &drive, bool repair, QObject *drives,
                                QObject *helper) {
    auto *list = qobject_cast<DriveListViewModel *>(drives);
    auto *manager = qobject_cast<HelperManager *>(helper);
    if (drive.canConvert<Drive>() && list && manager) {
        check(drive.value<Drive>(), repair, *list, *manager);
    }
}

void DiskMaintenanceTask::erase(const QVariant &drive, const QString &format, const QString &name,
                                bool wholeDisk, QObject *drives, QObject *helper) {
    auto *list = qobject_cast<DriveListViewModel *>(drives);
    auto *manager = qobject_cast<HelperManager *>(helper);
    // An unknown format name gives none, and then nothing is started rather than some default
    // format being used.
    auto chosen = DiskFormat::fromRawValue(format);
    if (drive.canConvert<Drive>() && list && manager && chosen) {
        erase(drive.value<Drive>(), *chosen, name, wholeDisk, *list, *manager);
    }
}

void DiskMaintenanceTask::readDrive(const QVariant &drive) {
    if (drive.canConvert<Drive>()) {
        readDrive(drive.value<Drive>());
    }
}

// Reads in the background what the erase sheet needs: the names of the disk's other partitions and
// the drive's identity at opening. Nothing is returned; otherPartitionsChanged tells when the
// result is in.
void DiskMaintenanceTask::readDrive(const Drive &drive) {
    auto read = [](QPointer<DiskMaintenanceTask> self, std::string diskutil,
                   Drive drive) -> QCoro::Task<> {
        auto reading = runDetached(QoS::userInitiated, [diskutil, drive] {
            auto result =
                ExecTask::run(diskutil, {"list", "-plist", drive.wholeDisk}, {.timeout = 60});
            // A listing that couldn't be read becomes an empty text, which otherPartitionNames
            // turns into an empty list.
            return std::pair(result ? result->stdout : std::string(),
                             identityOf(diskutil, drive.bsdName));
        });
        const auto [listing, identity] = co_await reading;
        if (!self) {
            co_return;
        }
        // The first identity read is kept and later ones are ignored. performErase compares
        // against what the sheet first saw; taking a newer reading would let a swapped drive pass
        // as the original.
        if (identity && !self->identityAtOpen_) {
            self->identityAtOpen_ = std::make_shared<Identity>(*identity);
        }
        self->otherPartitions_ = otherPartitionNames(listing, drive.wholeDisk, drive.bsdName);
        // Set even when diskutil failed: it says that the reading is over, not that it found
        // something.
        self->driveRead_ = true;
        emit self->otherPartitionsChanged();
    };
    read(QPointer(this), environment_.diskutil, drive);
}

// ---- The runner and the routes ----

QCoro::Task<Expected<ExecResult, ExecError>>
DiskMaintenanceTask::run(std::string executable, std::vector<std::string> arguments, bool echo) {
    ExecOptions options;
    if (echo) {
        // Lines reach the model on the main thread, in order.
        QPointer<DiskMaintenanceTask> self(this);
        // The line is only a view into the runner's buffer, so it is copied into a QString before
        // it is posted. Lines of white space alone are dropped.
        options.onLine = [self](std::string_view line, bool) {
            QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            text = text.trimmed();
            if (text.isEmpty()) {
                return;
            }
            // The application object is the receiver because the model may be gone by the time the
            // call arrives; the guarded pointer is looked at on the main thread, where the model
            // lives.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, text] {
                    if (self) {
                        self->appendLine(text);
                    }
                },
                Qt::QueuedConnection);
        };
    }
    auto running = runAsync(std::move(executable), std::move(arguments), std::move(options));
    auto result = co_await running;
    // The lines were handed to the main thread before the run's end was: they are in lines() by
    // the time the caller goes on.
    co_return result;
}

DiskMaintenanceTask::Route DiskMaintenanceTask::route(const std::string &bsdName,
                                                      HelperManager &helper) {
    // A route set in the environment wins over all the tests below.
    if (environment_.route) {
        return *environment_.route;
    }
    // Needing no extra rights comes first: for disk4s1 this tests /dev/disk4s1, and if the node
    // can be read and written neither the helper nor a password is asked for.
    if (environment_.mayOpenForWriting && environment_.mayOpenForWriting("/dev/" + bsdName)) {
        return Route::direct;
    }
    // The status is refreshed first so that a helper turned on or off since the last look is
    // judged by its present state.
    helper.refreshStatus();
    return helper.state() == HelperManager::State::enabled ? Route::privilegedHelper
                                                           : Route::administratorPrompt;
}

std::optional<DiskMaintenanceTask::Failure>
DiskMaintenanceTask::requireFullDiskAccess(Route, const QString &) {
    return std::nullopt;
}

std::string DiskMaintenanceTask::toolPath() {
    std::error_code error;
    const auto own = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = own.parent_path() / "tarsel-ntfs";
        if (::access(beside.c_str(), X_OK) == 0) {
            return beside.string();
        }
    }
    return std::string(Platform::standInDirectory) + "/tarsel-ntfs";
}

bool DiskMaintenanceTask::isAccessDenied(const std::string &output) {
    // Both phrases are needed: the second alone could come from some other operation than opening
    // the device.
    return contains(output, "Couldn't open /dev/") && contains(output, "Operation not permitted");
}

void DiskMaintenanceTask::appendLines(const std::string &output) {
    size_t start = 0;
    bool added = false;
    // Cuts a finished output into lines and skips empty ones. For "a\n\nb" the starts are 0, 2, 3
    // and 5: "a" is added, the empty piece at 2 is passed over, "b" is added, and 5 is past the
    // size of 4, which ends the loop.
    while (start <= output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        if (end > start) {
            lines_.push_back(
                {QUuid::createUuid(),
                 QString::fromUtf8(output.data() + start, static_cast<qsizetype>(end - start))});
            added = true;
        }
        start = end + 1;
    }
    // One signal stands for the whole batch, unlike appendLine, which sends one per line.
    if (added) {
        emit linesChanged();
    }
}

QCoro::Task<Expected<DiskMaintenanceTask::ToolRun, DiskMaintenanceTask::ToolError>>
DiskMaintenanceTask::runTool(Route route, std::vector<std::string> arguments, HelperRequest request,
                             QString prompt, HelperManager &helper) {
    using Result = Expected<ToolRun, ToolError>;
    // Each route ends in the same ToolRun, so callers needn't know which was taken. A tool that
    // ran and exited with an error is still a ToolRun; a ToolError means it didn't run or no
    // answer came. The direct route uses arguments and shows lines as they come.
    if (route == Route::direct) {
        auto running = run(environment_.tool, std::move(arguments), true);
        auto result = co_await running;
        if (!result) {
            co_return Result(unexpected(
                ToolError(Failure{QString::fromStdString(result.error().description())})));
        }
        co_return ToolRun{result->exitCode, result->combinedOutput()};
    }
    // Only this route uses the request, so the request and the arguments must describe the same
    // work. The output comes in one piece with the reply and is added to the lines then.
    if (route == Route::privilegedHelper) {
        QPointer<DiskMaintenanceTask> self(this);
        auto sending = helper.client().send<ToolResult>(std::move(request), 3700);
        auto reply = co_await sending;
        if (!reply) {
            co_return Result(unexpected(ToolError(Failure{helperFailureText(reply.error())})));
        }
        if (self) {
            self->appendLines(reply->output);
        }
        co_return ToolRun{reply->exitCode, reply->output};
    }
    // Stays set after the prompt closes, until the next beginRun clears it.
    setAskedForPassword(true);
    QPointer<DiskMaintenanceTask> self(this);
    auto prompting = AdminTool::run(environment_.tool, std::move(arguments), prompt.toStdString(),
                                    environment_.admin);
    auto outcome = co_await prompting;
    if (!outcome) {
        // A closed prompt is passed on as its own kind, because what it means depends on the
        // caller: a check has changed nothing, while an erase has already emptied the drive.
        if (std::holds_alternative<AdminTool::Cancelled>(outcome.error())) {
            co_return Result(unexpected(ToolError(AdminTool::Cancelled{})));
        }
        co_return Result(unexpected(ToolError(
            Failure{QString::fromStdString(std::get<ExecError>(outcome.error()).description())})));
    }
    if (self) {
        self->appendLines(outcome->output);
    }
    co_return ToolRun{outcome->status, outcome->output};
}

// ---- Check and repair ----

Expected<DiskMaintenanceTask::Outcome, DiskMaintenanceTask::Failure>
DiskMaintenanceTask::readToolResult(const ToolRun &run, bool repair, const QString &name) {
    using Kind = Outcome::Kind;
    // The order of these tests decides the message. Hibernation comes first, whatever the exit
    // code, so that a repair refused for that reason isn't reported as a failed one.
    if (contains(run.output, "Windows is hibernated")) {
        return Outcome{Kind::hibernated};
    }
    // Comes before the repair and check failures, which would send the user to a Windows PC
    // although the volume was never opened.
    if (run.exitCode != 0 && isAccessDenied(run.output)) {
        return unexpected(Failure{
            named("The system didn't let Tarsel open %1, so nothing on it was changed.", name)});
    }
    if (run.exitCode != 0 && repair) {
        return unexpected(Failure{named("Tarsel couldn't repair %1. Connect it to a Windows PC and "
                                        "run its check (chkdsk), or copy what you can off it.",
                                        name)});
    }
    // Reached for a check only, since a failed repair has returned above. Exit code 1 with
    // "Problems found" is thus an outcome for a check but a failure for a repair.
    if (run.exitCode != 0 && contains(run.output, "Problems found")) {
        return Outcome{Kind::problemsFound};
    }
    if (run.exitCode != 0) {
        return unexpected(
            Failure{named("Tarsel couldn't read the structure of %1. A repair may help; if not, "
                          "connect it to a Windows PC and run its check (chkdsk).",
                          name)});
    }
    return Outcome{repair ? Kind::repaired : Kind::clean};
}

Expected<DiskMaintenanceTask::Outcome, DiskMaintenanceTask::Failure>
DiskMaintenanceTask::readNativeResult(const ToolRun &run, bool repair, const QString &name) {
    using Kind = Outcome::Kind;
    // Reads diskutil's answer for a volume the system serves itself; unlike above, the exit code
    // is looked at before any text.
    if (run.exitCode == 0) {
        return Outcome{repair ? Kind::repaired : Kind::clean};
    }
    // Must come before the test for exit code 1, or a volume that is merely in use would be
    // reported as damaged.
    if (contains(run.output, "Resource busy")) {
        return unexpected(Failure{inUseText(name)});
    }
    if (repair) {
        return unexpected(Failure{named(
            "The system couldn't repair %1. Copy what you can off it, then erase it.", name)});
    }
    if (run.exitCode == 1) {
        return Outcome{Kind::problemsFound};
    }
    // With no better reading of the failure, the last line diskutil printed is shown as it is, and
    // the general sentence only when it printed nothing.
    const std::string last = lastLineOf(run.output);
    return unexpected(Failure{last.empty() ? named("The system couldn't check %1.", name)
                                           : QString::fromStdString(last)});
}

QCoro::Task<std::optional<ExecResult>>
DiskMaintenanceTask::diskutil(std::vector<std::string> arguments, bool echo) {
    auto running = run(environment_.diskutil, std::move(arguments), echo);
    auto result = co_await running;
    // None means that diskutil couldn't be run. A command that ran and failed still gives its
    // result, so success must be read from the exit code.
    if (!result) {
        co_return std::nullopt;
    }
    co_return *result;
}

QCoro::Task<std::optional<DiskMaintenanceTask::Failure>>
DiskMaintenanceTask::unmountVolume(const Drive &drive, Route route, HelperManager &helper) {
    const QString name = QString::fromStdString(drive.name);
    if (route == Route::privilegedHelper) {
        // The helper mounted it, as root: only the helper may unmount it.
        auto sending = helper.client().send<UnmountReply>(
            HelperRequest{UnmountRequest{.bsdName = drive.bsdName, .mountPoint = drive.mountPoint}},
            120);
        auto reply = co_await sending;
        if (reply) {
            co_return std::nullopt;
        }
        const auto *error = std::get_if<HelperError>(&reply.error());
        // A busy volume gets advice the user can act on; other errors go through the general
        // helper text.
        if (error && error->code == HelperError::Code::deviceBusy) {
            co_return Failure{inUseText(name)};
        }
        co_return Failure{helperFailureText(reply.error())};
    }
    // Run without echo, so the unmount's output stays out of the lines shown; it is used only to
    // word a failure.
    auto unmounting = run(environment_.diskutil, {"unmount", drive.bsdName}, false);
    auto result = co_await unmounting;
    if (!result) {
        co_return Failure{QString::fromStdString(result.error().description())};
    }
    if (result->exitCode == 0) {
        co_return std::nullopt;
    }
    const std::string output = result->combinedOutput();
    if (contains(output, "Resource busy")) {
        co_return Failure{inUseText(name)};
    }
    const std::string last = lastLineOf(output);
    co_return Failure{last.empty() ? named("%1 couldn't be unmounted.", name)
                                   : QString::fromStdString(last)};
}

QCoro::Task<Expected<DiskMaintenanceTask::Outcome, DiskMaintenanceTask::Failure>>
DiskMaintenanceTask::performCheck(Drive drive, bool repair, HelperManager &helper) {
    using Result = Expected<Outcome, Failure>;
    const QString name = QString::fromStdString(drive.name);
    const QString stepText = repair ? Tarsel::localized("Repairing…") : Tarsel::localized("Checking…");
    // The system checks its own formats through diskutil, so this branch needs no route, no
    // unmounting and no password. What follows is for the NTFS tool.
    if (drive.access == Drive::Access::native) {
        setPhase(Phase::running(stepText));
        auto checking = run(environment_.diskutil,
                            {repair ? "repairVolume" : "verifyVolume", drive.bsdName}, true);
        auto result = co_await checking;
        if (!result) {
            co_return Result(
                unexpected(Failure{QString::fromStdString(result.error().description())}));
        }
        co_return readNativeResult({result->exitCode, result->combinedOutput()}, repair, name);
    }

    // Chosen once, before the unmount, so that the unmount and the tool go the same way.
    const Route chosen = route(drive.bsdName, helper);
    if (auto failure = requireFullDiskAccess(chosen, name)) {
        co_return Result(unexpected(*failure));
    }
    // Taken from the drive as it was pressed, and used again below: only a volume that was mounted
    // before is mounted afterwards.
    const bool wasMounted = drive.mountPoint.has_value();
    if (wasMounted) {
        setPhase(Phase::running(Tarsel::localized("Unmounting…")));
        auto unmounting = unmountVolume(drive, chosen, helper);
        // A volume that can't be unmounted ends the run here, before the tool touches a device
        // still in use.
        if (auto failure = co_await unmounting) {
            co_return Result(unexpected(*failure));
        }
    }
    setPhase(Phase::running(stepText));
    const QString prompt = repair ? named("Tarsel needs an administrator to repair “%1”.", name)
                                  : named("Tarsel needs an administrator to check “%1”.", name);
    auto running = runTool(chosen, {repair ? "repair" : "check", "/dev/" + drive.bsdName},
                           HelperRequest{CheckRequest{.bsdName = drive.bsdName, .repair = repair}},
                           prompt, helper);
    auto tool = co_await running;
    if (!tool) {
        // The unmount is undone on failure and on cancelling too. The result of the mount isn't
        // looked at, so the message stays about the tool.
        if (wasMounted) {
            auto mounting = diskutil({"mount", drive.bsdName});
            co_await mounting;
        }
        if (std::holds_alternative<AdminTool::Cancelled>(tool.error())) {
            co_return Result(
                unexpected(Failure{named("Cancelled. Nothing on %1 was changed.", name)}));
        }
        co_return Result(unexpected(std::get<Failure>(tool.error())));
    }
    if (wasMounted) {
        setPhase(Phase::running(Tarsel::localized("Mounting again…")));
        auto mounting = diskutil({"mount", drive.bsdName});
        co_await mounting;
    }
    co_return readToolResult(*tool, repair, name);
}

// ---- Erase and format ----

std::string DiskMaintenanceTask::partitionScheme(DiskFormat format, int64_t totalSize) {
    // For exFAT and FAT32 a disk of 2199023255552 bytes still gets MBR and one byte more gives
    // GPT; MBR keeps sector numbers in 32 bits. Other formats get GPT at any size.
    if (format == DiskFormat::exfat || format == DiskFormat::fat32) {
        return totalSize < 2199023255553LL ? "MBR" : "GPT";
    }
    return "GPT";
}

std::optional<std::string> DiskMaintenanceTask::newPartition(const std::string &listing,
                                                             const std::string &wholeDisk) {
    // Finds the partition an eraseDisk just made: the largest that isn't the EFI one. The holder
    // stays in scope to the end because the nodes below belong to it.
    const Plist root(listing);
    auto partitions = partitionsIn(root, wholeDisk);
    if (!partitions) {
        return std::nullopt;
    }
    plist_t chosen = nullptr;
    int64_t chosenSize = 0;
    for (plist_t partition : *partitions) {
        if (textOf(member(partition, "Content")) == "EFI") {
            continue;
        }
        const int64_t size = integerOf(member(partition, "Size")).value_or(0);
        // The first candidate is taken whatever its size, so one without a readable size (counted
        // as 0) can still be found. Of equal sizes the first stays: with 100 and 100 the earlier
        // partition wins.
        if (!chosen || size > chosenSize) {
            chosen = partition;
            chosenSize = size;
        }
    }
    return chosen ? textOf(member(chosen, "DeviceIdentifier")) : std::nullopt;
}

QStringList DiskMaintenanceTask::otherPartitionNames(const std::string &listing,
                                                     const std::string &wholeDisk,
                                                     const std::string &bsdName) {
    const Plist root(listing);
    QStringList names;
    // An unreadable listing counts as no partitions, so an empty result doesn't prove that the
    // drive is alone on the disk.
    for (plist_t partition : partitionsIn(root, wholeDisk).value_or(std::vector<plist_t>{})) {
        const auto device = textOf(member(partition, "DeviceIdentifier"));
        if (!device || *device == bsdName || textOf(member(partition, "Content")) == "EFI") {
            continue;
        }
        const auto volume = textOf(member(partition, "VolumeName"));
        // An unnamed volume is listed by its device name, so that it still shows up among what a
        // whole-disk erase would take.
        names << QString::fromStdString(volume && !volume->empty() ? *volume : *device);
    }
    return names;
}

QCoro::Task<Expected<DiskMaintenanceTask::Outcome, DiskMaintenanceTask::Failure>>
DiskMaintenanceTask::performErase(Drive drive, DiskFormat format, QString typedName, bool wholeDisk,
                                  HelperManager &helper) {
    using Result = Expected<Outcome, Failure>;
    // The drive's present name is used in messages until the erase; label is the cleaned form of
    // what was typed and names the new volume.
    const QString name = QString::fromStdString(drive.name);
    const QString label = format.sanitizedName(typedName);
    const std::string diskutilPath = environment_.diskutil;
    setPhase(Phase::running(Tarsel::localized("Checking the drive…")));
    auto reading = runDetached(QoS::userInitiated, [diskutilPath, whole = drive.wholeDisk] {
        return rawInfo(diskutilPath, whole);
    });
    const auto disk = co_await reading;
    // Compared with false rather than negated: an optional without a value is also unequal to
    // false, so a disk that diskutil doesn't describe is refused just like an internal one.
    if (!disk || disk->internal != false) {
        co_return Result(unexpected(Failure{Tarsel::localized("Tarsel only erases external drives.")}));
    }
    // Kernel names come back: the drive pressed may have been unplugged and another plugged in
    // under its name. Right before the erase it must still be the one the sheet saw.
    std::shared_ptr<Identity> before = identityAtOpen_;
    // Without a reading from the sheet, or with one for another device, the identity is read now.
    // The comparison below then covers only the time from here on, along with what the drive list
    // says.
    if (!before || before->bsdName != drive.bsdName) {
        auto identifying = runDetached(QoS::userInitiated, [diskutilPath, bsdName = drive.bsdName] {
            return identityOf(diskutilPath, bsdName);
        });
        auto identity = co_await identifying;
        before = identity ? std::make_shared<Identity>(*identity) : nullptr;
    }
    // Only NTFS needs the tool and so a route. For a whole disk the disk's own node is tested,
    // because the partition that will be written doesn't exist yet.
    const Route chosen = format == DiskFormat::ntfs
                             ? route(wholeDisk ? drive.wholeDisk : drive.bsdName, helper)
                             : Route::direct;
    if (auto failure = requireFullDiskAccess(chosen, name)) {
        co_return Result(unexpected(*failure));
    }
    auto identifying = runDetached(QoS::userInitiated, [diskutilPath, bsdName = drive.bsdName] {
        return identityOf(diskutilPath, bsdName);
    });
    const auto identity = co_await identifying;
    // A reading that failed counts as a change. Nothing has been written up to here, so the
    // message can promise that nothing was erased.
    if (!before || !identity || !stillTheSame(drive, *before, *identity)) {
        co_return Result(
            unexpected(Failure{named("%1 was unplugged or changed. Nothing was erased.", name)}));
    }

    setPhase(Phase::running(Tarsel::localized("Erasing…")));
    // For NTFS this name is a passing one: the tool writes over the volume diskutil makes and sets
    // the real label with -L.
    const std::string volumeName =
        format == DiskFormat::ntfs ? std::string("TARSEL") : label.toStdString();
    // The order of the arguments is diskutil's: format, name, then the partition scheme for a
    // whole disk, then the device. From this command on, the drive's old contents must be taken as
    // lost.
    std::vector<std::string> arguments =
        wholeDisk
            ? std::vector<std::string>{"eraseDisk", format.personality(), volumeName,
                                       partitionScheme(format, drive.totalSize), drive.wholeDisk}
            : std::vector<std::string>{"eraseVolume", format.personality(), volumeName,
                                       drive.bsdName};
    auto erasing = run(diskutilPath, std::move(arguments), true);
    auto erased = co_await erasing;
    if (!erased) {
        co_return Result(unexpected(Failure{QString::fromStdString(erased.error().description())}));
    }
    if (erased->exitCode != 0) {
        const std::string output = erased->combinedOutput();
        if (contains(output, "Resource busy") || contains(output, "in use")) {
            co_return Result(unexpected(Failure{inUseText(name)}));
        }
        co_return Result(unexpected(Failure{named("The system couldn't erase %1.", name)}));
    }
    // diskutil has done all the work for the other formats; the steps below replace its volume
    // with NTFS.
    if (format != DiskFormat::ntfs) {
        co_return Outcome{Outcome::Kind::formatted, label};
    }

    // Erasing one volume keeps its device name. A whole-disk erase makes a new partition table, so
    // the partition to write has to be looked up.
    std::string target = drive.bsdName;
    if (wholeDisk) {
        auto listing = runDetached(QoS::userInitiated, [diskutilPath, whole = drive.wholeDisk] {
            auto result = ExecTask::run(diskutilPath, {"list", "-plist", whole}, {.timeout = 60});
            return result ? newPartition(result->stdout, whole) : std::nullopt;
        });
        auto found = co_await listing;
        if (!found) {
            co_return Result(unexpected(Failure{Tarsel::localized(
                "The drive was erased, but Tarsel couldn't find its new partition. Erase it "
                "again.")}));
        }
        target = *found;
    }
    // What the erase left, to know the partition again right before NTFS goes over it.
    auto afterErase = runDetached(
        QoS::userInitiated, [diskutilPath, target] { return identityOf(diskutilPath, target); });
    const auto written = co_await afterErase;

    // The tool writes to the device itself, so a volume the erase left mounted has to go first.
    // The result isn't looked at, as the volume may not be mounted at all.
    auto unmounting = diskutil({"unmount", target});
    co_await unmounting;
    setPhase(Phase::running(Tarsel::localized("Writing NTFS…")));
    auto placing = runDetached(QoS::userInitiated, [diskutilPath, target] {
        return std::pair(rawInfo(diskutilPath, target), identityOf(diskutilPath, target));
    });
    const auto [place, now] = co_await placing;
    // Both readings must exist and be equal in every field. This covers the time since the erase,
    // in which the drive could have been swapped for another under the same name.
    if (!written || !now || !(*written == *now)) {
        co_return Result(
            unexpected(Failure{named("%1 was unplugged or changed. NTFS wasn't written.", name)}));
    }
    std::vector<std::string> toolArguments{"format", "-L", label.toStdString()};
    std::optional<int64_t> startSector;
    // The start is given in sectors, while diskutil gives bytes: an offset of 1048576 with blocks
    // of 512 gives 2048. If either value is missing, or the block size is zero and can't divide,
    // the option is left out and the tool goes without it.
    if (place && place->offset && place->blockSize && *place->blockSize > 0) {
        startSector = *place->offset / *place->blockSize;
        toolArguments.push_back("-p");
        toolArguments.push_back(std::to_string(*startSector));
    }
    toolArguments.push_back("/dev/" + target);
    // The arguments serve the direct and prompted routes, the request the helper; label, target
    // and start sector must be the same in both.
    auto formatting = runTool(
        chosen, toolArguments,
        HelperRequest{FormatRequest{
            .bsdName = target, .label = label.toStdString(), .partitionOffset = startSector}},
        named("Tarsel needs an administrator to write NTFS to “%1”.", label), helper);
    auto tool = co_await formatting;
    if (!tool) {
        // By now the old contents are gone, so the messages from here on say that the drive was
        // erased and how to finish.
        if (std::holds_alternative<AdminTool::Cancelled>(tool.error())) {
            co_return Result(unexpected(Failure{
                Tarsel::localized("The drive was erased, but NTFS wasn't written because the password "
                          "request was closed. Run Erase & format again to finish.")}));
        }
        co_return Result(unexpected(std::get<Failure>(tool.error())));
    }
    if (tool->exitCode != 0) {
        if (isAccessDenied(tool->output)) {
            co_return Result(unexpected(Failure{
                Tarsel::localized("The drive was erased, but NTFS wasn't written: the system didn't let "
                          "Tarsel open it. Run Erase & format again to finish.")}));
        }
        co_return Result(unexpected(Failure{Tarsel::localized(
            "The drive was erased, but Tarsel couldn't write NTFS to it. Run Erase & format "
            "again to finish.")}));
    }
    setPhase(Phase::running(Tarsel::localized("Mounting…")));
    auto mounting = diskutil({"mount", target});
    co_await mounting;
    co_return Outcome{Outcome::Kind::formatted, label};
}

// ---- Published state ----

void DiskMaintenanceTask::setPhase(Phase phase) {
    // An equal phase sends no signal, so listeners hear only real changes.
    if (phase == phase_) {
        return;
    }
    phase_ = std::move(phase);
    emit phaseChanged();
}

void DiskMaintenanceTask::appendLine(QString text) {
    lines_.push_back({QUuid::createUuid(), std::move(text)});
    emit linesChanged();
}

void DiskMaintenanceTask::setAskedForPassword(bool asked) {
    if (asked != askedForPassword_) {
        askedForPassword_ = asked;
        emit askedForPasswordChanged();
    }
}

void DiskMaintenanceTask::setNeedsFullDiskAccess(bool needs) {
    if (needs != needsFullDiskAccess_) {
        needsFullDiskAccess_ = needs;
        emit needsFullDiskAccessChanged();
    }
}

// The names are what the views compare against, so changing one here means changing it there too.
QString DiskMaintenanceTask::phaseName() const {
    switch (phase_.kind) {
    case Phase::Kind::running:
        return QStringLiteral("running");
    case Phase::Kind::finished:
        return QStringLiteral("finished");
    case Phase::Kind::failed:
        return QStringLiteral("failed");
    case Phase::Kind::idle:
        return QStringLiteral("idle");
    }
    return {};
}

QString DiskMaintenanceTask::stepText() const {
    // Running and failed phases share the text field, so the kind decides whether it is read here
    // as the step or in message() as the failure.
    return phase_.kind == Phase::Kind::running ? phase_.text : QString();
}

QString DiskMaintenanceTask::outcomeName() const {
    // The outcome means something only in a finished phase; in the others an empty name is given.
    if (phase_.kind != Phase::Kind::finished) {
        return {};
    }
    switch (phase_.outcome.kind) {
    case Outcome::Kind::formatted:
        return QStringLiteral("formatted");
    case Outcome::Kind::clean:
        return QStringLiteral("clean");
    case Outcome::Kind::problemsFound:
        return QStringLiteral("problemsFound");
    case Outcome::Kind::repaired:
        return QStringLiteral("repaired");
    case Outcome::Kind::hibernated:
        return QStringLiteral("hibernated");
    }
    return {};
}

QString DiskMaintenanceTask::writtenName() const {
    // Only the outcomes of performErase are given a name, the new label; those of a check carry
    // just their kind.
    return phase_.kind == Phase::Kind::finished ? phase_.outcome.name : QString();
}

QString DiskMaintenanceTask::message() const {
    return phase_.kind == Phase::Kind::failed ? phase_.text : QString();
}

QVariantList DiskMaintenanceTask::lineMaps() const {
    QVariantList maps;
    for (const auto &line : lines_) {
        // Each line carries its own id, so two lines with the same text can still be told apart.
        maps.push_back(QVariantMap{{QStringLiteral("id"), line.id.toString(QUuid::WithoutBraces)},
                                   {QStringLiteral("text"), line.text}});
    }
    return maps;
}

} // namespace Tarsel
