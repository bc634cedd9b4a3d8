/*
 * Translates the bridge's record numbers and type codes into the host's identifiers and item
 * types, and describes an item in text.
 */
#include "TarselNTFSItem.h"

#include <cstdio>

namespace FS = Platform::FSKit;

namespace {

constexpr uint64_t rootMFT = 5;
constexpr uint64_t itemIDOffset = 64;

} // namespace

FS::FSItemID TarselNTFSItem::itemIDForMFTNo(uint64_t mftNo) {
    // Record 6 becomes 70, and record 0 becomes 64.
    return mftNo == rootMFT ? FS::FSItemIDRootDirectory : mftNo + itemIDOffset;
}

FS::FSItemType TarselNTFSItem::fsItemTypeForType(int32_t type) {
    // The cast relies on both sides numbering these types alike.
    return type >= 1 && type <= 7 ? static_cast<FS::FSItemType>(type) : FS::FSItemType::unknown;
}

std::string TarselNTFSItem::description() const {
    char text[80];
    std::snprintf(text, sizeof text, "<TarselNTFSItem mft=%llu type=%d>",
                  static_cast<unsigned long long>(mftNo_), type);
    return text;
}
