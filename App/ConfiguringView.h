// The window configurator's item: placed behind the content, it reaches the window that hosts it,
// gives that window the app's chrome (frameless, the app's background) and measures where the
// window's own close, minimise and zoom buttons sit, so that the headers line up with them.
//
// The window names its buttons through its `closeButton` and `zoomButton` properties (items).
// A measurement takes the close button (none, hidden or without a parent: nothing), the distance
// of its centre from the window's top (only strictly between 4 and 60 counts) and its trailing
// edge, or the zoom button's when that has a parent; both rounded to whole points. It measures
// when it enters a window, after each resize, when the window leaves full screen and when the
// close button (or an item it lies in) moves, always on a later turn of the event loop.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Tarsel {

class ConfiguringView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tall READ tall WRITE setTall NOTIFY tallChanged)
    // The window's background colour.
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY backgroundChanged)

public:
    explicit ConfiguringView(QQuickItem *parent = nullptr);
    ~ConfiguringView() override;

    // A taller title band; the window has no toolbar of its own here, so it changes nothing yet.
    bool tall() const { return tall_; }
    void setTall(bool tall);
    QColor background() const { return background_; }
    void setBackground(const QColor &background);

    // Measures now and reports what it found.
    Q_INVOKABLE void measure();

signals:
    void tallChanged();
    void backgroundChanged();
    void report(qreal center, qreal trailing);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void moveToWindow(QQuickWindow *window);
    void measureLater();
    // Measures again whenever the button, or an item it lies in, moves.
    void watch(QQuickItem *button);

    bool tall_ = false;
    QColor background_;
    QPointer<QQuickWindow> window_;
    std::vector<QMetaObject::Connection> observers_;
    QPointer<QQuickItem> watched_;
    std::vector<QMetaObject::Connection> buttonObservers_;
};

} // namespace Tarsel
