/*
 * Offers the restart request to the known desktops in turn over the session bus and stops at the
 * first that accepts. The caller learns only whether the request was taken, not what the user
 * chose.
 */
#include "Platform/Session/RestartDialog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace Platform::Session {

bool requestRestartDialog() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    struct Request {
        const char *service, *path, *interface, *method;
    };
    static const Request requests[] = {
        {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
         "Reboot"},
        {"org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt", "promptReboot"},
    };
    for (const Request &request : requests) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(request.service), QString::fromLatin1(request.path),
            QString::fromLatin1(request.interface), QString::fromLatin1(request.method));
        // The dialog shows at once; the answer comes when the desktop took the request.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return false;
}

} // namespace Platform::Session
