// The browser views' frames: a list table or icon grid (1080 × 720, offscreen) over a folder the
// run script made, scrolled by fixed patterns; each frame's time is from setting contentY to the
// frame being swapped. Prints one line per figure: p50 p95 p99 max in milliseconds.
//
//   views-bench list|grid FOLDER
#include "App/Design/Design.h"
#include "Files/FileBrowserModel.h"
#include "Files/Views/FileViews.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)

using namespace Tarsel;

namespace {

void print(const char *label, std::vector<double> times) {
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * times.size()))]; };
    std::printf("%s %.2f %.2f %.2f %.2f\n", label, at(0.5), at(0.95), at(0.99), times.back());
}

// Waits for the next swapped frame; its time since `timer` started.
double nextFrame(QQuickWindow &window, QElapsedTimer &timer) {
    bool swapped = false;
    auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window.update();
    if (!QTest::qWaitFor([&] { return swapped; }, 5000))
        std::fprintf(stderr, "views-bench: no frame within 5 s\n");
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool grid = qstrcmp(argv[1], "grid") == 0;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    Design::install(app);
    QQmlEngine engine;
    Design::addImportPath(engine);
    installFileViews(engine);

    FileBrowserModel browser;
    QQmlComponent component(&engine);
    component.setData(grid ? "import QtQuick\nimport Tarsel.Files.Views\nFileGridView {}"
                           : "import QtQuick\nimport Tarsel.Files.Views\nFileTableView {}",
                      QUrl());
    QQuickWindow window;
    window.resize(1080, 720);
    std::unique_ptr<QObject> object(component.create());
    auto *view = qobject_cast<QQuickItem *>(object.get());
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(1080, 720));
    view->setProperty("model", QVariant::fromValue<QObject *>(&browser));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // First frame: from open() to a frame that shows the rows.
    QElapsedTimer timer;
    timer.start();
    const QUrl url = QUrl::fromLocalFile(folder);
    browser.open(FileBrowserModel::Root{u"place:bench"_qs, u"bench"_qs, url, u"doc"_qs, {}}, url);
    if (!QTest::qWaitFor([&] { return !browser.isLoading() && !browser.displayed().isEmpty(); }, 120000))
        return 1;
    const double listed = timer.nsecsElapsed() / 1e6;
    const double first = nextFrame(window, timer);
    std::printf("first-frame %.2f listed %.2f\n", first, listed);

    auto *flickable = view->findChild<QQuickItem *>(grid ? u"gridView"_qs : u"tableView"_qs);
    if (!flickable)
        return 1;
    for (const bool selected : {false, true}) {
        if (selected)
            browser.selectAll();
        nextFrame(window, timer);
        const double range = std::max(1.0, flickable->property("contentHeight").toDouble() -
                                               flickable->property("height").toDouble());
        auto scrollTo = [&](double y) {
            timer.restart();
            flickable->setProperty("contentY", std::clamp(y, 0.0, range));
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
        const char *state = selected ? "selected" : "unselected";
        print(qPrintable(u"scroll40-"_qs + QLatin1String(state)), small);
        print(qPrintable(u"page-"_qs + QLatin1String(state)), page);
        print(qPrintable(u"jump-"_qs + QLatin1String(state)), jumps);
    }
    // A click on a row: the selection changes and the frame shows it.
    std::vector<double> clicks;
    browser.setSelection({});
    nextFrame(window, timer);
    for (int i = 0; i < 30; ++i) {
        timer.restart();
        const QPoint at(grid ? 80 : 300, grid ? 100 : 40 + (i % 10) * 28);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
        clicks.push_back(nextFrame(window, timer));
    }
    print("click", clicks);
    return 0;
}
