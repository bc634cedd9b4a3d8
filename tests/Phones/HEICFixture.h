// HEIC photos for tests, made through libheif's own encoder: the left half red and the right half
// blue, an irot box turning it a quarter to the right, and EXIF with Orientation 6 and a
// DateTimeOriginal (as a phone writes them).
#pragma once

#include <libheif/heif.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tarsel::test {

inline QByteArray exifTIFF(uint16_t orientation, const char *dateTimeOriginal) {
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto put16 = [&](uint16_t v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            tiff.append(char((v >> (8 * i)) & 0xff));
    };
    // IFD0 at 8: two entries (2 + 24 + 4 bytes), the Exif IFD at 38: one entry (2 + 12 + 4), the
    // date at 56.
    put16(2);
    put16(0x0112), put16(3), put32(1), put16(orientation), put16(0);
    put16(0x8769), put16(4), put32(1), put32(38);
    put32(0);
    put16(1);
    put16(0x9003), put16(2), put32(20), put32(56);
    put32(0);
    tiff.append(dateTimeOriginal, 19).append('\0');
    return tiff;
}

// Writes the photo; false when libheif could not.
inline bool makeHEIC(const QString &path, int width, int height, bool turned = true,
                     uint16_t exifOrientation = 6) {
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    if (!encoder) {
        heif_context_free(context);
        return false;
    }
    heif_encoder_set_lossy_quality(encoder, 60);
    heif_image *image = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t *pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *p = pixels + y * stride + x * 3;
            const bool left = x < width / 2;
            p[0] = left ? 230 : 20;
            p[1] = 20;
            p[2] = left ? 20 : 230;
        }
    heif_encoding_options *options = heif_encoding_options_alloc();
    if (turned)
        options->image_orientation = heif_orientation_rotate_90_cw;
    heif_image_handle *handle = nullptr;
    bool ok =
        heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok;
    if (ok) {
        const QByteArray exif = exifTIFF(exifOrientation, "2024:03:05 10:00:00");
        heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
        ok = heif_context_write_to_file(context, path.toLocal8Bit().constData()).code ==
             heif_error_Ok;
    }
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

} // namespace tarsel::test
