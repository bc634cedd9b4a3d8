// Opening an address with the desktop's default app (a web page in the browser), through
// xdg-open, started detached with the address as its one argument.
#pragma once

#include <QString>
#include <QUrl>

namespace Platform::Workspace {

// False when the address is not an http, https, mailto or file address, or xdg-open could not be
// started.
bool open(const QUrl &url);

// The program open() runs; tests point it at a stand-in (empty: xdg-open from /usr/bin).
void setOpenProgramForTesting(const QString &program);

} // namespace Platform::Workspace
