// Check, repair and format of NTFS partitions through Tarsel's NTFS tool, run as root. The tool
// is the signed tarsel-ntfs beside the helper; it is opened once, checked through that open file
// and run from it, so the file checked is the file run.
#pragma once

#include "Drives/Core/Expected.h"
#include "Drives/Core/HelperProtocol.h"
#include "Helper/HelperSystem.h"

#include <string>
#include <vector>

namespace Tarsel::Helper {

inline constexpr const char *ntfsToolIdentifier = "com.tarsel.app.ntfs";
inline constexpr size_t toolOutputCharacters = 64000;

// Runs the tool with `arguments` and hands back its exit code and the last 64,000 characters of
// its output, uninterpreted.
Expected<ToolResult, HelperError> runNTFSTool(const HelperSystem &system,
                                              const std::vector<std::string> &arguments);

Expected<ToolResult, HelperError> checkVolume(const HelperSystem &system,
                                              const std::string &bsdName, bool repair);
Expected<ToolResult, HelperError> formatVolume(const HelperSystem &system,
                                               const FormatRequest &request);

// The label passed to the tool: no control characters, no blanks at either end, no leading
// hyphens, at most 32 characters; "NTFS" when nothing is left.
std::string sanitizeLabel(const std::string &label);

} // namespace Tarsel::Helper
