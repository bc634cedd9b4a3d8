/*
 * Turns udisks2 block records into disks, descriptions and disk events, and runs mount, unmount
 * and eject requests against the shared connection. Events arrive as batches of before/after
 * records, are sorted into appeared, disappeared or changed, and are posted to the session's
 * queue. A request first fixes the queue its answer will run on, waits until the block's record is
 * good enough, looks the record up again, and then starts the operation. Handlers, queue and
 * settings sit in a separately owned block, so that work still in flight can outlive the session
 * object.
 */
#include "Platform/DiskArbitration/UDisksSession.h"

#include "Platform/DiskArbitration/UDisksConnection.h"
#include "Platform/FSKit/FSClient.h"
#include "Platform/System/FileSystemNames.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Platform::DiskArbitration {
namespace {

// Turns udisks2's empty strings into an absent value, so that a description tells "not known" from
// a real text.
std::optional<std::string> nonEmpty(const std::string &value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}

// The names of the description's fields that differ.
std::vector<std::string> changedKeys(const Description &a, const Description &b) {
    // The comparison is written out field by field: a field added to Description goes unreported
    // until it gets a check here. Keys come out in the order of the checks.
    std::vector<std::string> keys;
    const auto check = [&](bool differs, const char *key) {
        if (differs) {
            keys.emplace_back(key);
        }
    };
    check(a.mediaBSDName != b.mediaBSDName, "mediaBSDName");
    check(a.wholeDiskBSDName != b.wholeDiskBSDName, "wholeDiskBSDName");
    check(a.mediaWhole != b.mediaWhole, "mediaWhole");
    check(a.mediaSize != b.mediaSize, "mediaSize");
    check(a.mediaName != b.mediaName, "mediaName");
    check(a.mediaRemovable != b.mediaRemovable, "mediaRemovable");
    check(a.mediaEjectable != b.mediaEjectable, "mediaEjectable");
    check(a.mediaWritable != b.mediaWritable, "mediaWritable");
    check(a.deviceInternal != b.deviceInternal, "deviceInternal");
    check(a.deviceModel != b.deviceModel, "deviceModel");
    check(a.deviceProtocol != b.deviceProtocol, "deviceProtocol");
    check(a.volumeKind != b.volumeKind, "volumeKind");
    check(a.volumeName != b.volumeName, "volumeName");
    check(a.volumeUUID != b.volumeUUID, "volumeUUID");
    check(a.volumePath != b.volumePath, "volumePath");
    check(a.volumeMountable != b.volumeMountable, "volumeMountable");
    check(a.volumeNetwork != b.volumeNetwork, "volumeNetwork");
    return keys;
}

// The callbacks are kept together so that deliver can copy them in one step under the lock and
// call them without it. An empty one means that kind of event is dropped.
struct Handlers {
    Session::DiskHandler appeared;
    Session::DiskHandler disappeared;
    Session::DescriptionHandler changed;
};

class UDisksSession final : public Session {
public:
    UDisksSession(std::shared_ptr<UDisksConnection> connection, UDisksSettings settings)
        : connection_(std::move(connection)), shared_(std::make_shared<Shared>()) {
        // The settings are complete before the listener is registered below, because a batch may
        // be delivered as soon as the connection knows the listener.
        shared_->settings = std::move(settings);
        if (!shared_->settings.isModuleEnabled) {
            shared_->settings.isModuleEnabled = [](std::string_view type) {
                return FSKit::FSClient::sharedInstance().isModuleEnabled(type);
            };
        }
        // The listener holds a weak reference, so the connection does not keep the state alive. A
        // batch that arrives during destruction either locks the state for its whole run or finds
        // it gone and does nothing.
        std::weak_ptr<Shared> weak = shared_;
        listener_ = connection_->addListener([weak](const std::vector<BlockChange> &changes) {
            if (auto shared = weak.lock()) {
                shared->deliver(changes);
            }
        });
    }

    ~UDisksSession() override { connection_->removeListener(listener_); }

