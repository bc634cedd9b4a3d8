/*
 * Loads a preview in two stages. setUrl calls reload, which fills in the name, kind, size and icon
 * at once; a coroutine then tries for a thumbnail and, failing that, for text. Its result is
 * stored only if the item still exists and generation_ has not moved on. mode_ says which result
 * applies, and paint draws nothing outside the picture mode.
 */
#include "App/Phones/QuickLookPreview.h"

#include "Files/ContentTypes.h"
#include "Files/FileIcons.h"
#include "Files/FileItem.h"
#include "Files/FileNames.h"
#include "Files/TransferCenter.h"
#include "Files/Views/FileImageProviders.h"
#include "Files/Views/FileViews.h"
#include "Platform/Concurrency/Concurrency.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QStringDecoder>

namespace Tarsel {

// Not a constant, so it can be changed at run time; reload's coroutine reads it when it starts a
// thumbnailer.
double QuickLookPreview::timeLimit = 10;

std::optional<QString> textPreview(const QString &path, const QString &contentType, qint64 limit) {
    const bool typedText = ContentTypes::conformsTo(contentType, QStringLiteral("text/*")) ||
                           ContentTypes::conformsTo(contentType, QStringLiteral("text/plain"));
    // A known type that is not text ends here, before the file is opened; an empty type goes on to
    // be judged by the bytes.
    if (!typedText && !contentType.isEmpty())
        return std::nullopt;
    // Only regular files: reading a FIFO or a device would wait for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(limit);
    if (!typedText && bytes.contains('\0'))
        return std::nullopt;
    // Without flushing, a sequence the limit cut stays in the decoder and is not shown.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // For "aé" and a limit of 2 the bytes are 61 C3: the decoder yields "a" and keeps C3 without
    // counting it as an error.
    QString text = decoder.decode(bytes);
    if (!typedText && decoder.hasError())
        return std::nullopt;
    // An empty file gives an empty string, not nullopt, so reload shows it in the text mode.
    return text;
}

QuickLookPreview::QuickLookPreview(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

// The engine is looked up here because in the constructor an object made by QML has no context
// yet, and qmlEngine would return null.
void QuickLookPreview::componentComplete() {
    QQuickPaintedItem::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this))
        installFileViews(*engine);
}

// Setting the same URL again does not reload, so a file changed on disk is not read anew this way.
void QuickLookPreview::setUrl(const QUrl &url) {
    if (url == url_)
        return;
    url_ = url;
    emit urlChanged();
    reload();
}

void QuickLookPreview::paint(QPainter *painter) {
    if (mode_ != u"picture" || picture_.isNull())
        return;
    // A 1024 × 768 picture in an 800 × 800 item becomes 800 × 600, drawn 100 below the top.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture_);
}

void QuickLookPreview::reload() {
    // Marks results of earlier loads as stale: if a second URL is set while load 1 runs,
    // generation_ is 2 and load 1 is dropped when it finishes.
    const quint64 generation = ++generation_;
    mode_ = QStringLiteral("loading");
    picture_ = QImage();
    text_.clear();
    const QString path = url_.toLocalFile();
    const QFileInfo info(path);
    name_ = info.fileName();
    const bool folder = info.isDir();
    const QString type = folder ? QStringLiteral("inode/directory")
                                : ContentTypes::forFileName(name_).name;
    // The kind and size as the file browser lists them.
    const std::optional<FileItem> item = path.isEmpty() ? std::nullopt : FileItem::read(url_);
    kindText_ = item ? item->kind : QString();
    sizeText_ = item && item->size && !folder ? TransferCenter::byteCount(*item->size)
                                              : QStringLiteral("—");
    iconSource_ = FileIconProvider::source(type);
    emit changed();
    update();
    // Without a local path nothing is loaded and the mode stays "loading".
    if (path.isEmpty())
        return;
    QPointer<QuickLookPreview> self(this);
    // The lambda captures nothing: its parameters are copied into the coroutine's frame, while
    // captures would die with the temporary lambda at the first suspension.
    [](QPointer<QuickLookPreview> self, quint64 generation, QString path, QString type,
       bool folder) -> QCoro::Task<> {
        std::optional<QImage> picture;
        if (!folder && !type.isEmpty() && QFileInfo(path).isFile()) {
            auto thumbnailing =
                runThumbnailer(type, path, QuickLookPreview::picturePixels, timeLimit);
            picture = co_await thumbnailing;
        }
        std::optional<QString> text;
        if (!picture && !folder) {
            auto reading = Platform::Concurrency::runDetached(
                Platform::Concurrency::QoS::userInitiated,
                [path, type] { return textPreview(path, type, QuickLookPreview::textLimit); });
            text = co_await reading;
        }
        // The item may have been destroyed during either wait, so self is tested before
        // generation_ is read through it.
        if (!self || self->generation_ != generation)
            co_return;
        if (picture) {
            self->mode_ = QStringLiteral("picture");
            self->picture_ = *picture;
        } else if (text) {
            self->mode_ = QStringLiteral("text");
            self->text_ = *text;
        } else {
            self->mode_ = QStringLiteral("icon");
        }
        emit self->changed();
        self->update();
    }(self, generation, path, type, folder);
}

} // namespace Tarsel
