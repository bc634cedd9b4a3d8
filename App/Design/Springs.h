// Animation curves: a damped spring given by its response (the period of the undamped oscillation,
// in seconds) and its damping fraction, and the standard ease-out and ease-in-out cubic Béziers.
#pragma once

#include <QEasingCurve>

namespace Tarsel::Design {

struct Spring {
    double response = 0.5;
    double dampingFraction = 0.825;

    // Position at `seconds` of a spring released at 0 towards 1, at rest at the start.
    double position(double seconds) const;
    // Seconds until the motion stays within a thousandth of the distance.
    double settlingTime() const;
    // The motion over settlingTime() as an easing curve (progress may pass 1 and come back).
    QEasingCurve easingCurve() const;
};

QEasingCurve easeOutCurve();
QEasingCurve easeInOutCurve();

} // namespace Tarsel::Design
