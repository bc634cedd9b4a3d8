/*
 * Turns the desktop's button-layout text into two ordered lists of window buttons and keeps them
 * current. A change of the portal setting runs apply(), which parses the value and emits changed()
 * only when a side differs. Until the first such signal, the members' initial values stand.
 */
#include "Platform/Desktop/WindowButtonLayout.h"

namespace Platform::Desktop {
namespace {

QStringList buttons(const QString &side) {
    QStringList kept;
    for (const QString &name : side.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString button = name.trimmed();
        // Unknown names such as "appmenu" are dropped and a repeat keeps its first place, so
        // "close, appmenu,close" gives just close.
        if ((button == QLatin1String("close") || button == QLatin1String("minimize") ||
             button == QLatin1String("maximize")) &&
            !kept.contains(button))
            kept << button;
    }
    return kept;
}

} // namespace

WindowButtonLayout::WindowButtonLayout(QObject *parent)
    : WindowButtonLayout(QDBusConnection::sessionBus(), parent) {}

WindowButtonLayout::WindowButtonLayout(QDBusConnection bus, QObject *parent)
    : QObject(parent),
      setting_(std::make_unique<PortalSetting>(std::move(bus),
                                               QStringLiteral("org.gnome.desktop.wm.preferences"),
                                               QStringLiteral("button-layout"))) {
    connect(setting_.get(), &PortalSetting::changed, this, &WindowButtonLayout::apply);
}

WindowButtonLayout::Sides WindowButtonLayout::parse(const QString &layout) {
    const qsizetype colon = layout.indexOf(QLatin1Char(':'));
    Sides sides;
    // Without a colon no side can be told, so "close,minimize" falls through to the default below.
    if (colon >= 0) {
        sides.leading = buttons(layout.left(colon));
        sides.trailing = buttons(layout.mid(colon + 1));
    }
    if (sides.leading.isEmpty() && sides.trailing.isEmpty())
        return Sides{{}, {QStringLiteral("close")}};
    return sides;
}

void WindowButtonLayout::apply() {
    const QVariant value = setting_->value();
    const Sides sides =
        parse(value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString());
    if (sides.leading == leading_ && sides.trailing == trailing_)
        return;
    // Both lists are stored before the signal, so a handler reading either property sees the new
    // pair.
    leading_ = sides.leading;
    trailing_ = sides.trailing;
    emit changed();
}

WindowButtonLayout &WindowButtonLayout::shared() {
    static WindowButtonLayout *instance = new WindowButtonLayout;
    return *instance;
}

} // namespace Platform::Desktop
