// The files pane's frames (1080 × 720, offscreen) over a folder the run script made:
//   side  - side by side: both sides' compact tables on the folder, the active (left) one
//           scrolled by the list's patterns (40 points, a page, seeded jumps; unselected and
//           after selectAll); each frame from setting contentY to the frame being swapped;
//   pane  - the path bar, the list and the status bar: a click on a row until the frame that
//           shows it, the status bar's count and size included.
// Prints one line per figure: p50 p95 p99 max in milliseconds.
//
//   views-pane-bench side|pane FOLDER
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
#include <QTest>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)

using namespace Tarsel;
using namespace Tarsel::bench;

namespace {

bool openOn(FileBrowserModel &browser, const QString &folder) {
    const QUrl url = QUrl::fromLocalFile(folder);
    browser.open(FileBrowserModel::Root{u"place:bench"_qs, u"bench"_qs, url, u"doc"_qs, {}}, url);
    return QTest::qWaitFor([&] { return !browser.isLoading() && !browser.displayed().isEmpty(); },
                           120000);
}

// The side-by-side view over a workspace of two browsers; the left side is active.
const char *sideBySide = R"(
import QtQuick
import Tarsel.Files.Views
Item {
    id: root
    property QtObject primary
    property QtObject secondary
    SideBySideView {
        anchors.fill: parent
        workspace: QtObject {
            readonly property QtObject primary: root.primary
            readonly property QtObject secondary: root.secondary
            property bool secondaryIsActive: false
            function prepareSecondary() {}
            function swapPanes(navigation) {}
            function rootList() { return [] }
            function openInSecondary(id) {}
            function driveNameOf(browser) { return "" }
        }
    }
})";

// The single layout's rows that a click reaches: path bar, list, status bar.
const char *pane = R"(
import QtQuick
import Tarsel.Design
import Tarsel.Files.Views
Column {
    property QtObject model
    PathBar { id: bar; width: parent.width; model: parent.model }
    HairLine { width: parent.width }
    FileTableView { width: parent.width; height: parent.height - bar.height - 1 - status.height; model: parent.model }
    StatusBar { id: status; width: parent.width; model: parent.model }
})";

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool side = qstrcmp(argv[1], "side") == 0;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    Design::install(app);
    QQmlEngine engine;
    Design::addImportPath(engine);
    installFileViews(engine);

    FileBrowserModel left, right;
    if (!openOn(left, folder) || (side && !openOn(right, folder)))
        return 1;
    QQmlComponent component(&engine);
    component.setData(side ? sideBySide : pane, QUrl());
    QQuickWindow window;
    window.resize(1080, 720);
    std::unique_ptr<QObject> object(component.create());
    auto *view = qobject_cast<QQuickItem *>(object.get());
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    if (side) {
        view->setProperty("primary", QVariant::fromValue<QObject *>(&left));
        view->setProperty("secondary", QVariant::fromValue<QObject *>(&right));
    } else {
        view->setProperty("model", QVariant::fromValue<QObject *>(&left));
    }
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(1080, 720));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QElapsedTimer timer;
    timer.start();
    nextFrame(window, timer);

    if (side) {
        auto *leftPane = view->findChild<QQuickItem *>(u"leftPane"_qs);
        auto *flickable = leftPane ? leftPane->findChild<QQuickItem *>(u"tableView"_qs) : nullptr;
        if (!flickable)
            return 1;
        printScrollFigures(window, *flickable, [&] { left.selectAll(); }, u"side-"_qs);
        return 0;
    }

    // A click on a row of the list (under the path bar and the header): the selection changes,
    // the status bar counts and sizes it, and the frame shows both.
    auto *summary = view->findChild<QQuickItem *>(u"summary"_qs);
    if (!summary)
        return 1;
    std::vector<double> clicks;
    for (int i = 0; i < 60; ++i) {
        const QSet<QUrl> before = left.selection();
        timer.restart();
        const QPoint at(300, 47 + 30 + 14 + (i % 10) * 28);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
        clicks.push_back(nextFrame(window, timer));
        if (left.selection().size() != 1 || left.selection() == before ||
            !summary->property("text").toString().startsWith(u"1 of "_qs))
            std::fprintf(stderr, "views-pane-bench: click %d selected no other row\n", i);
    }
    print("pane-click", clicks);
    return 0;
}