    // Replaces the earlier handler. Disks already present are replayed by setDispatchQueue, not
    // here, so a handler set after the queue hears just of later arrivals.
    void onDiskAppeared(DiskHandler handler) override {
        std::lock_guard lock(shared_->mutex);
        shared_->handlers.appeared = std::move(handler);
    }
    void onDiskDisappeared(DiskHandler handler) override {
        std::lock_guard lock(shared_->mutex);
        shared_->handlers.disappeared = std::move(handler);
    }
    void onDescriptionChanged(DescriptionHandler handler) override {
        std::lock_guard lock(shared_->mutex);
        shared_->handlers.changed = std::move(handler);
    }

    // Sets where events and later completions run, and reports each block already known as
    // appeared. A null queue stops event delivery; requests made without one answer on the global
    // default queue.
    void setDispatchQueue(Dispatch::QueuePtr queue) override {
        DiskHandler appeared;
        {
            // The lock covers just the swap and the copy of the handler; listing the blocks and
            // queueing the calls happen outside it.
            std::lock_guard lock(shared_->mutex);
            shared_->queue = queue;
            appeared = shared_->handlers.appeared;
        }
        if (!queue || !appeared) {
            return;
        }
        for (const auto &record : connection_->blocks()) {
            // The handler and the name are captured by value, since the record is gone by the time
            // the queue runs this.
            queue->async([appeared, name = record.bsdName] { appeared(Disk(name)); });
        }
    }

    // The result is no more than a name: copyDescription can still return nothing for it while
    // udisks2 has not published the block.
    std::optional<Disk> diskFromBSDName(const std::string &bsdName) override {
        // A block the kernel has is udisks2's soon: requests for it wait for udisks2.
        if (!connection_->block(bsdName) && !kernelHas(bsdName)) {
            return std::nullopt;
        }
        return Disk(bsdName);
    }

    // Answers from the connection's present record without waiting, unlike the requests below.
    std::optional<Description> copyDescription(const Disk &disk) override {
        auto record = connection_->block(disk.bsdName());
        if (!record) {
            return std::nullopt;
        }
        return describeBlock(*record, shared_->classOf(*connection_, *record, std::nullopt));
    }

    std::optional<Disk> copyWholeDisk(const Disk &disk) override {
        auto record = connection_->block(disk.bsdName());
        if (!record) {
            return std::nullopt;
        }
        return Disk(record->wholeDisk);
    }

    void mount(const Disk &disk, const std::vector<std::string> &arguments,
               Completion completion) override {
        // The completion is wrapped before anything can fail, so the early "no longer connected"
        // answer also goes through the queue and does not run inside this call.
        auto done = shared_->completer(std::move(completion));
        const bool readOnly =
            std::find(arguments.begin(), arguments.end(), "rdonly") != arguments.end();
        // The type decides which file system is asked for: wait for udisks2's probe as well.
        auto probed = [](const std::optional<BlockRecord> &record) {
            return record && record->hasFilesystem && !record->idType.empty();
        };
        // The closure holds the connection and the shared state rather than `this`, because it may
        // run after the session has been destroyed.
        whenDescribed(disk.bsdName(), probed,
                      [connection = connection_, shared = shared_, disk, readOnly,
                       done = std::move(done)]() mutable {
                          // The wait can also end by time-out or because the kernel dropped the
                          // block, so the record is fetched afresh and may be missing.
                          auto record = connection->block(disk.bsdName());
                          if (!record) {
                              done(noLongerConnected(disk));
                              return;
                          }
                          MountRequest request;
                          // With "rdonly" asked, an ntfs volume gets {"tarsel", "rdonly"} while
                          // the module is enabled and {"ntfs", "ro"} otherwise, whereas an ext4
                          // volume keeps the default type and gets just the option "ro". Without
                          // "rdonly", ext4 is requested with the defaults untouched.
                          if (record->idType == "ntfs") {
                              if (shared->settings.isModuleEnabled("tarsel")) {
                                  request = {"tarsel", readOnly ? "rdonly" : ""};
                              } else {
                                  // the system's own NTFS driver reads only
                                  request = {"ntfs", "ro"};
                              }
                          } else if (readOnly) {
                              request.options = "ro";
                          }
                          connection->mount(disk.bsdName(), std::move(request), mountTimeoutMs,
                                            std::move(done));
                      });
    }

