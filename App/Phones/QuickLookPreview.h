// The viewer's preview of a file that is neither a photo nor a video: the largest picture the
// freedesktop thumbnailers make of it (their run time-limited), else for a text file its first
// 64 KiB, else its type's icon with its name, kind and size. The picture is drawn fitted into
// the item, centred; the text and the icon are the QML's to show. Main thread.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class QuickLookPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // "loading", "picture", "text" or "icon".
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString kindText READ kindText NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)

public:
    // The longest side asked of a thumbnailer: the freedesktop "xx-large" size.
    static constexpr int picturePixels = 1024;
    // What a text preview reads at most.
    static constexpr qint64 textLimit = 64 * 1024;
    // Seconds a thumbnailer may run.
    static double timeLimit;

    explicit QuickLookPreview(QQuickItem *parent = nullptr);

    QUrl url() const { return url_; }
    void setUrl(const QUrl &url);
    QString mode() const { return mode_; }
    QString text() const { return text_; }
    QSize pictureSize() const { return picture_.size(); }
    QString name() const { return name_; }
    QString kindText() const { return kindText_; }
    QString sizeText() const { return sizeText_; }
    QString iconSource() const { return iconSource_; }
    void paint(QPainter *painter) override;
    void componentComplete() override;

signals:
    void urlChanged();
    void changed();

private:
    void reload();
    QUrl url_;
    quint64 generation_ = 0;
    QString mode_ = QStringLiteral("loading");
    QImage picture_;
    QString text_;
    QString name_;
    QString kindText_;
    QString sizeText_;
    QString iconSource_;
};

// The first `limit` bytes of the file as text, when it is a regular text file: its type is a kind of
// text, or it has no known type and those bytes hold no NUL and are valid UTF-8. A character cut
// by the limit is left out. Nothing for any other file. Any thread.
std::optional<QString> textPreview(const QString &path, const QString &contentType, qint64 limit);

} // namespace Tarsel
