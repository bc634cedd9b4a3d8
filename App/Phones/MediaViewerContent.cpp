#include "App/Phones/MediaViewerContent.h"

#include "App/Phones/ViewerImage.h"
#include "Files/MediaViewer.h"
#include "Phones/PhoneViewer.h"

#include <QQmlEngine>

#include <QPointer>

namespace Tarsel {

MediaViewerContent::MediaViewerContent(QObject *parent) : QObject(parent) {
    MediaViewer &viewer = MediaViewer::shared();
    connect(&viewer, &MediaViewer::currentChanged, this, &MediaViewerContent::reload);
    connect(&viewer, &MediaViewer::isOpenChanged, this, &MediaViewerContent::reload);
    reload();
}

void MediaViewerContent::componentComplete() {
    if (QQmlEngine *engine = qmlEngine(this); engine && !engine->imageProvider("viewer"))
        engine->addImageProvider(QStringLiteral("viewer"), new ViewerImageProvider);
}

QObject *MediaViewerContent::viewer() const {
    return &MediaViewer::shared();
}

QString MediaViewerContent::imageSource() const {
    if (url_.isEmpty())
        return {};
    return QStringLiteral("image://viewer/") +
           QString::fromUtf8(QUrl::toPercentEncoding(url_.toLocalFile()));
}

bool MediaViewerContent::picked() const {
    auto media = viewerMedia(MediaViewer::shared());
    auto device = media ? media->device() : nullptr;
    return device && device->selection().contains(media->id());
}

void MediaViewerContent::togglePick() {
    toggleViewerPick(MediaViewer::shared());
}

void MediaViewerContent::reload() {
    const quint64 generation = ++generation_;
    disconnect(picks_);
    if (auto media = viewerMedia(MediaViewer::shared()))
        if (auto device = media->device())
            picks_ = connect(device.get(), &PhoneDevice::selectionChanged, this,
                             &MediaViewerContent::pickedChanged);
    emit pickedChanged();
    url_.clear();
    failed_ = false;
    const MediaViewer::Item *item = MediaViewer::shared().current();
    if (!MediaViewer::shared().isOpen() || !item || !item->load) {
        loading_ = false;
        emit changed();
        return;
    }
    loading_ = true;
    emit changed();
    QPointer<MediaViewerContent> self(this);
    [](QPointer<MediaViewerContent> self, quint64 generation,
       std::function<QCoro::Task<std::optional<QUrl>>()> load) -> QCoro::Task<> {
        auto loading = load();
        const std::optional<QUrl> url = co_await loading;
        if (!self || self->generation_ != generation)
            co_return;
        self->loading_ = false;
        self->failed_ = !url;
        self->url_ = url.value_or(QUrl());
        emit self->changed();
    }(self, generation, item->load);
}

} // namespace Tarsel