    void unmount(const Disk &disk, UnmountOptions options, Completion completion) override {
        auto done = shared_->completer(std::move(completion));
        // Unmounting a whole disk needs just its record, as the disk itself may carry partitions
        // and no file system. A single volume has to show its file system first.
        auto described = [whole = options.whole](const std::optional<BlockRecord> &record) {
            return record && (whole || record->hasFilesystem);
        };
        whenDescribed(disk.bsdName(), described,
                      [connection = connection_, disk, options, done = std::move(done)]() mutable {
                          auto record = connection->block(disk.bsdName());
                          if (!record) {
                              done(noLongerConnected(disk));
                              return;
                          }
                          if (!options.whole) {
                              connection->unmount(disk.bsdName(), options.force, unmountTimeoutMs,
                                                  std::move(done));
                              return;
                          }
                          // The name given may be a partition: the run covers the disk it belongs
                          // to, so sdb1 with `whole` set unmounts sdb2 as well.
                          unmountAll(connection, mountedOn(*connection, record->wholeDisk),
                                     options.force, std::move(done));
                      });
    }

    // Waits twice, for the named block and then for its whole disk, each for up to readyWait,
    // since udisks2 may have published one before the other.
    void eject(const Disk &disk, Completion completion) override {
        auto done = shared_->completer(std::move(completion));
        auto known = [](const std::optional<BlockRecord> &record) { return record.has_value(); };
        // The partition first, then the whole disk it names.
        whenDescribed(disk.bsdName(), known,
                      [connection = connection_, shared = shared_, disk, known,
                       done = std::move(done)]() mutable {
                          auto record = connection->block(disk.bsdName());
                          if (!record) {
                              done(noLongerConnected(disk));
                              return;
                          }
                          // This is the static form, called with captured values, because the
                          // session may already be gone when the first wait ends.
                          whenDescribed(
                              connection, shared->settings.readyWait, record->wholeDisk, known,
                              [connection, shared, disk, wholeName = record->wholeDisk,
                               done = std::move(done)]() mutable {
                                  ejectWhole(connection, *shared, disk, wholeName, std::move(done));
                              });
                      });
    }

private:
    // State used by the session, by the connection's listener and by pending requests. Settings
    // are filled in the constructor and then read without the lock; handlers and queue change
    // later and need it.
    struct Shared {
        std::mutex mutex; // guards handlers and queue
        Handlers handlers;
        Dispatch::QueuePtr queue;
        UDisksSettings settings;

        // Classifies the disk that `record` lies on. A caller with many records passes the system
        // disks it has already gathered; with nullopt the classifier's one-argument form is used.
        DiskClass classOf(const UDisksConnection &connection, const BlockRecord &record,
                          const std::optional<std::set<std::string>> &systemDisks) const {
            auto whole = record.wholeDisk == record.bsdName ? std::optional<BlockRecord>(record)
                                                            : connection.block(record.wholeDisk);
            // When the whole disk's record is missing, the partition's own record stands in under
            // the disk's name: for sdb1 the rules then see sdb1's properties with the name sdb.
            BlockRecord disk = whole ? *whole : record;
            disk.bsdName = record.wholeDisk;
            const DiskProperties properties = diskPropertiesOf(disk);
            return systemDisks ? settings.externalDisks.classify(properties, *systemDisks)
                               : settings.externalDisks.classify(properties);
        }

        // A completion that runs on the queue of this moment (a global one without).
        UDisksConnection::Done completer(Completion completion) {
            // The queue is read now and captured, so a later setDispatchQueue does not move the
            // answer of a request already under way.
            Dispatch::QueuePtr target;
            {
                std::lock_guard lock(mutex);
                target = queue;
            }
            if (!target) {
                target = Dispatch::globalQueue(Dispatch::QoS::defaultQoS);
            }
            return [target, completion = std::move(completion)](std::optional<Dissenter> d) {
                target->async([completion, d] { completion(d); });
            };
        }

