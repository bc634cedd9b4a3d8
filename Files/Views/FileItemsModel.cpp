/*
 * Shows one browser's displayed files as a table and turns clicks, keys, sorting and inline
 * renames into calls on that browser. The browser's signals all lead to update, which compares the
 * browser's state with the copy held here and tells the views only what changed. User actions go
 * the other way: they write to the browser, and the rows change when its signal comes back. A new
 * list is held back while a listed item is being renamed. The items, the path index and the
 * selection flags describe the same list, so reload replaces them together.
 */
#include "Files/Views/FileItemsModel.h"

#include "Files/FileNames.h"
#include "Files/Views/FileImageProviders.h"
#include "Files/Views/FileViews.h"
#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QTimer>

namespace Tarsel {

namespace {

constexpr Qt::KeyboardModifiers keyMask = Qt::ShiftModifier | Qt::ControlModifier |
                                          Qt::AltModifier | Qt::MetaModifier;

// Drops bits such as the keypad flag, so that modifiers can be compared for equality.
Qt::KeyboardModifiers exactModifiers(int modifiers) {
    return Qt::KeyboardModifiers(modifiers) & keyMask;
}

bool isVideo(const QString &contentType) {
    return contentType.startsWith(u"video/");
}

} // namespace

FileItemsModel::FileItemsModel(QObject *parent) : QAbstractTableModel(parent) {}

void FileItemsModel::setBrowser(QObject *object) {
    auto *browser = qobject_cast<FileBrowserModel *>(object);
    if (browser == browser_)
        return;
    // Without this the former browser would go on triggering updates of a model that no longer
    // shows it.
    if (browser_)
        disconnect(browser_, nullptr, this, nullptr);
    browser_ = browser;
    if (browser_) {
        connect(browser_, &FileBrowserModel::displayedChanged, this, [this] {
            // Only this signal marks the list as changed; the others run update without comparing
            // the items.
            displayedDirty_ = true;
            update();
        });
        for (auto signal : {&FileBrowserModel::selectionChanged,
                            &FileBrowserModel::renamingURLChanged, &FileBrowserModel::queryChanged,
                            &FileBrowserModel::searchWholeDriveChanged})
            connect(browser_, signal, this, &FileItemsModel::update);
    }
    displayedDirty_ = true;
    emit browserChanged();
    update();
}

int FileItemsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(items_.size());
}

int FileItemsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString FileItemsModel::text(const FileItem &item, int column) const {
    switch (column) {
    case nameColumn:
        return item.name;
    case modifiedColumn:
        return item.modified ? fileDateFormatter().string(*item.modified) : u"—"_qs;
    case sizeColumn:
        return item.size ? FileViews::byteCountText(*item.size) : u"—"_qs;
    case kindColumn:
        if (showsLocation_ && browser_)
            return browser_->locationText(item.url());
        return item.kind;
    }
    return {};
}

QVariant FileItemsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const FileItem &item = items_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(item, index.column());
    case NameRole:
        return item.name;
    case UrlRole:
        return item.url();
    case IsFolderRole:
        return item.isFolder;
    case IsHiddenRole:
        return item.isHidden;
    case IsMediaRole:
        return item.isMedia();
    case IsVideoRole:
        return isVideo(item.contentType);
    case FillsFrameRole:
        return item.contentType.startsWith(u"image/") || isVideo(item.contentType);
    case IsSelectedRole:
        // Relies on selectedRows_ having one flag per item, which reload and applySelection keep
        // true.
        return selectedRows_[size_t(index.row())] != 0;
    case IconSourceRole:
        return FileIconProvider::source(item.contentType);
    case DetailRole:
        if (item.isFolder)
            return Tarsel::localized("Folder");
        return item.size ? FileViews::byteCountText(*item.size) : u"—"_qs;
    }
    return {};
}

QVariant FileItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case nameColumn:
        //: Column header: file name
        return Tarsel::localized("Name");
    case modifiedColumn:
        return Tarsel::localized("Date Modified");
    case sizeColumn:
        //: Column header: file size
        return Tarsel::localized("Size");
    case kindColumn:
        //: Column header: the folder a search result is in / Column header: file type
        return showsLocation_ ? Tarsel::localized("Where") : Tarsel::localized("Kind");
    }
    return {};
}

