// Turns a reply-callback call into a blocking one: the host's FUSE worker threads wait for each
// answer. The reply may come on any thread, before or after the call returns; a second reply is
// ignored.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace Platform::FSKitHost {

template <typename... Values> class Awaiter {
public:
    std::function<void(Values...)> reply() {
        return [state = state_](Values... values) {
            std::lock_guard guard(state->lock);
            if (state->values)
                return;
            state->values.emplace(std::move(values)...);
            state->done.notify_all();
        };
    }

    std::tuple<Values...> wait() {
        std::unique_lock guard(state_->lock);
        state_->done.wait(guard, [&] { return state_->values.has_value(); });
        return std::move(*state_->values);
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable done;
        std::optional<std::tuple<Values...>> values;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Calls `call(reply)` and returns what the reply carried.
template <typename... Values, typename Call> std::tuple<Values...> await(Call &&call) {
    Awaiter<Values...> awaiter;
    call(awaiter.reply());
    return awaiter.wait();
}

} // namespace Platform::FSKitHost