        // Sorts each change by which side is present: only `after` means appeared, only `before`
        // means disappeared, and both mean a possible change of description.
        void deliver(const std::vector<BlockChange> &changes) {
            Handlers current;
            Dispatch::QueuePtr target;
            {
                // Handlers and queue are copied so that the lock is not held while records are
                // classified and calls are queued.
                std::lock_guard lock(mutex);
                current = handlers;
                target = queue;
            }
            // Without a queue the batch is dropped, not stored; setDispatchQueue makes up for it
            // by listing the blocks present when a queue is set.
            if (!target) {
                return;
            }
            auto connection = UDisksConnection::shared();
            // Gathered once for the batch, so both sides of each change are judged against the
            // same set of system disks.
            const auto systemDisks = settings.externalDisks.systemDisks();
            for (const auto &change : changes) {
                if (!change.before && change.after && current.appeared) {
                    target->async(
                        [h = current.appeared, n = change.after->bsdName] { h(Disk(n)); });
                } else if (change.before && !change.after && current.disappeared) {
                    target->async(
                        [h = current.disappeared, n = change.before->bsdName] { h(Disk(n)); });
                } else if (change.before && change.after && current.changed && connection) {
                    // Compares the descriptions rather than the raw records, so a change in a
                    // record field that no description shows gives no keys and no call.
                    auto keys = changedKeys(
                        describeBlock(*change.before,
                                      classOf(*connection, *change.before, systemDisks)),
                        describeBlock(*change.after,
                                      classOf(*connection, *change.after, systemDisks)));
                    if (!keys.empty()) {
                        target->async([h = current.changed, n = change.after->bsdName,
                                       keys = std::move(keys)] { h(Disk(n), keys); });
                    }
                }
            }
        }
    };

    // Runs `then` once udisks2's record of `bsdName` is `described`: at once when it is, or when
    // the kernel has no such block; else when udisks2 has published and probed it, the kernel has
    // let go of it, or readyWait has passed. `then` looks the record up again and fails as for
    // a block that is gone when there is none. It runs on the caller's thread or the
    // connection's; it must not need the session itself, which may be gone by then.
    void whenDescribed(const std::string &bsdName, UDisksConnection::Ready described,
                       std::function<void()> then) const {
        whenDescribed(connection_, shared_->settings.readyWait, bsdName, std::move(described),
                      std::move(then));
    }
    // Needs no session object, which lets a closure that has outlived the session wait again, as
    // eject does for the whole disk.
    static void whenDescribed(const std::shared_ptr<UDisksConnection> &connection,
                              std::chrono::milliseconds wait, const std::string &bsdName,
                              UDisksConnection::Ready described, std::function<void()> then) {
        // A record that shows another loop attachment than the kernel's is what udisks2 knew
        // of the name before (a loop device freed and taken again): it is waited past too.
        auto current = [bsdName, described](const std::optional<BlockRecord> &record) {
            // `described` is asked first and has to be false for an absent record, because the
            // right-hand side dereferences it.
            return described(record) && showsKernelLoop(bsdName, *record);
        };
        // A name the kernel does not know is not worth waiting for: `then` runs at once, finds no
        // record and reports the failure itself.
        if (current(connection->block(bsdName)) || !kernelHas(bsdName)) {
            then();
            return;
        }
        // The kernel is asked again on each check, so a device pulled out during the wait can end
        // it before the time-out.
        auto waited = [bsdName, current](const std::optional<BlockRecord> &record) {
            return current(record) || !kernelHas(bsdName);
        };
        const auto limit = wait.count();
        // The wait is brought into int range: 5000 stays 5000, a negative value becomes 0 and
        // anything above INT_MAX becomes INT_MAX. The bool is ignored because `then` judges by
        // looking the record up.
        connection->awaitBlock(bsdName, std::move(waited),
                               static_cast<int>(std::clamp<long long>(limit, 0, INT_MAX)),
                               [then = std::move(then)](bool) { then(); });
    }

    // Whether the kernel has a block device of that name with media in it (sysfs counts its
    // size in sectors). One without (an unattached loop device) is no disk to udisks2's snapshot
    // either, and is never waited for.
    static bool kernelHas(const std::string &bsdName) {
        // The name becomes one component of a sysfs path, so an empty name, one with a slash, "."
        // and ".." are refused before the path is built.
        if (bsdName.empty() || bsdName.find('/') != std::string::npos || bsdName == "." ||
            bsdName == "..") {
            return false;
        }
        std::ifstream size("/sys/class/block/" + bsdName + "/size");
        uint64_t sectors = 0;
        // A missing or unreadable size file fails the extraction and gives false, as does a size
        // of 0. A size of 2048 gives true.
        return size >> sectors && sectors > 0;
    }

