/*
 * Turns a device's media into items of the one shared viewer, and maps the item shown there back
 * to its media. An item carries the media's serial number as text, which viewerMedia() looks up in
 * the device's current list. toggleViewerPick() builds on that lookup but changes the device's
 * selection, which is keyed by the media's id and not by the serial. The items' callbacks hold
 * media and device weakly and give an empty image or no URL once what they need is gone.
 */
#include "Phones/PhoneViewer.h"

#include "Files/TransferCenter.h"

#include <algorithm>

namespace Tarsel {

MediaViewer::Item viewerItem(const std::shared_ptr<PhoneMedia> &media,
                             const std::shared_ptr<PhoneDevice> &device) {
    MediaViewer::Item item;
    item.id = QString::number(media->serial());
    item.name = media->name();
    QStringList parts{TransferCenter::byteCount(media->size())};
    // distantPast() marks a media without a date; its detail is the size alone.
    if (media->date() != PhoneMedia::distantPast())
        parts << fileDateFormatter().string(media->date());
    item.detail = parts.join(QStringLiteral(" · "));
    item.kind = media->isVideo() ? MediaViewer::Kind::video : MediaViewer::Kind::image;
    std::weak_ptr<PhoneMedia> weakMedia = media;
    std::weak_ptr<PhoneDevice> weakDevice = device;
    item.thumbnail = [weakMedia] {
        auto held = weakMedia.lock();
        return held ? held->thumbnail() : QImage();
    };
    item.load = [weakMedia, weakDevice]() -> QCoro::Task<std::optional<QUrl>> {
        // The captures belong to the lambda, not to the coroutine, so they are read only before
        // the co_await. The two locked pointers live in the coroutine and keep media and device
        // alive until the preview is there.
        auto held = weakMedia.lock();
        auto phone = weakDevice.lock();
        if (!held || !phone)
            co_return std::nullopt;
        auto fetching = phone->previewURL(held);
        std::optional<QUrl> url = co_await fetching;
        co_return url;
    };
    return item;
}

void openViewer(const std::vector<std::shared_ptr<PhoneMedia>> &list, MediaID start,
                const std::shared_ptr<PhoneDevice> &device) {
    QList<MediaViewer::Item> items;
    int index = 0;
    for (const auto &media : list)
        items.append(viewerItem(media, device));
    // Items and list have the same order and length, so a position in one fits the other.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->id() == start) {
            index = int(i);
            break;
        }
    if (items.isEmpty())
        return;
    MediaViewer &viewer = MediaViewer::shared();
    viewer.setItems(std::move(items));
    // Needs the new items in place, since the upper bound comes from the viewer's count.
    viewer.setIndex(std::clamp(index, 0, viewer.count() - 1));
    viewer.source = MediaViewer::Source::phone;
    viewer.device = device;
    viewer.onStep = nullptr;
    viewer.setOpen(true);
}

std::shared_ptr<PhoneMedia> viewerMedia(const MediaViewer &viewer) {
    const MediaViewer::Item *shown = viewer.current();
    auto device = std::dynamic_pointer_cast<PhoneDevice>(viewer.device);
    if (!shown || viewer.source != MediaViewer::Source::phone || !device)
        return nullptr;
    // A media that has left the device's list is not found, even while the viewer still shows its
    // item.
    for (const auto &media : device->media())
        if (QString::number(media->serial()) == shown->id)
            return media;
    return nullptr;
}

bool toggleViewerPick(MediaViewer &viewer) {
    auto media = viewerMedia(viewer);
    if (!media)
        return false;
    // viewerMedia() returned a media, so its dynamic cast of this same pointer has succeeded.
    auto device = std::static_pointer_cast<PhoneDevice>(viewer.device);
    QSet<MediaID> picks = device->selection();
    // remove() also tells whether the id was there: with 7 shown, {5, 7} becomes {5}, and the next
    // toggle makes it {5, 7} again.
    if (!picks.remove(media->id()))
        picks.insert(media->id());
    device->setSelection(std::move(picks));
    return true;
}

} // namespace Tarsel
