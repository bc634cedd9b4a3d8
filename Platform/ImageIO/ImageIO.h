// Pictures as the phone import and the viewer need them: a HEIC or HEIF photo written as a JPEG
// beside it, and HEIC pictures decoded to screen size. HEIC goes through libheif, which applies
// the picture's own rotation, mirroring and crop; JPEG through libjpeg-turbo. Qt-free; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::ImageIO {

// Writes the photo at `path` as a JPEG of quality 92 next to it (the extension replaced by "jpg",
// created anew: an existing file is never replaced), carrying the photo's EXIF (its Orientation
// set to 1, since the pixels are already turned; left out when over 65,533 bytes), XMP and ICC
// profile, with the photo's modification time. The path of the JPEG, or nothing: then no JPEG is
// left behind.
std::optional<std::string> convertHEICToJPEG(const std::string &path);

// An 8-bit RGBA picture.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The HEIC or HEIF picture at `path` with its transforms applied, scaled so that its longer side
// is at most `maxPixelSize`; nothing when it can't be read or claims more than `maxMegapixels`
// millions of pixels (checked before any pixel is decoded).
std::optional<Pixels> decodeHEIC(const std::string &path, int maxPixelSize,
                                 double maxMegapixels = 300);

// Sets the Orientation of an EXIF block (a TIFF structure, "II" or "MM") to 1; false when the
// block can't be read (it is then left as it was). Without an Orientation tag there is nothing to
// set, which is true.
bool resetOrientation(std::vector<uint8_t> &tiff);

} // namespace Platform::ImageIO
