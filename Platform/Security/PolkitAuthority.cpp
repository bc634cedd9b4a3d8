#include "Platform/Security/Authorization.h"

#include <gio/gio.h>

#include <mutex>

namespace Platform::Security {
namespace {

// polkit's CheckAuthorization flag that lets its agent ask the user to authenticate.
constexpr guint32 allowUserInteraction = 1;
// Long enough for a user to answer polkit's agent.
constexpr gint callTimeoutMilliseconds = 120000;

class PolkitAuthority final : public Authority {
public:
    AuthorizationResult check(const AuthorizationSubject &subject,
                              const std::string &action) const override {
        GError *error = nullptr;
        GDBusConnection *bus = systemBus(&error);
        if (!bus) {
            return failed("Couldn't reach the system bus", error);
        }
        GVariantBuilder details;
        g_variant_builder_init(&details, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&details, "{sv}", "pid",
                              g_variant_new_uint32(static_cast<guint32>(subject.pid)));
        g_variant_builder_add(&details, "{sv}", "start-time",
                              g_variant_new_uint64(subject.startTime));
        g_variant_builder_add(&details, "{sv}", "uid",
                              g_variant_new_int32(static_cast<gint32>(subject.uid)));
        GVariantBuilder none;
        g_variant_builder_init(&none, G_VARIANT_TYPE("a{ss}"));
        GVariant *reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority",
            "org.freedesktop.PolicyKit1.Authority", "CheckAuthorization",
            g_variant_new("((sa{sv})sa{ss}us)", "unix-process", &details, action.c_str(), &none,
                          allowUserInteraction, ""),
            G_VARIANT_TYPE("((bba{ss}))"), G_DBUS_CALL_FLAGS_NONE, callTimeoutMilliseconds,
            nullptr, &error);
        if (!reply) {
            return failed("polkit didn't answer", error);
        }
        gboolean authorized = FALSE;
        gboolean challenge = FALSE;
        GVariant *result = g_variant_get_child_value(reply, 0);
        g_variant_get_child(result, 0, "b", &authorized);
        g_variant_get_child(result, 1, "b", &challenge);
        g_variant_unref(result);
        g_variant_unref(reply);
        return AuthorizationResult{authorized == TRUE, std::nullopt};
    }

private:
    static AuthorizationResult failed(const std::string &what, GError *error) {
        std::string text = what;
        if (error) {
            text += ": ";
            text += error->message;
            g_error_free(error);
        }
        return AuthorizationResult{false, text};
    }

    // The process's connection to the system bus, made on first use and kept to the end of the
    // process (threads still asking at exit must find it alive).
    static GDBusConnection *systemBus(GError **error) {
        static std::mutex mutex;
        static GDBusConnection *bus = nullptr;
        std::lock_guard lock(mutex);
        if (bus && g_dbus_connection_is_closed(bus)) {
            bus = nullptr; // the old one is left as it is: a call on another thread may use it
        }
        if (!bus) {
            bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, error);
            if (bus) {
                g_dbus_connection_set_exit_on_close(bus, FALSE);
            }
        }
        return bus;
    }
};

} // namespace

std::shared_ptr<const Authority> polkitAuthority() {
    static const auto *authority = new std::shared_ptr<const Authority>(
        std::make_shared<PolkitAuthority>());
    return *authority;
}

} // namespace Platform::Security
