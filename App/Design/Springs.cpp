#include "App/Design/Springs.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

namespace Tarsel::Design {
namespace {

constexpr double settleTolerance = 0.001;

// Easing curves are made of plain functions (QEasingCurve's custom type): a copy of a curve with
// many Bézier segments is not safe in this Qt, and QML copies curves freely. Each spring gets a
// slot of parameters that its function reads.
struct SpringSlot {
    double response = 0;
    double dampingFraction = 0;
    double total = 0;
};
constexpr int springSlotCount = 16;
SpringSlot springSlots[springSlotCount];
int springSlotsUsed = 0;
std::mutex springSlotsLock;

template <int N> qreal springEase(qreal u) {
    if (u >= 1)
        return 1;
    const SpringSlot &slot = springSlots[N];
    return Spring{slot.response, slot.dampingFraction}.position(u * slot.total);
}

template <int... N> constexpr auto springFunctions(std::integer_sequence<int, N...>) {
    return std::array<QEasingCurve::EasingFunction, sizeof...(N)>{&springEase<N>...};
}
constexpr auto springEases = springFunctions(std::make_integer_sequence<int, springSlotCount>());

// The cubic Bézier from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2), as CSS
// defines its timing functions: solve x(t) = u for t, return y(t).
double cubicBezier(double x1, double y1, double x2, double y2, double u) {
    if (u <= 0)
        return 0;
    if (u >= 1)
        return 1;
    const auto coordinate = [](double p1, double p2, double t) {
        const double m = 1 - t;
        return 3 * m * m * t * p1 + 3 * m * t * t * p2 + t * t * t;
    };
    double lo = 0, hi = 1, t = u;
    for (int i = 0; i < 60; ++i) {
        const double x = coordinate(x1, x2, t);
        if (std::abs(x - u) < 1e-9)
            break;
        (x < u ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return coordinate(y1, y2, t);
}

qreal easeOut(qreal u) {
    return cubicBezier(0, 0, 0.58, 1, u);
}
qreal easeInOut(qreal u) {
    return cubicBezier(0.42, 0, 0.58, 1, u);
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
    const std::lock_guard lock(springSlotsLock);
    int slot = 0;
    while (slot < springSlotsUsed && (springSlots[slot].response != response ||
                                      springSlots[slot].dampingFraction != dampingFraction))
        ++slot;
    if (slot == springSlotCount) {
        qWarning("Springs: more than %d springs; this one eases out instead", springSlotCount);
        return easeOutCurve();
    }
    if (slot == springSlotsUsed) {
        springSlots[slot] = {response, dampingFraction, settlingTime()};
        ++springSlotsUsed;
    }
    QEasingCurve curve;
    curve.setCustomType(springEases[slot]);
    return curve;
}

QEasingCurve easeOutCurve() {
    QEasingCurve curve;
    curve.setCustomType(&easeOut);
    return curve;
}

QEasingCurve easeInOutCurve() {
    QEasingCurve curve;
    curve.setCustomType(&easeInOut);
    return curve;
}

} // namespace Tarsel::Design
