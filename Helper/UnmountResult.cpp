#include "Helper/UnmountResult.h"

namespace Tarsel {

nlohmann::json
HelperWireCoding<Helper::UnmountResult>::encode(const Helper::UnmountResult &result) {
    return nlohmann::json{{"unmounted", result.unmounted}};
}

Expected<Helper::UnmountResult, HelperDecodingError>
HelperWireCoding<Helper::UnmountResult>::decode(const nlohmann::json &value,
                                                const std::string &path) {
    HelperWireObject object(value, path);
    Helper::UnmountResult result{object.boolean("unmounted")};
    if (object.error()) {
        return unexpected(*object.error());
    }
    return result;
}

} // namespace Tarsel
