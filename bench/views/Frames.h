// What the views' benchmarks share: percentiles of frame times, waiting for the next swapped
// frame, and the scrolling patterns (600 steps of 40 points and 200 of a page, reflecting at the
// ends, and 20 seeded jumps; unselected, then after selecting everything).
#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Tarsel::bench {

// One line: the label, then p50 p95 p99 max in milliseconds.
inline void print(const char *label, std::vector<double> times) {
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * times.size()))]; };
    std::printf("%s %.2f %.2f %.2f %.2f\n", label, at(0.5), at(0.95), at(0.99), times.back());
}

// Waits for the next swapped frame; its time since `timer` started.
inline double nextFrame(QQuickWindow &window, QElapsedTimer &timer) {
    bool swapped = false;
    auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window.update();
    if (!QTest::qWaitFor([&] { return swapped; }, 5000))
        std::fprintf(stderr, "views bench: no frame within 5 s\n");
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

// Scrolls `flickable` by the patterns, each frame timed from setting contentY to its swap, and
// prints PREFIXscroll40-, PREFIXpage-, PREFIXjump- for "unselected", then "selected" once
// `selectAll` ran.
inline void printScrollFigures(QQuickWindow &window, QQuickItem &flickable,
                               const std::function<void()> &selectAll, const QString &prefix) {
    QElapsedTimer timer;
    timer.start();
    for (const bool selected : {false, true}) {
        if (selected)
            selectAll();
        nextFrame(window, timer);
        const double range = std::max(1.0, flickable.property("contentHeight").toDouble() -
                                               flickable.property("height").toDouble());
        auto scrollTo = [&](double y) {
            timer.restart();
            flickable.setProperty("contentY", std::clamp(y, 0.0, range));
            return nextFrame(window, timer);
        };
        std::vector<double> small, page, jumps;
        double y = 0, step = 40;
        for (int i = 0; i < 600; ++i) {
            if (y + step > range || y + step < 0)
                step = -step;
            y += step;
            small.push_back(scrollTo(y));
        }
        step = 720;
        for (int i = 0; i < 200; ++i) {
            if (y + step > range || y + step < 0)
                step = -step;
            y += step;
            page.push_back(scrollTo(y));
        }
        QRandomGenerator random(7);
        for (int i = 0; i < 20; ++i)
            jumps.push_back(scrollTo(random.bounded(range)));
        const QString state = selected ? u"selected"_qs : u"unselected"_qs;
        print(qPrintable(prefix + u"scroll40-"_qs + state), small);
        print(qPrintable(prefix + u"page-"_qs + state), page);
        print(qPrintable(prefix + u"jump-"_qs + state), jumps);
    }
}

} // namespace Tarsel::bench
