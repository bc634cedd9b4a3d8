// The browser views' frames: a list table or icon grid (1080 × 720, offscreen) over a folder the
// run script made, scrolled by fixed patterns; each frame's time is from setting contentY to the
// frame being swapped; Select All and clearing it, from the call to the frame that shows it.
// Prints one line per figure: p50 p95 p99 max in milliseconds.
//
//   views-bench list|grid FOLDER
#include "App/Design/Design.h"
#include "Files/FileBrowserModel.h"
#include "Files/Views/FileViews.h"
#include "Frames.h"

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
using namespace Tarsel::bench;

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
    // Select All and its undoing: from the call (everything selected, or nothing) to the frame
    // that shows it.
    std::vector<double> selectAll, deselectAll;
    for (int i = 0; i < 5; ++i) {
        timer.restart();
        browser.selectAll();
        selectAll.push_back(nextFrame(window, timer));
        timer.restart();
        browser.setSelection({});
        deselectAll.push_back(nextFrame(window, timer));
    }
    print("select-all", selectAll);
    print("deselect-all", deselectAll);
    printScrollFigures(window, *flickable, [&] { browser.selectAll(); }, QString());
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
