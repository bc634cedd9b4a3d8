/*
 * Holds the viewer's list and position and signals their changes. fromFile() packs a file's texts,
 * kind and two callbacks into an item. Stepping goes through stepViewer() to step(), which checks
 * the range, sets the index and then calls onStep. setIndex() by itself neither checks the range
 * nor calls onStep.
 */
#include "Files/MediaViewer.h"

#include "Files/ContentTypes.h"
#include "Files/FileIcons.h"
#include "Files/TransferCenter.h"

namespace Tarsel {

MediaViewer::Item MediaViewer::Item::fromFile(const FileItem &file) {
    Item item;
    item.id = file.path;
    item.name = file.name;
    QStringList parts;
    parts << (file.size ? TransferCenter::byteCount(*file.size) : QStringLiteral("—"));
    if (file.modified)
        parts << fileDateFormatter().string(*file.modified);
    item.detail = parts.join(QStringLiteral(" · "));
    if (ContentTypes::conformsTo(file.contentType, QStringLiteral("image/*")))
        item.kind = Kind::image;
    else if (ContentTypes::conformsTo(file.contentType, QStringLiteral("video/*")))
        item.kind = Kind::video;
    const QUrl url = file.url();
    item.url = url;
    // The cache is searched at each call, so a thumbnail cached after the item was made is still
    // found. Both callbacks hold their own copy of the URL, as they can outlive the file argument.
    item.thumbnail = [url] {
        const QImage *cached = FileIcons::shared().cache.object(FileIcons::thumbnailKey(url, 120));
        return cached ? *cached : QImage();
    };
    item.load = [url]() -> QCoro::Task<std::optional<QUrl>> { co_return url; };
    return item;
}

MediaViewer::MediaViewer() {
    // A new list can change the current item even when the index stays the same, so both signals
    // lead to currentChanged.
    connect(this, &MediaViewer::itemsChanged, this, &MediaViewer::currentChanged);
    connect(this, &MediaViewer::indexChanged, this, &MediaViewer::currentChanged);
}

MediaViewer &MediaViewer::shared() {
    static MediaViewer *instance = new MediaViewer;
    return *instance;
}

void MediaViewer::setItems(QList<Item> items) {
    items_ = std::move(items);
    emit itemsChanged();
}

void MediaViewer::setIndex(int index) {
    if (std::exchange(index_, index) != index)
        emit indexChanged();
}

void MediaViewer::setOpen(bool open) {
    if (std::exchange(isOpen_, open) != open)
        emit isOpenChanged();
}

const MediaViewer::Item *MediaViewer::current() const {
    // The index can lie outside the list, for one after closeViewer() empties it, so callers must
    // handle null.
    if (index_ < 0 || index_ >= items_.size())
        return nullptr;
    return &items_[index_];
}

QString MediaViewer::currentKind() const {
    const Item *item = current();
    if (!item)
        return {};
    switch (item->kind) {
    case Kind::image:
        return QStringLiteral("image");
    case Kind::video:
        return QStringLiteral("video");
    case Kind::other:
        break;
    }
    return QStringLiteral("other");
}

void MediaViewer::stepViewer(int offset) {
    step(index_ + offset);
}

void MediaViewer::closeViewer() {
    setOpen(false);
    setItems({});
    onStep = nullptr;
}

void MediaViewer::step(int index) {
    // With 3 items and index 2, stepViewer(1) asks for 3: the index stays and onStep is not
    // called.
    if (index < 0 || index >= items_.size())
        return;
    setIndex(index);
    if (onStep)
        onStep(items_[index]);
}

} // namespace Tarsel
