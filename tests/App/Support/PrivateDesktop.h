// A private desktop for the real tarsel: an X server (Xvfb) and a session bus of its own, the top
// windows on it, what a window manager sends to close a window, and a tray's watcher that says a
// host shows every item registered with it. Used by the tray's system test and bench/app-idle.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace Tarsel::test {

class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    QStringList registered;
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return registered; }

public slots:
    void RegisterStatusNotifierItem(const QString &service) { registered << service; }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &service);
};

// Starts `program` and reads the first line it prints (the X display, the bus address).
inline std::unique_ptr<QProcess> startAndReadLine(const QString &program,
                                                  const QStringList &arguments, QString &line) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, arguments);
    if (!process->waitForStarted())
        return nullptr;
    while (!process->canReadLine())
        if (!process->waitForReadyRead(-1))
            return nullptr;
    line = QString::fromUtf8(process->readLine()).trimmed();
    return process;
}

struct TopWindow {
    xcb_window_t id;
    QString name;
    int width;
    bool viewable;
};

inline std::vector<TopWindow> topWindows(xcb_connection_t *x) {
    std::vector<TopWindow> found;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    auto *tree = xcb_query_tree_reply(x, xcb_query_tree(x, screen->root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        TopWindow window{children[i], {}, 0, false};
        if (auto *attributes = xcb_get_window_attributes_reply(
                x, xcb_get_window_attributes(x, children[i]), nullptr)) {
            window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
        }
        if (auto *geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr)) {
            window.width = geometry->width;
            free(geometry);
        }
        if (auto *name = xcb_get_property_reply(
                x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
                nullptr)) {
            window.name = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name)),
                                            xcb_get_property_value_length(name));
            free(name);
        }
        found.push_back(window);
    }
    free(tree);
    return found;
}

inline std::optional<TopWindow> viewableNamed(xcb_connection_t *x, const QString &name) {
    for (const auto &window : topWindows(x))
        if (window.viewable && window.name == name)
            return window;
    return std::nullopt;
}

inline xcb_atom_t atom(xcb_connection_t *x, const char *name) {
    auto *reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// What a window manager sends when the user closes a window.
inline void askToClose(xcb_connection_t *x, xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(x, "WM_PROTOCOLS");
    event.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(x);
}

} // namespace Tarsel::test
