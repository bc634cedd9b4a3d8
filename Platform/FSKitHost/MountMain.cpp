// mount.<type>: three processes. The one util-linux's mount started checks the arguments, opens
// the device and waits for the server's verdict, then exits with it. The watcher sits in a new
// session and waits for the server; when the server ends without unmounting (killed, crashed, or
// stopped by its volume's own SIGTERM handling), it detaches the mount lazily, so that no mount
// is left answering ENOTCONN. The server probes, loads, activates, mounts and serves.
//
// Every thread is started in the server, after the forks.
#include "Platform/Dispatch/Dispatch.h"
#include "Platform/FSKitHost/Await.h"
#include "Platform/FSKitHost/BlockDevice.h"
#include "Platform/FSKitHost/FuseServer.h"
#include "Platform/FSKitHost/Holders.h"
#include "Platform/FSKitHost/Host.h"
#include "Platform/FSKitHost/MountOptions.h"
#include "Platform/FSKitHost/Program.h"
#include "Platform/Log/Log.h"
#include "Platform/System/MountTable.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>

namespace Platform::FSKitHost {

using namespace FSKit;

namespace {

constexpr int mountFailure = 32; // mount(8)'s "mount failure"

struct MountContext {
    std::string program;
    std::string typeName;
    // A block device mounted by root is served as fuseblk: umount then waits until the volume
    // has been written out and deactivated.
    bool blockMount = false;
    std::string fuseType;        // the mount table's type: fuse.TYPE or fuseblk.TYPE
    bool writeProtected = false; // read-write was asked, but the device cannot be written
    MountRequest request;
    std::string source;    // absolute
    std::string directory; // absolute
    std::shared_ptr<BlockDevice> device;
    // The device's open is shared by the three processes until the first two close their copies,
    // and its exclusive claim lasts as long as any copy. Each holds the write end of this pipe
    // until it has closed its copy: the server reads the end of the pipe before it gives up the
    // claim for the kernel's.
    int copiesClosed[2] = {-1, -1};
    ServerIdentity identity;
};

// Closes this process's copy of the device and says so.
void closeDeviceCopy(MountContext &context) {
    context.device.reset();
    for (int &fd : context.copiesClosed) {
        ::close(fd);
        fd = -1;
    }
}

// In the server: waits until the other processes have closed their copies of the device.
void awaitSoleCopy(MountContext &context) {
    ::close(context.copiesClosed[1]);
    char byte;
    while (::read(context.copiesClosed[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(context.copiesClosed[0]);
    context.copiesClosed[0] = context.copiesClosed[1] = -1;
}

std::string absolutePath(const std::string &path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::optional<unsigned long> numberOption(const MountRequest &request, const std::string &key) {
    for (const auto &part : request.options)
        if (part.rfind(key, 0) == 0)
            return std::strtoul(part.c_str() + key.size(), nullptr, 10);
    return std::nullopt;
}

// The mount on the directory, when it is the one this program made.
std::optional<MountRecord> ourMount(const MountContext &context) {
    auto mount = visibleMountAt(readMountTable(), context.directory);
    if (!mount || mount->fsType != context.fuseType)
        return std::nullopt;
    return mount;
}

// Opens the device. Where it is busy because the server of an earlier mount of it is still
// writing the volume out and letting go (umount(2) of a fuse mount does not wait for that, and a
// remount follows at once), waits for that server to end, for 5 seconds at most.
BlockDevice::Opened openLettingGoServersEnd(const std::string &source, bool writable) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto opened = BlockDevice::open(source, writable);
    while (opened.error == EBUSY) {
        std::vector<pid_t> holders = serversHolding(source);
        if (holders.empty()) // one may have ended since the open failed
            return BlockDevice::open(source, writable);
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitForEnd(holders.front(), left))
            break;
        opened = BlockDevice::open(source, writable);
    }
    return opened;
}

// Checks the arguments and opens the device; a message when something is wrong.
std::string prepare(MountContext &context, const FSModule &module, int argc, char **argv) {
    ParsedMount parsed = parseMountArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.request)
        return parsed.error;
    context.request = *parsed.request;
    const std::string &directory = context.request.directory;
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0)
        return directory + ": " + errorText(errno);
    if (!S_ISDIR(info.st_mode))
        return directory + ": not a directory";
    context.directory = absolutePath(directory);
    context.source = absolutePath(context.request.source);
    if (context.source.empty())
        return context.request.source + ": " + errorText(errno);
    if (!mountsOfSource(context.source).empty())
        return context.source + ": already mounted";
    auto opened = openLettingGoServersEnd(context.source, !wantsReadOnly(context.request));
    if (!opened.device)
        return context.source + ": " +
               (opened.error == EBUSY ? std::string("in use (mounted or opened exclusively)")
                                      : errorText(opened.error));
    context.device = opened.device;
    if (!context.device->isWritable() && !wantsReadOnly(context.request)) {
        context.request.options.push_back("ro");
        context.writeProtected = true;
    }
    context.typeName = module.typeName;
    context.blockMount = context.device->isBlockDevice() && geteuid() == 0;
    context.fuseType = (context.blockMount ? "fuseblk." : "fuse.") + module.typeName;
    context.identity.uid =
        static_cast<uid_t>(numberOption(context.request, "uid=").value_or(getuid()));
    context.identity.gid =
        static_cast<gid_t>(numberOption(context.request, "gid=").value_or(getgid()));
    return {};
}

void report(int statusFd, bool mounted) {
    char verdict = mounted ? 0 : 1;
    [[maybe_unused]] ssize_t ignored = ::write(statusFd, &verdict, 1);
    ::close(statusFd);
}

// Deactivates an activated volume again after a failure.
void deactivate(FSVolumeOperations &volume) {
    await<FSErrno>([&](auto reply) { volume.deactivate(0, std::move(reply)); });
}

// Signals as a fresh process has them, whatever the caller ignored or blocked: a stop signal
// must reach either the volume or the host.
void resetSignals() {
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

int serve(MountContext &context, const FSModule &module, int statusFd, int mountIdFd) {
    Log::setSyslogIdentity(context.program);
    resetSignals();
    signal(SIGPIPE, SIG_IGN);
    auto fail = [&](const std::string &message) {
        Log::Logger("com.tarsel.app.fskit", "host").error("%s", message.c_str());
        printError(context.program, message);
        report(statusFd, false);
        return mountFailure;
    };

    LoadedFileSystem loaded = loadFileSystem(module, context.device, context.source, true);
    if (!loaded.volume)
        return fail(loaded.error);
    auto *volume = dynamic_cast<FSVolumeOperations *>(loaded.volume.get());
    if (!volume) {
        unloadFileSystem(loaded, context.device);
        return fail(context.source + ": the volume has no operations");
    }
    FSTaskOptions options =
        activationOptions(context.request, context.identity.uid, context.identity.gid);
    loaded.volume->setRequestedMountOptions(wantsReadOnly(context.request) ? 1 : 0);
    auto [root, activateError] =
        await<FSItemPtr, FSErrno>([&](auto reply) { volume->activate(options, std::move(reply)); });
    if (activateError != 0 || !root) {
        unloadFileSystem(loaded, context.device);
        return fail(context.source + ": cannot activate the volume: " +
                    errorText(activateError != 0 ? activateError : EIO));
    }
    auto [mountError] =
        await<FSErrno>([&](auto reply) { volume->mount(options, std::move(reply)); });
    if (mountError != 0) {
        await<FSErrno>([&](auto reply) { volume->reclaimItem(root, std::move(reply)); });
        deactivate(*volume);
        unloadFileSystem(loaded, context.device);
        return fail(context.source + ": cannot mount the volume: " + errorText(mountError));
    }

    // A volume that serves only reading is mounted read-only, so that the kernel says so
    // (the mount table, statvfs) and refuses writes itself.
    MountRequest request = context.request;
    const std::string readOnlyReason =
        wantsReadOnly(request) ? std::string() : loaded.volume->readOnlyReason();
    if (!readOnlyReason.empty())
        request.options.push_back("ro");

    auto server = std::make_unique<FuseServer>(loaded.volume, root, context.identity);
    root.reset();
    awaitSoleCopy(context);
    int fuseError = context.blockMount ? context.device->releaseExclusiveClaim() : 0;
    if (fuseError == 0)
        fuseError = server->mount(
            context.directory,
            fuseMountOptions(request, context.source, context.typeName, context.blockMount));
    if (fuseError != 0) {
        server.reset(); // gives the items back, unmounts and deactivates
        unloadFileSystem(loaded, context.device);
        return fail(context.directory + ": cannot mount: " + errorText(fuseError));
    }
    // The watcher detaches this mount, and only this one, should the server end without
    // unmounting.
    if (auto mount = ourMount(context)) {
        std::string id = std::to_string(mount->id);
        [[maybe_unused]] ssize_t ignored = ::write(mountIdFd, id.data(), id.size());
    }

    // A volume that takes SIGTERM itself writes itself out and ends the process; the watcher
    // then detaches the mount. Otherwise SIGTERM stops serving and the volume is deactivated.
    std::vector<std::unique_ptr<Dispatch::SignalSource>> stops;
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    std::vector<int> signals = {SIGINT, SIGHUP};
    if (current.sa_handler == SIG_DFL)
        signals.push_back(SIGTERM);
    for (int number : signals) {
        auto source = std::make_unique<Dispatch::SignalSource>(
            number, Dispatch::globalQueue(Dispatch::QoS::userInitiated));
        source->setEventHandler([directory = context.directory] { requestStop(directory); });
        source->resume();
        stops.push_back(std::move(source));
    }

    if (!readOnlyReason.empty())
        printError(context.program, context.source + " is mounted read-only: " + readOnlyReason);
    report(statusFd, true);
    detachStandardStreams();
    const Log::Logger log("com.tarsel.app.fskit", "host");
    log.info("Mounted %s on %s (%s)", context.source.c_str(), context.directory.c_str(),
             context.fuseType.c_str());

    server->serve();
    server.reset();
    unloadFileSystem(loaded, context.device);
    log.info("Unmounted %s from %s", context.source.c_str(), context.directory.c_str());
    for (auto &source : stops)
        source->cancel();
    return 0;
}

pid_t serverPid = 0;

extern "C" void forwardStop(int) {
    if (serverPid > 0)
        kill(serverPid, SIGTERM);
}

// The watcher: forwards stop signals to the server, waits for it, and detaches a mount it left.
[[noreturn]] void watch(const MountContext &context, pid_t server, int mountIdFd) {
    serverPid = server;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction forward {};
    forward.sa_handler = forwardStop;
    sigemptyset(&forward.sa_mask);
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &forward, nullptr);

    std::string id;
    char chunk[64];
    for (;;) {
        ssize_t n = ::read(mountIdFd, chunk, sizeof chunk);
        if (n > 0)
            id.append(chunk, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    int status = 0;
    while (waitpid(server, &status, 0) < 0 && errno == EINTR) {
    }
    // A server that returned was unmounted, or unmounted itself. The mount on the directory can
    // then only be a later one, which may well have been given the same ID: the kernel reuses
    // the IDs of mounts that are gone (a remount right after umount gets this one's).
    const bool served = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!id.empty() && !served) {
        auto mount = ourMount(context);
        if (mount && std::to_string(mount->id) == id)
            umount2(context.directory.c_str(), MNT_DETACH);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

[[noreturn]] void runWatcher(MountContext context, const FSModule &module, int statusFd) {
    setsid();
    // Keep no directory of the caller's busy; every path is absolute by now.
    [[maybe_unused]] int ignored = chdir("/");
    int mountIdPipe[2];
    if (pipe2(mountIdPipe, O_CLOEXEC) != 0) {
        printError(context.program, std::string("cannot start: ") + errorText(errno));
        report(statusFd, false);
        _exit(mountFailure);
    }
    pid_t server = fork();
    if (server < 0) {
        printError(context.program, std::string("cannot start: ") + errorText(errno));
        report(statusFd, false);
        _exit(mountFailure);
    }
    if (server == 0) {
        ::close(mountIdPipe[0]);
        int status = serve(context, module, statusFd, mountIdPipe[1]);
        std::fflush(nullptr);
        _exit(status); // no static destructors while the volume's threads may still run
    }
    ::close(mountIdPipe[1]);
    ::close(statusFd);
    closeDeviceCopy(context); // the server's copy is the one in use
    detachStandardStreams();
    watch(context, server, mountIdPipe[0]);
}

} // namespace

int mountMain(int argc, char **argv, const FSModule &module) {
    // Keep none of the caller's descriptors but the standard streams. The watcher and the server
    // outlive the caller, and a descriptor they held would keep the caller's pipes open: udisks2
    // starts mount(8) with descriptors of its own open, among them pipes whose end it waits for.
    ::close_range(3, ~0U, 0);
    MountContext context;
    context.program = "mount." + module.typeName;
    std::string problem = prepare(context, module, argc, argv);
    if (!problem.empty()) {
        printError(context.program, problem);
        return mountFailure;
    }

    int statusPipe[2];
    if (pipe2(statusPipe, O_CLOEXEC) != 0 || pipe2(context.copiesClosed, O_CLOEXEC) != 0) {
        printError(context.program, std::string("cannot start: ") + errorText(errno));
        return mountFailure;
    }
    std::fflush(nullptr);
    pid_t watcher = fork();
    if (watcher < 0) {
        printError(context.program, std::string("cannot start: ") + errorText(errno));
        return mountFailure;
    }
    if (watcher == 0) {
        ::close(statusPipe[0]);
        runWatcher(std::move(context), module, statusPipe[1]);
    }
    ::close(statusPipe[1]);
    closeDeviceCopy(context); // the server has its own copy

    char verdict = 1;
    ssize_t n;
    do {
        n = ::read(statusPipe[0], &verdict, 1);
    } while (n < 0 && errno == EINTR);
    ::close(statusPipe[0]);
    if (n == 1 && verdict == 0) {
        if (context.writeProtected)
            printError(context.program, context.source + " is write-protected; mounted read-only");
        return 0;
    }
    if (n != 1)
        printError(context.program, context.source + ": the file system stopped before mounting");
    // Nothing is mounted: wait until the watcher and the server are gone too.
    while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    return mountFailure;
}

} // namespace Platform::FSKitHost
