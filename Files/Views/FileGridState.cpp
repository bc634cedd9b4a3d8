/*
 * Turns clicks and keys on an icon grid into selection changes and commands of one browser. The
 * selection itself lives in the browser; kept here are the anchor of ranges and the column count,
 * which sets how far Up and Down jump. Positions are looked up in the displayed list when needed,
 * so the anchor is a URL and survives a reordering. The browser is held weakly and may be gone,
 * which is why the actions check for it first.
 */
#include "Files/Views/FileGridState.h"

#include "Files/Views/FileViews.h"

#include <cmath>

namespace Tarsel {

namespace {

// Other modifier bits, such as the keypad flag, are masked off so that the exact comparisons in
// handleKey still match.
constexpr Qt::KeyboardModifiers keyMask = Qt::ShiftModifier | Qt::ControlModifier |
                                          Qt::AltModifier | Qt::MetaModifier;

} // namespace

void FileGridState::setBrowser(QObject *object) {
    // An object of another type casts to null and so leaves the grid without a browser.
    auto *browser = qobject_cast<FileBrowserModel *>(object);
    if (browser == browser_)
        return;
    browser_ = browser;
    emit browserChanged();
}

void FileGridState::setColumns(int columns) {
    if (std::exchange(columns_, columns) != columns)
        emit columnsChanged();
}

void FileGridState::setAnchor(const QUrl &url) {
    if (std::exchange(anchor_, url) != url)
        emit anchorChanged();
}

int FileGridState::columnCount(double width) {
    // The last tile has no gap after it, hence the added spacing. A width of 500 gives (500 - 32 +
    // 8) / 124 = 3.8, so 3 columns; a width of 100 gives 0, raised to 1 below.
    const int columns = int(std::floor((width - 2 * padding + spacing) / (tileWidth + spacing)));
    return columns < 2 ? 1 : columns;
}

// Linear search, -1 when the URL is not displayed. Needs a browser, which click checks before it
// calls.
int FileGridState::indexOf(const QUrl &url) const {
    const QList<FileItem> &items = browser_->displayed();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].url() == url)
            return i;
    return -1;
}

void FileGridState::click(const QUrl &url, int modifiers, int clickCount) {
    if (!browser_)
        return;
    if (clickCount > 1) {
        const int index = indexOf(url);
        if (index < 0)
            return;
        // Copied, so that the item doesn't depend on the displayed list while the browser goes
        // elsewhere.
        const FileItem item = browser_->displayed()[index];
        if (item.isFolder)
            browser_->go(item.url(), {});
        else
            FileViews::openFile(item.url());
        return;
    }
    const Qt::KeyboardModifiers keys = Qt::KeyboardModifiers(modifiers);
    // Tested before Shift: with both held, the tile is toggled.
    if (keys & Qt::ControlModifier) {
        QSet<QUrl> selection = browser_->selection();
        if (!selection.remove(url))
            selection.insert(url);
        browser_->setSelection(selection);
        setAnchor(url);
        return;
    }
    if (keys & Qt::ShiftModifier && !anchor_.isEmpty()) {
        const int from = indexOf(anchor_);
        const int to = indexOf(url);
        // The anchor stays where it is, so the next Shift-click turns on the same tile. If either
        // end is no longer displayed, this falls through to a plain click, which sets a new
        // anchor.
        if (from >= 0 && to >= 0) {
            QSet<QUrl> selection;
            const QList<FileItem> &items = browser_->displayed();
            for (int i = std::min(from, to); i <= std::max(from, to); ++i)
                selection.insert(items[i].url());
            browser_->setSelection(selection);
            return;
        }
    }
    browser_->setSelection({url});
    setAnchor(url);
}

void FileGridState::clickEmpty() {
    if (browser_)
        browser_->setSelection({});
}

void FileGridState::moveSelection(int delta) {
    if (!browser_)
        return;
    const QList<FileItem> &items = browser_->displayed();
    if (items.isEmpty())
        return;
    const int count = int(items.size());
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (browser_->selection().contains(items[i].url())) {
            start = i;
            break;
        }
    // With nothing selected the start lies just outside the list: among 20 items, +1 leads to
    // index 0, -1 to 19 and +6 to 5.
    if (start < 0)
        start = delta >= 1 ? -1 : count;
    const int target = std::clamp(start + delta, 0, count - 1);
    const QUrl url = items[target].url();
    browser_->setSelection({url});
    setAnchor(url);
}

bool FileGridState::handleKey(int key, int modifiers) {
    const Qt::KeyboardModifiers keys = Qt::KeyboardModifiers(modifiers) & keyMask;
    const bool command = keys.testFlag(Qt::ControlModifier);
    FileBrowserModel *browser = browser_;
    // Reports the key as handled even without a browser; the operation is then left out.
    auto run = [browser](auto operation) {
        if (browser)
            operation(*browser);
        return true;
    };
    switch (key) {
    case Qt::Key_Space:
        return run([](FileBrowserModel &b) { b.toggleQuickLook(); });
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return run([](FileBrowserModel &b) { b.beginRename(); });
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (command)
            return false;
        moveSelection(key == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Up:
        if (command)
            return run([](FileBrowserModel &b) { b.goUp(); });
        moveSelection(-columns_);
        return true;
    case Qt::Key_Down:
        if (command)
            return run([](FileBrowserModel &b) { b.openSelection(); });
        moveSelection(columns_);
        return true;
    case Qt::Key_Backspace:
        if (keys == Qt::ControlModifier)
            return run([](FileBrowserModel &b) { b.moveSelectionToTrash(); });
        return false;
    case Qt::Key_Delete:
        if (keys == Qt::ShiftModifier)
            return run([](FileBrowserModel &b) { b.deleteSelectionNow(); });
        return false;
    case Qt::Key_A:
        if (keys == Qt::ControlModifier)
            return run([](FileBrowserModel &b) { b.selectAll(); });
        return false;
    case Qt::Key_C:
        if (keys == Qt::ControlModifier)
            return run([](FileBrowserModel &b) { b.copySelection(); });
        return false;
    case Qt::Key_V:
        // Unlike the other commands, a paste that can't happen leaves the key unhandled.
        if (keys == Qt::ControlModifier && browser && browser->canPaste())
            return run([](FileBrowserModel &b) { b.paste(false); });
        return false;
    default:
        return false;
    }
}

QList<QUrl> FileGridState::menuURLs(const QUrl &url) const {
    if (!browser_ || url.isEmpty())
        return {};
    if (browser_->selection().contains(url))
        return browser_->selectedURLs();
    return {url};
}

} // namespace Tarsel
