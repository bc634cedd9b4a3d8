/*
 * Passes the shared reduce-motion state on to QML: reads go straight to the Platform::ReduceMotion
 * object and its change signal is forwarded, so no copy here can go stale.
 */
#include "App/Design/Motion.h"

#include "Platform/Accessibility/ReduceMotion.h"

namespace Tarsel::Design {

Motion::Motion(QObject *parent) : QObject(parent) {
    connect(&Platform::ReduceMotion::shared(), &Platform::ReduceMotion::enabledChanged, this,
            &Motion::reduceMotionChanged);
}

bool Motion::reduceMotion() const {
    return Platform::ReduceMotion::shared().isEnabled();
}

void Motion::setReduceMotionForTesting(const QVariant &value) {
    Platform::ReduceMotion::shared().setEnabledForTesting(
        value.isNull() || !value.isValid() ? std::nullopt : std::optional<bool>(value.toBool()));
}

} // namespace Tarsel::Design
