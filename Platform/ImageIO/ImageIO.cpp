/*
 * Converts a HEIC picture to a JPEG beside it, or decodes one into a tightly packed RGBA buffer.
 * Both paths open the primary image through the same helper and let libheif do the decoding. The
 * conversion also carries over Exif, XMP, the colour profile and the file times, resetting the
 * Exif orientation because the decoded pixels are already upright. Failures come back as an empty
 * optional without a reason, and a JPEG that could not be completed is removed.
 */
#include "Platform/ImageIO/ImageIO.h"

#include <libheif/heif.h>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::ImageIO {

namespace {

constexpr size_t maxMarkerPayload = 65533; // a marker's length field counts itself

struct ContextDeleter {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter {
    void operator()(heif_image *image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;

// The context goes back through the parameter so that it outlives the handle. Both callers declare
// it before the handle, so it is destroyed after it.
Handle openPrimary(const std::string &path, Context &context) {
    context.reset(heif_context_alloc());
    if (!context)
        return nullptr;
    if (heif_context_read_from_file(context.get(), path.c_str(), nullptr).code != heif_error_Ok)
        return nullptr;
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return nullptr;
    return Handle(handle);
}

// Collects the blocks of one item type. A null content type accepts them all; "mime" items can
// hold anything, so there the caller narrows them by content type. A block that can't be read is
// left out and the others are kept.
std::vector<std::vector<uint8_t>> metadata(heif_image_handle *handle, const char *type,
                                           const char *contentType) {
    std::vector<std::vector<uint8_t>> blocks;
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle, type);
    if (count <= 0)
        return blocks;
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_metadata_block_IDs(handle, type, ids.data(), count);
    for (heif_item_id id : ids) {
        if (contentType &&
            std::strcmp(heif_image_handle_get_metadata_content_type(handle, id), contentType) != 0)
            continue;
        std::vector<uint8_t> data(heif_image_handle_get_metadata_size(handle, id));
        if (heif_image_handle_get_metadata(handle, id, data.data()).code == heif_error_Ok)
            blocks.push_back(std::move(data));
    }
    return blocks;
}

uint16_t read16(const uint8_t *p, bool big) {
    return big ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
}
uint32_t read32(const uint8_t *p, bool big) {
    // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int. Reading byte by byte also works at unaligned addresses.
    return big ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
               : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// The TIFF structure inside a HEIF Exif item: after its 4-byte offset to the TIFF header (which
// may be preceded by "Exif\0\0").
std::optional<std::vector<uint8_t>> tiffOfExifItem(const std::vector<uint8_t> &item) {
    if (item.size() < 4)
        return std::nullopt;
    // The offset counts from the end of its own field. With offset 6 and "Exif\0\0" in between,
    // start is 10, already at the TIFF header; with offset 0, start is 4 and the signature test
    // below moves it on to 10.
    size_t start = 4 + read32(item.data(), true);
    if (start >= item.size()) {
        start = 4;
    }
    if (item.size() - start >= 6 && std::memcmp(item.data() + start, "Exif\0\0", 6) == 0)
        start += 6;
    // A TIFF header takes 8 bytes: the byte order mark, a fixed number and the offset of the first
    // directory.
    if (item.size() - start < 8)
        return std::nullopt;
    const uint8_t *tiff = item.data() + start;
    if (!((tiff[0] == 'I' && tiff[1] == 'I') || (tiff[0] == 'M' && tiff[1] == 'M')))
        return std::nullopt;
    return std::vector<uint8_t>(item.begin() + static_cast<std::ptrdiff_t>(start), item.end());
}

struct JPEGError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and the error
    // handler casts it to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. libjpeg requires that this function
// not return, hence the jump back into the encoder.
void onJPEGError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEGError *>(info->err)->jump, 1);
}

// Swaps the extension for ".jpg", or appends it when there is none. "/a/IMG_1.HEIC" gives
// "/a/IMG_1.jpg"; in "/a.b/c" the dot belongs to the folder, and in "/a/.x" it starts the name, so
// these give "/a.b/c.jpg" and "/a/.x.jpg".
std::string jpegPath(const std::string &path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + ".jpg";
}

// Encodes into the open file; false on any failure.
bool writeJPEG(FILE *file, const uint8_t *pixels, int width, int height, int stride,
               const std::optional<std::vector<uint8_t>> &exif,
               const std::vector<std::vector<uint8_t>> &xmp, const std::vector<uint8_t> &icc) {
    jpeg_compress_struct info;
    JPEGError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onJPEGError;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    // Exif expects its APP1 marker directly after the start of the image, where the JFIF header
    // would otherwise go.
    if (exif)
        info.write_JFIF_header = FALSE;
    // Writes the start of the file. Extra markers have to follow this call and come before the
    // first scanline.
    jpeg_start_compress(&info, TRUE);
    if (exif) {
        std::vector<uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
        block.insert(block.end(), exif->begin(), exif->end());
        jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(), static_cast<unsigned>(block.size()));
    }
    static const char xmpSignature[] = "http://ns.adobe.com/xap/1.0/";
    for (const auto &packet : xmp) {
        // The size includes the closing zero byte, which is part of the XMP signature. That makes
        // 29 bytes, leaving 65533 - 29 = 65504 for the packet; a longer one is left out and the
        // picture is still written.
        std::vector<uint8_t> block(xmpSignature, xmpSignature + sizeof xmpSignature);
        block.insert(block.end(), packet.begin(), packet.end());
        if (block.size() <= maxMarkerPayload)
            jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(),
                              static_cast<unsigned>(block.size()));
    }
    // Needs no size check, as libjpeg spreads a long profile over several markers.
    if (!icc.empty())
        jpeg_write_icc_profile(&info, icc.data(), static_cast<unsigned>(icc.size()));
    while (info.next_scanline < info.image_height) {
        // Rows are found by stride because libheif may pad them beyond width * 3 bytes. The cast
        // only satisfies libjpeg's signature; the encoder doesn't write to the row.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + size_t(info.next_scanline) * size_t(stride));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

// Sets the orientation tag of the first directory to 1 (upright), in place and without changing
// the size. False means the structure can't be used, and the converter then drops that Exif block.
bool resetOrientation(std::vector<uint8_t> &tiff) {
    if (tiff.size() < 8)
        return false;
    const bool big = tiff[0] == 'M';
    if (!big && tiff[0] != 'I')
        return false;
    const uint32_t ifd = read32(tiff.data() + 4, big);
    if (ifd + 2 > tiff.size())
        return false;
    const uint16_t entries = read16(tiff.data() + ifd, big);
    if (ifd + 2 + size_t(entries) * 12 > tiff.size())
        return false;
    for (uint16_t i = 0; i < entries; ++i) {
        // A directory is a 2-byte count followed by 12-byte entries: tag at 0, type at 2, count at
        // 4, value at 8. With the directory at 8, entry 2 starts at 8 + 2 + 24 = 34.
        uint8_t *entry = tiff.data() + ifd + 2 + size_t(i) * 12;
        if (read16(entry, big) != 0x0112)
            continue;
        if (read16(entry + 2, big) != 3) // SHORT
            return false;
        // A SHORT fills the first two of the four value bytes, so 1 is stored as 00 01 in
        // big-endian data and 01 00 in little-endian.
        entry[8] = big ? 0 : 1;
        entry[9] = big ? 1 : 0;
        return true;
    }
    // Without the tag a picture counts as upright, so the data is fit to use as it is.
    return true;
}

std::optional<std::string> convertHEICToJPEG(const std::string &path) {
    const std::string target = jpegPath(path);
    struct stat existing;
    // Checked before the costly decoding. lstat doesn't follow links, so even a dangling link
    // counts as a taken name.
    if (::lstat(target.c_str(), &existing) == 0)
        return std::nullopt;
    Context context;
    Handle handle = openPrimary(path, context);
    if (!handle)
        return std::nullopt;
    // Interleaved RGB gives the 3 bytes per pixel the encoder is set up for. With default options
    // libheif applies the file's rotation and mirroring here, which is why the Exif orientation
    // must be reset.
    heif_image *decoded = nullptr;
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                          nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    Image image(decoded);
    int stride = 0;
    const uint8_t *pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return std::nullopt;

    std::optional<std::vector<uint8_t>> exif;
    for (const auto &item : metadata(handle.get(), "Exif", nullptr)) {
        auto tiff = tiffOfExifItem(item);
        // The 6 bytes are the "Exif\0\0" signature the encoder puts in front, so at most 65527
        // bytes of TIFF fit. The first block that passes is used; if none does, the JPEG is
        // written without Exif.
        if (tiff && resetOrientation(*tiff) && tiff->size() + 6 <= maxMarkerPayload) {
            exif = std::move(tiff);
            break;
        }
    }
    const auto xmp = metadata(handle.get(), "mime", "application/rdf+xml");
    // The size is 0 when the picture has no raw profile; the empty vector then tells the encoder
    // to write none.
    std::vector<uint8_t> icc(heif_image_handle_get_raw_color_profile_size(handle.get()));
    if (!icc.empty() &&
        heif_image_handle_get_raw_color_profile(handle.get(), icc.data()).code != heif_error_Ok)
        icc.clear();

    // O_EXCL repeats the earlier name check atomically, so a file made during the decoding is not
    // overwritten. It also means that the unlinks below only concern a file created here.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::nullopt;
    FILE *file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(target.c_str());
        return std::nullopt;
    }
    bool written = writeJPEG(file, pixels, width, height, stride, exif, xmp, icc);
    // The flush has to come before the times are set, as buffered data written afterwards would
    // give the file a new modification time. It stands first in the condition so that it also runs
    // after a failed encoding.
    written = std::fflush(file) == 0 && written;
    struct stat source;
    if (written && ::stat(path.c_str(), &source) == 0) {
        const timespec times[2] = {source.st_atim, source.st_mtim};
        ::futimens(fd, times);
    }
    // Closing comes first so that it happens on failure too, and it closes the descriptor as well.
    // An error reported only now, such as a full disk, still discards the file.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        ::unlink(target.c_str());
        return std::nullopt;
    }
    return target;
}