QHash<int, QByteArray> FileItemsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    // The inherited names stay, so a delegate can still read the column's text as "display".
    names.insert({{NameRole, "name"},
                  {UrlRole, "url"},
                  {IsFolderRole, "isFolder"},
                  {IsHiddenRole, "isHidden"},
                  {IsMediaRole, "isMedia"},
                  {IsVideoRole, "isVideo"},
                  {FillsFrameRole, "fillsFrame"},
                  {IsSelectedRole, "isSelected"},
                  {IconSourceRole, "iconSource"},
                  {DetailRole, "detail"}});
    return names;
}

// Gives -1 for an item that is not listed. The index holds the items' paths as the browser gave
// them; a spelling such as /a/b/../c is found on the second try, as /a/c.
int FileItemsModel::rowOf(const QUrl &url) const {
    // The listing's own URLs are standardized already: most lookups need no cleaning.
    const QString path = localPathOf(url);
    if (const auto found = rows_.constFind(path); found != rows_.constEnd())
        return *found;
    const QString clean = QDir::cleanPath(path);
    return clean == path ? -1 : rows_.value(clean, -1);
}

// One flag per row, 1 for selected. `first`, when given, must come in as -1 and receives the
// lowest selected row. Selected URLs that are not in the list are skipped.
std::vector<char> FileItemsModel::selectedRows(int *first) const {
    // items_ is the browser's list itself while it shares its data (read it through at()).
    if (browser_->selectsAllDisplayed() && items_.isSharedWith(browser_->displayed())) {
        if (first)
            *first = items_.isEmpty() ? -1 : 0;
        return std::vector<char>(size_t(items_.size()), 1);
    }
    std::vector<char> rows(size_t(items_.size()), 0);
    for (const QUrl &url : std::as_const(shownSelection_))
        if (const int row = rowOf(url); row >= 0) {
            rows[size_t(row)] = 1;
            if (first && (*first < 0 || row < *first))
                *first = row;
        }
    return rows;
}

QUrl FileItemsModel::urlAt(int row) const {
    return row >= 0 && row < items_.size() ? items_.at(row).url() : QUrl();
}

bool FileItemsModel::isFolderAt(int row) const {
    return row >= 0 && row < items_.size() && items_.at(row).isFolder;
}

QString FileItemsModel::sortKeyOf(int column) const {
    if (column < 0 || column >= columnCount_)
        return {};
    return rawValue(allFileSortKeys[column]);
}

void FileItemsModel::sortByColumn(int column) {
    if (!browser_ || column < 0 || column >= columnCount_)
        return;
    // The sort keys stand in column order, so the column serves as the index. Choosing the sorted
    // column again flips its direction; another column starts ascending.
    const FileSortKey key = allFileSortKeys[column];
    const FileSort current = browser_->sort();
    browser_->setSort({key, current.key == key ? !current.ascending : true});
}

// The update cycle.

void FileItemsModel::update() {
    if (!browser_)
        return;
    // The last column shows locations only for a whole-drive search, with a query typed or results
    // present. Its header and cells are announced here because the items themselves may not have
    // changed.
    const bool location = (browser_->hasSearchResults() || !browser_->query().isEmpty()) &&
                          browser_->searchWholeDrive();
    if (location != showsLocation_) {
        showsLocation_ = location;
        emit headerDataChanged(Qt::Horizontal, kindColumn, kindColumn);
        if (!items_.isEmpty())
            emit dataChanged(index(0, kindColumn), index(int(items_.size()) - 1, kindColumn),
                             {Qt::DisplayRole});
        emit showsLocationChanged();
    }
    bool reloaded = false;
    if (displayedDirty_) {
        // Cleared before anything is emitted, so a change that arrives during the steps below sets
        // it again and is noticed.
        displayedDirty_ = false;
        if (items_ != browser_->displayed()) {
            if (!editingURL_.isEmpty()) {
                const bool listed =
                    std::any_of(browser_->displayed().begin(), browser_->displayed().end(),
                                [&](const FileItem &item) {
                                    return isSameItem(item.url(), editingURL_);
                                });
                const QUrl request = browser_->renamingURL();
                // The edited item is still there and no other rename is asked for, so the old rows
                // stay: a reset now would take the editor away. Returning here holds back the
                // selection too; endEditing calls update again and both are brought up to date.
                if (listed && (request.isEmpty() || isSameItem(request, editingURL_))) {
                    displayedDirty_ = true; // loaded once the rename ends
                    return;
                }
                // A directly connected view may call endEditing from within this signal, which
                // runs update a second time before the signal returns. That is why both the edited
                // URL and the rows are checked again afterwards.
                emit editingEndRequested();
                // Nobody ended the edit, so it is dropped here; otherwise it would outlive the
                // rows it belongs to.
                if (!editingURL_.isEmpty()) {
                    editingURL_.clear();
                    emit editingChanged();
                }
                if (!displayedDirty_ && items_ == browser_->displayed())
                    return; // the end of the rename loaded the rows
            }
            reload();
            reloaded = true;
        }
    }
    // Changes written by this model itself don't scroll, as the user has just acted on those rows.
    if (reloaded || browser_->selection() != shownSelection_)
        applySelection(!ownChange_);
    const QUrl request = browser_->renamingURL();
    if (!request.isEmpty() && request != editingURL_ && !renameQueued_) {
        // Editing starts from the event loop, after the current signals and any reset are done.
        // The flag keeps a second update from queueing another start, and the browser is asked
        // again when the timer fires, because the request may have changed or ended by then.
        renameQueued_ = true;
        QPointer<FileItemsModel> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self)
                return;
            self->renameQueued_ = false;
            if (self->browser_ && !self->browser_->renamingURL().isEmpty())
                self->beginEditing(self->browser_->renamingURL());
        });
    }
}

