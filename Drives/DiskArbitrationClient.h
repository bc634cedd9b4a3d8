// Mount, unmount and eject requests to the disk arbitration (udisks2, through
// Platform/DiskArbitration), each a suspending call that ends when the arbitration answers. A
// refusal is a Failure with the arbitration's status and a complete sentence for the user.
//
// No request names a mount point or a file system: a mount without arguments lets the system
// choose (Tarsel's file system while its module is enabled, else the system's read-only NTFS
// driver), and "rdonly" asks for a read-only mount.
//
// Every request is answered: the arbitration gives up after 60 seconds (a mount after 90), and a
// request still unanswered a little later ends here as timed out; an answer that comes after that
// is dropped. The calls may run on any thread with an event loop; several may run at once.
#pragma once

#include "Platform/DiskArbitration/DiskArbitration.h"
#include "Platform/Dispatch/Dispatch.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Tarsel {

class DiskArbitrationClient {
public:
    struct Failure {
        int32_t status = -1; // the dissenter's status, or -1 when the arbitration was not asked
        std::string message;

        const std::string &description() const { return message; }
        bool operator==(const Failure &) const = default;
    };
    // Nothing when the request succeeded.
    using Outcome = std::optional<Failure>;

    static QCoro::Task<Outcome> unmount(std::string bsdName, std::string action);
    static QCoro::Task<Outcome> unmount(std::string bsdName, std::string action, bool force);
    static QCoro::Task<Outcome> forceUnmount(std::string bsdName, std::string action);
    static QCoro::Task<Outcome> unmountWholeDisk(std::string bsdName, std::string action);
    static QCoro::Task<Outcome> eject(std::string bsdName, std::string action);
    static QCoro::Task<Outcome> mount(std::string bsdName, std::string action);
    static QCoro::Task<Outcome> mountReadOnly(std::string bsdName, std::string action);

    // A refusal because the volume is in use: EBUSY's status, or the arbitration's own busy code.
    static bool isBusy(const Failure &failure);

    // The sessions requests are made on; set once by the app's composition root (without one,
    // every request fails with "Couldn't connect to DiskArbitration.").
    static void setSessionFactory(Platform::DiskArbitration::SessionFactory factory);

    // How long a request waits for its answer before it ends as timed out.
    struct Limits {
        std::chrono::milliseconds request{65'000};
        std::chrono::milliseconds mount{95'000};
    };
    static void setLimitsForTesting(std::optional<Limits> limits);

    // The serial queue every request's answer arrives on.
    static Platform::Dispatch::QueuePtr requestQueue();
};

} // namespace Tarsel
