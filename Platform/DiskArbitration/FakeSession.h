// A disk-arbitration session for unit tests: disks and their descriptions are what the test
// puts in, requests are recorded and answered with what the test chose, and the test announces
// disk events itself.
#pragma once

#include "Platform/DiskArbitration/DiskArbitration.h"

#include <map>
#include <mutex>

namespace Platform::DiskArbitration {

class FakeSession final : public Session {
public:
    struct Request {
        std::string verb; // "mount", "unmount", "eject"
        std::string bsdName;
        std::vector<std::string> arguments = {}; // a mount's
        UnmountOptions unmountOptions = {};

        bool operator==(const Request &) const = default;
    };

    // The disks the session knows, by BSD name.
    void setDisk(const Description &description);
    void removeDisk(const std::string &bsdName);
    // The answer the next requests for `bsdName` get (nothing: success).
    void setAnswer(const std::string &bsdName, std::optional<Dissenter> answer);
    std::vector<Request> requests() const;

    // Announce events, on the session's queue, as the arbitration would.
    void announceAppeared(const std::string &bsdName);
    void announceDisappeared(const std::string &bsdName);
    void announceChanged(const std::string &bsdName, const std::vector<std::string> &keys);

    void onDiskAppeared(DiskHandler handler) override;
    void onDiskDisappeared(DiskHandler handler) override;
    void onDescriptionChanged(DescriptionHandler handler) override;
    void setDispatchQueue(Dispatch::QueuePtr queue) override;
    std::optional<Disk> diskFromBSDName(const std::string &bsdName) override;
    std::optional<Description> copyDescription(const Disk &disk) override;
    std::optional<Disk> copyWholeDisk(const Disk &disk) override;
    void mount(const Disk &disk, const std::vector<std::string> &arguments,
               Completion completion) override;
    void unmount(const Disk &disk, UnmountOptions options, Completion completion) override;
    void eject(const Disk &disk, Completion completion) override;

private:
    void answer(Request request, Completion completion);
    Dispatch::QueuePtr queue() const;

    mutable std::mutex mutex_;
    std::map<std::string, Description> disks_;
    std::map<std::string, std::optional<Dissenter>> answers_;
    std::vector<Request> requests_;
    DiskHandler appeared_, disappeared_;
    DescriptionHandler changed_;
    Dispatch::QueuePtr queue_;
};

} // namespace Platform::DiskArbitration
