/*
 * Keeps a copy of udisks2's block devices and runs requests against it, all on one thread with its
 * own GLib main context. A change signal or a reply leads to refresh(), which rebuilds the
 * snapshot, tells listeners the differences and completes waiters whose condition now holds.
 * Requests hop to that thread through invoke(), look the disk up, send a D-Bus call and report
 * back there. The mutex covers the snapshot and the listeners, which other threads reach too; the
 * client and the waiters belong to the thread alone. Listeners and completions run on it, so they
 * must not block.
 */
#include "Platform/DiskArbitration/UDisksConnection.h"

#include <udisks/udisks.h>

#include <fcntl.h>
#include <linux/blkpg.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace Platform::DiskArbitration {
namespace {

// GLib getters may return null for an unset string, and std::string must not be built from null.
std::string text(const gchar *value) {
    return value ? std::string(value) : std::string();
}

// Owns one GObject reference and drops it at scope end. It can be neither copied nor moved, so
// functions return it as a temporary that C++17 builds directly in the caller's variable. Pointers
// from the peek calls are borrowed and must not be wrapped in it.
template <typename T> struct GObjectRef {
    T *object = nullptr;
    explicit GObjectRef(T *o) : object(o) {}
    ~GObjectRef() {
        if (object) {
            g_object_unref(object);
        }
    }
    GObjectRef(const GObjectRef &) = delete;
    GObjectRef &operator=(const GObjectRef &) = delete;
    explicit operator bool() const { return object != nullptr; }
};

struct ErrorRef {
    GError *error = nullptr;
    ~ErrorRef() {
        if (error) {
            g_error_free(error);
        }
    }
};

// The dissenter for a GError that a D-Bus call ended with.
Dissenter dissenterForError(const GError *error) {
    // A local timeout carries no remote error name, so without this test it would end as the EIO
    // fallback of dissenterFor().
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
        return {statusForErrno(ETIMEDOUT), "The request timed out."};
    }
    std::string name;
    if (g_dbus_error_is_remote_error(error)) {
        gchar *remote = g_dbus_error_get_remote_error(error);
        name = text(remote);
        g_free(remote);
    }
    // GLib puts the D-Bus error name in front of a remote message. Stripping it alters the error
    // in place, so a copy is used.
    GError *copy = g_error_copy(error);
    g_dbus_error_strip_remote_error(copy);
    const std::string message = text(copy->message);
    g_error_free(copy);
    return dissenterFor(name, message);
}

// Accepts "/dev/sdb1" but not "/dev/mapper/data": the search for a further slash starts at index
// 5, just past "/dev/". The bare name serves as map key and is later put behind "/dev/" again,
// which works only for nodes directly in that folder.
bool isWholeName(const std::string &device) {
    return device.starts_with("/dev/") && device.find('/', 5) == std::string::npos;
}

} // namespace

// Asks the kernel to forget the given partitions through the BLKPG ioctl on the whole disk's node.
// This is best effort: if the node can't be opened nothing happens, and one refused removal does
// not stop the rest. The caller gets no report.
void deletePartitionNodes(const std::string &wholeDisk, const std::vector<uint32_t> &numbers) {
    if (numbers.empty()) {
        return;
    }
    const int fd = ::open(("/dev/" + wholeDisk).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    for (uint32_t number : numbers) {
        blkpg_partition partition{};
        partition.pno = static_cast<int>(number);
        blkpg_ioctl_arg argument{};
        argument.op = BLKPG_DEL_PARTITION;
        argument.datalen = sizeof partition;
        argument.data = &partition;
        ::ioctl(fd, BLKPG, &argument);
    }
    ::close(fd);
}

// Maps a udisks2 error name and message to a status. The prefix is cut first, so
// "org.freedesktop.UDisks2.Error.NotAuthorized" is looked up as "NotAuthorized" and gives EPERM,
// which is 1, hence 0xC001. A name that is not in the table becomes EIO, which is 5, hence 0xC005.
Dissenter dissenterFor(const std::string &errorName, const std::string &message) {
    const std::string prefix = "org.freedesktop.UDisks2.Error.";
    const std::string name =
        errorName.starts_with(prefix) ? errorName.substr(prefix.size()) : errorName;
    // Busy is also recognised by the message, as the text may tell the cause when the error name
    // does not.
    if (name == "DeviceBusy" || message.find("target is busy") != std::string::npos) {
        return {statusForErrno(EBUSY), "Resource busy"};
    }
    const std::pair<const char *, int> errnoOf[] = {
        {"NotAuthorized", EPERM},          {"NotAuthorizedCanObtain", EPERM},
        {"NotAuthorizedDismissed", EPERM}, {"NotMounted", EINVAL},
        {"AlreadyMounted", EEXIST},        {"OptionNotPermitted", EINVAL},
        {"NotSupported", ENOTSUP},         {"Timedout", ETIMEDOUT},
        {"Cancelled", ECANCELED},          {"WouldWakeup", EAGAIN},
    };
    int error = EIO;
    for (const auto &[known, value] : errnoOf) {
        if (name == known) {
            error = value;
        }
    }
    return {statusForErrno(error),
            message.empty() ? std::nullopt : std::optional<std::string>(message)};
}

// What the connection's thread works on. Queued work and pending calls hold it by shared_ptr, so
// it stays valid until the last of them has run; the signal handlers and the retry timer use a
// bare pointer.
struct UDisksConnection::State {
    GMainContext *context = nullptr;
    GMainLoop *loop = nullptr;
    UDisksClient *client = nullptr;
    std::thread thread;

    mutable std::mutex mutex; // guards snapshot, listeners, nextListener
    std::map<std::string, BlockRecord> snapshot;
    std::map<uint64_t, Listener> listeners;
    uint64_t nextListener = 1;

    // Requests udisks2 has answered whose effect the snapshot does not show yet: udisks2 may
    // send a request's reply before the property changes it made. On the connection's thread
    // only.
    using Settled = std::function<bool(const std::map<std::string, BlockRecord> &)>;
    // One caller waiting for the snapshot. It ends by its condition or by its timer, whichever
    // comes first, and being taken out of the map keeps done from running twice. The limit
    // reference is owned, so the path that removes the waiter must release it.
    struct Waiter {
        Settled settled;
        Done done;
        GSource *limit = nullptr;
    };
    std::map<uint64_t, Waiter> waiters;
    uint64_t nextWaiter = 1;

    // Runs `work` on the connection's thread.
    void invoke(std::function<void()> work) {
        // GLib runs the work at once when the calling thread already owns the context, and queues
        // it otherwise. A request made from a listener or a completion can therefore start before
        // invoke() returns, so the mutex must not be held here.
        g_main_context_invoke_full(
            context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()> *>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(work)),
            [](gpointer data) { delete static_cast<std::function<void()> *>(data); });
    }

    // An empty path and "/", the D-Bus way to say none, give an empty reference, so callers can
    // pass on a path they did not find. Use it on the connection's thread, where the client is set
    // and replaced.
    GObjectRef<UDisksObject> object(const std::string &path) const {
        return GObjectRef<UDisksObject>(
            path.empty() || path == "/" ? nullptr : udisks_client_get_object(client, path.c_str()));
    }

    std::optional<BlockRecord> recordOf(UDisksObject *object) const;
    void refresh();

    // Runs `done` once `settled` holds for the snapshot, or once `limitMs` have passed (the
    // request succeeded all the same: only the snapshot lags).
    void awaitSettled(Settled settled, int limitMs, Done done);
    void finishSettled();
};

