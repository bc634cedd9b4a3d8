/*
 * Lets phone media be dragged although the files are still on the phone. beginPhoneDrag records
 * the items and their device in the shared PhoneDragState and starts a QDrag that carries
 * PhoneMimeData. A drop can then be served in two ways: dropPendingPhoneDrag takes the record and
 * imports straight into the folder, while a request for file URLs makes PhoneMimeData download the
 * media and wait for it. After the drag the record is forgotten with a delay.
 */
#include "App/Phones/PhoneDrag.h"

#include "Files/FileIcons.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <QDir>
#include <QDrag>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QUuid>

namespace Tarsel {

namespace {
// Caps the mime data and the drag image but not the pending drag: of 250 items the mime data
// offers 200, while dropPendingPhoneDrag imports all 250.
constexpr int maxDragItems = 200;
constexpr int fetchLimitMs = 120000;
// QMimeData reads URLs from a list of variants.
QVariant listOf(const QList<QUrl> &urls) {
    QVariantList list;
    for (const QUrl &url : urls)
        list.append(url);
    return list;
}
} // namespace

PhoneDragState &PhoneDragState::shared() {
    static PhoneDragState *state = [] {
        auto *made = new PhoneDragState; // lives until the process ends
        PhoneDrags::install(made);
        return made;
    }();
    return *state;
}

bool PhoneDragState::dropPendingPhoneDrag(const QUrl &folder) {
    if (!pendingPhoneDrag)
        return false;
    // The record is emptied before the import starts, so a call that leads back here finds
    // nothing. The move alone wouldn't do it, as a moved-from optional still holds a value.
    const Pending pending = std::move(*pendingPhoneDrag);
    pendingPhoneDrag.reset();
    const bool convert = UserDefaults::standard().boolValue(QStringLiteral("phone.convertHEIC"));
    pending.device->startImport(pending.items, folder, convert ? PhoneDevice::convertHEIC : 0);
    return true;
}

void PhoneDragState::dragEnded() {
    phoneDragInProgress = false;
    // The record outlives the drag by forgetAfterMs, so a drop handled just after the drag's loop
    // has ended still finds it. If another drag is running by then, the record is that drag's and
    // stays.
    QTimer::singleShot(forgetAfterMs, [] {
        PhoneDragState &state = PhoneDragState::shared();
        if (!state.phoneDragInProgress)
            state.pendingPhoneDrag.reset();
    });
}

void beginPhoneDrag(const std::vector<std::shared_ptr<PhoneMedia>> &items,
                    const std::shared_ptr<PhoneDevice> &device, QObject *source) {
    PhoneDragState &state = PhoneDragState::shared();
    if (state.phoneDragInProgress || items.empty() || !device)
        return;
    // Both are set before the drag runs, because exec returns only once the drag is over and a
    // drop target needs the record before that.
    state.phoneDragInProgress = true;
    state.pendingPhoneDrag = PhoneDragState::Pending{device, items};
    auto *drag = new QDrag(source);
    drag->setMimeData(new PhoneMimeData(device, items));
    const auto dragged = std::min(items.size(), size_t(maxDragItems));
    drag->setPixmap(QPixmap::fromImage(
        phoneDragImage({items.begin(), items.begin() + std::ptrdiff_t(dragged)})));
    // Half of the 72 pixel tile in phoneDragImage, so the pointer sits at the centre of the first
    // picture.
    drag->setHotSpot(QPoint(36, 36));
    // The drag runs its own event loop: start it after the gesture's turn.
    QTimer::singleShot(0, [drag] {
        PhoneDragState &running = PhoneDragState::shared();
        if (running.runDrag)
            running.runDrag(drag);
        else
            drag->exec(Qt::CopyAction);
        drag->deleteLater();
        running.dragEnded();
    });
}

QImage phoneDragImage(const std::vector<std::shared_ptr<PhoneMedia>> &items) {
    constexpr int side = 72;
    constexpr int step = 4;
    const int places = std::min<int>(int(items.size()), 5);
    if (places == 0)
        return {};
    // One item gives 72 pixels, five or more give 72 + 4 * 4 = 88.
    const int extent = side + step * (places - 1);
    QImage image(extent, extent, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto draw = [&](const PhoneMedia &media, int place) {
        const QRect frame(step * place, step * place, side, side);
        if (media.hasThumbnail()) {
            // The picture is scaled to cover the tile and its middle is cut out: 400 by 300
            // becomes 96 by 72 and loses 12 columns on each side.
            const QImage filled = media.thumbnail().scaled(
                side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            painter.drawImage(frame, filled, QRect((filled.width() - side) / 2,
                                                   (filled.height() - side) / 2, side, side));
            return;
        }
        FileItem::ResourceValues values;
        values.contentType =
            media.isVideo() ? QStringLiteral("video/quicktime") : QStringLiteral("image/jpeg");
        const FileItem typed(QUrl::fromLocalFile(QStringLiteral("/") + media.name()), values);
        FileIcons::shared().icon(typed).paint(&painter, frame);
    };
    // With 12 items, places 0 to 3 show the first four and the top tile shows the twelfth.
    for (int place = 0; place < places - 1; ++place)
        draw(*items[size_t(place)], place);
    // The fifth place holds every item from there on; the last one shows.
    draw(*items.back(), places - 1);
    return image;
}

PhoneMimeData::PhoneMimeData(std::shared_ptr<PhoneDevice> device,
                             std::vector<std::shared_ptr<PhoneMedia>> items)
    : device_(device), items_(std::move(items)) {
    if (items_.size() > size_t(maxDragItems))
        items_.resize(size_t(maxDragItems));
    QStringList names;
    for (const auto &item : items_)
        names << item->name();
    setData(QString::fromLatin1(phoneMediaPasteboardType), names.join(u'\n').toUtf8());
}

// The URL list is announced before any file has been fetched; the downloads wait until
// retrieveData is asked for it.
QStringList PhoneMimeData::formats() const {
    return {QString::fromLatin1(phoneMediaPasteboardType), QStringLiteral("text/uri-list")};
}

bool PhoneMimeData::hasFormat(const QString &type) const {
    return formats().contains(type);
}

QVariant PhoneMimeData::retrieveData(const QString &type, QMetaType preferred) const {
    if (type != u"text/uri-list")
        return QMimeData::retrieveData(type, preferred);
    // The first request downloads and blocks its caller; once a list is stored, later requests get
    // that. With the device gone, the stored list is empty.
    if (!urls_) {
        QList<QUrl> urls;
        auto device = device_.lock();
        if (device && !device->isGone()) {
            const QString folder = PhoneDevice::previewCacheFolder() + QStringLiteral("/Drags/") +
                                   QUuid::createUuid().toString(QUuid::Id128);
            QDir().mkpath(folder);
            struct Fetch {
                QList<QUrl> urls;
                int left = 0;
                QEventLoop *loop = nullptr;
            };
            auto fetch = std::make_shared<Fetch>();
            QEventLoop loop;
            // The full number is set before any download starts; counted up one by one, a download
            // that ends at once would bring it to 0 too early.
            fetch->left = int(items_.size());
            fetch->loop = &loop;
            for (const auto &item : items_) {
                [](std::shared_ptr<PhoneDevice> device, std::shared_ptr<PhoneMedia> item,
                   QString folder, std::shared_ptr<Fetch> fetch) -> QCoro::Task<> {
                    auto fetching = device->download(item->file(), folder, item->name(), false);
                    DownloadResult result = co_await fetching;
                    // A failed download adds no URL but still counts down, or the loop would wait
                    // out the limit. The URLs stand in order of completion, not of items_.
                    if (result)
                        fetch->urls.append(result->url);
                    if (--fetch->left == 0 && fetch->loop)
                        fetch->loop->quit();
                }(device, item, folder, fetch);
            }
            // Downloads that have all ended by now called quit() on a loop not yet running, which
            // has no effect; exec() would then wait the full two minutes.
            if (fetch->left > 0) {
                QTimer::singleShot(fetchLimitMs, &loop, &QEventLoop::quit);
                loop.exec();
            }
            // `loop` lives on this stack, while unfinished downloads keep `fetch` alive and must
            // not reach for a loop that is gone.
            fetch->loop = nullptr;
            // Downloads still out after the limit end on their own and change nothing here.
            if (fetch->left > 0)
                return listOf(fetch->urls);
            urls = fetch->urls;
        }
        // Reached only when no download is outstanding: a partial list is returned above without
        // being stored, so the next request fetches anew.
        urls_ = urls;
    }
    return listOf(*urls_);
}

} // namespace Tarsel
