// fsck.<type> and mkfs.<type>: load the device, run the file system's check or format task,
// print each of its lines and exit with its completion status.
#include "Platform/FSKitHost/BlockDevice.h"
#include "Platform/FSKitHost/Host.h"
#include "Platform/FSKitHost/Program.h"
#include "Platform/System/MountTable.h"

#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Platform::FSKitHost {

using namespace FSKit;

namespace {

// Prints the task's lines on standard output and waits for its end.
class PrintingTask final : public FSTask {
public:
    void logMessage(const std::string &line) override {
        std::lock_guard guard(lock_);
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }

    // Only the first completion counts; a later one cannot change the status that wait() returns.
    void didCompleteWithError(FSErrno error) override {
        std::lock_guard guard(lock_);
        if (done_)
            return;
        done_ = true;
        error_ = error;
        finished_.notify_all();
    }

    FSErrno wait() {
        std::unique_lock guard(lock_);
        // The predicate lets wait() return at once if the task completed before it was called, and
        // ignores spurious wakeups.
        finished_.wait(guard, [&] { return done_; });
        return error_;
    }

private:
    std::mutex lock_;
    std::condition_variable finished_;
    bool done_ = false;
    FSErrno error_ = 0;
};

enum class TaskKind { check, format };

// `writable` decides both how the device is opened and whether a mounted source is refused.
struct TaskRequest {
    std::string source;
    std::vector<std::string> options;
    bool writable = false;
};

std::string absolutePath(const std::string &path) {
    char resolved[PATH_MAX];
    // Resolving symbolic links lets the mount table be searched by the real device path. If that
    // fails, the path is kept as given, and opening it then reports the error.
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Returns 0 or an error number, which becomes the exit status. Each exit after a successful load
// unloads the resource again.
int runTask(const std::string &program, const FSModule &module, const TaskRequest &request,
            TaskKind kind) {
    std::string source = absolutePath(request.source);
    // A read-only check skips this test and may go on with a mounted source.
    if (request.writable && !mountsOfSource(source).empty()) {
        printError(program, source + ": mounted; unmount it first");
        return EBUSY;
    }
    auto opened = BlockDevice::open(source, request.writable);
    if (!opened.device) {
        printError(program, source + ": " +
                                (opened.error == EBUSY
                                     ? std::string("in use (mounted or opened exclusively)")
                                     : errorText(opened.error)));
        return opened.error;
    }
    // No probe is made: it would refuse a device that does not hold this type of volume yet, which
    // is a normal case for formatting.
    LoadedFileSystem loaded = loadFileSystem(module, opened.device, source, false);
    if (!loaded.volume) {
        printError(program, loaded.error);
        return loaded.errorCode;
    }
    // Maintenance is a separate interface that the same object may or may not implement. The
    // pointer is borrowed, so `loaded` must outlive its use.
    auto *maintenance =
        dynamic_cast<FSManageableResourceMaintenanceOperations *>(loaded.fileSystem.get());
    if (!maintenance) {
        unloadFileSystem(loaded, opened.device);
        printError(program, "the " + module.typeName + " module cannot " +
                                (kind == TaskKind::check ? "check" : "format") + " volumes");
        return ENOTSUP;
    }
    auto task = std::make_shared<PrintingTask>();
    FSTaskOptions options{request.options};
    FSTaskStart started = kind == TaskKind::check ? maintenance->startCheck(task, options)
                                                  : maintenance->startFormat(task, options);
    FSErrno status = started.error;
    // A start without an error and without progress is treated as not started. Waiting for it
    // could block for good, since no completion may ever come.
    if (status == 0 && !started.progress)
        status = EIO;
    if (status != 0)
        printError(program, source + ": " + errorText(status));
    else
        status = task->wait();
    // The resource is unloaded only after the wait has ended, because the running task still works
    // on it.
    unloadFileSystem(loaded, opened.device);
    return status;
}

int usage(const std::string &program, const std::string &synopsis) {
    printError(program, "usage: " + program + " " + synopsis);
    return EINVAL;
}

} // namespace

// The device is opened read-only unless an option asks for changes. Unknown options are passed on
// to the task, and the last argument that is not an option becomes the source.
int checkMain(int argc, char **argv, const FSModule &module) {
    std::string program = "fsck." + module.typeName;
    TaskRequest request;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-n")
            checkOnly = true;
        else if (argument.size() > 1 && argument[0] == '-')
            request.options.push_back(argument);
        else
            request.source = argument;
    }
    if (request.source.empty())
        return usage(program, "[-n|-y] SOURCE");
    // This runs after the whole line is read, so "-n" cancels "-y" in either order: "-y -n" and
    // "-n -y" both leave neither in the options.
    if (checkOnly)
        std::erase(request.options, std::string("-y"));
    for (const auto &option : request.options)
        if (option == "-y" || option == "-d")
            request.writable = true;
    int status = runTask(program, module, request, TaskKind::check);
    std::fflush(nullptr);
    return status;
}

int formatMain(int argc, char **argv, const FSModule &module) {
    std::string program = "mkfs." + module.typeName;
    TaskRequest request;
    request.writable = true;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // The value is taken along with its option, or it would be read as the source: "-L Data
        // /dev/sdb1" gives the options "-L", "Data" and the source "/dev/sdb1". As the last
        // argument, "-L" has no value to take and is passed on alone.
        if ((argument == "-L" || argument == "-p") && i + 1 < argc) {
            request.options.push_back(argument);
            request.options.push_back(argv[++i]);
        } else if (argument.size() > 1 && argument[0] == '-') {
            request.options.push_back(argument);
        } else {
            request.source = argument;
        }
    }
    if (request.source.empty())
        return usage(program, "[-L label] [-p start] [-F] SOURCE");
    int status = runTask(program, module, request, TaskKind::format);
    std::fflush(nullptr);
    return status;
}

} // namespace Platform::FSKitHost