void UDisksConnection::State::awaitSettled(Settled settled, int limitMs, Done done) {
    bool already = false;
    {
        // The condition runs under the mutex, here and in finishSettled(), so it may only look at
        // the snapshot it is given; calling block() from it would deadlock.
        std::lock_guard lock(mutex);
        already = settled(snapshot);
    }
    if (already) {
        done(std::nullopt);
        return;
    }
    const uint64_t id = nextWaiter++;
    struct Limit {
        State *state;
        uint64_t id;
    };
    // A negative limit counts as 0 instead of turning into a huge unsigned number.
    GSource *limit = g_timeout_source_new(static_cast<guint>(std::max(limitMs, 0)));
    g_source_set_callback(
        limit,
        [](gpointer data) -> gboolean {
            const auto *limit = static_cast<Limit *>(data);
            auto found = limit->state->waiters.find(limit->id);
            if (found != limit->state->waiters.end()) {
                // The completion is moved out and the waiter erased before the call, since a
                // completion may start requests that change the same map.
                Done done = std::move(found->second.done);
                g_source_unref(found->second.limit);
                limit->state->waiters.erase(found);
                done(std::nullopt);
            }
            return G_SOURCE_REMOVE;
        },
        new Limit{this, id}, [](gpointer data) { delete static_cast<Limit *>(data); });
    // The context takes its own reference to the timer; the one from creation goes into the
    // waiter, so that finishSettled() can cancel it.
    g_source_attach(limit, context);
    waiters.emplace(id, Waiter{std::move(settled), std::move(done), limit});
}

