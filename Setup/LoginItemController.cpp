/*
 * Keeps a copy of the login item's status and brings it in step with the service at construction,
 * when the app becomes active and on both sides of a requested change. Later readings go through
 * refresh() into setStatus(), and the texts for the user go through setProblem(); both signal only
 * when the value differs. setOn() judges a change by the status read back afterwards, not by the
 * call's answer alone.
 */
#include "Setup/LoginItemController.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Workspace/Open.h"

#include <QGuiApplication>
#include <QUrl>

namespace Tarsel {

LoginItemController::LoginItemController(std::shared_ptr<Service> service, QObject *parent)
    : QObject(parent), service_(std::move(service)), status_(service_->status()) {
    // Without a GUI application the cast gives null, and only refresh() and setOn() read the
    // status again.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        refresh();
                });
    }
}

QString LoginItemController::statusName() const {
    switch (status_) {
    case Status::notRegistered:
        return QStringLiteral("notRegistered");
    case Status::enabled:
        return QStringLiteral("enabled");
    case Status::requiresApproval:
        return QStringLiteral("requiresApproval");
    case Status::notFound:
        return QStringLiteral("notFound");
    }
    return QStringLiteral("notFound");
}

void LoginItemController::refresh() {
    setStatus(service_->status());
    // Any status other than enabled leaves the last problem standing.
    if (status_ == Status::enabled)
        setProblem(std::nullopt);
}

void LoginItemController::setOn(bool on) {
    // The entry may have changed outside the app, so the request is compared with a fresh status.
    refresh();
    if (on == isOn())
        return;
    const auto error = on ? service_->registerService() : service_->unregisterService();
    if (error) {
        setProblem(Tarsel::localized("The system didn't accept the change. You can set it in your "
                             "desktop's startup applications."));
    } else {
        setProblem(std::nullopt);
    }
    refresh();
    // An item waiting for approval counts as on and gets no text here. When registering failed and
    // the item is still off, this text replaces the one set above.
    if (on && !isOn()) {
        setProblem(Tarsel::localized("The system didn't keep Tarsel as a login item. Add it in your "
                             "desktop's startup applications."));
    }
}

void LoginItemController::openLoginItems() {
    service_->openSystemSettingsLoginItems();
}

void LoginItemController::setStatus(Status status) {
    if (status == status_)
        return;
    status_ = status;
    emit statusChanged();
}

void LoginItemController::setProblem(std::optional<QString> problem) {
    if (problem == problem_)
        return;
    problem_ = std::move(problem);
    emit problemChanged();
}

std::shared_ptr<Platform::ServiceManagement::MainAppService> appLoginItemService() {
    Platform::ServiceManagement::AutostartService::Settings settings;
    settings.executable = Platform::Bundle::main().executablePath();
    settings.openFolder = [](const std::string &folder) {
        Platform::Workspace::open(QUrl::fromLocalFile(QString::fromStdString(folder)));
    };
    return std::make_shared<Platform::ServiceManagement::AutostartService>(std::move(settings));
}

} // namespace Tarsel
