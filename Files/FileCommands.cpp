/*
 * Builds the entry lists for the file browser's menus from the state of one browser model. Each
 * group method reads that model when called, so titles and enabled flags are a snapshot and a
 * group has to be built again after a change. The actions run later, so they hold a QPointer to
 * the model or a plain pointer to the navigation, not this object. Groups built before a
 * setBrowser call keep acting on the earlier model.
 */
#include "Files/FileCommands.h"

#include "Files/FileBrowserModel.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Platform/Bundle/Localized.h"

namespace Tarsel {

using Entry = FileMenu::Entry;

FileCommands::FileCommands(Navigation &navigation, QObject *parent)
    : QObject(parent), navigation_(navigation) {}

FileBrowserModel *FileCommands::browser() const {
    return browser_;
}

void FileCommands::setBrowser(FileBrowserModel *browser) {
    // Setting the same browser again emits nothing, so listeners rebuild only for a real change. A
    // model that is destroyed empties the QPointer by itself, without the signal.
    if (browser_ == browser)
        return;
    browser_ = browser;
    emit browserChanged();
}

QString FileCommands::placeTitle(Place place) {
    switch (place) {
    case Place::desktop:
        return Tarsel::localized("Desktop");
    case Place::documents:
        return Tarsel::localized("Documents");
    case Place::downloads:
        return Tarsel::localized("Downloads");
    }
    return {};
}

namespace {

// A browser command: runs `operation` on the browser focused when it is chosen.
std::function<void()> onBrowser(QPointer<FileBrowserModel> browser,
                                std::function<void(FileBrowserModel &)> operation) {
    // The pointer is copied when the group is built and tested when the entry is chosen: a model
    // destroyed in between makes the action do nothing instead of using a dangling pointer.
    return [browser, operation] {
        if (browser)
            operation(*browser);
    };
}

} // namespace

QList<Entry> FileCommands::fileGroup() const {
    FileBrowserModel *model = browser_;
    const bool has = model != nullptr;
    const bool writable = has && model->isWritable();
    const bool selected = has && !model->selection().isEmpty();
    QPointer<FileBrowserModel> b = browser_;
    // With a read-only folder and two selected items, Open, Quick Look, Get Info and Show in File
    // Manager are enabled; New Folder, Rename, Duplicate, Compress and Move to Trash are not.
    // Rename also wants exactly one selected item.
    return {
        Entry::action(Tarsel::localized("New Folder"), u"⇧⌘N"_qs, writable,
                      onBrowser(b, [](auto &m) { m.newFolder(); })),
        Entry::action(Tarsel::localized("Open", "Menu item: open the selected items"), u"⌘O"_qs, selected,
                      onBrowser(b, [](auto &m) { m.openSelection(); })),
        Entry::action(Tarsel::localized("Quick Look"), u"⌘Y"_qs, selected,
                      onBrowser(b, [](auto &m) { m.toggleQuickLook(); })),
        Entry::separator(),
        Entry::action(Tarsel::localized("Get Info"), u"⌘I"_qs, has,
                      onBrowser(b, [](auto &m) { m.showInfo(); })),
        Entry::action(Tarsel::localized("Rename…"), std::nullopt,
                      writable && model->selection().size() == 1,
                      onBrowser(b, [](auto &m) { m.beginRename(); })),
        Entry::action(Tarsel::localized("Duplicate"), u"⌘D"_qs, writable && selected,
                      onBrowser(b, [](auto &m) { m.duplicateSelection(); })),
        Entry::action(Tarsel::localized("Compress"), std::nullopt, writable && selected,
                      onBrowser(b, [](auto &m) { m.compressSelection(); })),
        Entry::separator(),
        Entry::action(Tarsel::localized("Move to Trash   Ctrl+Backspace"), std::nullopt,
                      writable && selected,
                      onBrowser(b, [](auto &m) { m.moveSelectionToTrash(); })),
        Entry::action(Tarsel::localized("Show in File Manager"), u"⇧⌘R"_qs, has,
                      onBrowser(b, [](auto &m) { m.showInFinder(); })),
    };
}

QList<Entry> FileCommands::editGroup() const {
    FileBrowserModel *model = browser_;
    QPointer<FileBrowserModel> b = browser_;
    // The clipboard is not consulted here: Move Items Here needs only a writable folder, and Copy
    // Path only a browser, even with nothing selected.
    return {
        Entry::separator(),
        Entry::action(Tarsel::localized("Move Items Here"), u"⌥⌘V"_qs, model && model->isWritable(),
                      onBrowser(b, [](auto &m) { m.paste(true); })),
        Entry::action(Tarsel::localized("Copy Path"), u"⌥⌘C"_qs, model != nullptr,
                      onBrowser(b, [](auto &m) { m.copyPaths(); })),
    };
}

QList<Entry> FileCommands::goGroup() const {
    FileBrowserModel *model = browser_;
    QPointer<FileBrowserModel> b = browser_;
    QList<Entry> entries = {
        Entry::action(Tarsel::localized("Back"), u"⌘["_qs, model && !model->back().isEmpty(),
                      onBrowser(b, [](auto &m) { m.goBack(); })),
        Entry::action(Tarsel::localized("Forward"), u"⌘]"_qs, model && !model->forward().isEmpty(),
                      onBrowser(b, [](auto &m) { m.goForward(); })),
        Entry::action(Tarsel::localized("Enclosing Folder   Ctrl+Up"), std::nullopt,
                      model && model->canGoUp(),
                      onBrowser(b,
                                [](auto &m) {
                                    // Checked again when chosen, because the browser may have
                                    // changed folder since the entry was enabled. Both arguments
                                    // are worked out before go runs, so each refers to the folder
                                    // being left.
                                    if (m.canGoUp() && !m.folder().isEmpty())
                                        m.go(deletingLastPathComponent(m.folder()), {m.folder()});
                                })),
        Entry::separator(),
    };
    // The actions copy this pointer, so the navigation has to outlive any menu built here. The
    // places need no browser and are enabled without one.
    Navigation *navigation = &navigation_;
    for (Place place : {Place::desktop, Place::documents, Place::downloads})
        entries.append(Entry::action(placeTitle(place), std::nullopt, true,
                                     [navigation, place] { navigation->selectPlace(place); }));
    return entries;
}

QList<Entry> FileCommands::viewGroup() const {
    Navigation *navigation = &navigation_;
    QPointer<FileBrowserModel> b = browser_;
    // Makes the action for one view mode. The returned lambda holds its own copies, so it stays
    // valid after viewGroup has returned.
    auto viewMode = [navigation](FilePreferences::ViewMode mode) {
        return [navigation, mode] {
            FilePreferences::shared().setViewMode(mode);
            navigation->setShowsSideBySide(false);
        };
    };
    // The side-by-side title is fixed when the group is built, but its action reads the state
    // again when chosen and flips that.
    return {
        Entry::action(Tarsel::localized("as List"), u"⌘1"_qs, true,
                      viewMode(FilePreferences::ViewMode::list)),
        Entry::action(Tarsel::localized("as Icons"), u"⌘2"_qs, true,
                      viewMode(FilePreferences::ViewMode::icons)),
        Entry::action(
            navigation->showsSideBySide() ? Tarsel::localized("Hide Side by Side")
                                          : Tarsel::localized("Side by Side"),
            u"⌘\\"_qs, true,
            [navigation] { navigation->setShowsSideBySide(!navigation->showsSideBySide()); }),
        Entry::action(Tarsel::localized("Show or Hide Hidden Files"), u"⇧⌘."_qs, true,
                      [b] {
                          FilePreferences &preferences = FilePreferences::shared();
                          // The preference is shared, so it flips even with no browser to reload.
                          preferences.setShowHidden(!preferences.showHidden());
                          if (b)
                              b->reload();
                      }),
        Entry::separator(),
    };
}

} // namespace Tarsel