void FileItemsModel::reload() {
    const int before = int(items_.size());
    beginResetModel();
    // The list is implicitly shared, so this copies no items, and selectedRows can later recognize
    // the same data.
    items_ = browser_->displayed();
    rows_.clear();
    rows_.reserve(items_.size());
    for (int row = 0; row < items_.size(); ++row)
        rows_.insert(items_.at(row).path, row);
    shownSelection_ = browser_->selection();
    // Set before the reset ends, because views read the selected role as soon as it does.
    selectedRows_ = selectedRows();
    endResetModel();
    // Row numbers of the old list mean nothing in the new one.
    currentRow_ = -1;
    anchorRow_ = -1;
    emit currentRowChanged();
    if (before != items_.size())
        emit countChanged();
}

void FileItemsModel::applySelection(bool scroll) {
    // Rows, not URLs, are compared: a change looks each selected URL up once (none when the
    // selection is cleared or is everything shown) and compares the rows' flags.
    shownSelection_ = browser_->selection();
    int first = -1;
    std::vector<char> rows = selectedRows(&first);
    // Both flag lists have one entry per item, so they can be compared by position. Moving the
    // selection from row 3 to row 900 changes 2 flags.
    int changed = 0, firstChanged = -1, lastChanged = -1;
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row] != selectedRows_[row]) {
            ++changed;
            if (firstChanged < 0)
                firstChanged = int(row);
            lastChanged = int(row);
        }
    const std::vector<char> before = std::exchange(selectedRows_, std::move(rows));
    // Many changes go out as one range, including unchanged rows between the first and the last;
    // up to 64 are announced row by row, so rows 3 and 900 cost two signals and leave those
    // between alone.
    if (changed > 64) {
        emit dataChanged(index(firstChanged, 0), index(lastChanged, columnCount_ - 1),
                         {IsSelectedRole});
    } else if (changed > 0) {
        for (int row = firstChanged; row <= lastChanged; ++row)
            if (before[size_t(row)] != selectedRows_[size_t(row)])
                emit dataChanged(index(row, 0), index(row, columnCount_ - 1), {IsSelectedRole});
    }
    // Nothing scrolls when no flag changed or when no selected item is listed.
    if (scroll && first >= 0 && changed > 0)
        emit scrollToRow(first);
}

// Mouse.

void FileItemsModel::setCurrentRow(int row) {
    if (std::exchange(currentRow_, row) != row)
        emit currentRowChanged();
}

// The row must be valid; callers check or clamp it first.
void FileItemsModel::selectOnly(int row) {
    anchorRow_ = row;
    setCurrentRow(row);
    writeSelection({items_.at(row).url()});
}

// ownChange_ is up only while the browser is being set. Its signal reaches update within that
// call, which then leaves out the scrolling.
void FileItemsModel::writeSelection(const QSet<QUrl> &selection) {
    if (selection == browser_->selection())
        return;
    ownChange_ = true;
    browser_->setSelection(selection);
    ownChange_ = false;
}