// Completes the waiters whose condition the new snapshot meets. refresh() calls it last, so
// listeners hear of a change before the completions do. The completions are collected first and
// called with the mutex released, as they may lock it or add waiters.
void UDisksConnection::State::finishSettled() {
    std::vector<Done> finished;
    {
        std::lock_guard lock(mutex);
        for (auto it = waiters.begin(); it != waiters.end();) {
            if (it->second.settled(snapshot)) {
                finished.push_back(std::move(it->second.done));
                // Destroying the timer keeps it from firing for a finished waiter and frees its
                // Limit; the unref then drops the waiter's own reference.
                g_source_destroy(it->second.limit);
                g_source_unref(it->second.limit);
                it = waiters.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &done : finished) {
        done(std::nullopt);
    }
}

// Builds a record from the properties the client has cached, without a D-Bus round trip. The facts
// come from up to three objects: the block, the disk holding its partition table, and the drive. A
// peek result is null when the object lacks that interface, so each group of fields is filled only
// where it applies.
std::optional<BlockRecord> UDisksConnection::State::recordOf(UDisksObject *object) const {
    UDisksBlock *block = udisks_object_peek_block(object);
    if (!block) {
        return std::nullopt;
    }
    const std::string device = text(udisks_block_get_device(block));
    if (!isWholeName(device)) {
        return std::nullopt;
    }
    BlockRecord record;
    record.objectPath = text(g_dbus_object_get_object_path(G_DBUS_OBJECT(object)));
    record.bsdName = device.substr(5);
    // A block is its own whole disk until a partition's table names another: "sdb1" starts as
    // "sdb1" and ends as "sdb".
    record.wholeDisk = record.bsdName;
    record.size = udisks_block_get_size(block);
    record.readOnly = udisks_block_get_read_only(block);
    record.hintSystem = udisks_block_get_hint_system(block);
    record.hintIgnore = udisks_block_get_hint_ignore(block);
    record.idUsage = text(udisks_block_get_id_usage(block));
    record.idType = text(udisks_block_get_id_type(block));
    record.idVersion = text(udisks_block_get_id_version(block));
    record.idLabel = text(udisks_block_get_id_label(block));
    record.idUUID = text(udisks_block_get_id_uuid(block));

    if (UDisksFilesystem *filesystem = udisks_object_peek_filesystem(object)) {
        record.hasFilesystem = true;
        if (const gchar *const *points = udisks_filesystem_get_mount_points(filesystem)) {
            for (; *points; ++points) {
                record.mountPoints.emplace_back(*points);
            }
        }
    }
    if (UDisksPartitionTable *table = udisks_object_peek_partition_table(object)) {
        record.hasPartitionTable = true;
        record.tableType = text(udisks_partition_table_get_type_(table));
    }
    // Loop details belong to the whole disk, so a partition reads them from its table's object.
    // "loop0p1" thus carries the backing file of "loop0", and a new file behind the device shows
    // on its partitions too.
    UDisksObject *diskObject = object;
    GObjectRef<UDisksObject> tableObject(nullptr);
    if (UDisksPartition *partition = udisks_object_peek_partition(object)) {
        record.isPartition = true;
        record.partitionNumber = udisks_partition_get_number(partition);
        record.partitionOffset = udisks_partition_get_offset(partition);
        record.partitionType = text(udisks_partition_get_type_(partition));
        record.partitionName = text(udisks_partition_get_name(partition));
        record.partitionUUID = text(udisks_partition_get_uuid(partition));
        // This is an owned reference; the holder keeps it, and with it diskObject, valid to the
        // end of the method.
        tableObject.object =
            udisks_client_get_object(client, udisks_partition_get_table(partition));
        if (tableObject) {
            diskObject = tableObject.object;
            if (UDisksBlock *tableBlock = udisks_object_peek_block(tableObject.object)) {
                const std::string tableDevice = text(udisks_block_get_device(tableBlock));
                if (isWholeName(tableDevice)) {
                    record.wholeDisk = tableDevice.substr(5);
                }
            }
            if (UDisksPartitionTable *table =
                    udisks_object_peek_partition_table(tableObject.object)) {
                // A partition takes the table type of the disk it lies on, while hasPartitionTable
                // speaks of a table on the block itself.
                record.tableType = text(udisks_partition_table_get_type_(table));
            }
        }
    }
    if (UDisksLoop *loop = udisks_object_peek_loop(diskObject)) {
        record.isLoop = true;
        record.loopBackingFile = text(udisks_loop_get_backing_file(loop));
    }
    record.drivePath = text(udisks_block_get_drive(block));
    if (auto driveObject = this->object(record.drivePath)) {
        if (UDisksDrive *drive = udisks_object_peek_drive(driveObject.object)) {
            record.hasDrive = true;
            record.driveModel = text(udisks_drive_get_model(drive));
            record.driveVendor = text(udisks_drive_get_vendor(drive));
            record.driveSerial = text(udisks_drive_get_serial(drive));
            record.connectionBus = text(udisks_drive_get_connection_bus(drive));
            record.removable = udisks_drive_get_removable(drive);
            record.mediaRemovable = udisks_drive_get_media_removable(drive);
            record.ejectable = udisks_drive_get_ejectable(drive);
            record.canPowerOff = udisks_drive_get_can_power_off(drive);
            if (UDisksDriveAta *ata = udisks_object_peek_drive_ata(driveObject.object)) {
                record.smartSupported = udisks_drive_ata_get_smart_supported(ata);
                record.smartEnabled = udisks_drive_ata_get_smart_enabled(ata);
                record.smartFailing = udisks_drive_ata_get_smart_failing(ata);
                record.smartUpdated = udisks_drive_ata_get_smart_updated(ata);
            }
        }
    }
    if (!record.hasDrive) {
        // A path that led to no drive is cleared, so a nonempty drivePath implies hasDrive.
        record.drivePath.clear();
    }
    return record;
}

// Reads the objects anew, swaps the snapshot and reports the differences. It must run on the
// connection's thread, since it uses the client and calls listeners and completions. As it
// compares whole snapshots, extra calls do no harm: with nothing changed the listeners stay
// silent.
void UDisksConnection::State::refresh() {
    std::map<std::string, BlockRecord> next;
    // Without a client (the system bus went away) no disk is known.
    GList *objects =
        client ? g_dbus_object_manager_get_objects(udisks_client_get_object_manager(client))
               : nullptr;
    for (GList *item = objects; item; item = item->next) {
        // A block without media (a loop device with nothing attached, an empty card reader)
        // is no disk.
        auto record = recordOf(UDISKS_OBJECT(item->data));
        if (record && record->size > 0) {
            next.emplace(record->bsdName, std::move(*record));
        }
    }
    g_list_free_full(objects, g_object_unref);

    // A change pairs the old record with the new: old alone means gone, new alone means arrived,
    // both mean altered. Mounting "sdb1" gives one entry with both records, as mountPoints differ;
    // pulling "sdb" with that one partition gives two entries holding the old record alone.
    std::vector<BlockChange> changes;
    std::vector<Listener> toCall;
    {
        std::lock_guard lock(mutex);
        for (const auto &[name, record] : snapshot) {
            auto found = next.find(name);
            if (found == next.end()) {
                changes.push_back({record, std::nullopt});
            } else if (found->second.loopBackingFile != record.loopBackingFile) {
                // A loop device that was detached and attached again between two looks is
                // another disk under the same name.
                changes.push_back({record, std::nullopt});
                changes.push_back({std::nullopt, found->second});
            } else if (!(found->second == record)) {
                changes.push_back({record, found->second});
            }
        }
        for (const auto &[name, record] : next) {
            if (!snapshot.contains(name)) {
                changes.push_back({std::nullopt, record});
            }
        }
        // This empties next, so the comparisons with it have to come first.
        snapshot = std::move(next);
        // The listeners are copied so that they run without the mutex and may read blocks() or add
        // and remove listeners. They already see the new snapshot.
        for (const auto &[id, listener] : listeners) {
            toCall.push_back(listener);
        }
    }
    if (!changes.empty()) {
        for (const auto &listener : toCall) {
            listener(changes);
        }
    }
    finishSettled();
}

UDisksConnection::UDisksConnection() : state_(std::make_shared<State>()) {}

// Stops the thread before freeing what it uses: quit the loop, join, then release loop and
// context. It must not run on the connection's own thread, which can't join itself. After a failed
// start in shared() the loop is null and the thread joined, so just the context is left.
UDisksConnection::~UDisksConnection() {
    if (state_->loop) {
        // Quit from inside the loop: a quit that came before the loop started running would be
        // forgotten.
        GMainLoop *loop = state_->loop;
        state_->invoke([loop] { g_main_loop_quit(loop); });
    }
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
    if (state_->loop) {
        g_main_loop_unref(state_->loop);
    }
    if (state_->context) {
        g_main_context_unref(state_->context);
    }
}

// Answers from the snapshot with the type udisks2 has probed, such as "ext4", and does not read
// the device itself. Nothing comes back without a connection, for a block the snapshot lacks, or
// for one with no recognised type. The first call may wait while the connection is made.
std::optional<std::string> probedFileSystemType(const std::string &device) {
    const std::string folder = "/dev/";
    if (!device.starts_with(folder) || device.find('/', folder.size()) != std::string::npos) {
        return std::nullopt;
    }
    auto connection = UDisksConnection::shared();
    auto record = connection ? connection->block(device.substr(folder.size())) : std::nullopt;
    if (!record || record->idType.empty()) {
        return std::nullopt;
    }
    return record->idType;
}

namespace {

void onClientChanged(UDisksClient *, gpointer data);
void onBusClosed(GDBusConnection *, gboolean, GError *, gpointer data);

// Follows the client's changes and the system bus it talks over. The bus's end (a restart of
// the system bus) must not end the process, as GLib's shared bus connections do by default.
void follow(UDisksConnection::State *state) {
    // udisks2 reports a burst of changes with one "changed" signal a moment later.
    g_signal_connect(state->client, "changed", G_CALLBACK(onClientChanged), state);
    GDBusObjectManager *manager = udisks_client_get_object_manager(state->client);
    GDBusConnection *bus =
        g_dbus_object_manager_client_get_connection(G_DBUS_OBJECT_MANAGER_CLIENT(manager));
    if (bus) {
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        g_signal_connect(bus, "closed", G_CALLBACK(onBusClosed), state);
    }
}

void onClientChanged(UDisksClient *, gpointer data) {
    static_cast<UDisksConnection::State *>(data)->refresh();
}

// Tries every two seconds to reach udisks2 again over a new system bus connection; the disks
// come back with the first snapshot.
gboolean reconnect(gpointer data) {
    auto *state = static_cast<UDisksConnection::State *>(data);
    ErrorRef error;
    // This blocks the connection's thread, so requests queued meanwhile wait. The timer is
    // attached to the same context, which is still the thread's default, so the new client's
    // signals arrive here as the first one's did.
    UDisksClient *client = udisks_client_new_sync(nullptr, &error.error);
    if (!client) {
        return G_SOURCE_CONTINUE;
    }
    state->client = client;
    follow(state);
    state->refresh();
    return G_SOURCE_REMOVE;
}

// A closed bus connection stays closed, so the client is given up. Its handlers and reference go
// before the refresh, which then finds no objects, reports the disks as gone and completes the
// waiters that wait for a disk to leave.
void onBusClosed(GDBusConnection *bus, gboolean, GError *, gpointer data) {
    auto *state = static_cast<UDisksConnection::State *>(data);
    g_signal_handlers_disconnect_by_data(bus, state);
    if (state->client) {
        g_signal_handlers_disconnect_by_data(state->client, state);
        g_object_unref(state->client);
        state->client = nullptr;
    }
    state->refresh(); // every disk leaves
    GSource *retry = g_timeout_source_new_seconds(2);
    g_source_set_callback(retry, reconnect, state, nullptr);
    g_source_attach(retry, state->context);
    g_source_unref(retry);
}

} // namespace

// Gives the process's one connection, making it on the first call. The caller waits until the new
// thread has a client and a first snapshot, so blocks() is filled when this returns. If udisks2
// can't be reached it returns null and stores nothing, so the next call tries again.
std::shared_ptr<UDisksConnection> UDisksConnection::shared() {
    // Made once and never destroyed: a drive scan on a worker thread may still ask for the
    // connection while the process exits.
    static auto *mutex = new std::mutex;
    static auto *shared = new std::shared_ptr<UDisksConnection>;
    std::lock_guard lock(*mutex);
    std::shared_ptr<UDisksConnection> &connection = *shared;
    if (connection) {
        return connection;
    }
    std::shared_ptr<UDisksConnection> made(new UDisksConnection());
    State *state = made->state_.get();
    state->context = g_main_context_new();
    state->loop = g_main_loop_new(state->context, FALSE);
    std::promise<bool> ready;
    std::future<bool> connected = ready.get_future();
    state->thread = std::thread([state, &ready] {
        // GDBus delivers signals and results to the context that was the thread's default when the
        // client was made or the call started, so this must come before the client is created.
        g_main_context_push_thread_default(state->context);
        ErrorRef error;
        state->client = udisks_client_new_sync(nullptr, &error.error);
        if (!state->client) {
            g_main_context_pop_thread_default(state->context);
            ready.set_value(false);
            return;
        }
        follow(state);
        state->refresh();
        ready.set_value(true);
        g_main_loop_run(state->loop);
        if (state->client) {
            // The handlers hold a bare state pointer, so they are removed first in case something
            // else keeps the client alive.
            g_signal_handlers_disconnect_by_data(state->client, state);
            g_object_unref(state->client);
            state->client = nullptr;
        }
        g_main_context_pop_thread_default(state->context);
    });
    if (!connected.get()) {
        // The thread ends by itself here without having run the loop. Clearing loop tells the
        // destructor that there is nothing to quit.
        state->thread.join();
        g_main_loop_unref(state->loop);
        state->loop = nullptr;
        return nullptr;
    }
    connection = made;
    return connection;
}

// Copies the snapshot in name order, "sda" before "sda1" before "sdb". The copy ages: a disk may
// be gone by the time a request names it, which is why requests look it up again.
std::vector<BlockRecord> UDisksConnection::blocks() const {
    std::lock_guard lock(state_->mutex);
    std::vector<BlockRecord> result;
    for (const auto &[name, record] : state_->snapshot) {
        result.push_back(record);
    }
    return result;
}

std::optional<BlockRecord> UDisksConnection::block(const std::string &bsdName) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->snapshot.find(bsdName);
    if (found == state_->snapshot.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Adds a listener for later changes. Disks already known are not reported to it, so a caller that
// wants them reads blocks() as well. Ids start at 1 and are not reused.
uint64_t UDisksConnection::addListener(Listener listener) {
    std::lock_guard lock(state_->mutex);
    const uint64_t id = state_->nextListener++;
    state_->listeners.emplace(id, std::move(listener));
    return id;
}

// A refresh calls copies of the listeners, so one removed from another thread at that moment may
// still run once more. What it uses has to outlive that call.
void UDisksConnection::removeListener(uint64_t id) {
    std::lock_guard lock(state_->mutex);
    state_->listeners.erase(id);
}

// Waits until ready accepts the block's record or limitMs has passed, and reports which it was.
// ready gets nothing while the block is absent, so it can wait for a disk to leave as well as to
// come. It runs under the mutex, possibly many times, and must not call back into the connection;
// done runs with the mutex free.
void UDisksConnection::awaitBlock(const std::string &bsdName, Ready ready, int limitMs,
                                  std::function<void(bool ready)> done) {
    auto state = state_;
    state->invoke(
        [state, bsdName, ready = std::move(ready), limitMs, done = std::move(done)]() mutable {
            auto holds = [bsdName, ready](const std::map<std::string, BlockRecord> &snapshot) {
                auto found = snapshot.find(bsdName);
                return ready(found == snapshot.end() ? std::nullopt
                                                     : std::optional<BlockRecord>(found->second));
            };
            // The waiter's end does not say which way it ended: look again, under the lock.
            state->awaitSettled(holds, limitMs,
                                [state, holds, done = std::move(done)](std::optional<Dissenter>) {
                                    bool now = false;
                                    {
                                        std::lock_guard lock(state->mutex);
                                        now = holds(state->snapshot);
                                    }
                                    done(now);
                                });
        });
}

namespace {

using Snapshot = std::map<std::string, BlockRecord>;
// What the snapshot shows once a request's effect reached it, told from the request's reply.
using Settling = std::function<UDisksConnection::State::Settled(GVariant *reply)>;

// callWithOptions() allocates this and finishCall() takes it over and frees it. The shared state
// stays alive until then.
struct CallData {
    std::shared_ptr<UDisksConnection::State> state;
    UDisksConnection::Done done;
    Settling settling;
    gint64 deadline; // monotonic, in microseconds: when the request must have been answered
};

// Ends a call made by callWithOptions(). The order matters: the refresh takes in changes that have
// already arrived, the settling function reads the reply while it still exists, and the caller
// hears last. A failed call completes with its dissenter without waiting for the snapshot.
void finishCall(GObject *source, GAsyncResult *result, gpointer data) {
    std::unique_ptr<CallData> call(static_cast<CallData *>(data));
    ErrorRef error;
    GVariant *reply = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), result, &error.error);
    call->state->refresh();
    if (!reply) {
        call->done(dissenterForError(error.error));
        return;
    }
    // The snapshot shows the request's effect before its caller hears of it.
    auto settled = call->settling ? call->settling(reply) : nullptr;
    g_variant_unref(reply);
    if (!settled) {
        call->done(std::nullopt);
        return;
    }
    // The timeout covers the call and the wait together: with 30000 ms allowed and a reply after
    // 12000 ms, 18000 ms remain for the snapshot. A deadline already past gives 0.
    const gint64 left = (call->deadline - g_get_monotonic_time()) / 1000;
    call->state->awaitSettled(std::move(settled), static_cast<int>(std::max<gint64>(left, 0)),
                              std::move(call->done));
}

// An a{sv} of `options` plus the no-interaction option, floating.
GVariant *optionsOf(std::vector<std::pair<std::string, GVariant *>> options) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
    for (auto &[key, value] : options) {
        // The values are floating references that the builder takes over, so they must not be
        // released or used again.
        g_variant_builder_add(&builder, "{sv}", key.c_str(), value);
    }
    // No agent answers on these machines: a request that needs one fails instead of waiting.
    g_variant_builder_add(&builder, "{sv}", "auth.no_user_interaction",
                          g_variant_new_boolean(TRUE));
    return g_variant_builder_end(&builder);
}

// Calls `method` of `proxy` with one a{sv} argument (plus the no-interaction option).
void callWithOptions(const std::shared_ptr<UDisksConnection::State> &state, gpointer proxy,
                     const char *method, std::vector<std::pair<std::string, GVariant *>> options,
                     int timeoutMs, UDisksConnection::Done done, Settling settling = nullptr) {
    // The result comes back on the context that is the thread's default now, so this has to be
    // called on the connection's thread. The pending call keeps its own reference to proxy, so the
    // caller may drop the object on return.
    g_dbus_proxy_call(G_DBUS_PROXY(proxy), method,
                      g_variant_new("(@a{sv})", optionsOf(std::move(options))),
                      G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, finishCall,
                      new CallData{state, std::move(done), std::move(settling),
                                   g_get_monotonic_time() + gint64(timeoutMs) * 1000});
}

// The block `bsdName` is gone, or is another disk now (a loop device attached to another file).
UDisksConnection::State::Settled goneOrReplaced(const std::string &bsdName,
                                                const std::string &backingFile) {
    // Loop names are used again, so "loop0" with a different backing file is a different disk. For
    // a block that is no loop device the file is empty both times, and only its absence counts.
    return [bsdName, backingFile](const Snapshot &snapshot) {
        auto found = snapshot.find(bsdName);
        return found == snapshot.end() || found->second.loopBackingFile != backingFile;
    };
}

Dissenter noSuchDisk(const std::string &bsdName) {
    return {notFoundStatus, "Could not find disk: " + bsdName};
}

} // namespace

