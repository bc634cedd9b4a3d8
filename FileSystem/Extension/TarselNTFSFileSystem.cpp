// The file-system object: creation, the library's log lines, probe, load and unload.
#include "TarselNTFSFileSystem.h"

#include "TarselLog.h"
#include "TarselVolumeIdentifier.h"

#include <cerrno>
#include <utility>

namespace FS = Platform::FSKit;

namespace {

// The library's complete lines.
void logLibraryLine(bool isError, const char *line) {
    TarselLog::filesystem().log(isError ? Platform::Log::Level::error
                                        : Platform::Log::Level::defaultLevel,
                                "libntfs: %s", line);
}

// Null when the resource is not a block device. Each caller answers that in its own way: probe
// with "not recognized", load with EINVAL, unload with success.
std::shared_ptr<FS::FSBlockDeviceResource> blockDevice(const FS::FSResourcePtr &resource) {
    return std::dynamic_pointer_cast<FS::FSBlockDeviceResource>(resource);
}

// A label the host can show: its text when valid UTF-8, else nothing.
std::string usableLabel(const char *label) {
    std::string text(label);
    return FS::isValidUTF8(text) ? text : std::string();
}

// Probe uses this for the container and load for the volume, so both identifiers of a disk come
// from the same computation on its serial number.
FS::FSUUID identifierForSerial(uint64_t serial) {
    return FS::FSUUID(tarselIdentifierBytes(serial));
}

} // namespace

TarselNTFSFileSystem::TarselNTFSFileSystem() {
    // The library is set up and its log sink installed in the constructor, before the host can
    // call a method that probes or mounts.
    ntfsb_global_init();
    ntfsb_set_log_sink(&logLibraryLine);
    setContainerStatus(FS::FSContainerStatus::ready());
}

void TarselNTFSFileSystem::didFinishLoading() {
    setContainerStatus(FS::FSContainerStatus::ready());
}

// Three answers are possible: not recognized, recognized but not usable, and usable. Each is sent
// with error 0, because a disk that is not NTFS is a valid finding and not a failed probe.
void TarselNTFSFileSystem::probeResource(
    const FS::FSResourcePtr &resource, std::function<void(FS::FSProbeResult, FS::FSErrno)> reply) {
    auto device = blockDevice(resource);
    if (!device) {
        reply(FS::FSProbeResult::notRecognizedProbeResult(), 0);
        return;
    }
    const std::string bsdName = device->BSDName();
    // The adapter lives on the stack, which is enough because the callbacks are used only for the
    // one probe call below.
    TarselBlockDevice adapter(device);
    const ntfsb_device_callbacks callbacks = adapter.callbacks();
    ntfsb_probe_info info{};
    const int rc = ntfsb_probe(&callbacks, &info);
    if (rc == -EINVAL) {
        TarselLog::filesystem().info("%s is not NTFS", bsdName.c_str());
        reply(FS::FSProbeResult::notRecognizedProbeResult(), 0);
        return;
    }
    if (rc < 0) {
        TarselLog::filesystem().error("%s is NTFS but cannot be parsed (rc=%d)", bsdName.c_str(),
                                      rc);
        // No serial number could be read, so the identifier is random and differs from one probe
        // to the next.
        reply(FS::FSProbeResult::recognizedProbeResult(
                  "", FS::FSContainerIdentifier(FS::FSUUID::random())),
              0);
        return;
    }
    const std::string label = usableLabel(info.label);
    TarselLog::filesystem().info("%s NTFS %d.%d label=\"%s\" dirty=%d hibernated=%d",
                                 bsdName.c_str(), info.major_version, info.minor_version,
                                 label.c_str(), info.dirty, info.hibernated);
    reply(FS::FSProbeResult::usableProbeResult(
              label, FS::FSContainerIdentifier(identifierForSerial(info.serial_number))),
          0);
}

