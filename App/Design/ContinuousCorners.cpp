/*
 * Builds rectangle outlines whose rounded corners are three cubics each, and serves them to QML as
 * SVG text or as a hit test. cornerGeometry() works out one set of lengths from the radius and the
 * room on the shorter side; addCorner() draws it four times, turned by the edge directions.
 * svgPath() caches its text, while contains() builds the path on each call.
 */
#include "App/Design/ContinuousCorners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarsel::Design {
namespace {

constexpr qreal smoothing = 0.6;

qreal radians(qreal degrees) {
    return degrees * std::numbers::pi / 180;
}

struct CornerGeometry {
    qreal p = 0; // length of each edge that the corner takes
    qreal a = 0, b = 0, c = 0, d = 0;
    qreal arc = 0; // each leg of the circular middle part
    qreal radius = 0;
};

// `budget` is half the shorter side, so two corners on one edge cannot overlap. Radius 10 with
// budget 50 gives xi 0.6, p 16 and a 36° arc; with budget 10, xi is 0, p is 10 and the arc is a
// full 90°, a plain circular corner.
CornerGeometry cornerGeometry(qreal radius, qreal budget) {
    CornerGeometry g;
    g.radius = std::clamp(radius, qreal(0), budget);
    if (g.radius <= 0)
        return g;
    const qreal xi = std::clamp(budget / g.radius - 1, qreal(0), smoothing);
    g.p = std::min((1 + xi) * g.radius, budget);
    const qreal arcMeasure = 90 * (1 - xi);
    g.arc = std::sin(radians(arcMeasure / 2)) * g.radius * std::numbers::sqrt2;
    const qreal alpha = (90 - arcMeasure) / 2;
    const qreal p3ToP4 = g.radius * std::tan(radians(alpha / 2));
    const qreal beta = 45 * xi;
    g.c = p3ToP4 * std::cos(radians(beta));
    g.d = g.c * std::tan(radians(beta));
    // What is left of p after arc, c and d is split 2:1 between a and b, so a + b + c + arc + d
    // equals p and the corner ends on the outgoing edge.
    g.b = (g.p - g.arc - g.c - g.d) / 3;
    g.a = 2 * g.b;
    return g;
}

// One corner, in a frame whose first axis runs along the incoming edge and whose second axis runs
// along the outgoing edge; `corner` is the rectangle's corner point.
void addCorner(QPainterPath &path, const CornerGeometry &g, QPointF corner, QPointF u, QPointF v) {
    // Measures from p before the corner point: at(0, 0) is on the incoming edge and at(p, p) on
    // the outgoing one.
    const auto at = [&](qreal along, qreal across) {
        return corner + (along - g.p) * u + across * v;
    };
    const qreal a = g.a, b = g.b, c = g.c, d = g.d, l = g.arc;
    path.cubicTo(at(a, 0), at(a + b, 0), at(a + b + c, d));
    // The circular middle: a single cubic for an arc of at most 90°.
    const QPointF centre = at(g.p - g.radius, g.radius);
    const QPointF p0 = at(a + b + c, d);
    const QPointF p3 = at(a + b + c + l, d + l);
    // The arc's chord is l·√2 long; half of it over the radius is the sine of half the sweep. The
    // clamp keeps rounding from pushing asin() out of its domain.
    const qreal sweep =
        2 * std::asin(std::clamp(l / std::numbers::sqrt2 / g.radius, qreal(0), qreal(1)));
    const qreal k = 4.0 / 3.0 * std::tan(sweep / 4) * g.radius;
    // Perpendicular to the radius, turned to point the way the path travels.
    const auto tangent = [&](QPointF point) {
        QPointF r = point - centre;
        QPointF t(-r.y(), r.x());
        const qreal len = std::hypot(t.x(), t.y());
        if (len > 0)
            t /= len;
        if (QPointF::dotProduct(t, p3 - p0) < 0)
            t = -t;
        return t;
    };
    path.cubicTo(p0 + k * tangent(p0), p3 - k * tangent(p3), p3);
    path.cubicTo(at(a + b + c + l + d, d + l + c), at(a + b + c + l + d, d + l + b + c),
                 at(g.p, g.p));
}

// QString::number() writes a dot whatever the locale, as SVG needs.
QString number(qreal value) {
    return QString::number(value, 'f', 3);
}

} // namespace

QPainterPath continuousRectangle(const QRectF &rect, qreal radius) {
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const CornerGeometry g = cornerGeometry(radius, std::min(rect.width(), rect.height()) / 2);
    if (g.p <= 0) {
        path.addRect(rect);
        return path;
    }
    struct Corner {
        QPointF point, u, v;
    };
    // Clockwise from the top right; u is the direction of arrival, v that of departure.
    const Corner corners[] = {
        {rect.topRight(), {1, 0}, {0, 1}},
        {rect.bottomRight(), {0, 1}, {-1, 0}},
        {rect.bottomLeft(), {-1, 0}, {0, -1}},
        {rect.topLeft(), {0, -1}, {1, 0}},
    };
    path.moveTo(corners[0].point - g.p * corners[0].u);
    for (const Corner &corner : corners) {
        path.lineTo(corner.point - g.p * corner.u);
        addCorner(path, g, corner.point, corner.u, corner.v);
    }
    path.closeSubpath();
    return path;
}

QString ContinuousCorners::svgPath(qreal width, qreal height, qreal radius, qreal inset) const {
    const Key key{width, height, radius, inset};
    if (const auto found = made_.constFind(key); found != made_.constEnd())
        return *found;
    // Emptied whole when full, so at most 256 paths are held.
    if (made_.size() >= 256)
        made_.clear();
    const QRectF rect(inset, inset, width - 2 * inset, height - 2 * inset);
    const QPainterPath path = continuousRectangle(rect, radius - inset);
    QString svg;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            svg += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            svg += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement:
            // QPainterPath stores a cubic as one CurveTo element and two data elements, so the C
            // gets its other two points from the next two rounds.
            svg += QStringLiteral("C%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToDataElement:
            svg += QStringLiteral(" %1 %2").arg(number(e.x), number(e.y));
            break;
        }
    }
    if (!svg.isEmpty())
        svg += QLatin1Char('Z');
    made_.insert(key, svg);
    return svg;
}

bool ContinuousCorners::contains(qreal width, qreal height, qreal radius, qreal x, qreal y) const {
    return continuousRectangle(QRectF(0, 0, width, height), radius).contains(QPointF(x, y));
}

} // namespace Tarsel::Design
