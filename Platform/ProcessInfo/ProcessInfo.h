// Process activities: while one is held, the computer does not suspend on its own for being idle
// (the screen may still blank). The app holds one while files are copied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::ProcessInfo {

using ActivityToken = uint64_t;

class Activities {
public:
    virtual ~Activities() = default;
    // Begins an activity for `reason`, shown to the user where the desktop lists who holds off
    // suspend. Never fails: where nothing can hold it, the token does nothing.
    virtual ActivityToken beginActivity(const std::string &reason) = 0;
    // Ends the activity; an unknown or ended token is ignored.
    virtual void endActivity(ActivityToken token) = 0;
};

// Activities that hold nothing (tests, tools).
std::shared_ptr<Activities> makeNoActivities();

} // namespace Platform::ProcessInfo
