// The process runner for the app's coroutines: the same run as ExecTask::run, suspending the
// awaiting coroutine instead of blocking its thread.
#pragma once

#include "Drives/Core/ExecTask.h"

#include <qcoro/qcorotask.h>

#include <stop_token>

namespace Tarsel {

// Runs the child on the user-initiated global queue and resumes the awaiting coroutine on its own
// thread with the result. Triggering `stop` ends the child as ExecCancellation does (its process
// group is terminated, then killed) and the run returns normally, with `timedOut` false and the
// exit code of the ended child; `options.cancellation` is not used.
QCoro::Task<Expected<ExecResult, ExecError>> runAsync(std::string executable,
                                                      std::vector<std::string> arguments,
                                                      ExecOptions options = {},
                                                      std::stop_token stop = {});

} // namespace Tarsel