std::optional<Pixels> decodeHEIC(const std::string &path, int maxPixelSize, double maxMegapixels) {
    Context context;
    Handle handle = openPrimary(path, context);
    if (!handle)
        return std::nullopt;
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    // The handle knows the size before anything is decoded, so an oversized picture costs no pixel
    // memory. With a limit of 40, 8000 x 6000 is refused, being 48 megapixels.
    if (width <= 0 || height <= 0 || double(width) * double(height) > maxMegapixels * 1e6)
        return std::nullopt;
    heif_image *decoded = nullptr;
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                          nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    Image image(decoded);
    const int longer = std::max(width, height);
    // A limit of 0 or less means full size, and smaller pictures are not enlarged. For 4032 x 3024
    // and a limit of 1024 the result is 1024 x 768. The products use 64 bits to avoid overflow,
    // and a very thin picture keeps at least 1 pixel: 5000 x 3 at 1000 would otherwise get height
    // 0.
    if (maxPixelSize > 0 && longer > maxPixelSize) {
        const int scaledWidth = std::max(1, int(int64_t(width) * maxPixelSize / longer));
        const int scaledHeight = std::max(1, int(int64_t(height) * maxPixelSize / longer));
        heif_image *scaled = nullptr;
        // If scaling fails, the full-size picture is kept, so the result can be larger than the
        // limit asked for.
        if (heif_image_scale_image(image.get(), &scaled, scaledWidth, scaledHeight, nullptr).code ==
            heif_error_Ok)
            image.reset(scaled);
    }
    int stride = 0;
    const uint8_t *pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    Pixels out;
    // Read from the image rather than the handle, since scaling may have changed the size.
    out.width = heif_image_get_width(image.get(), heif_channel_interleaved);
    out.height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || out.width <= 0 || out.height <= 0)
        return std::nullopt;
    // The output has no row padding: exactly width * 4 bytes per row. Copying row by row drops
    // whatever padding the stride includes.
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * size_t(out.width) * 4,
                    pixels + size_t(y) * size_t(stride), size_t(out.width) * 4);
    return out;
}

} // namespace Platform::ImageIO
