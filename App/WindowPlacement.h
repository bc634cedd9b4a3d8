// Where the app's own windows go on the desktop: a maximised main window fills the available
// geometry of its screen (the desktop's panels stay visible), and the tray panel opens beside the
// tray icon inside the available geometry of the screen under it. Also the window buttons the
// desktop's layout puts on each side of the title band, for QML.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QWindow;

namespace Tarsel {

// The panel's top-left corner: centred on the anchor (the tray icon's rectangle, or the pointer),
// below it when it fits there, else above it, and moved inside `available` (with a small margin)
// whatever the anchor; a panel larger than `available` keeps its top-left corner inside.
QPoint trayPanelPosition(const QRect &available, const QSize &panel, const QRect &anchor);

class WindowPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList leadingButtons READ leadingButtons NOTIFY buttonsChanged)
    Q_PROPERTY(QStringList trailingButtons READ trailingButtons NOTIFY buttonsChanged)

public:
    explicit WindowPlacement(QObject *parent = nullptr);

    // The available geometry of the window's screen.
    Q_INVOKABLE QRect availableGeometry(QWindow *window) const;

    // "close", "minimize" and "maximize", in the desktop's order, on each side.
    QStringList leadingButtons() const;
    QStringList trailingButtons() const;
    // Makes the sides follow `layout` (a button-layout text) instead of the desktop; an
    // undefined value follows the desktop again. For tests.
    Q_INVOKABLE void setButtonLayoutForTesting(const QVariant &layout);

signals:
    void buttonsChanged();

private:
    std::optional<QString> forced_;
};

} // namespace Tarsel
