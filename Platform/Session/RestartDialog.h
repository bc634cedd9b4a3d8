// Asks the desktop session to show its restart dialog; the user confirms or cancels there.
#pragma once

namespace Platform::Session {

// The session manager's Reboot, else the logout prompt's promptReboot, on the session bus. False
// when neither answers.
bool requestRestartDialog();

} // namespace Platform::Session
