/*
 * Asks the desktop's file manager over D-Bus to show items, and falls back to opening a folder
 * when that call fails. The call is synchronous, so the caller waits for the reply.
 */
#include "Platform/Workspace/Reveal.h"

#include "Platform/Workspace/AppInfo.h"
#include "Platform/Workspace/GObjectPtr.h"

#include <gio/gio.h>

namespace Platform::Workspace {

namespace {

bool showItems(const std::vector<std::string> &paths) {
    GError *error = nullptr;
    GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
    if (!bus) {
        // Called for its side effect of freeing the error; the text is dropped because the caller
        // falls back.
        takeMessage(error);
        return false;
    }
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (const std::string &path : paths) {
        // A path that is not absolute gives a null URI and is left out; the others are still
        // shown.
        char *uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        if (uri)
            g_variant_builder_add(&uris, "s", uri);
        g_free(uri);
    }
    // g_variant_new uses up the builder, and the call takes over the floating parameters, so
    // neither is freed here. The empty string is the startup id. After 5000 ms the call counts as
    // failed.
    GVariant *reply = g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
        "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr,
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    if (!reply) {
        takeMessage(error);
        return false;
    }
    g_variant_unref(reply);
    return true;
}

} // namespace

void reveal(const std::vector<std::string> &paths) {
    if (paths.empty() || showItems(paths))
        return;
    const std::string &first = paths.front();
    const auto slash = first.find_last_of('/');
    // "/home/a.txt" opens "/home", and "/a.txt" opens "/", where cutting at the slash would leave
    // an empty path.
    launchDefault(slash == 0 || slash == std::string::npos ? "/" : first.substr(0, slash));
}

} // namespace Platform::Workspace
