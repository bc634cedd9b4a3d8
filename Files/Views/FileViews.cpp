/*
 * Answers the QML views' questions about drops, drags, menus and image sources, mostly by turning
 * QML values into typed ones and handing them to the transfer centre, menu builder, icon cache or
 * installed phone-drag handler. A drop runs in steps: fileURLs filters the list, dropAction picks
 * an action from the keys held and the cached volume facts, and transfer starts the work. Paired
 * dragEntered and dragLeft calls decide when those facts are discarded. The counters and the
 * phone-drag pointer are plain globals without a lock, so calls belong on the GUI thread.
 */
#include "Files/Views/FileViews.h"
#include "Files/FileNames.h"

#include "Files/FileBrowserModel.h"
#include "Files/FileIcons.h"
#include "Files/FileMenu.h"
#include "Files/FileWorkspace.h"
#include "Files/TransferCenter.h"
#include "Files/Views/FileImageProviders.h"
#include "Files/Views/PhoneDrags.h"

#include <QDrag>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

namespace Tarsel {

namespace {

class NoPhoneDrags final : public PhoneDrags {
public:
    bool hasPendingDrag() const override { return false; }
    bool dropPendingPhoneDrag(const QUrl &) override { return false; }
};

PhoneDrags *installedPhoneDrags = nullptr;
int dragAreas = 0;
// Raised only around QDrag::exec, so a drag still queued by startDrag is not counted yet.
int runningDrags = 0;

// Runs a task nobody awaits. The task is passed as a parameter, not captured, so it lives in the
// coroutine's own frame until the work ends; a capture would die with the temporary lambda at the
// first suspension.
void startTask(QCoro::Task<> work) {
    [](QCoro::Task<> running) -> QCoro::Task<> { co_await running; }(std::move(work));
}

// The result follows the browser's displayed order, not that of `urls`; duplicates collapse and
// URLs not displayed drop out.
QList<FileItem> itemsFor(const FileBrowserModel &browser, const QList<QUrl> &urls) {
    const QSet<QUrl> wanted(urls.begin(), urls.end());
    QList<FileItem> items;
    for (const FileItem &item : browser.displayed())
        if (wanted.contains(item.url()))
            items.append(item);
    return items;
}

} // namespace

PhoneDrags &PhoneDrags::shared() {
    static NoPhoneDrags none;
    return installedPhoneDrags ? *installedPhoneDrags : none;
}

void PhoneDrags::install(PhoneDrags *drags) {
    installedPhoneDrags = drags;
}

// SI units count in thousands with one decimal: 1500000 bytes reads "1.5 MB" in an English locale.
std::function<QString(qint64)> FileViews::byteCountText = [](qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
};

std::function<Qt::KeyboardModifiers()> FileViews::queryKeyboardModifiers = [] {
    return QGuiApplication::queryKeyboardModifiers();
};

void FileViews::openFile(const QUrl &url) {
    FileWorkspace::shared().open(url);
}

VolumeFactsCache &FileViews::volumeFacts() {
    static VolumeFactsCache cache;
    return cache;
}

DropKeys FileViews::dropKeys(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier)};
}

QList<QUrl> FileViews::fileURLs(const QVariant &urls) const {
    QList<QUrl> files;
    for (const QVariant &value : urls.toList()) {
        const QUrl url = value.toUrl();
        if (url.isLocalFile() && !localPathOf(url).isEmpty())
            files.append(url);
    }
    return files;
}

int FileViews::dropAction(const QList<QUrl> &urls, const QUrl &target, bool fromOtherTable,
                          int supportedActions) const {
    if (urls.isEmpty() || target.isEmpty())
        return Qt::IgnoreAction;
    VolumeFactsCache &facts = volumeFacts();
    const DropOperation operation =
        dropOperation(urls, target, fromOtherTable, dropKeys(queryKeyboardModifiers()),
                      [&facts](const QUrl &url) { return facts(url); });
    const Qt::DropActions offered(supportedActions);
    switch (operation) {
    case DropOperation::none:
        return Qt::IgnoreAction;
    // A copy is never turned into a move: if the source offers only Qt::MoveAction, the drop is
    // refused.
    case DropOperation::copy:
        return offered.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    case DropOperation::move:
        if (offered.testFlag(Qt::MoveAction))
            return Qt::MoveAction;
        return offered.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    }
    return Qt::IgnoreAction;
}

void FileViews::dragEntered() {
    // Only the step from 0 to 1 clears the facts. Entering a second area before leaving the first
    // goes from 1 to 2 and keeps them.
    if (dragAreas++ == 0)
        volumeFacts().clear();
}

void FileViews::dragLeft() {
    // Clamped because an unmatched leave would give -1, and the next entry would then not see 0
    // and would keep stale facts.
    dragAreas = std::max(0, dragAreas - 1);
}