// A disk that fails the probe still gets a volume and becomes the last resource. The check and
// format tasks work on that resource, so refusing the load would leave nothing for them to format
// or examine.
void TarselNTFSFileSystem::loadResource(const FS::FSResourcePtr &resource,
                                        const FS::FSTaskOptions &,
                                        std::function<void(FS::FSVolumePtr, FS::FSErrno)> reply) {
    auto device = blockDevice(resource);
    if (!device) {
        reply(nullptr, EINVAL);
        return;
    }
    const std::string bsdName = device->BSDName();
    // Shared here, unlike in the probe, because the volume keeps the adapter for as long as it
    // lives.
    auto adapter = std::make_shared<TarselBlockDevice>(device);
    const ntfsb_device_callbacks callbacks = adapter->callbacks();
    ntfsb_probe_info info{};
    const int rc = ntfsb_probe(&callbacks, &info);

    TarselNTFSVolumePtr volume;
    if (rc < 0) {
        const char *name = rc == -EINVAL ? "Unformatted" : "NTFS";
        volume = TarselNTFSVolume::make(adapter, FS::FSVolumeIdentifier(FS::FSUUID::random()),
                                        FS::FSFileName::nameWithString(name));
        // The mark makes activation fail with EINVAL, and it keeps the tasks from treating this
        // volume as mounted.
        if (volume)
            volume->setUnformatted(true);
        const std::string why = rc == -EINVAL
                                    ? std::string("not NTFS")
                                    : "NTFS that can't be opened, rc=" + std::to_string(rc);
        TarselLog::filesystem().notice("Loaded %s for maintenance only (%s)", bsdName.c_str(),
                                       why.c_str());
    } else {
        const std::string label = usableLabel(info.label);
        volume = TarselNTFSVolume::make(
            adapter, FS::FSVolumeIdentifier(identifierForSerial(info.serial_number)),
            FS::FSFileName::nameWithString(label.empty() ? "NTFS" : label));
        TarselLog::filesystem().info("Loaded %s (%s)", bsdName.c_str(), label.c_str());
    }
    // The factory gives null when it cannot create the volume's lock. Nothing has been registered
    // by then, so an earlier volume for the disk stays in place.
    if (!volume) {
        reply(nullptr, ENOMEM);
        return;
    }
    // Releasing a volume loaded earlier for the same disk unmounts it, which takes its lock:
    // that happens after the registry's lock is free.
    TarselNTFSVolumePtr replaced;
    {
        std::lock_guard guard(volumesLock_);
        // For a new name the subscript first adds a null entry, so "replaced" is null. For a known
        // name it receives the earlier volume.
        replaced = std::exchange(volumesByBSDName_[bsdName], volume);
        lastResource_ = device;
    }
    // Drops only this reference. If someone else still holds the earlier volume, it is unmounted
    // when the last holder lets go.
    replaced.reset();
    setContainerStatus(FS::FSContainerStatus::ready());
    reply(volume, 0);
}

void TarselNTFSFileSystem::unloadResource(const FS::FSResourcePtr &resource,
                                          const FS::FSTaskOptions &, FS::FSErrorReply reply) {
    auto device = blockDevice(resource);
    if (!device) {
        // Loading refuses such a resource, so there is nothing to undo.
        reply(0);
        return;
    }
    const std::string bsdName = device->BSDName();
    TarselNTFSVolumePtr volume;
    size_t remaining = 0;
    {
        std::lock_guard guard(volumesLock_);
        auto found = volumesByBSDName_.find(bsdName);
        if (found != volumesByBSDName_.end()) {
            // Taking the volume out of the map under the lock means that only one of two
            // simultaneous unloads gets it.
            volume = std::move(found->second);
            volumesByBSDName_.erase(found);
        }
        // The last resource may belong to a disk loaded later, and then it must stay available to
        // the tasks.
        if (lastResource_ && lastResource_->BSDName() == bsdName)
            lastResource_.reset();
        remaining = volumesByBSDName_.size();
    }
    // Unmounting takes the volume's own lock, so it waits until the registry's lock is free. It is
    // called explicitly because other holders of the volume could delay its destructor.
    if (volume)
        volume->unmountIfNeeded();
    if (remaining == 0)
        setContainerStatus(FS::FSContainerStatus::ready());
    TarselLog::filesystem().info("Unloaded %s", bsdName.c_str());
    reply(0);
}

void TarselNTFSFileSystem::wipeResource(const FS::FSBlockDeviceResourcePtr &,
                                        std::function<void(FS::FSErrno)> completion) {
    completion(ENOTSUP);
}

// Returns null for a name that is not loaded. The shared pointer keeps the volume alive for the
// caller even if it is unloaded meanwhile.
TarselNTFSVolumePtr TarselNTFSFileSystem::volumeForBSDName(const std::string &bsdName) const {
    std::lock_guard guard(volumesLock_);
    auto found = volumesByBSDName_.find(bsdName);
    return found != volumesByBSDName_.end() ? found->second : nullptr;
}

FS::FSBlockDeviceResourcePtr TarselNTFSFileSystem::lastResource() const {
    std::lock_guard guard(volumesLock_);
    return lastResource_;
}

size_t TarselNTFSFileSystem::volumeCount() const {
    std::lock_guard guard(volumesLock_);
    return volumesByBSDName_.size();
}
