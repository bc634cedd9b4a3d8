#include "Files/MediaViewer.h"

#include "Files/ContentTypes.h"

#include <QLocale>

namespace Tarsel {

MediaViewer::Item MediaViewer::Item::fromFile(const FileItem &file) {
    Item item;
    item.id = file.path;
    item.name = file.name;
    QStringList parts;
    parts << (file.size ? QLocale().formattedDataSize(*file.size, 1, QLocale::DataSizeSIFormat)
                        : QStringLiteral("—"));
    if (file.modified)
        parts << fileDateFormatter().string(*file.modified);
    item.detail = parts.join(QStringLiteral(" · "));
    if (ContentTypes::conformsTo(file.contentType, QStringLiteral("image/*")))
        item.kind = Kind::image;
    else if (ContentTypes::conformsTo(file.contentType, QStringLiteral("video/*")))
        item.kind = Kind::video;
    item.url = file.url();
    return item;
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

void MediaViewer::step(int index) {
    if (index < 0 || index >= items_.size())
        return;
    setIndex(index);
    if (onStep)
        onStep(items_[index]);
}

} // namespace Tarsel
