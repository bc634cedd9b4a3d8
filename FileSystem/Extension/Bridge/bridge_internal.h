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
    char *name; /* owned, NUL-terminated UTF-8 in the host's form */
    size_t name_length;
    uint64_t mft;
    int type;
} ntfsb_dir_entry;

/* A cached listing of one directory, addressed by cookies (identifier << 32 | index). */
typedef struct ntfsb_dir_snapshot {
    uint32_t id; /* 0: slot free */
    uint64_t dir_mft;
    ntfsb_dir_entry *entries;
    uint64_t count;
    uint64_t use_stamp;
    time_t last_used;
} ntfsb_dir_snapshot;

/* One mounted volume, owned by the caller between ntfsb_mount and ntfsb_umount. */
struct ntfsb_volume {
    ntfs_volume *vol; /* NULL once unmounted */
    char *label;      /* owned; "" when the volume has none */
    char *mount_point; /* "/", handed to ntfs-3g when it builds symbolic-link targets */
    struct ntfsb_file *files; /* open handles, newest first */
    ntfsb_dir_snapshot snapshots[NTFSB_DIR_SNAPSHOTS];
    uint32_t last_snapshot_id;
    uint64_t snapshot_uses;
};

/*
 * Open handles of a volume, as the volume-level code needs them (handles.c).
 */
/* Closes every open handle whatever its reference count. */
void ntfsb_files_close_all(struct ntfsb_volume *volume);
/* Flushes every open handle; returns the first failure, 0 when all succeed. */
int ntfsb_files_flush_all(struct ntfsb_volume *volume);
/* Whether any open handle holds data not yet synced. */
bool ntfsb_files_any_dirty(const struct ntfsb_volume *volume);
/* Frees every directory snapshot of the volume. */
void ntfsb_snapshots_free(struct ntfsb_volume *volume);

#endif
