// What the three programs share: messages, the file-system object of a module, and loading a
// resource into a volume.
#pragma once

#include "Platform/FSKit/FSUnaryFileSystem.h"

#include <string>

namespace Platform::FSKitHost {

// Prints "PROGRAM: MESSAGE" on standard error.
void printError(const std::string &program, const std::string &message);

// errno as text, e.g. "No such file or directory".
std::string errorText(int error);

struct LoadedFileSystem {
    FSKit::FSUnaryFileSystemPtr fileSystem;
    FSKit::FSUnaryFileSystemOperations *operations = nullptr;
    FSKit::FSVolumePtr volume;
    std::string error; // a message when loading failed
    int errorCode = 0;
};

// Makes the module's file system and loads `resource` into a volume. With `probeFirst`, a
// resource the probe does not find usable is refused.
LoadedFileSystem loadFileSystem(const FSKit::FSModule &module,
                                const FSKit::FSBlockDeviceResourcePtr &resource,
                                const std::string &source, bool probeFirst);

// Unloads the resource again; errors are only logged.
void unloadFileSystem(LoadedFileSystem &loaded, const FSKit::FSBlockDeviceResourcePtr &resource);

// Points standard input, output and error at /dev/null.
void detachStandardStreams();

} // namespace Platform::FSKitHost
