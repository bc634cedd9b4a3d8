// A software updater for the shell's tests: its state is set by the test, and it counts the
// checks asked of it.
#pragma once

#include "Platform/SoftwareUpdate/SoftwareUpdater.h"

class FakeUpdater : public Platform::SoftwareUpdate::Updater {
public:
    bool automatic = true;
    QDateTime last;
    bool canCheck = true;
    int checks = 0;

    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool checks) override { automatic = checks; }
    QDateTime lastUpdateCheckDate() const override { return last; }
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override { ++checks; }
};
