// The helper's log: the system log, subsystem "com.tarsel.app.helper", category "helper". Every
// part of the helper writes through these two calls.
#pragma once

#include <string_view>

namespace Tarsel::Helper {

void logInfo(std::string_view message);
void logError(std::string_view message);

} // namespace Tarsel::Helper
