/*
 * Holds the state of one file browser: the root, the folder with its history, the listed items,
 * the selection, the query and what is displayed. Navigation ends in load(), which lists on a
 * worker and comes back to applyListing() on the main thread; that stores the items and calls
 * applyDisplay(), which alone builds the displayed list. A whole-drive search fills a separate
 * result list that takes the place of the folder's items while it exists. Two stop sources, one
 * for listings and one for searches, are replaced on each start so that late results of an earlier
 * run are dropped. File operations go to the transfer center.
 */
#include "Files/FileBrowserModel.h"

#include "Drives/MountProbe.h"
#include "Files/DriveWalk.h"
#include "Files/FileNames.h"
#include "Files/FilePreferences.h"
#include "Files/FolderWatcher.h"
#include "Files/MediaViewer.h"
#include "Files/PasteboardWatch.h"
#include "Platform/Bundle/Localized.h"
#include "Files/TransferCenter.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include "Platform/UserDefaults/UserDefaults.h"

#include <algorithm>

namespace Tarsel {

using namespace std::chrono_literals;
using Platform::Concurrency::QoS;

namespace {

// Starts a main-thread task that awaits `work` and does not wait for it.
void startTask(QCoro::Task<> work) {
    // The lambda captures nothing and takes the task as a parameter, which keeps it in the
    // coroutine's frame. A capture would die with the closure at the end of this statement, while
    // the coroutine may still be suspended.
    [](QCoro::Task<> running) -> QCoro::Task<> { co_await running; }(std::move(work));
}

} // namespace

// The code is an errno value. ENOTDIR counts as missing too: it comes up when a part of the path
// is now a file.
QString loadErrorText(const FileError &error) {
    switch (error.code) {
    case EACCES:
    case EPERM:
        return Tarsel::localized("Tarsel isn't allowed to open this folder. Check the folder's "
                          "permissions, or allow Tarsel to read it.");
    case ENOENT:
    case ENOTDIR:
        return Tarsel::localized("This folder isn't there any more.");
    default:
        return fileErrorText(error);
    }
}

// Built on first use and returned by reference, so a change made here reaches models constructed
// later; existing ones hold their own copy.
FileBrowserModel::Services &FileBrowserModel::defaultServices() {
    static Services services = [] {
        Services made;
        made.reportListingFailure = [](const QUrl &folder, const FileError &error) {
            MountProbe::reportFailure(encodedFileName(localPathOf(folder)).toStdString(),
                                      std::error_code(error.code, std::generic_category()));
        };
        return made;
    }();
    return services;
}

FileBrowserModel::FileBrowserModel(QObject *parent) : FileBrowserModel(defaultServices(), parent) {}

FileBrowserModel::FileBrowserModel(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    connect(&FolderChanges::shared(), &FolderChanges::foldersChanged, this,
            &FileBrowserModel::onFoldersChanged);
    // canPaste() reads the pasteboard watch, so its signal is passed on as the model's own.
    connect(&PasteboardWatch::shared(), &PasteboardWatch::hasFilesChanged, this,
            &FileBrowserModel::canPasteChanged);
}

// Stopping ends a running walk at its next entry. A listing isn't interrupted; its result is
// thrown away when it arrives, because the guarded pointer is null by then.
FileBrowserModel::~FileBrowserModel() {
    loadStop_.request_stop();
    searchStop_.request_stop();
}

// Setters that publish only real changes.

void FileBrowserModel::setFolder(QUrl folder) {
    // exchange() stores the new value before the comparison, so a slot run by the signal already
    // reads the new folder. The crumbs are computed from the folder and change with it. The
    // setters below use the same pattern.
    if (std::exchange(folder_, folder) != folder) {
        emit folderChanged();
        emit crumbsChanged();
    }
}
void FileBrowserModel::setLoading(bool loading) {
    if (std::exchange(isLoading_, loading) != loading)
        emit isLoadingChanged();
}
void FileBrowserModel::setLoadError(QString error) {
    if (std::exchange(loadError_, error) != error)
        emit loadErrorChanged();
}
void FileBrowserModel::setSearching(bool searching) {
    if (std::exchange(isSearching_, searching) != searching)
        emit isSearchingChanged();
}
void FileBrowserModel::setFolderCount(int count) {
    if (std::exchange(folderCount_, count) != count)
        emit folderCountChanged();
}
void FileBrowserModel::setSelection(const QSet<QUrl> &selection) {
    if (selection_ == selection)
        return;
    selection_ = selection;
    // selectAll() sets this flag again after filling the selection; any other change of the
    // selection has to clear it, or selectedItems() would go on returning the whole list.
    selectsAllDisplayed_ = false;
    emit selectionChanged();
}
void FileBrowserModel::setRenamingURL(QUrl url) {
    if (std::exchange(renamingURL_, url) != url)
        emit renamingURLChanged();
}
// Signals on each call without comparing, so asking for the same item again still reaches the
// listeners.
void FileBrowserModel::setInfoItem(std::optional<FileItem> item) {
    infoItem_ = std::move(item);
    emit infoItemChanged();
}
void FileBrowserModel::setWritable(bool writable) {
    if (std::exchange(isWritable_, writable) != writable) {
        emit isWritableChanged();
        emit canPasteChanged();
    }
}
// Sends no signal: callers go on to applyDisplay(), which rebuilds the displayed list and
// announces it.
void FileBrowserModel::setItems(QList<FileItem> items) {
    items_ = std::move(items);
}

void FileBrowserModel::setSort(const FileSort &sort) {
    const bool changed = sort_ != sort;
    sort_ = sort;
    if (changed) {
        // Items pinned to the top keep their place only until the user picks another order;
        // setting the same order again leaves them pinned.
        newOnTop_.clear();
        emit sortChanged();
    }
    applyDisplay();
}

void FileBrowserModel::setQuery(QString query) {
    if (query_ == query)
        return;
    query_ = query;
    emit queryChanged();
    restartSearch();
}

void FileBrowserModel::setSearchWholeDrive(bool wholeDrive) {
    if (searchWholeDrive_ == wholeDrive)
        return;
    searchWholeDrive_ = wholeDrive;
    emit searchWholeDriveChanged();
    restartSearch();
}

// Created on first use and kept for the model's life. The callback holds a guarded pointer, so a
// change reported after the model is gone does nothing.
FolderWatcher &FileBrowserModel::watcher() {
    if (!watcher_) {
        watcher_ = std::make_unique<FolderWatcher>();
        QPointer<FileBrowserModel> self(this);
        watcher_->onChange = [self] {
            if (self)
                self->reload();
        };
    }
    return *watcher_;
}

// Navigation.

void FileBrowserModel::open(const std::optional<Root> &root, const std::optional<QUrl> &folder,
                            const QList<QUrl> &selecting) {
    // With the root unchanged this is ordinary navigation, or nothing when no folder is given;
    // history and query are then not reset here.
    if (root == root_) {
        if (folder)
            go(*folder, selecting);
        return;
    }
    root_ = root;
    emit rootChanged();
    emit crumbsChanged();
    // History belongs to one root, so going back never leads into the previous one.
    back_.clear();
    forward_.clear();
    emit historyChanged();
    setQuery(QString());
    setSearchWholeDrive(false);
    if (!root) {
        // Without the stop, a listing still under way could pass for current; with it the result
        // is dropped on arrival.
        loadStop_.request_stop();
        setFolder(QUrl());
        setLoading(false);
        setItems({});
        setFolderCount(0);
        applyDisplay();
        watcher().watch(QUrl());
        return;
    }
    // A folder outside the new root is ignored, and the remembered one is tried instead. The root
    // goes along as the fallback in case the folder can't be listed.
    if (folder && isInside(*folder, root->url)) {
        load(*folder, selecting, false, root->url);
        return;
    }
    // Stored relative to the root, so it still fits when the same root comes back at another
    // place: "Photos/2024" is appended to whatever the root's URL is now. An empty value means the
    // root itself.
    const QString remembered =
        UserDefaults::standard().string(lastFolderKey(root->id)).value_or(QString());
    if (!remembered.isEmpty()) {
        load(appending(root->url, remembered), {}, false, root->url);
        return;
    }
    load(root->url, {}, false, std::nullopt);
}

// Both arguments are taken by value because goUp() passes folder_, which load() overwrites on the
// way.
void FileBrowserModel::go(QUrl folder, QList<QUrl> selecting) {
    // Going to the folder already shown only changes the selection: no history entry, no new
    // listing.
    if (!folder_.isEmpty() && isSameItem(folder, folder_)) {
        setSelection(QSet<QUrl>(selecting.begin(), selecting.end()));
        return;
    }
    if (!folder_.isEmpty())
        back_.append(folder_);
    // A fresh step starts a new branch, so the folders ahead are no longer reachable by going
    // forward.
    forward_.clear();
    emit historyChanged();
    setQuery(QString());
    load(folder, selecting, false, std::nullopt);
}

// With A and B behind and C shown, this loads B, leaves A behind and puts C ahead. C is also
// selected, which marks the folder just left when it lies in B.
void FileBrowserModel::goBack() {
    if (back_.isEmpty())
        return;
    const QUrl target = back_.takeLast();
    const QUrl left = folder_;
    if (!left.isEmpty())
        forward_.append(left);
    emit historyChanged();
    load(target, left.isEmpty() ? QList<QUrl>{} : QList<QUrl>{left}, false, std::nullopt);
}

void FileBrowserModel::goForward() {
    if (forward_.isEmpty())
        return;
    const QUrl target = forward_.takeLast();
    if (!folder_.isEmpty())
        back_.append(folder_);
    emit historyChanged();
    load(target, {}, false, std::nullopt);
}

bool FileBrowserModel::canGoUp() const {
    return root_ && !folder_.isEmpty() && !isSameItem(folder_, root_->url);
}

// The folder being left is selected in its parent, so the user sees where they came from.
void FileBrowserModel::goUp() {
    if (canGoUp())
        go(deletingLastPathComponent(folder_), {folder_});
}

QList<FileBrowserModel::Crumb> FileBrowserModel::crumbs() const {
    QList<Crumb> crumbs;
    if (!root_ || folder_.isEmpty())
        return crumbs;
    crumbs.append({root_->title, root_->url});
    const QStringList rootParts = standardizedPath(root_->url).split(u'/', Qt::SkipEmptyParts);
    const QStringList folderParts = standardizedPath(folder_).split(u'/', Qt::SkipEmptyParts);
    // Whole components are compared, so "/media/usb2" isn't taken to lie in "/media/usb". At the
    // root, or outside it, the root's crumb stands alone.
    if (folderParts.size() <= rootParts.size() || folderParts.mid(0, rootParts.size()) != rootParts)
        return crumbs;
    QUrl url = root_->url;
    // With the root "/media/usb" and the folder "/media/usb/Photos/2024" the loop runs for 2 and
    // 3, adding "Photos" and "2024", each with the URL built up so far.
    for (qsizetype i = rootParts.size(); i < folderParts.size(); ++i) {
        url = appending(url, folderParts[i]);
        crumbs.append({folderParts[i], url});
    }
    return crumbs;
}

QVariantList FileBrowserModel::crumbList() const {
    QVariantList list;
    for (const Crumb &crumb : crumbs())
        list.append(QVariantMap{{QStringLiteral("title"), crumb.title},
                                {QStringLiteral("url"), crumb.url}});
    return list;
}

QVariantMap FileBrowserModel::rootMap() const {
    if (!root_)
        return {};
    return {{QStringLiteral("id"), root_->id},
            {QStringLiteral("title"), root_->title},
            {QStringLiteral("url"), root_->url},
            {QStringLiteral("symbol"), root_->symbol},
            {QStringLiteral("driveID"), root_->driveID.value_or(QString())}};
}

// Size and dates are left out when unknown, so a reader can tell a missing size from a size of 0.
QVariantMap FileBrowserModel::infoItemMap() const {
    if (!infoItem_)
        return {};
    const FileItem &item = *infoItem_;
    QVariantMap map{{QStringLiteral("url"), item.url()},
                    {QStringLiteral("name"), item.name},
                    {QStringLiteral("isFolder"), item.isFolder},
                    {QStringLiteral("kind"), item.kind},
                    {QStringLiteral("contentType"), item.contentType}};
    if (item.size)
        map.insert(QStringLiteral("size"), *item.size);
    if (item.modified)
        map.insert(QStringLiteral("modified"), *item.modified);
    if (item.created)
        map.insert(QStringLiteral("created"), *item.created);
    return map;
}

// A key that fileSortKey() doesn't know leaves the sort as it is.
void FileBrowserModel::sortBy(const QString &key, bool ascending) {
    if (auto sortKey = fileSortKey(key))
        setSort({*sortKey, ascending});
}

QString FileBrowserModel::lastFolderKey(const QString &rootID) {
    return QStringLiteral("files.lastFolder.") + rootID;
}

// Saves the path below the root without slashes at either end: "/media/usb/Photos/2024" under
// "/media/usb" is kept as "Photos/2024", and the root itself as an empty text. Called after a
// successful listing, so a folder that failed to open isn't remembered.
void FileBrowserModel::rememberFolder() {
    if (!root_ || folder_.isEmpty())
        return;
    const QString rootPath = standardizedPath(root_->url);
    const QString folderPath = standardizedPath(folder_);
    QString value;
    if (folderPath.startsWith(rootPath)) {
        value = folderPath.mid(rootPath.size());
        while (value.startsWith(u'/'))
            value.remove(0, 1);
        while (value.endsWith(u'/'))
            value.chop(1);
    }
    UserDefaults::standard().setValue(lastFolderKey(root_->id), value);
}

// Names the folder an item lies in, for results from all over the drive. With the root
// "/media/usb", "/media/usb/Photos/2024/a.jpg" gives "Photos › 2024"; an item directly in the root
// gives the root's title.
QString FileBrowserModel::locationText(const QUrl &url) const {
    if (!root_)
        return QString();
    QString parent = standardizedPath(deletingLastPathComponent(url));
    const QString rootPath = standardizedPath(root_->url);
    if (parent.startsWith(rootPath))
        parent = parent.mid(rootPath.size());
    const QStringList pieces = parent.split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? root_->title : pieces.join(QStringLiteral(" \u203A "));
}

// Loading and display.

void FileBrowserModel::reload() {
    if (folder_.isEmpty())
        return;
    // While a whole-drive search is on, refreshing means walking again; listing the folder would
    // not renew the results.
    if (!query_.isEmpty() && searchWholeDrive_) {
        search();
        return;
    }
    load(folder_, selection_.values(), true, std::nullopt);
}

// Makes the folder current at once and lists it in the background. `selecting` is used only when
// `keepSelection` is false. Arguments are by value since reload() passes folder_ itself.
// `fallback` is listed when the first folder fails, and the model then moves there.
void FileBrowserModel::load(QUrl folder, QList<QUrl> selecting, bool keepSelection,
                            std::optional<QUrl> fallback) {
    // The old source is stopped before it is replaced, so the earlier listing's token reports a
    // stop for good while the new one starts clear.
    loadStop_.request_stop();
    loadStop_ = std::stop_source();
    // Has to come before setFolder(), which overwrites the folder compared here. A reload of the
    // same folder keeps its pinned items.
    if (folder_.isEmpty() || !isSameItem(folder, folder_))
        newOnTop_.clear();
    setFolder(folder);
    if (!keepSelection)
        setSelection(QSet<QUrl>(selecting.begin(), selecting.end()));
    setLoading(true);
    // Read here on the main thread and copied into the job, as is the listing function, so the
    // worker doesn't touch the model.
    const bool showHidden = FilePreferences::shared().showHidden();

    // The listing runs on a worker and its result is handed to the main thread as a queued call,
    // not awaited by a coroutine: a coroutine waiting there when the model's thread ends (the app
    // quitting mid-listing) would never be resumed and its frame would leak.
    QPointer<FileBrowserModel> self(this);
    Platform::Dispatch::globalQueue(QoS::userInitiated)
        ->async([self, folder, fallback, showHidden, stop = loadStop_.get_token(),
                 list = services_.list] {
            QUrl listed = folder;
            Listing result = list(folder, showHidden);
            if (!result && fallback) {
                // From here on the fallback's result counts, even when it fails too: the error
                // shown is then the fallback's.
                listed = *fallback;
                result = list(*fallback, showHidden);
            }
            QMetaObject::invokeMethod(
                &FolderChanges::shared(),
                [self, folder, stop, listed, result = std::move(result)]() mutable {
                    // The comparison uses the folder asked for, not `listed`, because folder_
                    // still holds the former until applyListing() runs.
                    if (!self || stop.stop_requested() || self->folder_ != folder)
                        return;
                    self->applyListing(listed, std::move(result));
                },
                Qt::QueuedConnection);
        });
}

// Takes over a finished listing, good or failed. On failure the items are emptied and the error
// text is set; in both cases selection, pinned items and the item being renamed are then matched
// against what is really there.
void FileBrowserModel::applyListing(const QUrl &listed, Listing listing) {
    setFolder(listed);
    setLoading(false);
    if (listing) {
        setItems(std::move(listing).value());
        setLoadError(QString());
        rememberFolder();
        watcher().watch(listed);
    } else {
        setItems({});
        setLoadError(loadErrorText(listing.error()));
        if (services_.reportListingFailure)
            services_.reportListingFailure(listed, listing.error());
        watcher().watch(QUrl());
    }
    setFolderCount(int(items_.size()));

    // Matched by standardized path, not by URL, since two URLs of one item can differ, for example
    // by a trailing slash on a folder. The URLs from the new listing replace the old ones.
    QHash<QString, QUrl> byPath;
    byPath.reserve(items_.size());
    for (const FileItem &item : std::as_const(items_))
        byPath.insert(standardizedPath(item.url()), item.url());
    QSet<QUrl> selection;
    for (const QUrl &url : std::as_const(selection_)) {
        auto found = byPath.constFind(standardizedPath(url));
        // Selected items that are no longer listed drop out here. This also settles a selection
        // that load() set before the items were known.
        if (found != byPath.constEnd())
            selection.insert(*found);
    }
    setSelection(selection);
    QList<QUrl> onTop;
    for (const QUrl &url : std::as_const(newOnTop_)) {
        auto found = byPath.constFind(standardizedPath(url));
        if (found != byPath.constEnd())
            onTop.append(*found);
    }
    newOnTop_ = onTop;
    if (!renamingURL_.isEmpty()) {
        auto found = byPath.constFind(standardizedPath(renamingURL_));
        // An item missing from the listing leaves the rename alone; only a different spelling of
        // its URL is carried over.
        if (found != byPath.constEnd() && *found != renamingURL_)
            setRenamingURL(*found);
    }
    applyDisplay();
}

// Rebuilds the displayed list from one of three sources: search results if there are any, the
// whole folder without a query, or else the folder's items whose folded name contains the folded
// query. Must run after each change to items, results, query, sort or pinned items.
void FileBrowserModel::applyDisplay() {
    QList<FileItem> base;
    if (searchResults_) {
        base = *searchResults_;
    } else if (query_.isEmpty()) {
        base = items_;
    } else {
        const QString folded = searchFolded(query_);
        for (const FileItem &item : std::as_const(items_))
            if (searchFolded(item.name).contains(folded))
                base.append(item);
    }
    sortItems(base, sort_);
    // Pinned items are moved ahead in their own order: B and D pinned over the sorted A, B, C, D
    // give B, D, A, C. Filtered lists and search results aren't touched by pinning.
    if (!searchResults_ && query_.isEmpty() && !newOnTop_.isEmpty()) {
        QList<FileItem> top;
        QSet<qsizetype> taken;
        for (const QUrl &url : std::as_const(newOnTop_)) {
            const QString path = localPathOf(url);
            for (qsizetype i = 0; i < base.size(); ++i)
                if (!taken.contains(i) && base[i].path == path) {
                    top.append(base[i]);
                    taken.insert(i);
                    break;
                }
        }
        for (qsizetype i = 0; i < base.size(); ++i)
            if (!taken.contains(i))
                top.append(base[i]);
        base = std::move(top);
    }
    displayed_ = std::move(base);
    // Cached positions and the everything-selected flag describe the old list, so both go before
    // the signal lets the views read again.
    displayedIndex_.clear();
    selectsAllDisplayed_ = false;
    emit displayedChanged();
}

// Whole-drive search.

void FileBrowserModel::restartSearch() {
    searchStop_.request_stop();
    setSearching(false);
    if (!query_.isEmpty() && searchWholeDrive_) {
        search();
        return;
    }
    searchResults_.reset();
    applyDisplay();
}

// Starts a new walk from the root, whatever folder is shown. Blanks and tabs around the text are
// ignored.
void FileBrowserModel::search() {
    if (!root_)
        return;
    QString text = query_;
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    if (text.isEmpty())
        return;
    searchStop_.request_stop();
    searchStop_ = std::stop_source();
    // An empty list, not an absent one: it switches applyDisplay() over to results at once, so the
    // folder's items disappear before the first match arrives.
    searchResults_ = QList<FileItem>();
    setSearching(true);
    applyDisplay();
    const bool showHidden = FilePreferences::shared().showHidden();

    // Everything is passed as a parameter and nothing captured, since the coroutine outlives this
    // closure; parameters are copied into its frame.
    auto running = [](QPointer<FileBrowserModel> self, QUrl root, QString text, bool showHidden,
                      std::stop_source stop, Services services) -> QCoro::Task<> {
        // A short wait before the walk: typing another letter within 250 ms stops this source, and
        // the drive isn't read for the unfinished word.
        auto sleeping = Platform::Concurrency::sleepFor(250ms, stop.get_token());
        const bool waited = co_await sleeping;
        if (!waited || stop.stop_requested() || !self)
            co_return;
        auto walking = Platform::Concurrency::runDetached(
            QoS::userInitiated, [self, root, text, showHidden, stop, services] {
                if (services.walkStarted)
                    services.walkStarted();
                const qint64 visited = DriveWalk::run(
                    root, text, showHidden, stop.get_token(), [self, stop](QList<FileItem> batch) {
                        QMetaObject::invokeMethod(
                            &FolderChanges::shared(),
                            [self, stop, batch = std::move(batch)]() mutable {
                                if (!self || stop.stop_requested()) {
                                    // Copies of a stop source share one state, so this ends the
                                    // walk itself, not only this batch.
                                    std::stop_source(stop).request_stop();
                                    return;
                                }
                                self->appendResults(batch);
                            },
                            Qt::QueuedConnection);
                    });
                if (services.walkEnded)
                    services.walkEnded(visited);
            });
        co_await walking;
        // After a newer search has begun, the flag belongs to that one and must not be cleared
        // from here.
        if (self && !stop.stop_requested())
            self->setSearching(false);
    }(QPointer<FileBrowserModel>(this), root_->url, text, showHidden, searchStop_, services_);
    // The coroutine started when it was called and goes on without its task object.
    Q_UNUSED(running);
}

void FileBrowserModel::appendResults(const QList<FileItem> &batch) {
    // The results may have been reset while this batch was queued; appending then would bring a
    // closed search back.
    if (!searchResults_)
        return;
    searchResults_->append(batch);
    applyDisplay();
}

// The selection.

QList<FileItem> FileBrowserModel::selectedItems() const {
    if (selection_.isEmpty() || displayed_.isEmpty())
        return {};
    if (selectsAllDisplayed_)
        return displayed_;
    // Built on the first call after a display change and reused until the next, so a large
    // selection costs one lookup per URL instead of a scan of the list.
    if (displayedIndex_.isEmpty()) {
        displayedIndex_.reserve(displayed_.size());
        for (qsizetype i = 0; i < displayed_.size(); ++i)
            displayedIndex_.insert(displayed_[i].path, i);
    }
    std::vector<qsizetype> positions;
    positions.reserve(selection_.size());
    for (const QUrl &url : selection_) {
        const auto found = displayedIndex_.constFind(localPathOf(url));
        if (found != displayedIndex_.constEnd())
            positions.push_back(*found);
    }
    // A set has no order, so positions found as 3, 0 are sorted to 0, 3. Two URLs with the same
    // path give one position twice; the second is removed.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<FileItem> selected;
    selected.reserve(qsizetype(positions.size()));
    for (const qsizetype position : positions)
        selected.append(displayed_[position]);
    return selected;
}

QList<QUrl> FileBrowserModel::selectedURLs() const {
    QList<QUrl> urls;
    for (const FileItem &item : selectedItems())
        urls.append(item.url());
    return urls;
}

void FileBrowserModel::selectAll() {
    if (selectsAllDisplayed_)
        return;
    QSet<QUrl> all;
    all.reserve(displayed_.size());
    for (const FileItem &item : std::as_const(displayed_))
        all.insert(item.url());
    selectsAllDisplayed_ = true; // before the signal: the views read it
    if (selection_ == all)
        return;
    selection_ = std::move(all);
    emit selectionChanged();
}

// Items without a known size count as 0, so the total can be lower than the real one.
qint64 FileBrowserModel::selectedSize() const {
    qint64 total = 0;
    for (const FileItem &item : selectedItems())
        total += item.size.value_or(0);
    return total;
}

// Opening, Quick Look, the file manager, the clipboard.

void FileBrowserModel::openSelection() {
    const QList<FileItem> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (selected.size() == 1) {
        if (selected.front().isFolder)
            go(selected.front().url(), {});
        else
            FileWorkspace::shared().open(selected.front().url());
        return;
    }
    for (const FileItem &item : selected)
        if (!item.isFolder)
            FileWorkspace::shared().open(item.url());
}

void FileBrowserModel::toggleQuickLook() {
    MediaViewer &viewer = MediaViewer::shared();
    if (viewer.isOpen()) {
        viewer.closeViewer();
        return;
    }
    const QList<FileItem> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // Prefers the first file in displayed order; a folder is shown only when nothing else is
    // selected.
    auto file = std::find_if(selected.begin(), selected.end(),
                             [](const FileItem &item) { return !item.isFolder; });
    showInMediaViewer(file != selected.end() ? *file : selected.front());
}

// With fewer than two items selected the viewer pages through all displayed files and the
// selection follows it. With two or more it pages through the selected items, and the selection
// stays as it is.
void FileBrowserModel::showInMediaViewer(const FileItem &item) {
    const QList<FileItem> selected = selectedItems();
    const bool followsSelection = selected.size() < 2;
    QList<FileItem> list;
    if (followsSelection) {
        for (const FileItem &shown : std::as_const(displayed_))
            if (!shown.isFolder)
                list.append(shown);
    } else {
        list = selected;
    }
    auto position = std::find_if(list.begin(), list.end(),
                                 [&](const FileItem &entry) { return entry.path == item.path; });
    qsizetype index = 0;
    if (position == list.end())
        list = {item}; // an item outside the list (a folder) is shown alone
    else
        index = position - list.begin();
    if (list.isEmpty())
        return;
    QList<MediaViewer::Item> viewerItems;
    for (const FileItem &entry : std::as_const(list))
        viewerItems.append(MediaViewer::Item::fromFile(entry));
    MediaViewer &viewer = MediaViewer::shared();
    viewer.setItems(std::move(viewerItems));
    viewer.setIndex(int(std::min(index, list.size() - 1)));
    viewer.source = MediaViewer::Source::files;
    viewer.device.reset();
    QPointer<FileBrowserModel> self(this);
    viewer.onStep = [self, followsSelection](const MediaViewer::Item &shown) {
        if (self && followsSelection)
            self->setSelection({fileURLOf(shown.id)});
    };
    viewer.setOpen(true);
}

// With nothing selected the current folder itself is shown; copyPaths() below does the same.
void FileBrowserModel::showInFinder() {
    QList<QUrl> urls = selectedURLs();
    if (urls.isEmpty() && !folder_.isEmpty())
        urls = {folder_};
    if (!urls.isEmpty())
        FileWorkspace::shared().reveal(urls);
}

void FileBrowserModel::copyPaths() {
    QList<QUrl> urls = selectedURLs();
    if (urls.isEmpty() && !folder_.isEmpty())
        urls = {folder_};
    QStringList paths;
    for (const QUrl &url : std::as_const(urls))
        paths.append(localPathOf(url));
    PasteboardWatch::writeText(paths.join(u'\n'));
}

void FileBrowserModel::copySelection() {
    const QList<QUrl> urls = selectedURLs();
    if (urls.isEmpty())
        return;
    PasteboardWatch::writeFileURLs(urls);
    PasteboardWatch::shared().checkPasteboard();
}

// File operations.

bool FileBrowserModel::canPaste() const {
    return isWritable_ && !folder_.isEmpty() && PasteboardWatch::shared().hasFiles();
}

QList<QUrl> FileBrowserModel::pasteboardFileURLs() {
    return PasteboardWatch::fileURLs();
}

void FileBrowserModel::paste(bool move) {
    if (folder_.isEmpty() || !isWritable_)
        return;
    // Read again at the moment of pasting, as the clipboard may have changed since canPaste() was
    // last asked.
    const QList<QUrl> urls = pasteboardFileURLs();
    if (urls.isEmpty())
        return;
    startTask(TransferCenter::shared().transfer(urls, folder_, move));
}

void FileBrowserModel::drop(const QList<QUrl> &urls, const std::optional<QUrl> &into, bool move) {
    const QUrl target = into ? *into : folder_;
    if (target.isEmpty())
        return;
    // Moving an item into the folder it is already in would do nothing useful, so such items are
    // left out; copies into the same folder go through.
    QList<QUrl> kept;
    for (const QUrl &url : urls)
        if (!move || !isSameItem(deletingLastPathComponent(url), target))
            kept.append(url);
    if (kept.isEmpty())
        return;
    startTask(TransferCenter::shared().transfer(kept, target, move));
}

void FileBrowserModel::moveSelectionToTrash() {
    const QList<QUrl> urls = selectedURLs();
    if (!isWritable_ || urls.isEmpty())
        return;
    // The URLs were collected above, because after this line selectedURLs() is empty.
    setSelection({});
    startTask(TransferCenter::shared().moveToTrash(urls));
}

void FileBrowserModel::deleteSelectionNow() {
    const QList<QUrl> urls = selectedURLs();
    if (!isWritable_ || urls.isEmpty())
        return;
    startTask(TransferCenter::shared().deleteNow(urls));
}

// The common guard for operations on the selection: nothing runs in a read-only folder or without
// selected items.
void FileBrowserModel::runOnSelection(const std::function<void(const QList<QUrl> &)> &operation) {
    const QList<QUrl> urls = selectedURLs();
    if (!isWritable_ || urls.isEmpty())
        return;
    operation(urls);
}

void FileBrowserModel::duplicateSelection() {
    runOnSelection([](const QList<QUrl> &urls) { TransferCenter::shared().duplicate(urls); });
}

void FileBrowserModel::compressSelection() {
    runOnSelection([](const QList<QUrl> &urls) { TransferCenter::shared().compress(urls); });
}

void FileBrowserModel::newFolder() {
    if (folder_.isEmpty() || !isWritable_)
        return;
    auto made = TransferCenter::shared().newFolder(folder_);
    if (!made) {
        startTask(TransferCenter::shared().tell(Tarsel::localized("Couldn't make a new folder"),
                                                made.error().message));
        return;
    }
    const QUrl url = *made;
    // A filter would hide the new folder, and pinning works only without a query, so the query
    // goes first.
    setQuery(QString());
    if (auto item = FileItem::read(url)) {
        // The item is added by hand so it can be renamed at once, without waiting for a listing.
        // The check avoids a second row if it is already there.
        const bool listed = std::any_of(items_.begin(), items_.end(), [&](const FileItem &entry) {
            return isSameItem(entry.url(), url);
        });
        if (!listed) {
            items_.append(*item);
            setFolderCount(int(items_.size()));
        }
    }
    newOnTop_.prepend(url);
    // The list has to contain the folder before it is selected and put into renaming, or both
    // would refer to a row that isn't displayed.
    applyDisplay();
    setSelection({url});
    setRenamingURL(url);
}

void FileBrowserModel::beginRename() {
    const QList<FileItem> selected = selectedItems();
    if (!isWritable_ || selected.size() != 1)
        return;
    setRenamingURL(selected.front().url());
}

// Returns nothing on success and the error's message on failure, which is also told to the user.
// Renaming mode ends either way, before the attempt.
std::optional<QString> FileBrowserModel::rename(const QUrl &url, const QString &name) {
    if (!renamingURL_.isEmpty() && isSameItem(renamingURL_, url))
        setRenamingURL(QUrl());
    auto renamed = TransferCenter::shared().rename(url, name);
    if (!renamed) {
        const QString message = renamed.error().message;
        startTask(TransferCenter::shared().tell(
            Tarsel::localized("Couldn't rename \u201C%1\u201D").arg(url.fileName()), message));
        return message;
    }
    const QUrl newURL = *renamed;
    auto onTop = std::find_if(newOnTop_.begin(), newOnTop_.end(),
                              [&](const QUrl &entry) { return isSameItem(entry, url); });
    // A pinned item keeps its place under the new name: its entry and its row are both replaced,
    // since applyDisplay() matches them by path. Other items get no new row here.
    if (onTop != newOnTop_.end()) {
        *onTop = newURL;
        if (auto item = FileItem::read(newURL)) {
            auto listed = std::find_if(items_.begin(), items_.end(), [&](const FileItem &entry) {
                return isSameItem(entry.url(), url);
            });
            if (listed != items_.end()) {
                *listed = *item;
                applyDisplay();
            }
        }
    }
    setSelection({newURL});
    return std::nullopt;
}

// Describes the first selected item, else the folder shown, else nothing.
void FileBrowserModel::showInfo() {
    const QList<FileItem> selected = selectedItems();
    if (!selected.isEmpty())
        setInfoItem(selected.front());
    else if (!folder_.isEmpty())
        setInfoItem(FileItem::read(folder_));
    else
        setInfoItem(std::nullopt);
}

void FileBrowserModel::openFile(const QUrl &file, const Application &application) {
    FileWorkspace::shared().open(file, application);
}

void FileBrowserModel::onFoldersChanged(const QList<QUrl> &folders) {
    if (folder_.isEmpty())
        return;
    for (const QUrl &changed : folders)
        if (isSameItem(changed, folder_)) {
            // One reload covers all the changes, so the rest of the list needn't be looked at.
            reload();
            return;
        }
    // Results can come from any folder below the root, so a change elsewhere also calls for a
    // refresh.
    if (searchResults_)
        reload();
}

} // namespace Tarsel
