/*
 * What the bridge's own files share and callers never see.
 */
#ifndef TARSEL_BRIDGE_INTERNAL_H
#define TARSEL_BRIDGE_INTERNAL_H

#include "ntfs3g.h"
#include "ntfs_bridge.h"

#include <time.h>

#define NTFSB_DIR_SNAPSHOTS 16

struct ntfsb_file;

/* One entry of a cached directory listing. */
typedef struct ntfsb_dir_entry {
    char *name; /* owned, NUL-terminated UTF-8 in the host's form; NULL once archived */
    size_t name_length;
    uint64_t mft;
    int type;
    ntfschar *key; /* owned: the name as the index stores and orders it */
    uint32_t key_length;
} ntfsb_dir_entry;

/* A cached listing of one directory, addressed by cookies (identifier << 32 | index). */
typedef struct ntfsb_dir_snapshot {
    uint32_t id; /* 0: slot free */
    uint64_t dir_mft;
    ntfsb_dir_entry *entries;
    uint64_t count;
    uint64_t use_stamp;
    time_t last_used;
    uint64_t names_version; /* the volume's names_version when the directory was walked */
    uint32_t listings;      /* listings begun on this snapshot that have not reached its end */
    int name_form;          /* the ntfsb_name_form its names were given in */
    bool ended;             /* a listing reached its end; kept for the next one while current */
} ntfsb_dir_snapshot;

/* One mounted volume, owned by the caller between ntfsb_mount and ntfsb_umount. */
struct ntfsb_volume {
    ntfs_volume *vol;         /* NULL once unmounted */
    char *label;              /* owned; "" when the volume has none */
    char *mount_point;        /* "/", handed to ntfs-3g when it builds symbolic-link targets */
    struct ntfsb_file *files; /* open handles, newest first */
    ntfsb_dir_snapshot snapshots[NTFSB_DIR_SNAPSHOTS];
    uint32_t last_snapshot_id;
    uint64_t snapshot_uses;
    /* The MFT bitmap's sizes when its free records were last counted (volume.c). */
    int64_t counted_bitmap_size;
    int64_t counted_bitmap_allocation;
    /* Raised by every change of a name in any directory: a snapshot taken at the current value
     * is what a walk of its directory would give now. */
    uint64_t names_version;
    /* Snapshots that left their slot while listings were still under way, oldest first, kept
     * with only their entries' keys so that those listings resume after the last name they
     * were given. */
    ntfsb_dir_snapshot *archived;
    size_t archived_count;
    uint64_t archived_entries;
};

/*
 * Devices (device.c): an ntfs-3g device over the caller's callbacks, with the block cache between.
 */
typedef struct ntfsb_device_private ntfsb_device_private;
/* A device named `name` ("fskit" when NULL); NULL with errno EINVAL or ENOMEM. */
struct ntfs_device *ntfsb_device_create(const char *name, const ntfsb_device_callbacks *callbacks);
/* Frees a device's private record (cache, bounce buffer) once ntfs-3g has released the device;
 * NULL is ignored. */
void ntfsb_device_private_free(ntfsb_device_private *priv);
/* The block cache of a device made by ntfsb_device_create; NULL for any other device. */
ntfsb_bcache *ntfsb_device_cache(struct ntfs_device *dev);
/* While ntfs-3g changes the index of folder `dir` (open until the next call), a write that cuts
 * one of its index blocks is preceded by the folder's record when the index root changed
 * (index_order.c); NULL ends the watch. Devices not made by ntfsb_device_create ignore it. */
void ntfsb_device_watch_index(struct ntfs_device *dev, ntfs_inode *dir);
/* Ends the watch after a creation whose record has been written: see
 * ntfsb_index_watch_end_deferring (index_order.h). */
void ntfsb_device_watch_index_end_deferring(struct ntfs_device *dev);

/*
 * Logging (log.c). A maintenance run captures ntfs-3g's messages while it runs: the bridge's log
 * handler calls the capture function with every message (trailing newlines stripped) before the
 * message goes to the sink. The capture function is called on whatever thread logged.
 */
typedef void (*ntfsb_log_capture_fn)(uint32_t level, const char *message, bool ended_with_newline);
void ntfsb_log_set_capture(ntfsb_log_capture_fn capture); /* NULL stops capturing */
bool ntfsb_log_has_sink(void);
void ntfsb_log_use_bridge_handler(void); /* routes ntfs-3g's log output through the bridge */
void ntfsb_log_use_stderr_handler(void); /* ntfs-3g's own standard-error handler */

/*
 * Names (names.c): composed (NFC) going into ntfs-3g, the host's form coming out
 * (ntfsb_set_name_form). Both return a malloc'd copy, or NULL with errno set; pure ASCII is copied
 * as it is.
 */
char *ntfsb_name_to_library(const char *name);
char *ntfsb_name_to_host(const char *name);

/*
 * Open handles of a volume, as the volume-level code needs them (handles.c).
 */
/* Closes every open handle whatever its reference count. */
void ntfsb_files_close_all(struct ntfsb_volume *volume);
/* Flushes every open handle; returns the first failure, 0 when all succeed. */
int ntfsb_files_flush_all(struct ntfsb_volume *volume);
/* Whether any open handle holds data not yet synced. */
bool ntfsb_files_any_dirty(const struct ntfsb_volume *volume);
/* Frees every directory snapshot of the volume, archived ones included (readdir.c). */
void ntfsb_snapshots_free(struct ntfsb_volume *volume);
/* Tells the listings that a name was added, removed or changed somewhere (readdir.c). */
void ntfsb_names_changed(struct ntfsb_volume *volume);
/* A change of the volume begins: see ntfsb_bcache_begin_change. */
void ntfsb_change_begins(struct ntfsb_volume *volume);

#endif
