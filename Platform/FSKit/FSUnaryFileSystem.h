// A file system that serves one volume per resource: probe, load, unload, and the optional
// check and format tasks.
#pragma once

#include "Platform/FSKit/FSResource.h"
#include "Platform/FSKit/FSTask.h"
#include "Platform/FSKit/FSTypes.h"
#include "Platform/FSKit/FSVolume.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Platform::FSKit {

enum class FSContainerState {
    notReady = 0,
    blocked = 1,
    ready = 2,
    active = 3,
};

struct FSContainerStatus {
    FSContainerState state = FSContainerState::notReady;
    FSErrno status = 0; // why the container is not ready or blocked

    static FSContainerStatus ready() { return {FSContainerState::ready, 0}; }
    static FSContainerStatus active() { return {FSContainerState::active, 0}; }
    static FSContainerStatus notReady(FSErrno status) {
        return {FSContainerState::notReady, status};
    }
    static FSContainerStatus blocked(FSErrno status) { return {FSContainerState::blocked, status}; }
    bool operator==(const FSContainerStatus &) const = default;
};

// The base of every file system object the host creates. Thread-safe.
class FSUnaryFileSystem {
public:
    virtual ~FSUnaryFileSystem() = default;
    FSUnaryFileSystem(const FSUnaryFileSystem &) = delete;
    FSUnaryFileSystem &operator=(const FSUnaryFileSystem &) = delete;

    FSContainerStatus containerStatus() const {
        std::lock_guard guard(statusLock_);
        return status_;
    }
    void setContainerStatus(FSContainerStatus status) {
        std::lock_guard guard(statusLock_);
        status_ = status;
    }

    // Erases the file-system signatures of the resource. The default refuses with ENOTSUP.
    virtual void wipeResource(const FSBlockDeviceResourcePtr &resource,
                              std::function<void(FSErrno error)> completion);

protected:
    FSUnaryFileSystem() = default;

private:
    mutable std::mutex statusLock_;
    FSContainerStatus status_;
};

using FSUnaryFileSystemPtr = std::shared_ptr<FSUnaryFileSystem>;

// What every unary file system adopts.
class FSUnaryFileSystemOperations {
public:
    virtual ~FSUnaryFileSystemOperations() = default;
    virtual void probeResource(const FSResourcePtr &resource,
                               std::function<void(FSProbeResult result, FSErrno error)> reply) = 0;
    virtual void loadResource(const FSResourcePtr &resource, const FSTaskOptions &options,
                              std::function<void(FSVolumePtr volume, FSErrno error)> reply) = 0;
    virtual void unloadResource(const FSResourcePtr &resource, const FSTaskOptions &options,
                                FSErrorReply reply) = 0;
    // Called once, after the host has set the file system up.
    virtual void didFinishLoading() {}
};

// The check and format tasks. Each starts a background run and returns at once; the run reports
// through the task and ends with task->didCompleteWithError.
class FSManageableResourceMaintenanceOperations {
public:
    virtual ~FSManageableResourceMaintenanceOperations() = default;
    virtual FSTaskStart startCheck(const FSTaskPtr &task, const FSTaskOptions &options) = 0;
    virtual FSTaskStart startFormat(const FSTaskPtr &task, const FSTaskOptions &options) = 0;
};

// How a program finds its file system: the type name (the mount table shows fuse.<typeName>) and
// the factory of the file-system object. The program's main hands one to the host.
struct FSModule {
    std::string typeName;
    std::function<FSUnaryFileSystemPtr()> makeFileSystem;
};

} // namespace Platform::FSKit
