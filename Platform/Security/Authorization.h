// Who may do what: an authority decides whether a process may perform an action, named as the
// system's policy names it ("com.tarsel.app.helper.format"). The process is named by its pid, its
// start time and its user, so that a pid reused by another process is not mistaken for it.
//
// The Linux authority is polkit (org.freedesktop.PolicyKit1 on the system bus, started on demand):
// each action's policy says who is allowed (an active local session, an administrator who
// authenticates, rules in /etc/polkit-1/rules.d). Where the user can answer a question, polkit's
// agent may ask them to authenticate first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Platform::Security {

struct AuthorizationSubject {
    pid_t pid = 0;
    unsigned long long startTime = 0; // clock ticks since boot (field 22 of /proc/PID/stat)
    uid_t uid = 0;
};

struct AuthorizationResult {
    bool authorized = false;
    // Why the authority couldn't answer (it isn't running, the call failed); not authorized then.
    std::optional<std::string> failure = {};
};

class Authority {
public:
    virtual ~Authority() = default;
    // Asks whether `subject` may perform `action`; blocks until the authority answers (or, when
    // it asks the user to authenticate, until they did).
    virtual AuthorizationResult check(const AuthorizationSubject &subject,
                                      const std::string &action) const = 0;
};

// polkit on the system bus. Safe from any thread.
std::shared_ptr<const Authority> polkitAuthority();

} // namespace Platform::Security
