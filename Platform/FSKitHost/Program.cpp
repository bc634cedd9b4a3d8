/*
 * Gives the host's programs their error output and the life cycle of a loaded file system. Loading
 * creates the module's object, tells it that loading is finished, optionally probes the resource
 * and then asks for a volume, turning each callback reply into a plain result through await. A
 * failure at any step fills in the message and code and leaves the volume null, which is what
 * callers test. Unloading is the counterpart and takes the same resource.
 */
#include "Platform/FSKitHost/Program.h"

#include "Platform/FSKitHost/Await.h"
#include "Platform/Log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform::FSKitHost {

using namespace FSKit;

void printError(const std::string &program, const std::string &message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    std::fflush(stderr);
}

std::string errorText(int error) {
    return std::strerror(error);
}

LoadedFileSystem loadFileSystem(const FSModule &module, const FSBlockDeviceResourcePtr &resource,
                                const std::string &source, bool probeFirst) {
    LoadedFileSystem loaded;
    loaded.fileSystem = module.makeFileSystem ? module.makeFileSystem() : nullptr;
    // `operations` only borrows the object that `fileSystem` owns. Casting a null pointer gives
    // null, so the test below covers both a module without a factory and an object without these
    // operations.
    loaded.operations = dynamic_cast<FSUnaryFileSystemOperations *>(loaded.fileSystem.get());
    if (!loaded.operations) {
        loaded.error = "the " + module.typeName + " module has no file system";
        loaded.errorCode = ENODEV;
        return loaded;
    }
    loaded.operations->didFinishLoading();

    if (probeFirst) {
        auto [result, error] = await<FSProbeResult, FSErrno>(
            [&](auto reply) { loaded.operations->probeResource(resource, std::move(reply)); });
        if (error != 0) {
            loaded.error = source + ": cannot probe: " + errorText(error);
            loaded.errorCode = error;
            return loaded;
        }
        if (result.result() == FSMatchResult::notRecognized) {
            loaded.error = source + ": not a " + module.typeName + " volume";
            loaded.errorCode = EINVAL;
            return loaded;
        }
        // Here the format was recognized but the volume is not usable, so it is refused with a
        // message of its own. Other results go on to loading.
        if (result.result() == FSMatchResult::recognized) {
            loaded.error = source + ": a " + module.typeName + " volume that cannot be used";
            loaded.errorCode = EINVAL;
            return loaded;
        }
    }

    auto [volume, error] = await<FSVolumePtr, FSErrno>([&](auto reply) {
        loaded.operations->loadResource(resource, FSTaskOptions{}, std::move(reply));
    });
    // A reply without an error but also without a volume counts as a failure and is reported as
    // EIO.
    if (error != 0 || !volume) {
        loaded.error = source + ": cannot load: " + errorText(error != 0 ? error : EIO);
        loaded.errorCode = error != 0 ? error : EIO;
        return loaded;
    }
    loaded.volume = std::move(volume);
    return loaded;
}

void unloadFileSystem(LoadedFileSystem &loaded, const FSBlockDeviceResourcePtr &resource) {
    // Nothing is sent for a resource that never became a volume. As the volume is reset below,
    // even after a failed unload, a second call returns here.
    if (!loaded.operations || !loaded.volume)
        return;
    auto [error] = await<FSErrno>([&](auto reply) {
        loaded.operations->unloadResource(resource, FSTaskOptions{}, std::move(reply));
    });
    if (error != 0)
        Log::Logger("com.tarsel.app.fskit", "host")
            .error("Unloading %s failed: %s", resource->BSDName().c_str(), std::strerror(error));
    loaded.volume.reset();
}

void detachStandardStreams() {
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return;
    for (int fd = 0; fd <= 2; ++fd)
        dup2(null, fd);
    // If a standard descriptor was closed on entry, open may itself have returned 0, 1 or 2. That
    // descriptor is now one of the streams and has to stay open.
    if (null > 2)
        ::close(null);
}

} // namespace Platform::FSKitHost
