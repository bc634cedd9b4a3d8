// Why writing to drives is held back: setup is not finished, the helper is finishing an update by
// itself, or the computer must restart to use the updated file system.
#pragma once

namespace Tarsel {

enum class DriveLockReason { setupIncomplete, finishingUpdate, restartNeeded };

} // namespace Tarsel
