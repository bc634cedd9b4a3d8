/*
 * Builds the browser's context menus as plain lists of entries and turns such a list into the
 * items of a Qt Quick Controls Menu. menuEntries() picks one of two builders, and the item menu's
 * actions are wrapped so that they select the clicked items before they run. fill() empties the
 * menu, makes one QML object for each entry and hands each action's closure to a ClosureTarget
 * owned by its item. Titles and enabled states are settled while the list is built, whereas the
 * closures run later and check through a QPointer that the model still exists before they use it.
 */
#include "Files/FileMenu.h"

#include "Files/FileBrowserModel.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Files/FileWorkspace.h"
#include "Files/PasteboardWatch.h"
#include "Platform/Bundle/Localized.h"
#include "Files/TransferCenter.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Tarsel {

// A callable default, not an empty std::function: destinationEntries() calls the provider without
// a test, and calling an empty one throws.
std::function<QList<FileDestination>()> FileMenu::destinationProvider = [] {
    return QList<FileDestination>();
};

using Entry = FileMenu::Entry;

// `enabled` is only recorded here: a disabled entry still carries its closure, and fill() passes
// the state on to the menu item.
Entry Entry::action(QString title, std::optional<QString> shortcut, bool enabled,
                    std::function<void()> run, bool destructive) {
    Entry entry;
    entry.type = Type::action;
    entry.title = std::move(title);
    entry.shortcut = std::move(shortcut);
    entry.enabled = enabled;
    entry.destructive = destructive;
    entry.run = std::move(run);
    return entry;
}

Entry Entry::submenu(QString title, QList<Entry> entries) {
    Entry entry;
    entry.type = Type::submenu;
    entry.title = std::move(title);
    entry.entries = std::move(entries);
    return entry;
}

// A default-made entry already has the type separator, so this relies on the initializer in the
// struct.
Entry Entry::separator() {
    return Entry();
}

