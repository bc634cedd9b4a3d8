/*
 * Formats a byte count as a localized size by dividing by 1,000 until the rounded figure fits its
 * unit, then writing it with the current locale's digits. The QML method drops the fraction and
 * takes the same path; for a value that is not finite it returns an empty string.
 */
#include "App/ByteCount.h"

#include "Platform/Bundle/Localized.h"

#include <QLocale>

#include <cmath>

namespace Tarsel {

namespace {

// `value` with at most `decimals` decimals, trailing zeros dropped.
QString number(double value, int decimals) {
    QString digits = QLocale().toString(value, 'f', decimals);
    const QString point = QLocale().decimalPoint();
    // Only text with a decimal point is trimmed, so the zeros of a whole figure such as 100 stay.
    if (decimals > 0 && digits.contains(point)) {
        while (digits.endsWith('0'))
            digits.chop(1);
        if (digits.endsWith(point))
            digits.chop(point.size());
    }
    return digits;
}

} // namespace

QString byteCountText(int64_t bytes) {
    if (bytes == 0)
        return Tarsel::localized("Zero KB");
    // Taken as a double, since the most negative int64_t has no positive counterpart.
    const double magnitude = std::fabs(static_cast<double>(bytes));
    const double sign = bytes < 0 ? -1 : 1;
    if (magnitude < 1000) {
        return magnitude == 1 ? Tarsel::localized("%1 byte").arg(QLocale().toString(bytes))
                              : Tarsel::localized("%1 bytes").arg(QLocale().toString(bytes));
    }
    struct Unit {
        const char *format;
        int decimals;
    };
    static const Unit units[] = {{"%1 KB", 0}, {"%1 MB", 1}, {"%1 GB", 2},
                                 {"%1 TB", 2}, {"%1 PB", 2}, {"%1 EB", 2}};
    double scaled = magnitude / 1000;
    size_t index = 0;
    while (index + 1 < std::size(units)) {
        // The next unit once this one's rounded figure reaches 1,000.
        const double factor = std::pow(10.0, units[index].decimals);
        // 999,600 bytes scale to 999.6 KB, which would print as 1,000, so they go on to 0.9996 and
        // come out as 1 MB.
        if (std::round(scaled * factor) / factor < 1000)
            break;
        scaled /= 1000;
        ++index;
    }
    return Tarsel::localized(units[index].format).arg(number(sign * scaled, units[index].decimals));
}

QString ByteCount::text(double bytes) const {
    if (!std::isfinite(bytes))
        return {};
    return byteCountText(static_cast<int64_t>(bytes));
}

} // namespace Tarsel