// Mounts the file system of a block. An unknown name gives notFoundStatus, a known block without a
// file system ENODEV. Success is reported once the new mount point is in the snapshot or the time
// is up, so block() normally shows it by then.
void UDisksConnection::mount(const std::string &bsdName, MountRequest request, int timeoutMs,
                             Done done) {
    auto state = state_;
    state->invoke([state, bsdName, request = std::move(request), timeoutMs,
                   done = std::move(done)]() mutable {
        // The copy is taken under the mutex and the lock ends with the lambda, because done must
        // be called without it.
        auto record = [&]() -> std::optional<BlockRecord> {
            std::lock_guard lock(state->mutex);
            auto found = state->snapshot.find(bsdName);
            return found == state->snapshot.end() ? std::nullopt
                                                  : std::optional<BlockRecord>(found->second);
        }();
        auto object =
            record ? state->object(record->objectPath) : GObjectRef<UDisksObject>(nullptr);
        UDisksFilesystem *filesystem =
            object ? udisks_object_peek_filesystem(object.object) : nullptr;
        if (!filesystem) {
            done(record ? Dissenter{statusForErrno(ENODEV), "The disk holds no file system."}
                        : noSuchDisk(bsdName));
            return;
        }
        std::vector<std::pair<std::string, GVariant *>> options;
        if (!request.fsType.empty()) {
            options.emplace_back("fstype", g_variant_new_string(request.fsType.c_str()));
        }
        if (!request.options.empty()) {
            options.emplace_back("options", g_variant_new_string(request.options.c_str()));
        }
        // Settled once the block shows the mount point udisks2 answered with.
        Settling settling = [bsdName, backing = record->loopBackingFile](GVariant *reply) {
            const gchar *point = nullptr;
            // An unexpected reply gives an empty condition, which finishCall() treats as settled
            // at once.
            if (!g_variant_is_of_type(reply, G_VARIANT_TYPE("(s)"))) {
                return UDisksConnection::State::Settled();
            }
            g_variant_get(reply, "(&s)", &point);
            return UDisksConnection::State::Settled([bsdName, backing, point = text(point)](
                                                        const Snapshot &snapshot) {
                auto found = snapshot.find(bsdName);
                // The test for a missing block comes first and short-circuits, so found is not
                // dereferenced at the end of the map. A block that left counts as settled, as
                // there is nothing more to wait for.
                return goneOrReplaced(bsdName, backing)(snapshot) ||
                       std::find(found->second.mountPoints.begin(), found->second.mountPoints.end(),
                                 point) != found->second.mountPoints.end();
            });
        };
        callWithOptions(state, filesystem, "Mount", std::move(options), timeoutMs, std::move(done),
                        std::move(settling));
    });
}

