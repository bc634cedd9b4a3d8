// The desktop's "reduce motion" setting. Linux desktops publish it through the settings portal
// (org.freedesktop.portal.Settings on the session bus) as org.gnome.desktop.interface
// enable-animations: animations disabled means reduce motion is on.
#pragma once

#include "Platform/Desktop/PortalSetting.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>
#include <optional>

namespace Platform {

class ReduceMotion : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    // Follows the portal on the session bus.
    explicit ReduceMotion(QObject *parent = nullptr);
    // Follows the portal on `bus` (tests use a private bus).
    ReduceMotion(QDBusConnection bus, QObject *parent = nullptr);
    ~ReduceMotion() override;

    // Off until the portal answers, and off where there is no portal.
    bool isEnabled() const;

    // Makes isEnabled() answer `value` whatever the desktop says (nullopt follows the desktop
    // again). For tests.
    void setEnabledForTesting(std::optional<bool> value);

    // The process's one instance, on the session bus, made on first use.
    static ReduceMotion &shared();

signals:
    void enabledChanged(bool enabled);

private:
    void setDesktopValue(bool reduce);
    bool effective() const;

    std::unique_ptr<Desktop::PortalSetting> setting_;
    bool desktop_ = false;
    std::optional<bool> forced_;
};

} // namespace Platform
