// The rows of a browser's list table and icon grid: the model's `displayed` as a table of four
// columns (Name, Date Modified, Size, Kind or Where), each row's item and whether it is selected,
// kept in step with the browser. It also holds the list table's view state of one listing (the
// rows last loaded, the inline rename in progress, the keyboard cursor and anchor) and turns
// the table's clicks and keys into the browser's operations. Main thread only.
#pragma once

#include "Files/FileBrowserModel.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Tarsel {

class FileItemsModel : public QAbstractTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *browser READ browserObject WRITE setBrowser NOTIFY browserChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The fourth column reads "Where" while whole-drive search results are shown.
    Q_PROPERTY(bool showsLocation READ showsLocation NOTIFY showsLocationChanged)
    // The item being renamed inline; empty when none.
    Q_PROPERTY(QUrl editingURL READ editingURL NOTIFY editingChanged)
    Q_PROPERTY(int editingRow READ editingRow NOTIFY editingChanged)
    // The keyboard's row (the last clicked or moved to) and the anchor of Shift ranges.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        UrlRole,
        IsFolderRole,
        IsHiddenRole,
        IsMediaRole,
        IsVideoRole,
        FillsFrameRole, // a photo or video fills its tile's frame; other media fit in it
        IsSelectedRole,
        IconSourceRole,
        DetailRole, // the tile's line: "Folder", or the size
    };
    Q_ENUM(Role)
    enum Column { nameColumn, modifiedColumn, sizeColumn, kindColumn, columnCount_ };

    explicit FileItemsModel(QObject *parent = nullptr);

    FileBrowserModel *browser() const { return browser_; }
    QObject *browserObject() const { return browser_; }
    void setBrowser(QObject *browser);
    int count() const { return int(items_.size()); }
    bool showsLocation() const { return showsLocation_; }
    QUrl editingURL() const { return editingURL_; }
    int editingRow() const { return editingURL_.isEmpty() ? -1 : rowOf(editingURL_); }
    int currentRow() const { return currentRow_; }
    const QList<FileItem> &items() const { return items_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the item with that URL; -1 when it is not listed.
    Q_INVOKABLE int rowOf(const QUrl &url) const;
    Q_INVOKABLE QUrl urlAt(int row) const;
    Q_INVOKABLE bool isFolderAt(int row) const;
    // The column's sort key ("name", "modified", "size", "kind").
    Q_INVOKABLE QString sortKeyOf(int column) const;
    // Sorts by the column: the other direction when it is the current key, else ascending.
    Q_INVOKABLE void sortByColumn(int column);

    // Mouse: a click on a row (-1: below the rows or between them) with the modifiers held:
    // Ctrl toggles the row, Shift extends from the anchor, none selects it alone. Writes the
    // browser's selection once.
    Q_INVOKABLE void clickRow(int row, int modifiers);
    // A double click: a folder opens in the browser, any other item with its application.
    Q_INVOKABLE void activateRow(int row);
    // The rows a context menu at `row` applies to: an unselected row becomes the selection, a
    // selected one keeps it; no row clears it. The URLs of the menu's items.
    Q_INVOKABLE QList<QUrl> prepareMenu(int row);

    // Keys. The table's own keys (exact modifiers, the keypad flag not counted): Ctrl+O and
    // Ctrl+Down open, Ctrl+Up the enclosing folder, Return and Enter rename, Space Quick Look,
    // Shift+Delete delete now, Ctrl+Backspace trash, Ctrl+A, Ctrl+C, Ctrl+V. True when handled.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // What the table does with the rest: arrows and Shift+arrows move and extend the
    // selection, Home, End, Page Up and Page Down move the view, typed letters select by name.
    // The row to scroll to, or -1; `pageRows` rows in a page.
    Q_INVOKABLE int normalKey(int key, int modifiers, const QString &text, int pageRows);
    Q_INVOKABLE void goToEnclosingFolder();

    // Inline rename. beginEditing: the row starts editing (editingStarted) unless it is already
    // or is not listed. endEditing: the field's text, renamed through the browser on commit
    // when it differs; the old name when the rename failed (restoredName).
    Q_INVOKABLE void beginEditing(const QUrl &url);
    Q_INVOKABLE void endEditing(const QString &text, bool commit);
    // The part of a name a rename selects: a folder's whole name, else the name without its
    // last extension ("archive.tar.gz": "archive.tar"; ".profile" stays whole); UTF-16 units.
    static int baseNameLength(const QString &name, bool isFolder);

    // The browser's update, as the table sees it (the signals call it).
    void update();

signals:
    void browserChanged();
    void countChanged();
    void showsLocationChanged();
    void editingChanged();
    void currentRowChanged();
    // The table's selection changed from the browser: the first selected row comes into view.
    void scrollToRow(int row);
    // The rename of `row` starts: the field selects `selectLength` units of `name`.
    void editingStarted(int row, const QString &name, int selectLength);
    // The rename ends from the model's side (the item left the listing, another rename
    // started): the field hands its text to endEditing(text, true).
    void editingEndRequested();
    // A failed rename: the field shows the old name again.
    void restoredName(const QString &name);

private:
    void reload();
    void applySelection(bool scroll);
    // Each row's flag: whether shownSelection_ holds it; `first` gets the first such row (-1:
    // none).
    std::vector<char> selectedRows(int *first = nullptr) const;
    void setCurrentRow(int row);
    void selectOnly(int row);
    // The table's own change of the selection: applied without scrolling.
    void writeSelection(const QSet<QUrl> &selection);
    QString text(const FileItem &item, int column) const;

    QPointer<FileBrowserModel> browser_;
    QList<FileItem> items_;
    QHash<QString, int> rows_; // path to row
    QSet<QUrl> shownSelection_;
    std::vector<char> selectedRows_; // one flag per row of items_: shown as selected
    bool displayedDirty_ = true;
    bool showsLocation_ = false;
    QUrl editingURL_;
    bool renameQueued_ = false;
    bool ownChange_ = false;
    int currentRow_ = -1;
    int anchorRow_ = -1;
    QString typed_;
    QElapsedTimer typedAt_;
};

} // namespace Tarsel
