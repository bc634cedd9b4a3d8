// Behind the "Open Tarsel at login" switch: mirrors whether the app is a login item (the main-app
// service: an XDG autostart entry), registers or unregisters it on request, and keeps a text for
// the user when the system does not follow. Its status is read again whenever the app becomes
// active. Main thread only.
#pragma once

#include "Platform/ServiceManagement/MainAppService.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Tarsel {

class LoginItemController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ statusName NOTIFY statusChanged)
    Q_PROPERTY(bool isOn READ isOn NOTIFY statusChanged)
    Q_PROPERTY(QString problem READ problemText NOTIFY problemChanged)

public:
    using Service = Platform::ServiceManagement::MainAppService;
    using Status = Service::Status;

    explicit LoginItemController(std::shared_ptr<Service> service, QObject *parent = nullptr);

    Status status() const { return status_; }
    // "notRegistered", "enabled", "requiresApproval" or "notFound".
    QString statusName() const;
    // On while enabled, and while the item waits for the user's approval.
    bool isOn() const { return status_ == Status::enabled || status_ == Status::requiresApproval; }
    const std::optional<QString> &problem() const { return problem_; }
    QString problemText() const { return problem_.value_or(QString()); }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setOn(bool on);
    // Shows where the desktop keeps its startup applications.
    Q_INVOKABLE void openLoginItems();

signals:
    void statusChanged();
    void problemChanged();

private:
    void setStatus(Status status);
    void setProblem(std::optional<QString> problem);

    std::shared_ptr<Service> service_;
    Status status_;
    std::optional<QString> problem_;
};

// The app's own login item: this executable's autostart entry, its folder shown through the
// desktop's file manager.
std::shared_ptr<Platform::ServiceManagement::MainAppService> appLoginItemService();

} // namespace Tarsel
