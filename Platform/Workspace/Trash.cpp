/*
 * Moves a file to the Trash through GIO and translates a GIO error into an outcome, an errno and a
 * message.
 */
#include "Platform/Workspace/Trash.h"

#include "Platform/Workspace/GObjectPtr.h"

#include <gio/gio.h>

#include <cerrno>

namespace Platform::Workspace {

namespace {

// The errno of a GIO error, or 0 for one without a matching errno: its message then stands.
int errnoOf(const GError *error) {
    // Error codes have a meaning only within their domain, so the same number from another domain
    // must not reach the switch.
    if (error->domain != G_IO_ERROR)
        return 0;
    switch (error->code) {
    case G_IO_ERROR_NOT_FOUND:
        return ENOENT;
    case G_IO_ERROR_PERMISSION_DENIED:
        return EACCES;
    case G_IO_ERROR_READ_ONLY:
        return EROFS;
    case G_IO_ERROR_NO_SPACE:
        return ENOSPC;
    case G_IO_ERROR_BUSY:
        return EBUSY;
    default:
        return 0;
    }
}

} // namespace

TrashResult moveToTrash(const std::string &path) {
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GError *error = nullptr;
    // A default TrashResult already says trashed, with code 0 and no message.
    if (g_file_trash(file.get(), nullptr, &error))
        return {};
    TrashResult result;
    result.outcome = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED)
                         ? TrashResult::Outcome::notSupported
                         : TrashResult::Outcome::failed;
    // The code has to be read before takeMessage, which frees the error.
    result.code = result.outcome == TrashResult::Outcome::failed ? errnoOf(error) : 0;
    result.message = takeMessage(error);
    return result;
}

} // namespace Platform::Workspace
