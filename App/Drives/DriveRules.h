// The drive views' rules that hold no drive, for QML: `DriveRules.lockBanner(reason)` and the
// update progress bar's fraction and stage.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class DriveRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // symbol, title, message, button, accentTint, primaryButton, showsProgress and buttonHelp
    // for a lock reason's case name; empty for none.
    Q_INVOKABLE QVariantMap lockBanner(const QString &reason) const;
    // The helper's restart start (invalid: none) and the moment drawn.
    Q_INVOKABLE double updateProgressFraction(const QDateTime &restartStartedAt,
                                              const QDateTime &at) const;
    Q_INVOKABLE QString updateProgressStage(double fraction) const;
};

} // namespace Tarsel