void FileItemsModel::clickRow(int row, int modifiers) {
    if (!browser_)
        return;
    const QSet<QUrl> before = shownSelection_;
    QSet<QUrl> selection = before;
    const Qt::KeyboardModifiers keys = exactModifiers(modifiers);
    // Empty space: a plain click clears the selection, while Ctrl or Shift keeps it, so a missed
    // click doesn't lose a selection being built.
    if (row < 0 || row >= items_.size()) {
        if (keys & (Qt::ControlModifier | Qt::ShiftModifier))
            return;
        selection.clear();
    } else if (keys & Qt::ControlModifier) {
        const QUrl url = items_.at(row).url();
        if (!selection.remove(url))
            selection.insert(url);
        anchorRow_ = row;
        setCurrentRow(row);
    } else if ((keys & Qt::ShiftModifier) && anchorRow_ >= 0 && anchorRow_ < items_.size()) {
        selection.clear();
        for (int i = std::min(anchorRow_, row); i <= std::max(anchorRow_, row); ++i)
            selection.insert(items_.at(i).url());
        setCurrentRow(row);
    } else {
        selection = {items_.at(row).url()};
        anchorRow_ = row;
        setCurrentRow(row);
    }
    writeSelection(selection);
}

void FileItemsModel::activateRow(int row) {
    if (!browser_ || row < 0 || row >= items_.size())
        return;
    // Copied, since going to a folder can reload items_ while the item is in use.
    const FileItem item = items_.at(row);
    if (item.isFolder)
        browser_->go(item.url(), {});
    else
        FileViews::openFile(item.url());
}

// Makes the selection match what the menu will act on: a row outside it becomes the whole
// selection, a row inside keeps it, and empty space clears it and gives no URLs.
QList<QUrl> FileItemsModel::prepareMenu(int row) {
    if (!browser_)
        return {};
    if (row < 0 || row >= items_.size()) {
        writeSelection({});
        return {};
    }
    const QUrl url = items_.at(row).url();
    if (!browser_->selection().contains(url))
        selectOnly(row);
    return browser_->selectedURLs();
}

// Keys.

bool FileItemsModel::handleKey(int key, int modifiers) {
    const Qt::KeyboardModifiers keys = exactModifiers(modifiers);
    struct Binding {
        int key;
        Qt::KeyboardModifiers modifiers;
        void (*action)(FileItemsModel &, FileBrowserModel &);
    };
    static const Binding bindings[] = {
        {Qt::Key_O, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) { b.openSelection(); }},
        {Qt::Key_Down, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) { b.openSelection(); }},
        {Qt::Key_Up, Qt::ControlModifier, [](FileItemsModel &m, FileBrowserModel &) { m.goToEnclosingFolder(); }},
        {Qt::Key_Return, Qt::NoModifier, [](FileItemsModel &, FileBrowserModel &b) { b.beginRename(); }},
        {Qt::Key_Enter, Qt::NoModifier, [](FileItemsModel &, FileBrowserModel &b) { b.beginRename(); }},
        {Qt::Key_Space, Qt::NoModifier, [](FileItemsModel &, FileBrowserModel &b) { b.toggleQuickLook(); }},
        {Qt::Key_Delete, Qt::ShiftModifier, [](FileItemsModel &, FileBrowserModel &b) { b.deleteSelectionNow(); }},
        {Qt::Key_Backspace, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) { b.moveSelectionToTrash(); }},
        {Qt::Key_A, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) { b.selectAll(); }},
        {Qt::Key_C, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) { b.copySelection(); }},
        {Qt::Key_V, Qt::ControlModifier, [](FileItemsModel &, FileBrowserModel &b) {
             if (b.canPaste())
                 b.paste(false);
         }},
    };
    // Modifiers must match exactly, so Ctrl+Shift+A is not Ctrl+A. A bound key counts as handled
    // even without a browser, or when there is nothing to paste.
    for (const Binding &binding : bindings)
        if (binding.key == key && binding.modifiers == keys) {
            if (browser_)
                binding.action(*this, *browser_);
            return true;
        }
    return false;
}

