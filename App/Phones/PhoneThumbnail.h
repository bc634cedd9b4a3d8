// A phone media's thumbnail, filling its square (cropped, never letterboxed); nothing while the
// media has none.
#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class PhoneMedia;

class PhoneThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *media READ media WRITE setMedia NOTIFY mediaChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY mediaChanged)

public:
    explicit PhoneThumbnail(QQuickItem *parent = nullptr);
    QObject *media() const;
    void setMedia(QObject *media);
    bool hasImage() const;
    void paint(QPainter *painter) override;

signals:
    void mediaChanged();
    void imageChanged();

private:
    QPointer<PhoneMedia> media_;
    qreal radius_ = 0;
};

} // namespace Tarsel
