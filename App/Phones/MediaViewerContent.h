// The media viewer's current item for QML: it asks the item for its file (a phone item downloads
// it first) and tells what to show: the picture, the player, the file's icon, or a failure.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class MediaViewerContent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *viewer READ viewer CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY changed)
    // The picked state of the shown phone item (the viewer's pick toggle).
    Q_PROPERTY(bool picked READ picked NOTIFY pickedChanged)

public:
    explicit MediaViewerContent(QObject *parent = nullptr);
    QObject *viewer() const;
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    QUrl url() const { return url_; }
    QString imageSource() const;
    bool picked() const;
    Q_INVOKABLE void togglePick();
    void classBegin() override {}
    // Gives the engine the viewer's picture provider.
    void componentComplete() override;

signals:
    void changed();
    void pickedChanged();

private:
    void reload();
    quint64 generation_ = 0;
    bool loading_ = false;
    bool failed_ = false;
    QUrl url_;
    QMetaObject::Connection picks_;
};

} // namespace Tarsel
