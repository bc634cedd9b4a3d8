// Activities on a Linux desktop: the desktop portal's Inhibit (suspend) on the session bus, else
// logind's idle inhibitor on the system bus, else nothing. Calls go out without waiting; an
// activity ended before its answer came is released when the answer comes. Main thread.
#pragma once

#include "Platform/ProcessInfo/ProcessInfo.h"

#include <QDBusConnection>

namespace Platform::ProcessInfo {

// Over the given buses; the defaults are the session and the system bus.
std::shared_ptr<Activities> makeDesktopActivities(QDBusConnection session, QDBusConnection system);
std::shared_ptr<Activities> makeDesktopActivities();

} // namespace Platform::ProcessInfo
