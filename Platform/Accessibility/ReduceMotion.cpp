/*
 * Merges the desktop's animation setting and an override for tests into one answer. Both setters
 * work alike: they note the effective value, store the new one, and emit enabledChanged only when
 * the effective value has changed.
 */
#include "Platform/Accessibility/ReduceMotion.h"

namespace Platform {

ReduceMotion::ReduceMotion(QObject *parent) : ReduceMotion(QDBusConnection::sessionBus(), parent) {}

ReduceMotion::ReduceMotion(QDBusConnection bus, QObject *parent)
    : QObject(parent), setting_(std::make_unique<Desktop::PortalSetting>(
                           std::move(bus), QStringLiteral("org.gnome.desktop.interface"),
                           QStringLiteral("enable-animations"))) {
    connect(setting_.get(), &Desktop::PortalSetting::changed, this, [this] {
        // The setting says whether animations are on, hence the negation. A value that is not a
        // bool leaves the last known state as it is.
        const QVariant value = setting_->value();
        if (value.metaType() == QMetaType::fromType<bool>())
            setDesktopValue(!value.toBool());
    });
}

ReduceMotion::~ReduceMotion() = default;

bool ReduceMotion::isEnabled() const {
    return effective();
}

bool ReduceMotion::effective() const {
    // An override of false also wins over the desktop, since only an unset one falls through.
    return forced_.value_or(desktop_);
}

void ReduceMotion::setEnabledForTesting(std::optional<bool> value) {
    const bool before = effective();
    forced_ = value;
    if (effective() != before)
        emit enabledChanged(effective());
}

ReduceMotion &ReduceMotion::shared() {
    // Never deleted, so it outlives static destruction at exit.
    static ReduceMotion *instance = new ReduceMotion;
    return *instance;
}

void ReduceMotion::setDesktopValue(bool reduce) {
    const bool before = effective();
    // Stored even under an override, though nothing is emitted then; lifting the override brings
    // it into effect.
    desktop_ = reduce;
    if (effective() != before)
        emit enabledChanged(effective());
}

} // namespace Platform
