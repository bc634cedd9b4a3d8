/*
 * Supplies the wipe fallback for file systems that don't override it.
 */
#include "Platform/FSKit/FSUnaryFileSystem.h"

#include <cerrno>

namespace Platform::FSKit {

void FSUnaryFileSystem::wipeResource(const FSBlockDeviceResourcePtr &,
                                     std::function<void(FSErrno)> completion) {
    // Replies on the caller's thread, before returning; an empty completion throws
    // std::bad_function_call.
    completion(ENOTSUP);
}

} // namespace Platform::FSKit
