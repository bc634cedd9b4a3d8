// Option lists as mount options are written: parts separated by commas, each a name or a
// name=value ("rw,uid=1000,umask=022"). The mount table, the mount helper's -o and the volume's
// task options all use this form.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

// The parts of `list` in order, each trimmed of spaces and tabs; empty parts are left out.
std::vector<std::string_view> optionParts(std::string_view list);

// Whether some part of `list` is exactly `option` (letter case counts).
bool hasOption(std::string_view list, std::string_view option);

// The value of the first part that reads `name`=value; nullopt when no part does.
std::optional<std::string_view> optionValue(std::string_view list, std::string_view name);

} // namespace Platform
