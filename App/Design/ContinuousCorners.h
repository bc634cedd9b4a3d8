// Rectangles with continuous corners: each corner leaves the straight edge gradually (a cubic
// run-in, a short circular arc, a cubic run-out) instead of meeting it with a circular arc, so the
// curvature grows smoothly. Where the sides are too short for the run-ins, the corner falls back
// towards a circular one.
#pragma once

#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace Tarsel::Design {

QPainterPath continuousRectangle(const QRectF &rect, qreal radius);

class ContinuousCorners : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // SVG path data of a width × height rectangle with continuous corners of `radius`, shrunk by
    // `inset` on every side (the radius shrinks with it): the centre line of an outline of width
    // 2 × inset drawn inside the shape.
    // Shapes of one size come back again and again (every tile of a grid, each row of a list),
    // so the latest few hundred are kept.
    Q_INVOKABLE QString svgPath(qreal width, qreal height, qreal radius, qreal inset = 0) const;
    // Whether (x, y) lies inside that shape.
    Q_INVOKABLE bool contains(qreal width, qreal height, qreal radius, qreal x, qreal y) const;

private:
    struct Key {
        qreal width, height, radius, inset;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) {
            return qHashMulti(seed, key.width, key.height, key.radius, key.inset);
        }
    };
    mutable QHash<Key, QString> made_;
};

} // namespace Tarsel::Design
