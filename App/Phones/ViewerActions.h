// What the viewer's toolbar in the title band does with the shown item: a file opens in its
// app or shows in the file manager; a phone item is picked for copying or unpicked; either way
// the viewer closes. Main thread.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class ViewerActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The shared MediaViewer.
    Q_PROPERTY(QObject *viewer READ viewer CONSTANT)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY changed)
    // The shown phone item is among its device's picks.
    Q_PROPERTY(bool picked READ picked NOTIFY changed)

public:
    explicit ViewerActions(QObject *parent = nullptr);

    QObject *viewer() const;
    bool hasCurrent() const;
    bool isPhone() const;
    bool picked() const;

    // The shown file (files source only) with its default application.
    Q_INVOKABLE void openInApp() const;
    // The shown file selected in the file manager (files source only).
    Q_INVOKABLE void showInFileManager() const;
    // Adds the shown phone item to its device's picks, or takes it out; nothing when its media
    // is no longer on the device.
    Q_INVOKABLE void togglePick() const;
    Q_INVOKABLE void close() const;

signals:
    void changed();

private:
    void follow();
    QMetaObject::Connection picks_;
    QMetaObject::Connection media_;
};

} // namespace Tarsel