// Returns the row the key leads to, or -1 when the key does nothing here. The arrows and typed
// letters also select that row; Home, End and the page keys only report it and leave selection and
// current row alone.
int FileItemsModel::normalKey(int key, int modifiers, const QString &text, int pageRows) {
    if (!browser_ || items_.isEmpty())
        return -1;
    const Qt::KeyboardModifiers keys = exactModifiers(modifiers);
    const int last = int(items_.size()) - 1;
    const int rows = std::max(1, pageRows);
    auto moveTo = [&](int row, bool extend) {
        row = std::clamp(row, 0, last);
        // The range runs from the anchor to the new row, so it grows and shrinks: with anchor 4
        // and current row 6, Shift+Down selects 4 to 7 and Shift+Up selects 4 to 5. Without an
        // anchor the row is selected alone and becomes the anchor.
        if (extend && anchorRow_ >= 0) {
            QSet<QUrl> selection;
            for (int i = std::min(anchorRow_, row); i <= std::max(anchorRow_, row); ++i)
                selection.insert(items_.at(i).url());
            setCurrentRow(row);
            writeSelection(selection);
        } else {
            selectOnly(row);
        }
        return row;
    };
    int current = currentRow_;
    // After a reload there is no current row, so the first selected one stands in. If there is
    // none either, Down starts at the top and Up at the bottom.
    if (current < 0 || current > last) {
        current = -1;
        for (int row = 0; row <= last; ++row)
            if (selectedRows_[size_t(row)]) {
                current = row;
                break;
            }
    }
    const bool extend = keys == Qt::ShiftModifier;
    if (keys == Qt::NoModifier || extend) {
        switch (key) {
        case Qt::Key_Down:
            return moveTo(current < 0 ? 0 : current + 1, extend);
        case Qt::Key_Up:
            return moveTo(current < 0 ? last : current - 1, extend);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return last;
        case Qt::Key_PageDown:
            // From row 5 with 20 rows to a page this gives 25, held within the list; with no
            // current row it counts from 0.
            return std::min(last, std::max(current, 0) + rows);
        case Qt::Key_PageUp:
            return std::max(0, std::max(current, 0) - rows);
        default:
            break;
        }
    }
    // Type-select: letters typed within a second of each other find the first name that
    // begins with them.
    if ((keys & ~Qt::ShiftModifier) != Qt::NoModifier || text.isEmpty() || !text[0].isPrint())
        return -1;
    if (!typedAt_.isValid() || typedAt_.elapsed() > 1000)
        typed_.clear();
    // Restarted with each letter, so the limit applies to the pause between two letters, not to
    // the whole word. The search begins at the top each time, and ignores case.
    typedAt_.start();
    typed_ += text;
    for (int row = 0; row <= last; ++row)
        if (items_.at(row).name.startsWith(typed_, Qt::CaseInsensitive))
            return moveTo(row, false);
    return -1;
}

void FileItemsModel::goToEnclosingFolder() {
    if (!browser_ || !browser_->canGoUp() || browser_->folder().isEmpty())
        return;
    const QUrl shown = browser_->folder();
    // From /a/b this goes to /a and passes /a/b along as the folder just left.
    browser_->go(deletingLastPathComponent(shown), {shown});
}

// Inline rename.

int FileItemsModel::baseNameLength(const QString &name, bool isFolder) {
    if (isFolder)
        return int(name.size());
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? int(dot) : int(name.size());
}

void FileItemsModel::beginEditing(const QUrl &url) {
    if (!editingURL_.isEmpty() && isSameItem(editingURL_, url))
        return;
    const int row = rowOf(url);
    // An item that is not listed can't be edited. The browser's request is left standing, so a
    // later update tries again.
    if (row < 0)
        return;
    const FileItem &item = items_.at(row);
    editingURL_ = item.url();
    emit editingChanged();
    emit editingStarted(row, item.name, baseNameLength(item.name, item.isFolder));
}

void FileItemsModel::endEditing(const QString &text, bool commit) {
    if (editingURL_.isEmpty())
        return;
    // Cleared before the browser is called: an update set off by the rename must not find an edit
    // in progress and hold the list back. A second call, say when the editor loses focus after
    // Return, ends at the check above.
    const QUrl url = std::exchange(editingURL_, QUrl());
    emit editingChanged();
    const QString oldName = url.fileName();
    if (browser_) {
        if (commit && !text.isEmpty() && text != oldName) {
            const QString error = browser_->renameItem(url, text);
            // An error text means the rename failed, so the view is told to show the old name
            // again.
            if (!error.isEmpty())
                emit restoredName(oldName);
        } else if (!browser_->renamingURL().isEmpty() &&
                   isSameItem(browser_->renamingURL(), url)) {
            // A cancelled, empty or unchanged name ends the browser's request too; otherwise the
            // update below would start the same edit again.
            browser_->setRenamingURL(QUrl());
        }
    }
    // Loads a list that was held back during the edit.
    update();
}

} // namespace Tarsel
