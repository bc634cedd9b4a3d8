// The helper's daemon service as the tests set it: a status, what registering and unregistering
// do, and statuses that later reads give one after the other.
#pragma once

#include "Drives/HelperManager.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace tarsel::test {

class FakeDaemonService : public Tarsel::HelperDaemonService {
public:
    Status status() override {
        ++reads;
        if (onRead)
            onRead(reads);
        if (!upcoming.empty()) {
            status_ = upcoming.front();
            upcoming.pop_front();
        }
        return status_;
    }
    std::optional<std::string> registerService() override {
        status_ = statusAfterRegistering;
        return registerFailure;
    }
    std::optional<std::string> unregisterService() override {
        if (!unregisterFailure)
            status_ = Status::notRegistered;
        return unregisterFailure;
    }

    Status status_ = Status::enabled;
    Status statusAfterRegistering = Status::enabled;
    std::optional<std::string> registerFailure;
    std::optional<std::string> unregisterFailure;
    std::deque<Status> upcoming; // what the next reads find, before status_ again
    int reads = 0;
    std::function<void(int read)> onRead; // called at each read (from 1), before it answers
};

} // namespace tarsel::test
