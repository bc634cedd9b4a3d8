/*
 * Hands out activities that hold nothing: each begin returns the next token, counting from 1, and
 * ending one does nothing.
 */
#include "Platform/ProcessInfo/ProcessInfo.h"

namespace Platform::ProcessInfo {

namespace {

class NoActivities final : public Activities {
public:
    ActivityToken beginActivity(const std::string &) override { return ++last_; }
    void endActivity(ActivityToken) override {}

private:
    ActivityToken last_ = 0;
};

} // namespace

std::shared_ptr<Activities> makeNoActivities() {
    return std::make_shared<NoActivities>();
}

} // namespace Platform::ProcessInfo
