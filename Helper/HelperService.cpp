/*
 * Turns one encoded request into one encoded reply and holds off the idle exit meanwhile. perform
 * decodes the bytes and picks a queue: a handshake goes straight to the queries queue, while any
 * other request first waits on the authorization queue and then moves to the mutations or the
 * queries queue. There handleRequest picks the operation by payload type, and the reply templates
 * log a failure and wrap the value or the error in an envelope. Queued work shares the
 * HelperSystem and the idle controller through shared pointers, and each decoded request is one
 * activity of that controller.
 */
#include "Helper/HelperService.h"

#include "Helper/HealthReading.h"
#include "Helper/HelperLog.h"
#include "Helper/HelperText.h"
#include "Helper/LaunchIdentity.h"
#include "Helper/NTFSTool.h"
#include "Helper/Remount.h"
#include "Platform/Dispatch/Dispatch.h"

namespace Tarsel::Helper {

namespace {

// Serial and one per process, so a repair asked for on one connection starts only after a format
// from another has returned.
const Platform::Dispatch::QueuePtr &mutationsQueue() {
    // Never destroyed (nor the one below): a request may still run on it while the process exits.
    static const auto *queue = new Platform::Dispatch::QueuePtr(Platform::Dispatch::makeSerialQueue(
        "com.tarsel.app.helper.mutations", Platform::Dispatch::QoS::userInitiated));
    return *queue;
}

// Where requests wait for the authority's answer, which may take as long as a user needs to
// authenticate.
const Platform::Dispatch::QueuePtr &authorizationQueue() {
    static const auto queue = Platform::Dispatch::makeConcurrentQueue(
        "com.tarsel.app.helper.authorization", Platform::Dispatch::QoS::userInitiated);
    return queue;
}

const Platform::Dispatch::QueuePtr &queriesQueue() {
    static const auto *queue = new Platform::Dispatch::QueuePtr(Platform::Dispatch::makeConcurrentQueue(
        "com.tarsel.app.helper.queries", Platform::Dispatch::QoS::userInitiated));
    return *queue;
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

// A failure is logged as code, message and detail before it is encoded, so the operations' callers
// need not log it themselves.
template <class T> std::string reply(Expected<T, HelperError> outcome) {
    HelperEnvelope<T> envelope;
    if (outcome) {
        envelope.value = std::move(outcome).value();
    } else {
        const HelperError &error = outcome.error();
        logError(std::string(rawValue(error.code)) + ": " + error.message + " " +
                 error.detail.value_or(""));
        envelope.error = error;
    }
    return encodeHelperEnvelope(envelope);
}

// For operations that can also fail in running a command. A HelperError goes on to the overload
// above, which logs it; an ExecError is logged here and becomes an internalError with its
// description as the message. A third alternative in DriveFailure would make std::get throw, so it
// would need a branch of its own.
template <class T> std::string reply(Expected<T, DriveFailure> outcome) {
    if (outcome) {
        return reply(Expected<T, HelperError>(std::move(outcome).value()));
    }
    if (const auto *error = std::get_if<HelperError>(&outcome.error())) {
        return reply(Expected<T, HelperError>(unexpected(*error)));
    }
    const std::string description = std::get<ExecError>(outcome.error()).description();
    logError("internal: " + description);
    HelperEnvelope<T> envelope;
    envelope.error = HelperError{HelperError::Code::internalError, description};
    return encodeHelperEnvelope(envelope);
}

} // namespace

HelperService::HelperService(uint32_t clientUID, uint32_t clientGID,
                             std::shared_ptr<const HelperSystem> system,
                             std::shared_ptr<IdleExitController> idle,
                             std::optional<ClientProcess> client)
    : clientUID_(clientUID), clientGID_(clientGID), system_(std::move(system)),
      idle_(std::move(idle)), client_(client) {}

void HelperService::perform(std::string_view data, Reply reply) const {
    auto request = decodeHelperRequest(data);
    // No activity has begun on this path, so it must not end one. The envelope carries only an
    // error; HandshakeResult merely gives it a type.
    if (!request) {
        HelperEnvelope<HandshakeResult> envelope;
        envelope.error =
            HelperError{HelperError::Code::unsupportedProtocol,
                        TARSEL_TRANSLATE_NOOP("Tarsel", "The helper didn't understand the request. Update Tarsel.")};
        reply(encodeHelperEnvelope(envelope));
        return;
    }
    // Read before the request is moved into one of the lambdas below.
    const bool isHandshake = std::holds_alternative<HelperRequest::Handshake>(request->payload);
    // Counted before anything is queued, so that an idle timer going off while the request waits,
    // perhaps for the user, finds a count above zero. Each path below ends the activity once; a
    // missed end would keep the count up and the helper running.
    idle_->beginActivity();
    // The service lives as long as its connection; the work holds what it needs by value.
    if (isHandshake) {
        queriesQueue()->async(
            [service = *this, request = std::move(request).value(), reply = std::move(reply)] {
                reply(service.handleRequest(request));
                service.idle_->endActivity();
            });
        return;
    }
    // mutable lets this lambda move the request and the callback on into the second one instead of
    // copying them.
    authorizationQueue()->async([service = *this, request = std::move(request).value(),
                                 reply = std::move(reply)]() mutable {
        if (auto refusal = authorizationRefusal(service.system_->authority.get(), service.client_,
                                                request)) {
            logInfo("Refused " + std::string(request.caseName()) + " for uid " +
                    std::to_string(service.clientUID_));
            // The qualified name is needed because the captured callback, also called reply, hides
            // the template.
            reply(::Tarsel::Helper::reply(Expected<ToolResult, HelperError>(unexpected(*refusal))));
            service.idle_->endActivity();
            return;
        }
        // Reading a health log changes no drive: it need not wait behind a format.
        const bool changesADrive = !std::holds_alternative<HealthRequest>(request.payload);
        (changesADrive ? mutationsQueue() : queriesQueue())
            ->async([service, request = std::move(request), reply = std::move(reply)] {
                // The reply goes before endActivity: when that brings the count to zero, a retired
                // helper exits at once, and the client could be left without an answer.
                reply(service.handleRequest(request));
                service.idle_->endActivity();
            });
    });
}

// Runs the operation on the calling thread and returns when it is done. It doesn't ask the
// authority itself: perform has done so by then for everything but a handshake.
std::string HelperService::handleRequest(const HelperRequest &request) const {
    const HelperSystem &system = *system_;
    const std::string uid = std::to_string(clientUID_);
    // The lambda is instantiated once for each payload type, and if constexpr drops the other
    // branches, so a branch may use members that only its own type has.
    return std::visit(
        [&](const auto &payload) -> std::string {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, HelperRequest::Handshake>) {
                return encodeHelperEnvelope(HelperEnvelope<HandshakeResult>{
                    HandshakeResult{helperProtocolVersion, helperVersionString(),
                                    helperBuildString(), clientUID_}});
            } else if constexpr (std::is_same_v<Payload, RemountRequest>) {
                logInfo("remount " + payload.bsdName + " with Tarsel (readOnly: " +
                        boolText(payload.readOnly) + ") for uid " + uid);
                return reply(remountVolume(system, payload.bsdName, payload.readOnly, payload.force,
                                           clientUID_, clientGID_));
            } else if constexpr (std::is_same_v<Payload, UnmountRequest>) {
                logInfo("unmount " + payload.bsdName);
                auto outcome = unmountVolume(system, payload);
                // The success value of unmountVolume is not used: the client gets
                // UnmountResult{true}, and a failure is passed on under that result type.
                if (!outcome) {
                    return reply(
                        Expected<UnmountResult, DriveFailure>(unexpected(outcome.error())));
                }
                return reply(Expected<UnmountResult, DriveFailure>(UnmountResult{true}));
            } else if constexpr (std::is_same_v<Payload, CheckRequest>) {
                logInfo(std::string(payload.repair ? "repair" : "check") + " " + payload.bsdName +
                        " for uid " + uid);
                return reply(checkVolume(system, payload.bsdName, payload.repair));
            } else if constexpr (std::is_same_v<Payload, HealthRequest>) {
                logInfo("health log of " + payload.bsdName + " for uid " + uid);
                return reply(readHealth(system, payload.bsdName));
            } else {
                // Takes each payload type not named above, so a new request type needs its own
                // branch before this one.
                logInfo("format " + payload.bsdName + " as NTFS for uid " + uid);
                return reply(formatVolume(system, payload));
            }
        },
        request.payload);
}

} // namespace Tarsel::Helper
