// Pictures for the media viewer, decoded at most screen size: HEIC and HEIF through libheif with
// their transforms, everything else through Qt's readers turned as their EXIF says. A picture
// claiming more than 300 megapixels is not decoded at all.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace Tarsel {

std::optional<QImage> decodeViewerImage(const QString &path, int maxPixelSize);

// The screen's longer side in pixels (3000 without a screen).
int viewerPixelSize();

} // namespace Tarsel
