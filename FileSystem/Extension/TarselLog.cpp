#include "TarselLog.h"

namespace {

constexpr const char *subsystem = "com.tarsel.app.filesystem";

} // namespace

namespace TarselLog {

// The loggers are never destroyed: FUSE's worker threads may log while the process exits.
const Platform::Log::Logger &filesystem() {
    static const auto *logger = new Platform::Log::Logger(subsystem, "filesystem");
    return *logger;
}

const Platform::Log::Logger &device() {
    static const auto *logger = new Platform::Log::Logger(subsystem, "device");
    return *logger;
}

const Platform::Log::Logger &volume() {
    static const auto *logger = new Platform::Log::Logger(subsystem, "volume");
    return *logger;
}

} // namespace TarselLog