void FileViews::transfer(const QList<QUrl> &urls, const QUrl &folder, bool move) const {
    if (urls.isEmpty() || folder.isEmpty())
        return;
    startTask(TransferCenter::shared().transfer(urls, folder, move));
}

bool FileViews::hasPendingPhoneDrag() const {
    return PhoneDrags::shared().hasPendingDrag();
}

bool FileViews::dropPendingPhoneDrag(const QUrl &folder) const {
    return PhoneDrags::shared().dropPendingPhoneDrag(folder);
}

void FileViews::startDrag(QQuickItem *source, const QList<QUrl> &urls,
                          QQuickItem *grabber) const {
    if (!source || urls.isEmpty())
        return;
    if (grabber)
        grabber->ungrabMouse();
    QPointer<QQuickItem> from(source);
    // Out of the mouse handler first: the drag runs its own event loop until the drop.
    QTimer::singleShot(0, source, [from, urls] {
        if (!from)
            return;
        auto *drag = new QDrag(from);
        auto *data = new QMimeData;
        data->setUrls(urls);
        drag->setMimeData(data);
        ++runningDrags;
        // Blocks until the drop while events keep running. The resulting action is ignored, so a
        // move removes nothing here; copy is the default proposal.
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        --runningDrags;
        drag->deleteLater();
    });
}

int FileViews::activeDrags() {
    return runningDrags;
}

QVariant FileViews::menuEntries(QObject *browser, const QList<QUrl> &urls) const {
    auto *model = qobject_cast<FileBrowserModel *>(browser);
    if (!model)
        return FileMenu::wrap({});
    // URLs no longer displayed are left out, so the entries may be built for fewer items than
    // asked, or for none.
    return FileMenu::wrap(FileMenu::menuEntries(*model, itemsFor(*model, urls)));
}

void FileViews::fillMenu(QObject *menu, QObject *browser, const QList<QUrl> &urls) const {
    auto *model = qobject_cast<FileBrowserModel *>(browser);
    if (!menu || !model)
        return;
    FileMenu::fill(menu, FileMenu::menuEntries(*model, itemsFor(*model, urls)));
}

QString FileViews::thumbnailSource(const QUrl &url, double size) const {
    return FileThumbnailProvider::source(url, size);
}

QString FileViews::shapedThumbnailSource(const QUrl &url, double size, qreal frameWidth,
                                         qreal frameHeight, qreal radius, bool fill) const {
    return FileThumbnailProvider::shapedSource(url, size, QSizeF(frameWidth, frameHeight), radius,
                                               fill);
}

QString FileViews::elideMiddleWrapped(const QString &text, const QFont &font, qreal width,
                                      int lines) const {
    if (text.isEmpty() || width <= 0 || lines < 1)
        return text;
    // Lays the text out only until line `lines` + 1 appears, which already proves it too long.
    const auto fits = [&](const QString &candidate) {
        QTextLayout layout(candidate, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (++count > lines)
                break;
        }
        layout.endLayout();
        return count <= lines;
    };
    if (fits(text))
        return text;
    // Cut only between graphemes, so no surrogate pair or emoji sequence is split.
    QList<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Collects every boundary including 0 and the text's end, so "abcde" gives 0 to 5 and five
    // graphemes; toNextBoundary returns -1 past the end.
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        bounds.append(at);
    const qsizetype graphemes = bounds.size() - 1;
    // The head gets the odd grapheme: keeping 3 of "abcde" takes 2 in front and 1 behind, "ab…e".
    const auto keeping = [&](qsizetype kept) {
        const qsizetype head = (kept + 1) / 2;
        const qsizetype tail = kept - head;
        return text.left(bounds.at(head)) + u'…' + text.mid(bounds.at(graphemes - tail));
    };
    // The most graphemes kept that still fit.
    qsizetype low = 0;
    // The whole text didn't fit, so at least one grapheme must go.
    qsizetype high = graphemes - 1;
    while (low < high) {
        // Rounded up so that `low = mid` always advances; with low 0 and high 1, rounding down
        // would try 0 forever.
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(keeping(mid)))
            low = mid;
        else
            high = mid - 1;
    }
    // If not even one grapheme fits beside it, low stays 0 and the bare "…" is returned, without a
    // check that it fits.
    return keeping(low);
}

bool FileViews::hasThumbnail(const QUrl &url, double size) const {
    return FileIcons::shared().cache.contains(FileIcons::thumbnailKey(url, size));
}

// The engine takes ownership of each provider. Checking first lets this run again on the same
// engine without replacing a provider in use.
void installFileViews(QQmlEngine &engine) {
    if (!engine.imageProvider(QLatin1String(FileThumbnailProvider::name)))
        engine.addImageProvider(QLatin1String(FileThumbnailProvider::name),
                                new FileThumbnailProvider);
    if (!engine.imageProvider(QLatin1String(FileIconProvider::name)))
        engine.addImageProvider(QLatin1String(FileIconProvider::name), new FileIconProvider);
}

} // namespace Tarsel