    // Whether `record` of `bsdName` names the file the kernel's loop device (the block itself, or
    // the disk it is a partition of) is attached to now; true for a block that is no loop.
    static bool showsKernelLoop(const std::string &bsdName, const BlockRecord &record) {
        // The error code keeps the file system calls from throwing when the device vanishes
        // between them; in doubt the answer is true, so the record is accepted.
        std::error_code error;
        const std::filesystem::path block = std::filesystem::path("/sys/class/block") / bsdName;
        std::filesystem::path disk = block;
        if (std::filesystem::exists(block / "partition", error)) {
            // The entry under /sys/class/block is a link. Resolved, loop0p1 lies inside its disk's
            // directory, .../loop0/loop0p1, so the parent is the disk that holds the loop
            // attributes.
            disk = std::filesystem::canonical(block, error).parent_path();
            if (error) {
                return true;
            }
        }
        std::ifstream file(disk / "loop" / "backing_file");
        std::string backing;
        // With no backing file to read, the block is no attached loop device and there is nothing
        // to compare.
        if (!std::getline(file, backing)) {
            return true;
        }
        // The kernel marks a file removed since; udisks2 may still name it as it was.
        constexpr std::string_view removed = " (deleted)";
        // If the kernel says "/tmp/a.img (deleted)" and the record says "/tmp/a.img", the
        // 10-character mark is cut and the two match. When the record carries the mark too, both
        // are compared as they are.
        if (backing.ends_with(removed) && !record.loopBackingFile.ends_with(removed)) {
            backing.resize(backing.size() - removed.size());
        }
        return record.loopBackingFile == backing;
    }

    // Checks that the disk may be ejected, unmounts its volumes, then ejects the drive or detaches
    // the loop device. `shared` is used before the first asynchronous step and is not captured.
    static void ejectWhole(const std::shared_ptr<UDisksConnection> &connection,
                           const Shared &shared, const Disk &disk, const std::string &wholeName,
                           UDisksConnection::Done done) {
        auto whole = connection->block(wholeName);
        if (!whole) {
            done(noLongerConnected(disk));
            return;
        }
        const DiskClass diskClass = shared.classOf(*connection, *whole, std::nullopt);
        // Refused before anything is unmounted, so a disk that does not count or can't be ejected
        // keeps its volumes mounted.
        if (!diskClass.counts || !diskClass.isEjectable) {
            done(Dissenter{statusForErrno(EPERM),
                           "The disk " + whole->bsdName + " can't be ejected."});
            return;
        }
        const bool testDrive = diskClass.isTestDrive;
        // The unmounts are not forced: a busy volume refuses, and the eject then fails with that
        // refusal. The record is copied into the closure, so the drive path stays at hand
        // afterwards.
        unmountAll(connection, mountedOn(*connection, whole->bsdName), false,
                   [connection, whole = *whole, testDrive,
                    done](std::optional<Dissenter> dissenter) mutable {
                       if (dissenter) {
                           done(std::move(dissenter));
                       } else if (testDrive) {
                           // A test drive is a loop device, so it is detached by block name, while
                           // a real drive is ejected through its drive path.
                           connection->deleteLoop(whole.bsdName, unmountTimeoutMs, std::move(done));
                       } else {
                           connection->ejectDrive(whole.drivePath, unmountTimeoutMs,
                                                  std::move(done));
                       }
                   });
    }

    // Names the disk the caller asked about, even when it was the whole disk's record that could
    // not be found.
    static Dissenter noLongerConnected(const Disk &disk) {
        return {notFoundStatus, "The drive " + disk.bsdName() + " is no longer connected."};
    }

