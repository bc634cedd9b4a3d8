// The check and format tasks: both work on the last loaded resource, run in the background and
// report to the host's task as text lines.
#include "TarselNTFSFileSystem.h"

#include "Platform/Dispatch/Dispatch.h"
#include "TarselLocalization.h"
#include "TarselLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace FS = Platform::FSKit;
namespace Dispatch = Platform::Dispatch;

namespace {

struct CheckOptions {
    bool quick = false;
    bool repair = false;
    bool clearDirty = false;
};

struct FormatOptions {
    std::optional<std::string> label;
    // Stays -1 when no "-p" is given, which tells it apart from an explicit start of 0.
    int64_t partitionStart = -1;
    // Formatting is quick unless "-F" is present.
    bool quick = true;
};

bool hasOption(const std::vector<std::string> &options, const char *option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

// The string after the first `option` that has one.
std::optional<std::string> optionValue(const std::vector<std::string> &options,
                                       const char *option) {
    // Stopping one short of the end means that an option in last place has no value and yields
    // nothing. Writing the bound as i + 1 also keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < options.size(); ++i)
        if (options[i] == option)
            return options[i + 1];
    return std::nullopt;
}

CheckOptions checkOptions(const FS::FSTaskOptions &options) {
    const auto &list = options.taskOptions;
    // The values fill the struct by position, so their order must match its fields: quick, repair,
    // clearDirty.
    return {hasOption(list, "-q"), hasOption(list, "-y"), hasOption(list, "-d")};
}

FormatOptions formatOptions(const FS::FSTaskOptions &options) {
    const auto &list = options.taskOptions;
    FormatOptions format;
    format.label = optionValue(list, "-L");
    // Text without leading digits parses as 0, not as the -1 that marks a missing option.
    if (auto start = optionValue(list, "-p"))
        format.partitionStart = std::strtoll(start->c_str(), nullptr, 10);
    format.quick = !hasOption(list, "-F");
    return format;
}

// One task run: the task, its progress and the texts it sends.
struct TaskRun {
    FS::FSTaskPtr task;
    FS::FSProgressPtr progress;

    void send(const std::string &text) const { task->logMessage(text); }
    void finish(FS::FSErrno error) const {
        // The start methods create the progress with a single unit, so it jumps from nothing to
        // complete here, just before the task hears the result.
        progress->setCompletedUnitCount(1);
        task->didCompleteWithError(error);
    }

    // The bridge's lines, passed on as they come.
    static void line(void *context, bool isError, const char *text) {
        // The context is the run that the full check or the format handed to the bridge. Those
        // functions hold it by reference until the bridge call returns.
        const auto &run = *static_cast<const TaskRun *>(context);
        // Text that is not valid UTF-8 is sent as an empty line and not passed on raw.
        const std::string decoded = FS::isValidUTF8(text) ? std::string(text) : std::string();
        TarselLog::filesystem().log(isError ? Platform::Log::Level::error
                                            : Platform::Log::Level::info,
                                    "tool: %s", decoded.c_str());
        run.send(decoded);
    }
};

// Only probes the disk: the repair and dirty-flag options are not passed in, so they have no
// effect together with "-q".
void runQuickCheck(const TaskRun &run, const ntfsb_device_callbacks &callbacks) {
    ntfsb_probe_info info{};
    const int rc = ntfsb_probe(&callbacks, &info);
    if (rc < 0) {
        char text[128];
        std::snprintf(text, sizeof text,
                      TarselLocalizedString("Unable to parse the NTFS volume (errno %d)").c_str(),
                      std::abs(rc));
        run.send(text);
        // The bridge reports a negative errno and the host expects a positive one: -5 is shown and
        // returned as 5.
        run.finish(std::abs(rc));
        return;
    }
    // Hibernation is tested first, so a volume that is both hibernated and dirty gets only this
    // message. Neither state is an error, and the run ends with 0 in all three cases.
    if (info.hibernated)
        run.send(TarselLocalizedString(
            "Windows is hibernated. Shut Windows down completely and try again; for now the "
            "volume can only be mounted read-only"));
    else if (info.dirty)
        run.send(TarselLocalizedString("The volume was not unmounted cleanly; the NTFS journal "
                                       "will be reset when it is mounted"));
    else
        run.send(TarselLocalizedString("The NTFS volume passed the check"));
    run.finish(0);
}

// Maps the bridge's outcome to one closing text and one error code. A nonzero code means that the
// work itself failed, while problems found by a successful run are reported through the separate
// flag.
void runFullCheck(const TaskRun &run, const ntfsb_device_callbacks &callbacks,
                  const std::string &bsdName, const CheckOptions &options) {
    TarselLog::filesystem().notice("%s %s %s", options.repair ? "Repairing" : "Checking",
                                   bsdName.c_str(),
                                   options.clearDirty ? "(clearing the dirty flag)" : "");
    bool problems = false;
    const std::string device = "/dev/" + bsdName;
    // The cast is needed only because the context parameter is a plain void pointer. The line
    // callback turns it back into a const run and does not change it.
    const int rc = ntfsb_fix_device(&callbacks, device.c_str(), options.repair, options.clearDirty,
                                    &TaskRun::line, const_cast<TaskRun *>(&run), &problems);
    if (rc == EBUSY) { // hibernated: the bridge has explained it
        run.finish(rc);
    } else if (rc != 0) {
        run.send(TarselLocalizedString(options.repair
                                           ? "Tarsel couldn't repair this volume."
                                           : "Tarsel couldn't read this volume's structure."));
        run.finish(rc);
    } else if (problems) {
        run.send(TarselLocalizedString("Problems found. A repair can fix them."));
        // A distinct code lets the host tell a damaged volume from a check that could not run.
        run.finish(EILSEQ);
    } else {
        run.send(TarselLocalizedString(options.repair ? "The NTFS volume was repaired."
                                                      : "The NTFS volume passed the check"));
        run.finish(0);
    }
}

void runCheck(const TaskRun &run, const FS::FSBlockDeviceResourcePtr &resource,
              const CheckOptions &options) {
    // A check without a loaded resource is accepted at the start and fails here, so the user sees
    // the reason as a task message. Formatting refuses the same case before a task begins.
    if (!resource) {
        run.send(TarselLocalizedString("No NTFS resource has been loaded, so it can't be checked"));
        run.finish(ENXIO);
        return;
    }
    // The task opens its own adapter on the disk and does not borrow the volume's. It must stay in
    // scope until the chosen check has returned.
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    if (options.quick)
        runQuickCheck(run, callbacks);
    else
        runFullCheck(run, callbacks, resource->BSDName(), options);
}

void runFormat(const TaskRun &run, const FS::FSBlockDeviceResourcePtr &resource,
               const FormatOptions &options) {
    TarselBlockDevice adapter(resource);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    TarselLog::filesystem().notice("Formatting %s as NTFS (quick=%d)", resource->BSDName().c_str(),
                                   options.quick ? 1 : 0);
    // A null label means that none was given, which differs from an empty label passed with "-L".
    const int rc = ntfsb_format(&callbacks, options.label ? options.label->c_str() : nullptr,
                                options.partitionStart, options.quick, &TaskRun::line,
                                const_cast<TaskRun *>(&run));
    if (rc != 0) {
        run.send(TarselLocalizedString("Tarsel couldn't format this volume as NTFS."));
        run.finish(rc);
        return;
    }
    run.send(TarselLocalizedString("Formatted as NTFS."));
    run.finish(0);
}

// Whether this process has the volume mounted with write access.
bool mountedWritable(const TarselNTFSVolumePtr &volume) {
    // A maintenance-only volume is ruled out first. isReadOnly also answers true when nothing is
    // mounted.
    return volume && !volume->isUnformatted() && volume->isMounted() && !volume->isReadOnly();
}

} // namespace

// A null progress with an error means that the task was refused. A progress with 0 means only that
// it was queued, and its result arrives later through the task.
FS::FSTaskStart TarselNTFSFileSystem::startCheck(const FS::FSTaskPtr &task,
                                                 const FS::FSTaskOptions &options) {
    const CheckOptions check = checkOptions(options);
    FS::FSBlockDeviceResourcePtr resource;
    TarselNTFSVolumePtr volume;
    {
        // The resource and its volume are copied together under the registry's lock, so they
        // match. The volume is questioned after the lock is free, because its answers need its own
        // lock.
        std::lock_guard guard(volumesLock_);
        resource = lastResource_;
        if (resource) {
            auto found = volumesByBSDName_.find(resource->BSDName());
            if (found != volumesByBSDName_.end())
                volume = found->second;
        }
    }
    // A repair rewrites structures that the mounted volume holds in memory and would write back.
    if (check.repair && !check.quick && mountedWritable(volume))
        return {nullptr, EBUSY};
    auto progress = std::make_shared<FS::FSProgress>(1);
    // The closure holds copies of everything it needs and not the file-system object, so an unload
    // meanwhile does not take the resource away from it.
    Dispatch::globalQueue(Dispatch::QoS::utility)
        ->async(
            [run = TaskRun{task, progress}, resource, check] { runCheck(run, resource, check); });
    return {progress, 0};
}

FS::FSTaskStart TarselNTFSFileSystem::startFormat(const FS::FSTaskPtr &task,
                                                  const FS::FSTaskOptions &options) {
    FS::FSBlockDeviceResourcePtr resource;
    TarselNTFSVolumePtr volume;
    {
        std::lock_guard guard(volumesLock_);
        resource = lastResource_;
        if (!resource)
            return {nullptr, ENXIO};
        auto found = volumesByBSDName_.find(resource->BSDName());
        if (found != volumesByBSDName_.end())
            volume = found->second;
    }
    // Stricter than the check: even a read-only mount blocks formatting, since the structures it
    // is reading would be replaced. A maintenance-only volume passes, as it has no mount.
    if (volume && !volume->isUnformatted() && volume->isMounted())
        return {nullptr, EBUSY};
    const FormatOptions format = formatOptions(options);
    auto progress = std::make_shared<FS::FSProgress>(1);
    Dispatch::globalQueue(Dispatch::QoS::userInitiated)
        ->async([run = TaskRun{task, progress}, resource, format] {
            runFormat(run, resource, format);
        });
    return {progress, 0};
}
