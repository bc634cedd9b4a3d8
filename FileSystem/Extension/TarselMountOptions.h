// The mount options the volume understands, and their grammar.
//
// Options arrive as a list of strings: "-o" with a comma-separated list ("rdonly" or "ro",
// "uid=", "gid=", "umask="), and "-u", "-g", "-m" (octal base mode). A two-character option takes
// the next string as its value; a longer one carries its value inline ("-ordonly").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TarselMountOptions {
    bool wantReadOnly = false;
    uint32_t uid = 99;
    uint32_t gid = 99;
    uint32_t baseMode = 0777;

    bool operator==(const TarselMountOptions &) const = default;
};

// Applies `options` in order to `settings`. Options that the volume does not know are ignored.
void applyTaskOptions(const std::vector<std::string> &options, TarselMountOptions &settings);

// The host's requested mount options: bit 0 asks for a read-only mount.
constexpr uint64_t TarselRequestedMountReadOnly = 1;
