// The title band's File, Edit, Go and View menus over the file commands: it fills a menu with a
// group's entries for the browser the files pane offers (the workspace's focusedBrowser, none
// while no pane shows), and lists the entries' window shortcuts, which run the same entries.
#pragma once

#include "Files/FileCommands.h"
#include "App/ShellNavigation.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Tarsel {

class FileCommandsMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *navigation READ navigation WRITE setNavigation NOTIFY navigationChanged)
    Q_PROPERTY(QObject *workspace READ workspace WRITE setWorkspace NOTIFY workspaceChanged)
    // {sequence, group, index} of every entry with a shortcut.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY navigationChanged)
    Q_PROPERTY(bool hasBrowser READ hasBrowser NOTIFY browserChanged)

public:
    explicit FileCommandsMenu(QObject *parent = nullptr) : QObject(parent) {}

    QObject *navigation() const { return navigationObject_; }
    void setNavigation(QObject *navigation);
    QObject *workspace() const { return workspace_; }
    void setWorkspace(QObject *workspace);
    QVariantList shortcuts() const;
    bool hasBrowser() const { return browser() != nullptr; }
    FileCommands *commands() const { return commands_.get(); }

    // Fills `menu` with the group's entries ("file", "edit", "go", "view").
    Q_INVOKABLE void fill(QObject *menu, const QString &group);
    // Runs the group's entry at `index` when it is enabled.
    Q_INVOKABLE void trigger(const QString &group, int index);

signals:
    void navigationChanged();
    void workspaceChanged();
    void browserChanged();

private:
    FileBrowserModel *browser() const;
    QList<FileMenu::Entry> group(const QString &name);

    QPointer<QObject> navigationObject_;
    QPointer<QObject> workspace_;
    std::unique_ptr<ShellNavigation> shell_;
    std::unique_ptr<FileCommands> commands_;
};

} // namespace Tarsel
