#include "TarselLog.h"

namespace {

constexpr const char *subsystem = "com.tarsel.app.filesystem";

} // namespace

namespace TarselLog {

const Platform::Log::Logger &filesystem() {
    static const Platform::Log::Logger logger(subsystem, "filesystem");
    return logger;
}

const Platform::Log::Logger &device() {
    static const Platform::Log::Logger logger(subsystem, "device");
    return logger;
}

const Platform::Log::Logger &volume() {
    static const Platform::Log::Logger logger(subsystem, "volume");
    return logger;
}

} // namespace TarselLog
