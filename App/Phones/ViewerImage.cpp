/*
 * Decodes a picture for the viewer along one of two paths, chosen by the file's first bytes and
 * not its extension. Both paths get the same pixel limit and target size, and nullopt stands for
 * every failure.
 */
#include "App/Phones/ViewerImage.h"

#include "Platform/ImageIO/ImageIO.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QUrl>

namespace Tarsel {

namespace {
constexpr double maxMegapixels = 300;

// Bytes 4 to 7 must read "ftyp" and bytes 8 to 11 hold one of the listed brands; a file shorter
// than 12 bytes is not HEIF.
bool isHEIF(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.mid(4, 4) == "ftyp" &&
           (head.mid(8, 4) == "heic" || head.mid(8, 4) == "heix" || head.mid(8, 4) == "mif1" ||
            head.mid(8, 4) == "msf1" || head.mid(8, 4) == "hevc");
}
} // namespace

std::optional<QImage> decodeViewerImage(const QString &path, int maxPixelSize) {
    // Only regular files: reading a FIFO or a device would wait for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    if (isHEIF(path)) {
        auto pixels = Platform::ImageIO::decodeHEIC(QFile::encodeName(path).toStdString(),
                                                    maxPixelSize, maxMegapixels);
        if (!pixels)
            return std::nullopt;
        // This QImage merely borrows the buffer of pixels, which is freed on return, so a deep
        // copy is handed out.
        QImage image(pixels->rgba.data(), pixels->width, pixels->height, pixels->width * 4,
                     QImage::Format_RGBA8888);
        return image.copy();
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size comes from the header, before any pixels are decoded. 20000 × 15000 is exactly 300
    // million and passes; a format that reports no size is refused.
    if (!size.isValid() || double(size.width()) * double(size.height()) > maxMegapixels * 1e6)
        return std::nullopt;
    const int longer = std::max(size.width(), size.height());
    // Scales down, never up: 6000 × 4000 with a maximum of 3000 gives 3000 × 2000. Zero or less
    // means full size.
    if (maxPixelSize > 0 && longer > maxPixelSize)
        reader.setScaledSize(size * (double(maxPixelSize) / longer));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

int viewerPixelSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 3000;
    const QSize size = screen->size();
    // QScreen's size is in device-independent pixels: 1920 × 1200 at a ratio of 1.5 gives 2880.
    return int(std::max(size.width(), size.height()) * screen->devicePixelRatio());
}

} // namespace Tarsel