    // The mounted volumes of a whole disk: the disk itself and its partitions.
    static std::vector<std::string> mountedOn(const UDisksConnection &connection,
                                              const std::string &wholeDisk) {
        std::vector<std::string> names;
        for (const auto &record : connection.blocks()) {
            // With sdb unmounted, sdb1 mounted and sdb2 not, the result for sdb is just sdb1. An
            // empty result is normal and makes unmountAll succeed at once.
            if (record.wholeDisk == wholeDisk && !record.mountPoints.empty()) {
                names.push_back(record.bsdName);
            }
        }
        return names;
    }

    // Unmounts `names` one after another; the first refusal ends the run.
    static void unmountAll(std::shared_ptr<UDisksConnection> connection,
                           std::vector<std::string> names, bool force,
                           UDisksConnection::Done done) {
        // Ends the recursion, and also answers success for a disk with nothing mounted.
        if (names.empty()) {
            done(std::nullopt);
            return;
        }
        const std::string first = names.front();
        names.erase(names.begin());
        connection->unmount(first, force, unmountTimeoutMs,
                            [connection, names = std::move(names), force,
                             done = std::move(done)](std::optional<Dissenter> dissenter) mutable {
                                if (dissenter) {
                                    done(std::move(dissenter));
                                } else {
                                    unmountAll(connection, std::move(names), force,
                                               std::move(done));
                                }
                            });
    }

    std::shared_ptr<UDisksConnection> connection_;
    // Pending requests hold their own references, so this block lives until the last of them has
    // finished.
    std::shared_ptr<Shared> shared_;
    // The connection's handle for the listener, which the destructor needs to take it off again.
    uint64_t listener_ = 0;
};

} // namespace

// Expects a whole disk's record. The initializers must stay in the order in which DiskProperties
// declares its fields, or this does not compile.
DiskProperties diskPropertiesOf(const BlockRecord &whole) {
    return DiskProperties{.name = whole.bsdName,
                          .hasDrive = whole.hasDrive,
                          .connectionBus = whole.connectionBus,
                          .removable = whole.removable,
                          .mediaRemovable = whole.mediaRemovable,
                          .ejectable = whole.ejectable,
                          .model = whole.driveModel,
                          .hintSystem = whole.hintSystem,
                          .hintIgnore = whole.hintIgnore};
}

// Partition, size and volume facts come from the record; removable, ejectable, internal, model and
// protocol come from the class of the whole disk, so a partition shows its drive's values.
Description describeBlock(const BlockRecord &record, const DiskClass &diskClass) {
    Description description;
    description.mediaBSDName = record.bsdName;
    description.wholeDiskBSDName = record.wholeDisk;
    description.mediaWhole = !record.isPartition;
    description.mediaSize = static_cast<int64_t>(record.size);
    // A partition is named by its own partition name, a whole disk by its model; either is left
    // absent when empty.
    description.mediaName =
        record.isPartition ? nonEmpty(record.partitionName) : nonEmpty(diskClass.model);
    description.mediaRemovable = diskClass.isRemovable;
    description.mediaEjectable = diskClass.isEjectable;
    description.mediaWritable = !record.readOnly;
    description.deviceInternal = diskClass.isInternal;
    description.deviceModel = nonEmpty(diskClass.model);
    description.deviceProtocol = nonEmpty(diskClass.protocol);
    // Either sign of a file system is enough for the kind, whereas volumeMountable below needs
    // hasFilesystem itself. A probed type can thus be shown for a volume that is not mountable.
    if (record.idUsage == "filesystem" || record.hasFilesystem) {
        description.volumeKind = nonEmpty(systemFileSystemName(record.idType));
    }
    description.volumeName = nonEmpty(record.idLabel);
    description.volumeUUID = nonEmpty(record.idUUID);
    if (!record.mountPoints.empty()) {
        // A volume mounted in several places is described by the first of them.
        description.volumePath = record.mountPoints.front();
    }
    description.volumeMountable = record.hasFilesystem;
    return description;
}

// Sessions share one connection; the settings, handlers and queue belong to each session alone.
SessionPtr makeUDisksSession(UDisksSettings settings) {
    auto connection = UDisksConnection::shared();
    if (!connection) {
        return nullptr;
    }
    return std::make_shared<UDisksSession>(std::move(connection), std::move(settings));
}

} // namespace Platform::DiskArbitration