// Unmounts a block and completes once the snapshot has lost a mount point. A known block without a
// file system gives EINVAL here, where mount() gives ENODEV. The old record is copied, since the
// condition needs it after the snapshot has moved on.
void UDisksConnection::unmount(const std::string &bsdName, bool force, int timeoutMs, Done done) {
    auto state = state_;
    state->invoke([state, bsdName, force, timeoutMs, done = std::move(done)]() mutable {
        std::string path;
        BlockRecord before;
        {
            std::lock_guard lock(state->mutex);
            auto found = state->snapshot.find(bsdName);
            if (found != state->snapshot.end()) {
                path = found->second.objectPath;
                before = found->second;
            }
        }
        auto object = state->object(path);
        UDisksFilesystem *filesystem =
            object ? udisks_object_peek_filesystem(object.object) : nullptr;
        if (!filesystem) {
            done(object ? Dissenter{statusForErrno(EINVAL), "The disk holds no file system."}
                        : noSuchDisk(bsdName));
            return;
        }
        std::vector<std::pair<std::string, GVariant *>> options;
        if (force) {
            // udisks2 detaches a forced unmount lazily: the file system lets go once its last
            // file is closed, and a FUSE server still writes out what it holds.
            options.emplace_back("force", g_variant_new_boolean(TRUE));
        }
        // Settled once a mount point the block had is gone from it.
        Settling settling = [bsdName, before](GVariant *) {
            return UDisksConnection::State::Settled([bsdName, before](const Snapshot &snapshot) {
                if (goneOrReplaced(bsdName, before.loopBackingFile)(snapshot)) {
                    return true;
                }
                const auto &now = snapshot.at(bsdName).mountPoints;
                // One point gone is enough: with "/mnt/a" and "/mnt/b" before and "/mnt/b" now,
                // the first pass finds "/mnt/a" missing. A block that had none is settled at once.
                for (const auto &point : before.mountPoints) {
                    if (std::find(now.begin(), now.end(), point) == now.end()) {
                        return true;
                    }
                }
                return before.mountPoints.empty();
            });
        };
        callWithOptions(state, filesystem, "Unmount", std::move(options), timeoutMs,
                        std::move(done), std::move(settling));
    });
}

