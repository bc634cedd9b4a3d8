// The file-system object the host talks to about whole disks: probe, load and unload, and the
// check and format tasks. It keeps the loaded volumes by their disk's BSD name and remembers the
// last loaded resource, on which the tasks work.
#pragma once

#include "Platform/FSKit/FSUnaryFileSystem.h"
#include "TarselNTFSVolume.h"

#include <map>
#include <mutex>
#include <string>

class TarselNTFSFileSystem final
    : public Platform::FSKit::FSUnaryFileSystem,
      public Platform::FSKit::FSUnaryFileSystemOperations,
      public Platform::FSKit::FSManageableResourceMaintenanceOperations {
public:
    TarselNTFSFileSystem();

    void didFinishLoading() override;
    void probeResource(
        const Platform::FSKit::FSResourcePtr &resource,
        std::function<void(Platform::FSKit::FSProbeResult result, Platform::FSKit::FSErrno error)>
            reply) override;
    void loadResource(
        const Platform::FSKit::FSResourcePtr &resource,
        const Platform::FSKit::FSTaskOptions &options,
        std::function<void(Platform::FSKit::FSVolumePtr volume, Platform::FSKit::FSErrno error)>
            reply) override;
    void unloadResource(const Platform::FSKit::FSResourcePtr &resource,
                        const Platform::FSKit::FSTaskOptions &options,
                        Platform::FSKit::FSErrorReply reply) override;
    void wipeResource(const Platform::FSKit::FSBlockDeviceResourcePtr &resource,
                      std::function<void(Platform::FSKit::FSErrno error)> completion) override;

    Platform::FSKit::FSTaskStart startCheck(const Platform::FSKit::FSTaskPtr &task,
                                            const Platform::FSKit::FSTaskOptions &options) override;
    Platform::FSKit::FSTaskStart
    startFormat(const Platform::FSKit::FSTaskPtr &task,
                const Platform::FSKit::FSTaskOptions &options) override;

    // The registry, as the tasks see it.
    TarselNTFSVolumePtr volumeForBSDName(const std::string &bsdName) const;
    Platform::FSKit::FSBlockDeviceResourcePtr lastResource() const;
    size_t volumeCount() const;

private:
    mutable std::mutex volumesLock_; // guards the two below; never held with any other lock
    std::map<std::string, TarselNTFSVolumePtr> volumesByBSDName_;
    Platform::FSKit::FSBlockDeviceResourcePtr lastResource_;
};
