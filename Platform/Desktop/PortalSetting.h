// One of the desktop's settings as the settings portal (org.freedesktop.portal.Settings on the
// session bus) publishes it: read once, then followed through the portal's change signal. Where
// there is no portal, or it lacks the setting, the value stays invalid.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Platform::Desktop {

class PortalSetting : public QObject {
    Q_OBJECT

public:
    PortalSetting(QDBusConnection bus, QString nameSpace, QString key, QObject *parent = nullptr);

    // The setting's value, invalid until the portal answered with one.
    const QVariant &value() const { return value_; }

signals:
    void changed();

public slots:
    // The portal's change signal (D-Bus delivers signals to public slots only).
    void settingChanged(const QDBusMessage &change);

private:
    void read();
    void set(QVariant value);

    QDBusConnection bus_;
    QString nameSpace_;
    QString key_;
    QVariant value_;
};

} // namespace Platform::Desktop
