// Ownership of GLib objects and errors in the GIO-backed parts of the workspace.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>

namespace Platform::Workspace {

struct GObjectUnref {
    void operator()(void *object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// The error's message; frees the error.
inline std::string takeMessage(GError *error) {
    std::string message = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

} // namespace Platform::Workspace
