// Stand-in for the setup flow's model (the setup issue replaces it): its phase (stored under
// "onboarding.phase"), whether the requirements were checked, and the three flags the lock
// reason is made of. The requirements here are the extension status and the helper's restart.
#pragma once

#include "Platform/UserDefaults/UserDefaults.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace Tarsel {

class HelperManager;
class FileSystemExtensionStatus;

namespace StandIns {

class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app environment")
    Q_PROPERTY(QString phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(bool hasChecked READ hasChecked NOTIFY checked)
    Q_PROPERTY(bool allSatisfied READ allSatisfied NOTIFY checked)
    Q_PROPERTY(bool isFinishingUpdate READ isFinishingUpdate NOTIFY checked)
    Q_PROPERTY(bool needsRestart READ needsRestart NOTIFY checked)

public:
    OnboardingViewModel(HelperManager &helper, FileSystemExtensionStatus &fileSystem,
                        UserDefaults &defaults = UserDefaults::standard(),
                        QObject *parent = nullptr);

    // "welcome", "requirements" or "finished".
    QString phase() const { return phase_; }
    Q_INVOKABLE void setPhase(const QString &phase);
    bool hasChecked() const { return hasChecked_; }
    bool allSatisfied() const { return allSatisfied_; }
    bool isFinishingUpdate() const { return isFinishingUpdate_; }
    bool needsRestart() const { return needsRestart_; }

    virtual QCoro::Task<> checkAll();
    void reopenRequirementsIfNeeded();
    Q_INVOKABLE void startRequirementsAgain();
    int startRequirementsAgainCount() const { return startedAgain_; }

    // For tests and the stand-in's own checks.
    void setStatus(bool allSatisfied, bool finishingUpdate, bool restartNeeded);

signals:
    void phaseChanged();
    void checked();

private:
    HelperManager &helper_;
    FileSystemExtensionStatus &fileSystem_;
    UserDefaults &defaults_;
    QString phase_;
    bool hasChecked_ = false;
    bool allSatisfied_ = false;
    bool isFinishingUpdate_ = false;
    bool needsRestart_ = false;
    bool wasSatisfied_ = false;
    int startedAgain_ = 0;
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
