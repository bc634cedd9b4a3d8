#include "Platform/Accessibility/ReduceMotion.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace Platform {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto interfaceNamespace = "org.gnome.desktop.interface";
constexpr auto animationsKey = "enable-animations";

// The portal's Read wraps the value in a second variant; ReadOne and the change signal do not.
QVariant unwrap(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

ReduceMotion::ReduceMotion(QObject *parent) : ReduceMotion(QDBusConnection::sessionBus(), parent) {}

ReduceMotion::ReduceMotion(QDBusConnection bus, QObject *parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    if (!bus_.connect(portalService, portalPath, settingsInterface, "SettingChanged", this,
                      SLOT(settingChanged(QDBusMessage))))
        qWarning("ReduceMotion: cannot follow the settings portal's changes");
    readFromPortal();
}

bool ReduceMotion::isEnabled() const {
    return effective();
}

bool ReduceMotion::effective() const {
    return forced_.value_or(desktop_);
}

void ReduceMotion::setEnabledForTesting(std::optional<bool> value) {
    const bool before = effective();
    forced_ = value;
    if (effective() != before)
        emit enabledChanged(effective());
}

ReduceMotion &ReduceMotion::shared() {
    static ReduceMotion *instance = new ReduceMotion;
    return *instance;
}

void ReduceMotion::readFromPortal() {
    auto call =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    call << QString::fromLatin1(interfaceNamespace) << QString::fromLatin1(animationsKey);
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError())
            return; // no portal, or a portal without the key: motion stays allowed
        const QVariant value = unwrap(reply.value().variant());
        if (value.metaType() == QMetaType::fromType<bool>())
            setDesktopValue(!value.toBool());
    });
}

void ReduceMotion::settingChanged(const QDBusMessage &change) {
    const QVariantList args = change.arguments();
    if (args.size() != 3 || args[0].toString() != QLatin1String(interfaceNamespace) ||
        args[1].toString() != QLatin1String(animationsKey))
        return;
    const QVariant v = unwrap(args[2]);
    if (v.metaType() == QMetaType::fromType<bool>())
        setDesktopValue(!v.toBool());
}

void ReduceMotion::setDesktopValue(bool reduce) {
    const bool before = effective();
    desktop_ = reduce;
    if (effective() != before)
        emit enabledChanged(effective());
}

} // namespace Platform
