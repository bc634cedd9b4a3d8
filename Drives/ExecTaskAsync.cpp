/*
 * Runs a blocking process call on a detached background task while the coroutine is suspended, and
 * passes a stop request on through a shared cancellation object.
 */
#include "Drives/ExecTaskAsync.h"

#include "Platform/Concurrency/Concurrency.h"

namespace Tarsel {

QCoro::Task<Expected<ExecResult, ExecError>> runAsync(std::string executable,
                                                      std::vector<std::string> arguments,
                                                      ExecOptions options, std::stop_token stop) {
    auto cancellation = std::make_shared<ExecCancellation>();
    // This raw pointer stays valid because the work lambda below also holds the shared_ptr, so the
    // object lives as long as the run.
    options.cancellation = cancellation.get();
    std::stop_callback onStop(stop, [cancellation] { cancellation->cancel(); });
    auto work = [executable = std::move(executable), arguments = std::move(arguments),
                 options = std::move(options),
                 cancellation] { return ExecTask::run(executable, arguments, options); };
    auto running = Platform::Concurrency::runDetached(Platform::Concurrency::QoS::userInitiated,
                                                      std::move(work));
    auto result = co_await running;
    co_return result;
}

} // namespace Tarsel
