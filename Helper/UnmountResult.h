// The reply to an unmount request, which only the helper has: {"unmounted": true}.
#pragma once

#include "Drives/Core/HelperProtocol.h"

namespace Tarsel::Helper {

struct UnmountResult {
    bool unmounted = false;
    bool operator==(const UnmountResult &) const = default;
};

} // namespace Tarsel::Helper

namespace Tarsel {

template <> struct HelperWireCoding<Helper::UnmountResult> {
    static nlohmann::json encode(const Helper::UnmountResult &result);
    static Expected<Helper::UnmountResult, HelperDecodingError> decode(const nlohmann::json &value,
                                                                       const std::string &path);
};

} // namespace Tarsel
