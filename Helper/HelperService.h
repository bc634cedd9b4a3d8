// The object each accepted connection is served by: one JSON request per message, run on one of
// two process-wide queues (handshakes and health reads on a concurrent one, every drive-changing
// request on one serial queue shared by all connections), answered with exactly one JSON reply
// envelope. Every request but the handshake is first authorised for the client process (off both
// queues, as the user may be asked to authenticate); a refusal is the reply, and nothing is done.
#pragma once

#include "Drives/Core/HelperProtocol.h"
#include "Helper/HelperAuthorization.h"
#include "Helper/HelperSystem.h"
#include "Helper/IdleExitController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tarsel::Helper {

class HelperService {
public:
    using Reply = std::function<void(std::string reply)>;

    // `client` names the connected process to the authority; without it only root is served
    // more than handshakes.
    HelperService(uint32_t clientUID, uint32_t clientGID,
                  std::shared_ptr<const HelperSystem> system,
                  std::shared_ptr<IdleExitController> idle,
                  std::optional<ClientProcess> client = std::nullopt);

    uint32_t clientUID() const { return clientUID_; }
    uint32_t clientGID() const { return clientGID_; }

    // Calls `reply` exactly once: at once when the request can't be decoded, otherwise from the
    // queue that ran it.
    void perform(std::string_view data, Reply reply) const;
    // Runs one decoded request and returns the encoded reply envelope.
    std::string handleRequest(const HelperRequest &request) const;

private:
    uint32_t clientUID_;
    uint32_t clientGID_;
    std::shared_ptr<const HelperSystem> system_;
    std::shared_ptr<IdleExitController> idle_;
    std::optional<ClientProcess> client_;
};

} // namespace Tarsel::Helper