namespace {

// Runs a task nobody waits for. The task is passed as a parameter because parameters live in the
// coroutine's frame, while a capture would die with the temporary lambda at the first suspension.
// A QCoro coroutine goes on when the Task returned for it is dropped.
void startTask(QCoro::Task<> work) {
    [](QCoro::Task<> running) -> QCoro::Task<> { co_await running; }(std::move(work));
}

// The preference is shared by the program, so it flips even when the model is gone; only the
// reload needs the model.
void toggleHiddenFiles(QPointer<FileBrowserModel> model) {
    FilePreferences &preferences = FilePreferences::shared();
    preferences.setShowHidden(!preferences.showHidden());
    if (model)
        model->reload();
}

QList<Entry> backgroundMenu(FileBrowserModel &model) {
    QPointer<FileBrowserModel> self(&model);
    // Turns a member function into a closure that looks at the pointer when it is triggered, not
    // when the menu is built, so an entry that outlives the model does nothing.
    auto run = [self](void (FileBrowserModel::*operation)()) {
        return [self, operation] {
            if (self)
                (self->*operation)();
        };
    };
    // Asked once, so that Paste and Move Items Here agree; the entries keep this answer for as
    // long as the list is used.
    const bool canPaste = model.canPaste();
    return {
        Entry::action(Tarsel::localized("New Folder"), u"⇧⌘N"_qs, model.isWritable(),
                      run(&FileBrowserModel::newFolder)),
        Entry::action(Tarsel::localized("Paste"), u"⌘V"_qs, canPaste,
                      [self] {
                          if (self)
                              self->paste(false);
                      }),
        Entry::action(Tarsel::localized("Move Items Here"), u"⌥⌘V"_qs, canPaste,
                      [self] {
                          if (self)
                              self->paste(true);
                      }),
        Entry::separator(),
        Entry::action(Tarsel::localized("Get Info"), u"⌘I"_qs, true, run(&FileBrowserModel::showInfo)),
        Entry::action(Tarsel::localized("Show in File Manager"), std::nullopt, true,
                      run(&FileBrowserModel::showInFinder)),
        Entry::action(Tarsel::localized("Copy Path"), u"⌥⌘C"_qs, true, run(&FileBrowserModel::copyPaths)),
        Entry::separator(),
        Entry::action(FilePreferences::shared().showHidden() ? Tarsel::localized("Hide Hidden Files")
                                                             : Tarsel::localized("Show Hidden Files"),
                      u"⇧⌘."_qs, true, [self] { toggleHiddenFiles(self); }),
    };
}

// Lists the default application first and the others in the order the workspace gives them. With D
// as the default and A, D, B as the applications, the result is D, A, B. The entries open the one
// item directly and need no model.
std::optional<Entry> openWithMenu(const FileItem &item) {
    FileWorkspace &workspace = FileWorkspace::shared();
    const std::optional<Application> defaultApp = workspace.defaultApplication(item.contentType);
    QList<Application> candidates;
    if (defaultApp)
        candidates.append(*defaultApp);
    // The default is already in front, so it is passed over here and doesn't appear twice.
    for (const Application &app : workspace.applications(item.contentType))
        if (!defaultApp || app != *defaultApp)
            candidates.append(app);
    // Without a candidate there is no entry at all, so itemMenu() leaves the submenu out instead
    // of showing it disabled.
    if (candidates.isEmpty())
        return std::nullopt;
    QList<Entry> entries;
    // The limit of ten includes the default, which can't be cut off since it stands first; mid()
    // copes with a shorter list.
    for (const Application &app : candidates.mid(0, 10)) {
        QString title = app.name;
        title.remove(QStringLiteral(".desktop"));
        if (defaultApp && app == *defaultApp)
            title = Tarsel::localized("%1 (default)", "The usual app in the Open With menu").arg(title);
        // The closure holds its own copies of the URL and the application, as the item and the
        // candidates are gone when it runs.
        const QUrl url = item.url();
        entries.append(Entry::action(title, std::nullopt, true,
                                     [url, app] { FileBrowserModel::openFile(url, app); }));
    }
    return Entry::submenu(Tarsel::localized("Open With"), entries);
}

QList<Entry> destinationEntries(FileBrowserModel &model, const QList<QUrl> &urls, bool move) {
    QList<Entry> entries;
    const QList<FileDestination> destinations = FileMenu::destinationProvider();
    for (const FileDestination &destination : destinations) {
        // The model's own root is no destination. isSameItem() compares cleaned paths, so a
        // trailing "/" makes no difference.
        if (model.root() && isSameItem(destination.url, model.root()->url))
            continue;
        const QUrl target = destination.url;
        // Whether the entry is enabled depends on the destination alone; whether items may leave
        // their folder is decided by itemMenu(). A title "Work" with the note "Disk" reads "Work ·
        // Disk".
        entries.append(Entry::action(destination.title + QStringLiteral(" · ") + destination.note,
                                     std::nullopt, destination.isWritable, [urls, target, move] {
                                         startTask(
                                             TransferCenter::shared().transfer(urls, target, move));
                                     }));
    }
    return entries;
}

// Every action runs on the clicked items: it makes them the selection first.
QList<Entry> bound(const QList<Entry> &entries, QPointer<FileBrowserModel> model,
                   const QSet<QUrl> &clicked) {
    QList<Entry> wrapped;
    // Taken by value: the loop changes its copy, and the list passed in stays as it was.
    for (Entry entry : entries) {
        if (entry.type == Entry::Type::action) {
            // The init capture copies the old closure before the assignment replaces it, so the
            // new closure wraps the old one and not itself.
            entry.run = [model, clicked, run = entry.run] {
                // The selection must be set before the closure runs, because operations such as
                // copySelection() take no items and work on the model's selection. An equal
                // selection is left alone.
                if (model && model->selection() != clicked)
                    model->setSelection(clicked);
                if (run)
                    run();
            };
        } else if (entry.type == Entry::Type::submenu) {
            // Submenus are wrapped too, so an action inside Open With or Copy to also selects the
            // clicked items first.
            entry.entries = bound(entry.entries, model, clicked);
        }
        wrapped.append(entry);
    }
    return wrapped;
}

// `items` must not be empty, as front() is called on it; menuEntries() sees to that.
QList<Entry> itemMenu(FileBrowserModel &model, const QList<FileItem> &items) {
    QPointer<FileBrowserModel> self(&model);
    QList<QUrl> urls;
    for (const FileItem &item : items)
        urls.append(item.url());
    const bool writable = model.isWritable();
    const bool single = items.size() == 1;
    auto run = [self](void (FileBrowserModel::*operation)()) {
        return [self, operation] {
            if (self)
                (self->*operation)();
        };
    };
    // A copy, because the Quick Look closure keeps it after `items` is gone. With several items
    // clicked, Quick Look still gets this first one.
    const FileItem first = items.front();

    QList<Entry> entries;
    entries.append(Entry::action(Tarsel::localized("Open", "Menu item: open the selected items"), u"⌘O"_qs,
                                 true, run(&FileBrowserModel::openSelection)));
    // Open With is offered for exactly one item that is not a folder, since it depends on that
    // item's content type.
    if (single && !first.isFolder)
        if (auto openWith = openWithMenu(first))
            entries.append(*openWith);
    entries.append(Entry::action(Tarsel::localized("Quick Look"), u"Space"_qs, true, [self, first] {
        if (self)
            self->showInMediaViewer(first);
    }));
    entries.append(Entry::separator());
    // One item is named in the title, several are counted: three items give "Copy 3 Items".
    entries.append(Entry::action(single ? Tarsel::localized("Copy \u201C%1\u201D").arg(first.name)
                                        : Tarsel::localized("Copy %1 Items").arg(items.size()),
                                 u"⌘C"_qs, true, run(&FileBrowserModel::copySelection)));
    entries.append(Entry::submenu(Tarsel::localized("Copy to"), destinationEntries(model, urls, false)));
    // In a folder that can't be written the submenu gets no entries, and fill() then disables it.
    // Copy to has no such condition, as copying leaves the source folder unchanged.
    entries.append(Entry::submenu(
        Tarsel::localized("Move to"), writable ? destinationEntries(model, urls, true) : QList<Entry>()));
    entries.append(Entry::action(Tarsel::localized("Duplicate"), u"⌘D"_qs, writable,
                                 run(&FileBrowserModel::duplicateSelection)));
    entries.append(Entry::separator());
    // Renaming needs a single item. The sign "↩" has no key sequence in keySequence(), so fill()
    // shows no shortcut text for it.
    entries.append(Entry::action(Tarsel::localized("Rename…"), u"↩"_qs, writable && single,
                                 run(&FileBrowserModel::beginRename)));
    entries.append(Entry::action(single ? Tarsel::localized("Compress \u201C%1\u201D").arg(first.name)
                                        : Tarsel::localized("Compress %1 Items").arg(items.size()),
                                 std::nullopt, writable,
                                 run(&FileBrowserModel::compressSelection)));
    entries.append(
        Entry::action(Tarsel::localized("Get Info"), u"⌘I"_qs, true, run(&FileBrowserModel::showInfo)));
    entries.append(Entry::action(Tarsel::localized("Show in File Manager"), std::nullopt, true,
                                 run(&FileBrowserModel::showInFinder)));
    entries.append(
        Entry::action(Tarsel::localized("Copy Path"), u"⌥⌘C"_qs, true, run(&FileBrowserModel::copyPaths)));
    entries.append(Entry::separator());
    // The last argument marks the entry as destructive; fill() passes it to the menu item as a
    // property.
    entries.append(Entry::action(Tarsel::localized("Move to Trash"), u"⌘⌫"_qs, writable,
                                 run(&FileBrowserModel::moveSelectionToTrash), true));
    // Wrapped last, so that every action added above is covered. A set is enough, because the
    // selection has no order.
    return bound(entries, self, QSet<QUrl>(urls.begin(), urls.end()));
}

// Components for the menu's items, made once per engine.
struct Components {
    // The engine owns all three components; this struct only borrows them.
    QQmlComponent *item;
    QQmlComponent *separator;
    QQmlComponent *menu;
};

Components componentsFor(QQmlEngine *engine) {
    auto make = [engine](const char *name, const QByteArray &source) {
        // The object name is the cache key: a component made earlier is a child of the engine and
        // is found by it. The names must therefore stay distinct from each other.
        auto *existing = engine->findChild<QQmlComponent *>(QString::fromLatin1(name));
        if (existing)
            return existing;
        auto *component = new QQmlComponent(engine, engine);
        component->setObjectName(QString::fromLatin1(name));
        component->setData(source, QUrl());
        // A component with errors is kept as well, so the warning comes once per engine; create()
        // then gives null for it, and fill() stops at the first entry that needs it.
        if (component->isError())
            qWarning("%s", qPrintable(component->errorString()));
        return component;
    };
    return {make("tarselFileMenuItem", "import Tarsel.Files\nFileMenuItem {}"),
            make("tarselFileMenuSeparator", "import QtQuick.Controls\nMenuSeparator {}"),
            make("tarselFileMenu", "import QtQuick.Controls\nMenu {}")};
}

// Makes an object in the QML context of `menu`, or gives null when the component can't.
// beginCreate() and completeCreate() belong together: without the second, bindings and completion
// handlers are not finished.
QObject *create(QQmlComponent *component, QObject *menu) {
    QObject *object = component->beginCreate(qmlContext(menu));
    if (!object)
        return nullptr;
    component->completeCreate();
    // An object made from C++ belongs to C++ by default; this leaves it to the QML engine's
    // garbage collector once nothing holds it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

} // namespace

QList<Entry> FileMenu::menuEntries(FileBrowserModel &model, const QList<FileItem> &items) {
    return items.isEmpty() ? backgroundMenu(model) : itemMenu(model, items);
}

// Takes the modifier signs out wherever they stand and treats what is left as the key. "⇧⌘N"
// leaves "N" and gives "Shift+Ctrl+N"; "⌘⌫" gives "Ctrl+Backspace".
std::optional<QKeySequence> FileMenu::keySequence(const QString &shortcut) {
    if (shortcut == u"Space" || shortcut == u"↩" || shortcut.isEmpty())
        return std::nullopt;
    QString rest = shortcut;
    QStringList parts;
    if (rest.contains(u'⇧')) {
        parts << QStringLiteral("Shift");
        rest.remove(u'⇧');
    }
    if (rest.contains(u'⌥')) {
        parts << QStringLiteral("Alt");
        rest.remove(u'⌥');
    }
    if (rest.contains(u'⌘')) {
        parts << QStringLiteral("Ctrl");
        rest.remove(u'⌘');
    }
    if (rest == u"⌫")
        parts << QStringLiteral("Backspace");
    else if (rest == u"↑")
        parts << QStringLiteral("Up");
    else if (rest == u"+")
        parts << QStringLiteral("+");
    else
        parts << rest.toUpper();
    // Portable text has fixed English key names, so parsing doesn't depend on the system's
    // language; fill() turns the result into native text for display. For the key "+" the joined
    // text is "Ctrl++", which Qt reads as Ctrl with plus.
    const QKeySequence sequence =
        QKeySequence::fromString(parts.join(u'+'), QKeySequence::PortableText);
    if (sequence.isEmpty())
        return std::nullopt;
    return sequence;
}

namespace {

// Calls a method of the Menu by name; a call the menu doesn't take is a programming error, told.
template <typename... Arguments>
bool callMenu(QObject *menu, const char *method, Arguments... arguments) {
    // False when the menu has no method with this name and these argument types; the compiler
    // can't check either.
    const bool called = QMetaObject::invokeMethod(menu, method, arguments...);
    if (!called)
        qWarning("FileMenu: %s has no usable %s", menu->metaObject()->className(), method);
    return called;
}

} // namespace

// When a step fails, filling stops there: the old items are gone and the entries added so far
// remain.
void FileMenu::fill(QObject *menu, const QList<Entry> &entries, bool showsShortcuts) {
    QQmlEngine *engine = qmlEngine(menu);
    if (!engine) {
        qWarning("FileMenu: the menu to fill was not made by a QML engine");
        return;
    }
    const int count = menu->property("count").toInt();
    // Goes from the end, so that taking an item out doesn't shift the indexes still to come.
    for (int index = count - 1; index >= 0; --index) {
        QQuickItem *item = nullptr;
        if (!callMenu(menu, "takeItem", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index)))
            return;
        // takeItem() detaches the item without destroying it. Deletion waits for the event loop,
        // since the item may still be handling the event that led here.
        if (item)
            item->deleteLater();
    }
    const Components components = componentsFor(engine);
    for (const Entry &entry : entries) {
        switch (entry.type) {
        case Entry::Type::separator: {
            auto *separator = qobject_cast<QQuickItem *>(create(components.separator, menu));
            if (!separator || !callMenu(menu, "addItem", Q_ARG(QQuickItem *, separator)))
                return;
            break;
        }
        case Entry::Type::action: {
            auto *item = qobject_cast<QQuickItem *>(create(components.item, menu));
            if (!item) {
                qWarning("FileMenu: can't make a menu item");
                return;
            }
            item->setProperty("text", entry.title);
            item->setProperty("enabled", entry.enabled);
            item->setProperty("destructive", entry.destructive);
            // A shortcut without a key sequence, such as "Space", leaves the text unset.
            if (showsShortcuts && entry.shortcut)
                if (auto sequence = keySequence(*entry.shortcut))
                    item->setProperty("shortcutText", sequence->toString(QKeySequence::NativeText));
            // The item is the parent, so the closure lives exactly as long as the item that
            // triggers it.
            auto *target = new ClosureTarget(entry.run, item);
            item->setProperty("target", QVariant::fromValue<QObject *>(target));
            if (!callMenu(menu, "addItem", Q_ARG(QQuickItem *, item)))
                return;
            break;
        }
        case Entry::Type::submenu: {
            QObject *submenu = create(components.menu, menu);
            if (!submenu) {
                qWarning("FileMenu: can't make a submenu");
                return;
            }
            submenu->setProperty("title", entry.title);
            fill(submenu, entry.entries, showsShortcuts);
            // The type is given by name because QQuickMenu is a private Qt class that Q_ARG could
            // not spell without its header. The data is the address of the pointer, as for any
            // generic argument.
            if (!callMenu(menu, "addMenu", QGenericArgument("QQuickMenu*", &submenu)))
                return;
            // addMenu() appends an item that stands for the submenu, so the count must be read
            // again afterwards. That item, not the submenu, is what gets disabled when there are
            // no entries.
            const int last = menu->property("count").toInt() - 1;
            QQuickItem *holder = nullptr;
            if (!callMenu(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, holder), Q_ARG(int, last)))
                return;
            if (holder)
                holder->setEnabled(!entry.entries.isEmpty());
            break;
        }
        }
    }
}

QVariant FileMenu::wrap(const QList<Entry> &entries) {
    return QVariant::fromValue(entries);
}

// A variant that holds something else converts to an empty list, which just clears the menu.
void FileMenu::fillContent(QObject *menu, const QVariant &entries) {
    fill(menu, entries.value<QList<Entry>>(), false);
}

} // namespace Tarsel
