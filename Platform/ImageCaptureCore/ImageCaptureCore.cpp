/*
 * Hands out item identities from one atomic counter, starting at 1 and unique across threads.
 */
#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

namespace Platform::ImageCaptureCore {

static std::atomic<uint64_t> nextIdentity{1};

ICCameraItem::ICCameraItem() : identity_(nextIdentity.fetch_add(1)) {}

} // namespace Platform::ImageCaptureCore
