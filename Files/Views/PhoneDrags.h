// The phone view's drag in flight, as the browser's drop targets see it: whether one is pending
// (a phone drag carries no file URLs, so its items are only known to the phone view), and the
// import of its items into a folder. The phone view installs its own; until then none is pending.
#pragma once

#include <QUrl>

namespace Tarsel {

class PhoneDrags {
public:
    virtual ~PhoneDrags() = default;

    // The installed one; until one is installed, one that never has a drag pending.
    static PhoneDrags &shared();
    // Installs `drags` (not owned); nullptr returns to the default.
    static void install(PhoneDrags *drags);

    virtual bool hasPendingDrag() const = 0;
    // Starts the import of the pending drag's items into `folder` and forgets the drag; false
    // with none pending.
    virtual bool dropPendingPhoneDrag(const QUrl &folder) = 0;
};

} // namespace Tarsel