// Detaches a loop device. One pass over the snapshot finds the device and its partition numbers,
// so "loop0" with "loop0p1" and "loop0p2" yields 1 and 2. They are gathered before the device
// goes, because their records leave with it. A disk that is no loop device is answered as not
// found.
void UDisksConnection::deleteLoop(const std::string &bsdName, int timeoutMs, Done done) {
    auto state = state_;
    state->invoke([state, bsdName, timeoutMs, done = std::move(done)]() mutable {
        std::string path;
        std::string backing;
        std::vector<uint32_t> partitions;
        {
            std::lock_guard lock(state->mutex);
            for (const auto &[name, record] : state->snapshot) {
                if (name == bsdName) {
                    path = record.objectPath;
                    backing = record.loopBackingFile;
                } else if (record.isPartition && record.wholeDisk == bsdName) {
                    partitions.push_back(record.partitionNumber);
                }
            }
        }
        auto object = state->object(path);
        UDisksLoop *loop = object ? udisks_object_peek_loop(object.object) : nullptr;
        if (!loop) {
            done(noSuchDisk(bsdName));
            return;
        }
        // Partition nodes made by hand (partx) outlive the loop device's detaching otherwise.
        deletePartitionNodes(bsdName, partitions);
        callWithOptions(
            state, loop, "Delete", {}, timeoutMs, std::move(done),
            [bsdName, backing](GVariant *) { return goneOrReplaced(bsdName, backing); });
    });
}

