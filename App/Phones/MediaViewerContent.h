// The media viewer's current item for QML: it asks the item for its file (a phone item downloads
// it first), decodes a picture at screen size off the main thread, and tells what to show: the
// picture, the player, the preview of another file, or the placeholder (the item's thumbnail
// under a spinner while loading, under the failure box once it failed). Each new item starts
// afresh; what an earlier item's load or decode brings later is dropped. Main thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class MediaViewerContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *viewer READ viewer CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY changed)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail NOTIFY changed)
    Q_PROPERTY(QSize thumbnailSize READ thumbnailSize NOTIFY changed)
    // The place ("3 of 120", only with two or more items) and the item's detail, joined by
    // "  ·  ".
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit MediaViewerContent(QObject *parent = nullptr);
    QObject *viewer() const;
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    QUrl url() const { return url_; }
    bool hasImage() const { return !image_.isNull(); }
    QSize imageSize() const { return image_.size(); }
    bool hasThumbnail() const { return !thumbnail_.isNull(); }
    QSize thumbnailSize() const { return thumbnail_.size(); }
    const QImage &image() const { return image_; }
    const QImage &thumbnail() const { return thumbnail_; }
    QString subtitle() const;
    // What was loaded can't be shown after all (the player can't play the video): the failure
    // box replaces it.
    Q_INVOKABLE void markFailed();

signals:
    void changed();

private:
    void reload();
    quint64 generation_ = 0;
    bool loading_ = false;
    bool failed_ = false;
    QUrl url_;
    QImage image_;
    QImage thumbnail_;
};

// A picture of the viewer's content fitted into the item (aspect kept, centred, smoothly
// scaled): the decoded image, or with `thumbnail` the item's thumbnail; `blurred` draws it
// shrunk to a quarter of its drawn size and smoothly enlarged again (a blur of about two
// points).
class ViewerPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaViewerContent *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool thumbnail MEMBER thumbnail_ NOTIFY contentChanged)
    Q_PROPERTY(bool blurred MEMBER blurred_ NOTIFY contentChanged)

public:
    explicit ViewerPicture(QQuickItem *parent = nullptr);
    MediaViewerContent *content() const { return content_; }
    void setContent(MediaViewerContent *content);
    void paint(QPainter *painter) override;

signals:
    void contentChanged();

private:
    MediaViewerContent *content_ = nullptr;
    QMetaObject::Connection changes_;
    bool thumbnail_ = false;
    bool blurred_ = false;
};

} // namespace Tarsel
