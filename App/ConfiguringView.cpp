/*
 * Styles whichever window the item is placed in and reports where that window's buttons sit.
 * Entering a scene swaps the window observers; their signals, and those of the watched button,
 * queue measure(), which looks the buttons up afresh, renews the watch and emits report().
 */
#include "App/ConfiguringView.h"

#include <QQuickWindow>
#include <QTimer>

#include <cmath>

namespace Tarsel {

ConfiguringView::ConfiguringView(QQuickItem *parent) : QQuickItem(parent) {}

ConfiguringView::~ConfiguringView() {
    for (const auto &observer : observers_)
        disconnect(observer);
}

void ConfiguringView::setTall(bool tall) {
    if (tall_ == tall)
        return;
    tall_ = tall;
    emit tallChanged();
}

void ConfiguringView::setBackground(const QColor &background) {
    if (background_ == background)
        return;
    background_ = background;
    if (window_)
        window_->setColor(background_);
    emit backgroundChanged();
}

void ConfiguringView::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        moveToWindow(value.window);
}

void ConfiguringView::moveToWindow(QQuickWindow *window) {
    // The old window's connections go first, so its later resizes no longer cause measurements
    // here.
    for (const auto &observer : observers_)
        disconnect(observer);
    observers_.clear();
    window_ = window;
    if (!window)
        return;
    window->setFlags(window->flags() | Qt::FramelessWindowHint);
    if (background_.isValid())
        window->setColor(background_);
    observers_.push_back(
        connect(window, &QWindow::widthChanged, this, &ConfiguringView::measureLater));
    observers_.push_back(
        connect(window, &QWindow::heightChanged, this, &ConfiguringView::measureLater));
    observers_.push_back(
        connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
            if (visibility != QWindow::FullScreen)
                measureLater();
        }));
    measureLater();
}

// Needs window_ to be set, which measure() checks before calling.
void ConfiguringView::watch(QQuickItem *button) {
    if (button == watched_)
        return;
    for (const auto &observer : buttonObservers_)
        disconnect(observer);
    buttonObservers_.clear();
    watched_ = button;
    // The button moves when its row lays it out or the desktop's button layout changes.
    for (QQuickItem *item = button; item && item != window_->contentItem();
         item = item->parentItem()) {
        // Each x and y is relative to the parent, so a shift of an enclosing row moves the button
        // without changing its own position.
        buttonObservers_.push_back(
            connect(item, &QQuickItem::xChanged, this, &ConfiguringView::measureLater));
        buttonObservers_.push_back(
            connect(item, &QQuickItem::yChanged, this, &ConfiguringView::measureLater));
    }
}

void ConfiguringView::measureLater() {
    // A zero timer fires once control is back in the event loop, after the change that triggered
    // it is complete; it is dropped if this item is destroyed first.
    QTimer::singleShot(0, this, &ConfiguringView::measure);
}

void ConfiguringView::measure() {
    if (!window_)
        return;
    auto *close = window_->property("closeButton").value<QQuickItem *>();
    // Comes before the visibility test, so that a hidden button is watched too.
    watch(close);
    if (!close || !close->isVisible() || !close->parentItem())
        return;
    QQuickItem *content = window_->contentItem();
    const QRectF frame = close->mapRectToItem(content, close->boundingRect());
    const qreal center = frame.center().y();
    // Negated so that a NaN centre is rejected as well.
    if (!(center > 4 && center < 60))
        return;
    qreal trailing = frame.right();
    auto *zoom = window_->property("zoomButton").value<QQuickItem *>();
    // Only a parent is asked for, so a hidden zoom button still sets the trailing edge.
    if (zoom && zoom->parentItem())
        trailing = zoom->mapRectToItem(content, zoom->boundingRect()).right();
    emit report(std::round(center), std::round(trailing));
}

} // namespace Tarsel
