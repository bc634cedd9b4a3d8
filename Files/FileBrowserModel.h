// One browser pane's state: the root and folder it shows, the back and forward history, the
// listing and what of it is displayed, the selection, the search and the sort; and the pane's
// file operations, which it hands to the transfer centre. Main thread only.
#pragma once

#include "Drives/Core/Expected.h"
#include "Files/FileError.h"
#include "Files/FileItem.h"
#include "Files/FileWorkspace.h"

#include <QList>
#include <QObject>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Tarsel {

class FolderWatcher;

class FileBrowserModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool searchWholeDrive READ searchWholeDrive WRITE setSearchWholeDrive NOTIFY
                   searchWholeDriveChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(QUrl renamingURL READ renamingURL WRITE setRenamingURL NOTIFY renamingURLChanged)
    Q_PROPERTY(bool isWritable READ isWritable WRITE setWritable NOTIFY isWritableChanged)
    Q_PROPERTY(int folderCount READ folderCount NOTIFY folderCountChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY canPasteChanged)
    // What the views read besides: the root as a map (id, title, url, symbol, driveID; empty
    // without one), the sort, the selection as a list, the history, the crumbs and Get Info's item.
    Q_PROPERTY(QVariantMap root READ rootMap NOTIFY rootChanged)
    Q_PROPERTY(QString sortKey READ sortKeyName NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(QList<QUrl> selection READ selectionList WRITE setSelectionList NOTIFY
                   selectionChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionChanged)
    Q_PROPERTY(int displayedCount READ displayedCount NOTIFY displayedChanged)
    Q_PROPERTY(bool hasSearchResults READ hasSearchResults NOTIFY displayedChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY historyChanged)
    Q_PROPERTY(QVariantList crumbs READ crumbList NOTIFY crumbsChanged)
    Q_PROPERTY(QVariantMap infoItem READ infoItemMap NOTIFY infoItemChanged)
public:
    struct Root {
        QString id;    // "drive:<key>" or "place:<name>"; suffix of the last-folder key
        QString title; // first crumb; Where text of items at the root
        QUrl url;
        QString symbol;
        std::optional<QString> driveID; // the drive's device name; none for a place
        bool operator==(const Root &) const = default;
    };
    struct Crumb {
        QString title;
        QUrl url;
        bool operator==(const Crumb &) const = default;
    };
    using Listing = Expected<QList<FileItem>, FileError>;

    // What the model uses from outside, replaceable in tests.
    struct Services {
        // Lists a folder; runs off the main thread.
        std::function<Listing(const QUrl &folder, bool showHidden)> list = [](const QUrl &folder,
                                                                              bool showHidden) {
            return FileItem::listFolder(folder, showHidden);
        };
        // Told of every failed listing (the mount probe, which flags a mount that died).
        std::function<void(const QUrl &folder, const FileError &error)> reportListingFailure;
        // Told, on the walking thread, when a whole-drive walk starts and how many entries it
        // visited when it ends.
        std::function<void()> walkStarted;
        std::function<void(qint64 visited)> walkEnded;
    };
    // The services a model made without its own gets (the app installs the mount probe here).
    static Services &defaultServices();

    explicit FileBrowserModel(QObject *parent = nullptr);
    explicit FileBrowserModel(Services services, QObject *parent = nullptr);
    ~FileBrowserModel() override;

    const QUuid id = QUuid::createUuid();

    // State, as the views see it.
    const std::optional<Root> &root() const { return root_; }
    QUrl folder() const { return folder_; }
    bool isLoading() const { return isLoading_; }
    QString loadError() const { return loadError_; } // empty: none
    const QList<FileItem> &displayed() const { return displayed_; }
    const QSet<QUrl> &selection() const { return selection_; }
    void setSelection(const QSet<QUrl> &selection);
    FileSort sort() const { return sort_; }
    void setSort(const FileSort &sort);
    QString query() const { return query_; }
    void setQuery(QString query);
    bool searchWholeDrive() const { return searchWholeDrive_; }
    void setSearchWholeDrive(bool wholeDrive);
    bool isSearching() const { return isSearching_; }
    QUrl renamingURL() const { return renamingURL_; } // empty: none
    void setRenamingURL(QUrl url);
    const std::optional<FileItem> &infoItem() const { return infoItem_; }
    void setInfoItem(std::optional<FileItem> item);
    bool isWritable() const { return isWritable_; }
    void setWritable(bool writable);
    int folderCount() const { return folderCount_; }
    const QList<FileItem> &items() const { return items_; }
    const QList<QUrl> &newOnTop() const { return newOnTop_; }
    const std::optional<QList<FileItem>> &searchResults() const { return searchResults_; }
    const QList<QUrl> &back() const { return back_; }
    const QList<QUrl> &forward() const { return forward_; }

    // Navigation.
    void open(const std::optional<Root> &root, const std::optional<QUrl> &folder = std::nullopt,
              const QList<QUrl> &selecting = {});
    Q_INVOKABLE void go(QUrl folder, QList<QUrl> selecting = {});
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    bool canGoUp() const;
    Q_INVOKABLE void goUp();
    QList<Crumb> crumbs() const;
    Q_INVOKABLE void reload();
    void rememberFolder();
    static QString lastFolderKey(const QString &rootID);
    // The Where text: the item's parent folder below the root, " › " between the names; the
    // root's title for an item at the root.
    QString locationText(const QUrl &url) const;

    // Loading and display.
    void load(QUrl folder, QList<QUrl> selecting, bool keepSelection, std::optional<QUrl> fallback);
    void applyDisplay();

    // Whole-drive search.
    void restartSearch();
    void search();

    // The selection: the shown items selected, in the shown order. Found through the selection
    // (an index of the shown items by path, made on first use after each change of the list), so
    // a click costs the selection's size, not the folder's.
    QList<FileItem> selectedItems() const;
    Q_INVOKABLE QList<QUrl> selectedURLs() const;
    // How many shown items are selected (selectedURLs()'s length, without making the list).
    Q_INVOKABLE int selectedShownCount() const { return int(selectedItems().size()); }
    Q_INVOKABLE void selectAll();
    // Whether the selection is exactly the shown items, as selectAll() made it (until the
    // selection or the shown list changes): the views then need not look its URLs up.
    bool selectsAllDisplayed() const { return selectsAllDisplayed_; }
    Q_INVOKABLE qint64 selectedSize() const;

    // Opening, Quick Look, the file manager, the clipboard.
    Q_INVOKABLE void openSelection();
    Q_INVOKABLE void toggleQuickLook();
    void showInMediaViewer(const FileItem &item);
    Q_INVOKABLE void showInFinder();
    Q_INVOKABLE void copyPaths();
    Q_INVOKABLE void copySelection();

    // File operations, carried out by the transfer centre.
    bool canPaste() const;
    Q_INVOKABLE void paste(bool move);
    void drop(const QList<QUrl> &urls, const std::optional<QUrl> &into, bool move);
    Q_INVOKABLE void moveSelectionToTrash();
    Q_INVOKABLE void deleteSelectionNow();
    Q_INVOKABLE void duplicateSelection();
    Q_INVOKABLE void compressSelection();
    Q_INVOKABLE void newFolder();
    Q_INVOKABLE void beginRename();
    // The error text on failure (also told in a prompt); nothing on success.
    std::optional<QString> rename(const QUrl &url, const QString &name);
    Q_INVOKABLE void showInfo();
    static QList<QUrl> pasteboardFileURLs();

    // For QML.
    QVariantMap rootMap() const;
    QString sortKeyName() const { return rawValue(sort_.key); }
    bool sortAscending() const { return sort_.ascending; }
    // Sorts by the key's raw value; an unknown key is ignored.
    Q_INVOKABLE void sortBy(const QString &key, bool ascending);
    QList<QUrl> selectionList() const { return QList<QUrl>(selection_.begin(), selection_.end()); }
    void setSelectionList(const QList<QUrl> &urls) {
        setSelection(QSet<QUrl>(urls.begin(), urls.end()));
    }
    int selectionCount() const { return int(selection_.size()); }
    Q_INVOKABLE bool isSelected(const QUrl &url) const { return selection_.contains(url); }
    int displayedCount() const { return int(displayed_.size()); }
    bool hasSearchResults() const { return searchResults_.has_value(); }
    bool canGoBack() const { return !back_.isEmpty(); }
    bool canGoForward() const { return !forward_.isEmpty(); }
    QVariantList crumbList() const;
    QVariantMap infoItemMap() const;
    Q_INVOKABLE void clearInfoItem() { setInfoItem(std::nullopt); }
    Q_INVOKABLE QString locationTextOf(const QUrl &url) const { return locationText(url); }
    // rename(): the error text, empty on success.
    Q_INVOKABLE QString renameItem(const QUrl &url, const QString &name) {
        return rename(url, name).value_or(QString());
    }
    // drop() into `into`, or the shown folder when it is empty.
    Q_INVOKABLE void dropURLs(const QList<QUrl> &urls, const QUrl &into, bool move) {
        drop(urls, into.isEmpty() ? std::nullopt : std::optional<QUrl>(into), move);
    }
    static void openFile(const QUrl &file, const Application &application);

signals:
    void rootChanged();
    void folderChanged();
    void isLoadingChanged();
    void loadErrorChanged();
    void displayedChanged();
    void selectionChanged();
    void sortChanged();
    void queryChanged();
    void searchWholeDriveChanged();
    void isSearchingChanged();
    void renamingURLChanged();
    void infoItemChanged();
    void isWritableChanged();
    void folderCountChanged();
    void canPasteChanged();
    void historyChanged();
    void crumbsChanged();

private:
    void setFolder(QUrl folder);
    void setLoading(bool loading);
    void setLoadError(QString error);
    void setSearching(bool searching);
    void setFolderCount(int count);
    void setItems(QList<FileItem> items);
    void applyListing(const QUrl &listed, Listing listing);
    void appendResults(const QList<FileItem> &batch);
    void onFoldersChanged(const QList<QUrl> &folders);
    FolderWatcher &watcher();
    void runOnSelection(const std::function<void(const QList<QUrl> &)> &operation);

    Services services_;
    std::optional<Root> root_;
    QUrl folder_;
    bool isLoading_ = false;
    QString loadError_;
    QList<FileItem> displayed_;
    mutable QHash<QString, qsizetype> displayedIndex_; // path → position; empty: to be made
    QSet<QUrl> selection_;
    bool selectsAllDisplayed_ = false;
    FileSort sort_;
    QString query_;
    bool searchWholeDrive_ = false;
    bool isSearching_ = false;
    QUrl renamingURL_;
    std::optional<FileItem> infoItem_;
    bool isWritable_ = true;
    int folderCount_ = 0;
    QList<FileItem> items_;
    QList<QUrl> newOnTop_;
    std::optional<QList<FileItem>> searchResults_;
    QList<QUrl> back_;
    QList<QUrl> forward_;
    std::stop_source loadStop_;
    std::stop_source searchStop_;
    std::unique_ptr<FolderWatcher> watcher_;
};

// The user text of a listing failure.
QString loadErrorText(const FileError &error);

} // namespace Tarsel