// Ejects or powers off a drive, named by its D-Bus path and not by a block. Nothing is unmounted
// here, so mounted volumes have to be dealt with beforehand. Success is reported on the reply, and
// the blocks may leave the snapshot a little later.
void UDisksConnection::ejectDrive(const std::string &drivePath, int timeoutMs, Done done) {
    auto state = state_;
    state->invoke([state, drivePath, timeoutMs, done = std::move(done)]() mutable {
        auto object = state->object(drivePath);
        UDisksDrive *drive = object ? udisks_object_peek_drive(object.object) : nullptr;
        if (!drive) {
            done(Dissenter{statusForErrno(ENODEV), "The drive is no longer connected."});
            return;
        }
        // Powering off wins when the drive offers both, so ejectable matters only for a drive that
        // can't be powered off. With neither, no call is made.
        const bool powerOff = udisks_drive_get_can_power_off(drive);
        if (!powerOff && !udisks_drive_get_ejectable(drive)) {
            done(Dissenter{statusForErrno(ENOTSUP), "The drive can't be ejected."});
            return;
        }
        callWithOptions(state, drive, powerOff ? "PowerOff" : "Eject", {}, timeoutMs,
                        std::move(done));
    });
}

} // namespace Platform::DiskArbitration

namespace Platform::DiskArbitration {
namespace {

using ReplyHandler = std::function<void(GVariant *reply, const GError *error)>;

struct RawCall {
    std::shared_ptr<UDisksConnection::State> state;
    ReplyHandler handler;
};

// Calls `method` of `proxy` with `parameters` (a floating variant); `handler` sees the reply or
// the error after the snapshot was renewed.
void callRaw(const std::shared_ptr<UDisksConnection::State> &state, gpointer proxy,
             const char *method, GVariant *parameters, int timeoutMs, ReplyHandler handler) {
    // On the connection's thread, the handler gets either a reply or an error, with the other one
    // null. It does its own waiting for the snapshot, if it needs to.
    g_dbus_proxy_call(
        G_DBUS_PROXY(proxy), method, parameters, G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr,
        [](GObject *source, GAsyncResult *result, gpointer data) {
            std::unique_ptr<RawCall> call(static_cast<RawCall *>(data));
            ErrorRef error;
            GVariant *reply = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), result, &error.error);
            call->state->refresh();
            // The reply is released right after this, so strings read from it with "&s" have to be
            // copied before the handler returns.
            call->handler(reply, error.error);
            if (reply) {
                g_variant_unref(reply);
            }
        },
        new RawCall{state, std::move(handler)});
}

// Options that were not asked for are left out, so udisks2's own defaults apply. The values are
// floating until optionsOf() takes them over.
std::vector<std::pair<std::string, GVariant *>> formatOptions(const FormatRequest &request) {
    std::vector<std::pair<std::string, GVariant *>> options;
    if (!request.label.empty()) {
        options.emplace_back("label", g_variant_new_string(request.label.c_str()));
    }
    if (request.updatePartitionType) {
        options.emplace_back("update-partition-type", g_variant_new_boolean(TRUE));
    }
    return options;
}

// These types make a partition table and not a file system, so their effect shows in tableType and
// not in idType.
bool isTableType(const std::string &type) {
    return type == "dos" || type == "gpt";
}

// Gives the milliseconds up to a monotonic deadline in microseconds, rounded down and at least 0:
// 2500 microseconds left give 2.
int leftOf(gint64 deadline) {
    return static_cast<int>(std::max<gint64>((deadline - g_get_monotonic_time()) / 1000, 0));
}

std::optional<BlockRecord> snapshotRecord(UDisksConnection::State &state,
                                          const std::string &bsdName) {
    std::lock_guard lock(state.mutex);
    auto found = state.snapshot.find(bsdName);
    return found == state.snapshot.end() ? std::nullopt : std::optional<BlockRecord>(found->second);
}
} // namespace

void UDisksConnection::canDo(FileSystemJob job, const std::string &fsType, int timeoutMs,
                             CapabilityDone done) {
    auto state = state_;
    state->invoke([state, job, fsType, timeoutMs, done = std::move(done)]() mutable {
        UDisksManager *manager = udisks_client_get_manager(state->client);
        if (!manager) {
            done({});
            return;
        }
        const char *method = job == FileSystemJob::format  ? "CanFormat"
                             : job == FileSystemJob::check ? "CanCheck"
                                                           : "CanRepair";
        callRaw(state, manager, method, g_variant_new("(s)", fsType.c_str()), timeoutMs,
                [done = std::move(done)](GVariant *reply, const GError *) {
                    // An error or a reply of another shape leaves this as it was built, so done
                    // gets no separate word of a failure.
                    Capability capability;
                    if (reply && g_variant_is_of_type(reply, G_VARIANT_TYPE("((bs))"))) {
                        gboolean available = FALSE;
                        const gchar *missing = nullptr;
                        // GLib writes a whole int for a boolean, so available has to be a gboolean
                        // and not a bool. missing points into the reply, hence the copy.
                        g_variant_get(reply, "((b&s))", &available, &missing);
                        capability = {available != FALSE, text(missing)};
                    }
                    done(capability);
                });
    });
}

