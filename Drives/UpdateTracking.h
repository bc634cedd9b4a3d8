// The two answers of update tracking that the drive services ask: whether this launch follows an
// app update, and whether an update happened since the computer last started. The app shell's
// update tracking gives them; tests set their own.
#pragma once

namespace Tarsel {

class UpdateTracking {
public:
    virtual ~UpdateTracking() = default;
    virtual bool launchedAfterUpdate() const = 0;
    virtual bool updatedSinceBoot() const = 0;
};

} // namespace Tarsel
