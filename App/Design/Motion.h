// The desktop's reduce-motion setting for QML: `Motion.reduceMotion`. With it on, entrances only
// fade and progress pictures stand still.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Tarsel::Design {

class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    explicit Motion(QObject *parent = nullptr);

    bool reduceMotion() const;

    // Makes reduceMotion answer `value` (a bool), or follow the desktop again (null). For tests.
    Q_INVOKABLE void setReduceMotionForTesting(const QVariant &value);

signals:
    void reduceMotionChanged();
};

} // namespace Tarsel::Design
