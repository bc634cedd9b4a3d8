// Which window buttons the desktop puts on each side of a title bar, from its button layout:
// GNOME's org.gnome.desktop.wm.preferences button-layout ("appmenu:minimize,maximize,close")
// through the settings portal. The names kept are "close", "minimize" and "maximize", in the
// layout's order; where no layout is known, a close button alone on the right.
#pragma once

#include "Platform/Desktop/PortalSetting.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace Platform::Desktop {

class WindowButtonLayout : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList leading READ leading NOTIFY changed)
    Q_PROPERTY(QStringList trailing READ trailing NOTIFY changed)

public:
    // Follows the portal on the session bus.
    explicit WindowButtonLayout(QObject *parent = nullptr);
    // Follows the portal on `bus` (tests use a private bus).
    explicit WindowButtonLayout(QDBusConnection bus, QObject *parent = nullptr);

    QStringList leading() const { return leading_; }
    QStringList trailing() const { return trailing_; }

    struct Sides {
        QStringList leading;
        QStringList trailing;
        bool operator==(const Sides &) const = default;
    };
    // The sides of a layout text; the default for an empty or unreadable one.
    static Sides parse(const QString &layout);

    // The process's one instance, on the session bus, made on first use.
    static WindowButtonLayout &shared();

signals:
    void changed();

private:
    void apply();

    std::unique_ptr<PortalSetting> setting_;
    QStringList leading_;
    QStringList trailing_{QStringLiteral("close")};
};

} // namespace Platform::Desktop
