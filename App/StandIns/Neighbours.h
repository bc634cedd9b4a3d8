// Stand-ins for the neighbours the app environment makes but the shell only holds: the media
// viewer. Its own issue replaces it.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {
namespace StandIns {

class MediaViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the one shared viewer")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    using QObject::QObject;
    static MediaViewer &shared() {
        static MediaViewer *viewer = new MediaViewer;
        return *viewer;
    }
    bool isOpen() const { return false; }

signals:
    void isOpenChanged();
};

} // namespace StandIns
// Until their own code lands, the app shell names the stand-ins as the drive services do.
using namespace StandIns;
} // namespace Tarsel