// Writes a file system or a partition table to a block. The old record travels into the reply
// handler, because the effect is told by comparing it with the new one.
void UDisksConnection::format(const std::string &bsdName, FormatRequest request, int timeoutMs,
                              Done done) {
    auto state = state_;
    state->invoke([state, bsdName, request = std::move(request), timeoutMs,
                   done = std::move(done)]() mutable {
        auto before = snapshotRecord(*state, bsdName);
        auto object =
            before ? state->object(before->objectPath) : GObjectRef<UDisksObject>(nullptr);
        UDisksBlock *block = object ? udisks_object_peek_block(object.object) : nullptr;
        if (!block) {
            done(noSuchDisk(bsdName));
            return;
        }
        const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
        GVariant *parameters =
            g_variant_new("(s@a{sv})", request.type.c_str(), optionsOf(formatOptions(request)));
        callRaw(state, block, "Format", parameters, timeoutMs,
                [state, bsdName, type = request.type, before = *before, deadline,
                 done = std::move(done)](GVariant *reply, const GError *error) mutable {
                    if (!reply) {
                        done(dissenterForError(error));
                        return;
                    }
                    // Settled once the block shows the new table, or a file system of the type
                    // that is not the one it had.
                    auto settled = [bsdName, type, before](const Snapshot &snapshot) {
                        if (goneOrReplaced(bsdName, before.loopBackingFile)(snapshot)) {
                            return true;
                        }
                        const BlockRecord &now = snapshot.at(bsdName);
                        if (isTableType(type)) {
                            return now.hasPartitionTable && now.tableType == type;
                        }
                        // The type alone would not do: for ext4 formatted again as ext4 the old
                        // snapshot already matches, and the changed UUID shows that the new file
                        // system is there. If this does not come to hold, the time limit ends the
                        // wait and success is still reported.
                        return now.idType == type && now.idUUID != before.idUUID;
                    };
                    state->awaitSettled(settled, leftOf(deadline), std::move(done));
                });
    });
}

// Creates a partition, formats it in the same D-Bus call and reports its kernel name. udisks2
// answers with an object path, so the handler waits for a record with that path and the wanted
// type and takes the name from the snapshot. Each dissenter comes with an empty name.
void UDisksConnection::createPartitionAndFormat(const std::string &wholeDisk, uint64_t offset,
                                                uint64_t size, const std::string &partitionType,
                                                FormatRequest request, int timeoutMs,
                                                CreatedDone done) {
    auto state = state_;
    state->invoke([state, wholeDisk, offset, size, partitionType, request = std::move(request),
                   timeoutMs, done = std::move(done)]() mutable {
        auto disk = snapshotRecord(*state, wholeDisk);
        auto object = disk ? state->object(disk->objectPath) : GObjectRef<UDisksObject>(nullptr);
        UDisksPartitionTable *table =
            object ? udisks_object_peek_partition_table(object.object) : nullptr;
        if (!table) {
            done(disk ? Dissenter{statusForErrno(ENODEV), "The disk has no partition table."}
                      : noSuchDisk(wholeDisk),
                 {});
            return;
        }
        const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
        // Variable arguments are not converted to the format's types, so the two "t" values are
        // cast to 64 bits by hand. The first option map is for the partition, the second for the
        // format.
        GVariant *parameters =
            g_variant_new("(ttss@a{sv}s@a{sv})", static_cast<guint64>(offset),
                          static_cast<guint64>(size), partitionType.c_str(), "", optionsOf({}),
                          request.type.c_str(), optionsOf(formatOptions(request)));
        callRaw(state, table, "CreatePartitionAndFormat", parameters, timeoutMs,
                [state, type = request.type, deadline,
                 done = std::move(done)](GVariant *reply, const GError *error) mutable {
                    if (!reply) {
                        done(dissenterForError(error), {});
                        return;
                    }
                    const gchar *created = nullptr;
                    if (!g_variant_is_of_type(reply, G_VARIANT_TYPE("(o)"))) {
                        done(Dissenter{statusForErrno(EIO), "udisks2 gave no partition."}, {});
                        return;
                    }
                    g_variant_get(reply, "(&o)", &created);
                    // With formatted set, a record counts only once it has a file system type;
                    // without it the path is enough. An empty result means not found.
                    auto nameOf = [path = text(created)](const Snapshot &snapshot,
                                                         bool formatted) -> std::string {
                        for (const auto &[name, record] : snapshot) {
                            if (record.objectPath == path && (!formatted || record.idType != "")) {
                                return name;
                            }
                        }
                        return {};
                    };
                    auto settled = [nameOf, type](const Snapshot &snapshot) {
                        const std::string name = nameOf(snapshot, true);
                        return !name.empty() && snapshot.at(name).idType == type;
                    };
                    state->awaitSettled(
                        settled, leftOf(deadline),
                        [state, nameOf, done = std::move(done)](std::optional<Dissenter>) {
                            // The wait may have ended by time, so the name is sought again with
                            // the weaker test. A partition that is there but does not show its
                            // type yet counts as success; one that has not appeared gives ENODEV.
                            std::string name;
                            {
                                std::lock_guard lock(state->mutex);
                                name = nameOf(state->snapshot, false);
                            }
                            if (name.empty()) {
                                done(Dissenter{statusForErrno(ENODEV),
                                               "The new partition did not appear."},
                                     {});
                                return;
                            }
                            done(std::nullopt, name);
                        });
                });
    });
}

// Checks or repairs a file system. The dissenter tells whether the job ran, the bool what udisks2
// answered, so false without a dissenter means that it ran and the answer was no.
void UDisksConnection::checkFilesystem(const std::string &bsdName, bool repair, int timeoutMs,
                                       CheckDone done) {
    auto state = state_;
    state->invoke([state, bsdName, repair, timeoutMs, done = std::move(done)]() mutable {
        auto record = snapshotRecord(*state, bsdName);
        auto object =
            record ? state->object(record->objectPath) : GObjectRef<UDisksObject>(nullptr);
        UDisksFilesystem *filesystem =
            object ? udisks_object_peek_filesystem(object.object) : nullptr;
        if (!filesystem) {
            done(record ? Dissenter{statusForErrno(EINVAL), "The disk holds no file system."}
                        : noSuchDisk(bsdName),
                 false);
            return;
        }
        callRaw(state, filesystem, repair ? "Repair" : "Check",
                g_variant_new("(@a{sv})", optionsOf({})), timeoutMs,
                [done = std::move(done)](GVariant *reply, const GError *error) {
                    if (!reply) {
                        done(dissenterForError(error), false);
                        return;
                    }
                    gboolean result = FALSE;
                    // A reply of another shape leaves result FALSE, so it is reported as a
                    // negative answer and not as an error.
                    if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)"))) {
                        g_variant_get(reply, "(b)", &result);
                    }
                    done(std::nullopt, result != FALSE);
                });
    });
}

} // namespace Platform::DiskArbitration
