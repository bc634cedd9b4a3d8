// The app's own objects for the main window's scenes, over TestDrives' drive list: a navigation
// over a private settings domain and the files workspace, both new at each reset. Warnings printed
// while a scene runs are kept, so a test can check that its views printed none.
#pragma once

#include "App/FilesWorkspace.h"
#include "App/MainNavigation.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "TestDrives.h"

#include <QObject>
#include <QQuickWindow>
#include <QUrl>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace Tarsel::test {

class TestShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *navigation READ navigation NOTIFY objectsChanged)
    Q_PROPERTY(QObject *workspace READ workspace NOTIFY objectsChanged)
    // The test's home folder; its Documents folder exists.
    Q_PROPERTY(QString home READ home CONSTANT)

public:
    // `folder` holds the settings and the drives' folders; HOME and XDG_CONFIG_HOME point into it.
    TestShell(TestDrives &drives, const QString &folder);
    ~TestShell() override;

    QObject *navigation() { return navigation_.get(); }
    QObject *workspace() { return workspace_.get(); }
    QString home() const { return folder_; }

    // TestDrives reset, a navigation with nothing stored, a workspace over the new drive list;
    // warnings are collected from the first call on.
    Q_INVOKABLE void reset();
    // A new empty folder under the test's own folder, for a drive's mount point.
    Q_INVOKABLE QString makeFolder(const QString &name);
    // A small PNG picture named `name` in `folder`; its path.
    Q_INVOKABLE QString makePicture(const QString &folder, const QString &name);
    // The names of the files in `folder`, sorted.
    Q_INVOKABLE QStringList filesIn(const QString &folder) const;
    // Writes `text` (UTF-8) into a new file at `path`.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text);
    // Drags `urls` onto the window at a scene point as the window system does (enter, move, drop,
    // offering copy and move); the action the window took (Qt.IgnoreAction when refused).
    Q_INVOKABLE int dropAt(QQuickWindow *window, double x, double y, const QList<QUrl> &urls);
    // The warnings printed since the last call.
    Q_INVOKABLE QStringList takeWarnings();

    // Keeps every warning from now on and hands it on to the handler before. The test runner's
    // own handler is in place only once a test runs, so the first reset installs this one.
    static void collectWarnings();

signals:
    void objectsChanged();

private:
    void renew();

    TestDrives &drives_;
    QString folder_;
    UserDefaults defaults_;
    std::unique_ptr<MainNavigation> navigation_;
    std::unique_ptr<FilesWorkspace> workspace_;
    std::unique_ptr<MainNavigation> retiredNavigation_;
    std::unique_ptr<FilesWorkspace> retiredWorkspace_;
};

} // namespace Tarsel::test
