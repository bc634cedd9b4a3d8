#include "App/Design/Springs.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarsel::Design {
namespace {

constexpr double settleTolerance = 0.001;
constexpr int splineSegments = 48;

QEasingCurve cubicBezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

} // namespace

// x(t) = 1 - e^(-ζω t) (cos(ωd t) + ζω/ωd sin(ωd t)) for ζ < 1, with ω = 2π / response and
// ωd = ω √(1 - ζ²); the critically damped form for ζ ≥ 1.
double Spring::position(double t) const {
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    if (zeta < 1) {
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t) *
                       (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
    }
    return 1 - std::exp(-omega * t) * (1 + omega * t);
}

double Spring::velocity(double t) const {
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    if (zeta < 1) {
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        return std::exp(-zeta * omega * t) * (omega * omega / wd) * std::sin(wd * t);
    }
    return omega * omega * t * std::exp(-omega * t);
}

double Spring::settlingTime() const {
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::min(dampingFraction, 1.0);
    // The envelope of the oscillation, e^(-ζω t) / √(1 - ζ²), falls below the tolerance; the
    // critically damped spring is measured by stepping, since its envelope has a polynomial factor.
    if (zeta < 1)
        return std::log(1 / (settleTolerance * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
    double t = 0;
    while (1 - position(t) > settleTolerance)
        t += response / 100;
    return t;
}

QEasingCurve Spring::easingCurve() const {
    // Hermite segments through samples of the motion, written as cubic Béziers: the control
    // points follow the tangent at each end of a segment.
    const double total = settlingTime();
    QEasingCurve curve(QEasingCurve::BezierSpline);
    const double h = 1.0 / splineSegments;
    for (int i = 0; i < splineSegments; ++i) {
        const double u0 = i * h;
        const double u1 = (i + 1) * h;
        const double x0 = position(u0 * total);
        const double x1 = i + 1 == splineSegments ? 1.0 : position(u1 * total);
        const double v0 = velocity(u0 * total) * total;
        const double v1 = i + 1 == splineSegments ? 0.0 : velocity(u1 * total) * total;
        curve.addCubicBezierSegment(QPointF(u0 + h / 3, x0 + v0 * h / 3),
                                    QPointF(u1 - h / 3, x1 - v1 * h / 3), QPointF(u1, x1));
    }
    return curve;
}

QEasingCurve easeOutCurve() { return cubicBezier({0, 0}, {0.58, 1}); }

QEasingCurve easeInOutCurve() { return cubicBezier({0.42, 0}, {0.58, 1}); }

} // namespace Tarsel::Design
