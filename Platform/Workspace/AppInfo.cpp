/*
 * Looks up the desktop's applications for a MIME type through GIO and starts them on a file.
 * Lookups copy what they need into AppInfo values, so no GIO object leaves this code. The launch
 * functions return nullopt on success, and otherwise an error whose text takeMessage draws from
 * the GError while freeing it.
 */
#include "Platform/Workspace/AppInfo.h"

#include "Platform/Workspace/GObjectPtr.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace Platform::Workspace {

namespace {

// GIO gives a null id for an application without a desktop entry, and a std::string can't be built
// from null.
AppInfo infoOf(GAppInfo *app) {
    const char *id = g_app_info_get_id(app);
    const char *name = g_app_info_get_display_name(app);
    return {id ? id : "", name ? name : ""};
}

std::optional<WorkspaceError> launchWith(GAppInfo *app, const std::string &path) {
    if (path.empty() || path.front() != '/')
        return WorkspaceError{"Not an absolute path: " + path};
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    // A list of one element on the stack. It borrows the file, which the launch does not take
    // over, so there is no list to free.
    GList files{file.get(), nullptr, nullptr};
    GError *error = nullptr;
    if (!g_app_info_launch(app, &files, nullptr, &error))
        return WorkspaceError{takeMessage(error)};
    return std::nullopt;
}

} // namespace

std::optional<AppInfo> defaultApp(const std::string &mimeType) {
    GObjectPtr<GAppInfo> app(g_app_info_get_default_for_type(mimeType.c_str(), FALSE));
    if (!app)
        return std::nullopt;
    return infoOf(app.get());
}

std::vector<AppInfo> apps(const std::string &mimeType) {
    std::vector<AppInfo> found;
    GList *list = g_app_info_get_all_for_type(mimeType.c_str());
    for (GList *node = list; node; node = node->next)
        found.push_back(infoOf(G_APP_INFO(node->data)));
    // The caller owns both the list and a reference on each application in it; infoOf has copied
    // the strings by now.
    g_list_free_full(list, g_object_unref);
    return found;
}

std::optional<WorkspaceError> launch(const std::string &appID, const std::string &path) {
    GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new(appID.c_str()));
    if (!app)
        return WorkspaceError{"No application " + appID};
    return launchWith(G_APP_INFO(app.get()), path);
}

std::optional<WorkspaceError> launchDefault(const std::string &path) {
    if (path.empty() || path.front() != '/')
        return WorkspaceError{"Not an absolute path: " + path};
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    char *uri = g_file_get_uri(file.get());
    GError *error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    if (!launched)
        return WorkspaceError{takeMessage(error)};
    return std::nullopt;
}

} // namespace Platform::Workspace
