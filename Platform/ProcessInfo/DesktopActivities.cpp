/*
 * Holds off suspend by asking the desktop portal over the session bus and, when that fails, logind
 * over the system bus. beginActivity puts a pending entry in held_ and returns its token at once;
 * the answer comes later through a watcher, and settle stores what must be released. endActivity
 * releases a settled entry, or marks a pending one so that settle releases it. Answers need a
 * running event loop, and held_ has no lock, so all calls belong on one thread.
 */
#include "Platform/ProcessInfo/DesktopActivities.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QVariantMap>

#include <map>

namespace Platform::ProcessInfo {

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto inhibitInterface = "org.freedesktop.portal.Inhibit";
constexpr auto requestInterface = "org.freedesktop.portal.Request";
// D-Bus matches arguments by type and the portal takes its flags as an unsigned 32-bit integer, so
// this type must stay.
constexpr uint32_t inhibitSuspend = 4;

constexpr auto logindService = "org.freedesktop.login1";
constexpr auto logindPath = "/org/freedesktop/login1";
constexpr auto logindInterface = "org.freedesktop.login1.Manager";

// Must be owned by a shared_ptr, as makeDesktopActivities does: otherwise weak_from_this is empty
// and the answers are dropped.
class DesktopActivities final : public Activities,
                                public std::enable_shared_from_this<DesktopActivities> {
public:
    DesktopActivities(QDBusConnection session, QDBusConnection system)
        : session_(std::move(session)), system_(std::move(system)) {}

    ActivityToken beginActivity(const std::string &reason) override {
        // Tokens count up from 1 and are not reused, so a late or repeated end can't hit another
        // activity.
        const ActivityToken token = ++last_;
        // The entry goes in before the call goes out, because settle ignores a token that it can't
        // find.
        held_[token] = Held{};
        askPortal(token, QString::fromStdString(reason));
        return token;
    }

    void endActivity(ActivityToken token) override {
        const auto found = held_.find(token);
        if (found == held_.end())
            return;
        Held &held = found->second;
        // Nothing can be closed yet, so the entry must stay: erasing it here would lose the token
        // that settle needs to release the inhibitor.
        if (held.kind == Held::Kind::pending) {
            held.ended = true; // released when its answer comes
            return;
        }
        release(held);
        held_.erase(found);
    }

private:
    // kind tells which of the two handles is in use: request for portal, lock for logind, neither
    // for pending and none.
    struct Held {
        enum class Kind { pending, portal, logind, none };
        Kind kind = Kind::pending;
        bool ended = false;
        QString request;              // the portal's request object, closed to end it
        QDBusUnixFileDescriptor lock; // logind's descriptor, closed to end it
    };

    void release(Held &held) {
        if (held.kind == Held::Kind::portal) {
            const auto close = QDBusMessage::createMethodCall(
                portalService, held.request, requestInterface, QStringLiteral("Close"));
            session_.asyncCall(close);
        }
        // The descriptor is shared between copies and closes with the last one, so no other copy
        // should be kept.
        held.lock = QDBusUnixFileDescriptor(); // logind's inhibitor ends with its descriptor
        held.kind = Held::Kind::none;
    }

    // Settles a pending activity with its answer; true when it is still wanted.
    bool settle(ActivityToken token, Held::Kind kind, const QString &request,
                const QDBusUnixFileDescriptor &lock) {
        const auto found = held_.find(token);
        if (found == held_.end())
            return false;
        Held &held = found->second;
        held.kind = kind;
        held.request = request;
        held.lock = lock;
        // For example, token 1 is begun and ended before the portal replies: the reply stores the
        // request path, release sends Close for it, and the entry goes.
        if (held.ended) {
            release(held);
            held_.erase(found);
            return false;
        }
        return true;
    }

    void askPortal(ActivityToken token, const QString &reason) {
        auto call = QDBusMessage::createMethodCall(portalService, portalPath, inhibitInterface,
                                                   QStringLiteral("Inhibit"));
        call << QString() << inhibitSuspend << QVariantMap{{QStringLiteral("reason"), reason}};
        // A weak pointer, so that a call in flight doesn't keep the object alive; an answer after
        // its end is dropped.
        std::weak_ptr<DesktopActivities> weak = weak_from_this();
        watch(session_, call, [weak, token, reason](QDBusPendingCallWatcher *watcher) {
            const auto self = weak.lock();
            if (!self)
                return;
            QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            // The entry stays pending while logind is asked, so an end between the two calls is
            // still only marked.
            if (reply.isError()) {
                self->askLogind(token, reason);
                return;
            }
            self->settle(token, Held::Kind::portal, reply.value().path(), {});
        });
    }

    void askLogind(ActivityToken token, const QString &reason) {
        auto call = QDBusMessage::createMethodCall(logindService, logindPath, logindInterface,
                                                   QStringLiteral("Inhibit"));
        call << QStringLiteral("idle") << QStringLiteral("Tarsel") << reason
             << QStringLiteral("block");
        std::weak_ptr<DesktopActivities> weak = weak_from_this();
        watch(system_, call, [weak, token](QDBusPendingCallWatcher *watcher) {
            const auto self = weak.lock();
            if (!self)
                return;
            QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
            // With neither service the entry settles as none: the token stays valid, and ending it
            // only erases the entry.
            if (reply.isError())
                self->settle(token, Held::Kind::none, {}, {});
            else
                self->settle(token, Held::Kind::logind, {}, reply.value());
        });
    }

    template <class Handler>
    void watch(QDBusConnection &bus, const QDBusMessage &call, Handler handler) {
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &context_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
                         [handler](QDBusPendingCallWatcher *w) {
                             // The watcher is emitting its own signal here. deleteLater puts its
                             // deletion off until control is back in the event loop, so the
                             // handler can still read the reply.
                             w->deleteLater();
                             handler(w);
                         });
    }

    QDBusConnection session_;
    QDBusConnection system_;
    QObject context_; // parent of the calls in flight; they end with it
    ActivityToken last_ = 0;
    std::map<ActivityToken, Held> held_;
};

} // namespace

std::shared_ptr<Activities> makeDesktopActivities(QDBusConnection session, QDBusConnection system) {
    return std::make_shared<DesktopActivities>(std::move(session), std::move(system));
}

std::shared_ptr<Activities> makeDesktopActivities() {
    return makeDesktopActivities(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
}

} // namespace Platform::ProcessInfo
