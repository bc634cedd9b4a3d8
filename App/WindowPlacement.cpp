/*
 * Computes where the tray panel opens and tells QML which window buttons belong on each side, from
 * a forced layout if one is set, else from the desktop's.
 */
#include "App/WindowPlacement.h"

#include "Platform/Desktop/WindowButtonLayout.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace Tarsel {

namespace {
constexpr int margin = 4;
using Platform::Desktop::WindowButtonLayout;
} // namespace

QPoint trayPanelPosition(const QRect &available, const QSize &panel, const QRect &anchor) {
    int x = anchor.center().x() - panel.width() / 2;
    int y = anchor.bottom() + 1 + margin;
    // QRect's bottom() is the last row inside, hence the + 1. With 1920x1080 available at 0,0, a
    // 300x400 panel and a 24x24 anchor at 1800,1050, y is 1078 and 1478 passes 1076, so the panel
    // goes above, at 646.
    if (y + panel.height() > available.bottom() + 1 - margin)
        y = anchor.top() - margin - panel.height();
    // The outer max lets the left and top edges win when the panel is too large. In the example x
    // falls from 1661 to 1616.
    x = std::max(available.left() + margin,
                 std::min(x, available.right() + 1 - margin - panel.width()));
    y = std::max(available.top() + margin,
                 std::min(y, available.bottom() + 1 - margin - panel.height()));
    return {x, y};
}

WindowPlacement::WindowPlacement(QObject *parent) : QObject(parent) {
    connect(&WindowButtonLayout::shared(), &WindowButtonLayout::changed, this,
            &WindowPlacement::buttonsChanged);
}

QRect WindowPlacement::availableGeometry(QWindow *window) const {
    QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

QStringList WindowPlacement::leadingButtons() const {
    return forced_ ? WindowButtonLayout::parse(*forced_).leading
                   : WindowButtonLayout::shared().leading();
}

QStringList WindowPlacement::trailingButtons() const {
    return forced_ ? WindowButtonLayout::parse(*forced_).trailing
                   : WindowButtonLayout::shared().trailing();
}

void WindowPlacement::setButtonLayoutForTesting(const QVariant &layout) {
    forced_ =
        layout.isValid() && !layout.isNull() ? std::optional(layout.toString()) : std::nullopt;
    emit buttonsChanged();
}

} // namespace Tarsel
