#include "Platform/Desktop/PortalSetting.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace Platform::Desktop {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";

// The portal's Read wraps the value in a second variant; ReadOne and the change signal do not.
QVariant unwrap(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalSetting::PortalSetting(QDBusConnection bus, QString nameSpace, QString key, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), nameSpace_(std::move(nameSpace)),
      key_(std::move(key)) {
    if (!bus_.isConnected())
        return;
    if (!bus_.connect(portalService, portalPath, settingsInterface, "SettingChanged", this,
                      SLOT(settingChanged(QDBusMessage))))
        qWarning("PortalSetting: cannot follow the settings portal's changes");
    read();
}

void PortalSetting::read() {
    auto call =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    call << nameSpace_ << key_;
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<QDBusVariant> reply = *w;
        if (!reply.isError())
            set(unwrap(reply.value().variant()));
    });
}

void PortalSetting::settingChanged(const QDBusMessage &change) {
    const QVariantList args = change.arguments();
    if (args.size() == 3 && args[0].toString() == nameSpace_ && args[1].toString() == key_)
        set(unwrap(args[2]));
}

void PortalSetting::set(QVariant value) {
    if (value == value_)
        return;
    value_ = std::move(value);
    emit changed();
}

} // namespace Platform::Desktop
