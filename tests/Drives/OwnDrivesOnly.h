// Drive list services that show their model only the drives a test made. A drive is the test's by
// its device name and its label together: loop devices are reused, and the monitor may still list
// the drive a finished test had under the same name (until its next scan), or another process's
// test drive, which the real tarsel of another test or another process's model may switch.
#pragma once

#include "Drives/Core/Drive.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarsel::test {

template <class Services> class OwnDrivesOnly : public Services {
public:
    using Services::Services;

    const std::vector<Tarsel::Drive> &monitorDrives() const override {
        const std::vector<Tarsel::Drive> &all = Services::monitorDrives();
        shown_.clear();
        std::copy_if(all.begin(), all.end(), std::back_inserter(shown_),
                     [&](const Tarsel::Drive &drive) {
                         return own_.contains({drive.bsdName, drive.name});
                     });
        return shown_;
    }
    // Shows the drive `bsdName` labelled `label` from now on.
    void adopt(const std::string &bsdName, const std::string &label) {
        own_.insert({bsdName, label});
        emit Services::drivesChanged();
    }
    void forgetOwnDrives() { own_.clear(); }

private:
    std::set<std::pair<std::string, std::string>> own_;
    mutable std::vector<Tarsel::Drive> shown_;
};

} // namespace tarsel::test
