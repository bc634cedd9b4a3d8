// A daemon's record: the property list that says which program runs as root and which named
// services (sockets under /run/tarsel) start it. Keys: "Label", "Program" (an absolute path) and
// "MachServices" (a dictionary whose keys are the service names).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::ServiceManagement {

struct DaemonRecord {
    std::string label;
    std::string program;
    std::vector<std::string> services;
};

// Nothing when the file can't be read or lacks a label, an absolute program path or a service;
// names are 1 to 128 of [A-Za-z0-9._-].
std::optional<DaemonRecord> readDaemonRecord(const std::string &path);

} // namespace Platform::ServiceManagement
