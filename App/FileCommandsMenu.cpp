/*
 * Builds the file commands once a navigation object is set, and serves their entries by group name
 * and index. fill, shortcuts and trigger all go through group(), which hands the commands the
 * workspace's current browser before asking for entries. Without a navigation object of the right
 * type there are no commands, and the groups come back empty.
 */
#include "App/FileCommandsMenu.h"

#include "Files/FileBrowserModel.h"

#include <QKeySequence>

namespace Tarsel {

void FileCommandsMenu::setNavigation(QObject *object) {
    if (object == navigationObject_)
        return;
    navigationObject_ = object;
    // The commands hold on to the shell they were built over, so they go first.
    commands_.reset();
    shell_.reset();
    if (auto *navigation = qobject_cast<MainNavigation *>(object)) {
        shell_ = std::make_unique<ShellNavigation>(*navigation);
        commands_ = std::make_unique<FileCommands>(*shell_);
    }
    emit navigationChanged();
}

void FileCommandsMenu::setWorkspace(QObject *workspace) {
    if (workspace == workspace_)
        return;
    if (workspace_)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    // The workspace is a plain QObject here, so the signal is looked up by name; an object without
    // it is accepted but gives no browser updates.
    if (workspace_ && workspace_->metaObject()->indexOfSignal("focusedBrowserChanged()") >= 0)
        connect(workspace_, SIGNAL(focusedBrowserChanged()), this, SIGNAL(browserChanged()));
    emit workspaceChanged();
    emit browserChanged();
}

FileBrowserModel *FileCommandsMenu::browser() const {
    if (!workspace_)
        return nullptr;
    return qobject_cast<FileBrowserModel *>(
        workspace_->property("focusedBrowser").value<QObject *>());
}

QList<FileMenu::Entry> FileCommandsMenu::group(const QString &name) {
    if (!commands_)
        return {};
    commands_->setBrowser(browser());
    if (name == u"file")
        return commands_->fileGroup();
    if (name == u"edit")
        return commands_->editGroup();
    if (name == u"go")
        return commands_->goGroup();
    if (name == u"view")
        return commands_->viewGroup();
    return {};
}

QVariantList FileCommandsMenu::shortcuts() const {
    QVariantList list;
    if (!commands_)
        return list;
    // group() isn't const because it sets the browser on the commands, while a property's getter
    // has to be.
    auto *self = const_cast<FileCommandsMenu *>(this);
    for (const QString &name : {u"file"_qs, u"edit"_qs, u"go"_qs, u"view"_qs}) {
        const QList<FileMenu::Entry> entries = self->group(name);
        for (int index = 0; index < entries.size(); ++index) {
            if (!entries[index].shortcut)
                continue;
            // The index is the position in the whole group, not among the entries with shortcuts:
            // if only entries 0 and 3 have one, the list carries 0 and 3, which trigger() looks up
            // unchanged.
            if (auto sequence = FileMenu::keySequence(*entries[index].shortcut))
                list.append(QVariantMap{{u"sequence"_qs, sequence->toString()},
                                        {u"group"_qs, name},
                                        {u"index"_qs, index}});
        }
    }
    return list;
}

void FileCommandsMenu::fill(QObject *menu, const QString &name) {
    if (menu)
        FileMenu::fill(menu, group(name));
}

void FileCommandsMenu::trigger(const QString &name, int index) {
    // The entries are built anew, so the enabled test below reflects the browser of this moment,
    // not of when the menu was filled.
    const QList<FileMenu::Entry> entries = group(name);
    if (index < 0 || index >= entries.size())
        return;
    const FileMenu::Entry &entry = entries[index];
    if (entry.type == FileMenu::Entry::Type::action && entry.enabled && entry.run)
        entry.run();
}

} // namespace Tarsel
