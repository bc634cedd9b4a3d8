// Internal: the timer thread shared by after() and timer sources.
#pragma once

#include "Platform/Dispatch/Dispatch.h"

#include <chrono>

namespace Platform::Dispatch::detail {

using Clock = std::chrono::steady_clock;

// Runs `work` on the timer thread at `when`; `work` must only hand work on, never block.
void scheduleAt(Clock::time_point when, Work work);

} // namespace Platform::Dispatch::detail
