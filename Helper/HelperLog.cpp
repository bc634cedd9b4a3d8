#include "Helper/HelperLog.h"

#include "Platform/Log/Log.h"

namespace Tarsel::Helper {

namespace {

const Platform::Log::Logger &logger() {
    // Never destroyed: requests on the helper's queues may log while the process exits.
    static const auto *shared = new Platform::Log::Logger("com.tarsel.app.helper", "helper");
    return *shared;
}

} // namespace

void logInfo(std::string_view message) {
    logger().write(Platform::Log::Level::info, message);
}

void logError(std::string_view message) {
    logger().write(Platform::Log::Level::error, message);
}

} // namespace Tarsel::Helper
