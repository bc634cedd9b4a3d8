// The key that names one drive across remounts and renames of its device: its volume UUID, else
// its name, "|" and its total size in decimal. Remembered choices and a drive root's identifier use
// it.
#pragma once

#include "Drives/Core/Drive.h"

#include <string>

namespace Tarsel {

inline std::string driveKey(const Drive &drive) {
    if (drive.volumeUUID)
        return *drive.volumeUUID;
    return drive.name + "|" + std::to_string(drive.totalSize);
}

} // namespace Tarsel
