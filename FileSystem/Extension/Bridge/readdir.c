/*
 * Directory listings served from snapshots: a directory is walked once per listing, and the host
 * pages through the snapshot with cookies (snapshot identifier << 32 | index of the next entry).
 */
#include "items_internal.h"

#include <stdlib.h>
#include <string.h>

/* A snapshot idle for longer than this is dropped at the next listing call. */
#define SNAPSHOT_IDLE_SECONDS 300
/* Identifiers stay below this so that a cookie never reaches the end marker. */
#define SNAPSHOT_ID_LIMIT 0x7FFFFFFFu
/* The host takes names of at most 255 bytes. */
#define HOST_NAME_MAX_BYTES 255

typedef struct collector {
    ntfsb_dir_entry *entries;
    uint64_t count;
    uint64_t capacity;
    int error; /* positive errno that stopped the walk, 0 otherwise */
} collector;

static void entries_free(ntfsb_dir_entry *entries, uint64_t count) {
    for (uint64_t i = 0; i < count; i++)
        free(entries[i].name);
    free(entries);
}

static void snapshot_clear(ntfsb_dir_snapshot *snapshot) {
    entries_free(snapshot->entries, snapshot->count);
    memset(snapshot, 0, sizeof(*snapshot));
}

static int entry_type(unsigned dt_type) {
    switch (dt_type) {
    case NTFS_DT_FIFO:
        return NTFSB_TYPE_FIFO;
    case NTFS_DT_CHR:
        return NTFSB_TYPE_CHAR_DEVICE;
    case NTFS_DT_DIR:
        return NTFSB_TYPE_DIRECTORY;
    case NTFS_DT_BLK:
        return NTFSB_TYPE_BLOCK_DEVICE;
    case NTFS_DT_LNK:
    case NTFS_DT_REPARSE:
        return NTFSB_TYPE_SYMLINK;
    case NTFS_DT_SOCK:
        return NTFSB_TYPE_SOCKET;
    default:
        return NTFSB_TYPE_REGULAR;
    }
}

static bool collector_push(collector *c, char *name, uint64_t mft, int type) {
    if (c->count == c->capacity) {
        uint64_t capacity = c->capacity ? c->capacity * 2 : 64;
        ntfsb_dir_entry *grown = realloc(c->entries, capacity * sizeof(*grown));
        if (!grown)
            return false;
        c->entries = grown;
        c->capacity = capacity;
    }
    c->entries[c->count++] =
        (ntfsb_dir_entry){.name = name, .name_length = strlen(name), .mft = mft, .type = type};
    return true;
}

/* The name in the host's form in *host; ENAMETOOLONG when it is longer than the host takes, or
 * the errno of a failed conversion. */
static int host_name(const ntfschar *name, int name_len, char **host, size_t *length) {
    char *stored = NULL;
    *host = NULL;
    errno = 0;
    if (ntfs_ucstombs(name, name_len, &stored, 0) < 0)
        return errno ? errno : EILSEQ;
    errno = 0;
    *host = ntfsb_name_to_host(stored);
    free(stored);
    if (!*host)
        return errno ? errno : EILSEQ;
    *length = strlen(*host);
    if (*length > HOST_NAME_MAX_BYTES) {
        free(*host);
        *host = NULL;
        return ENAMETOOLONG;
    }
    return 0;
}

int ntfsb_filldir(void *context, const ntfschar *name, const int name_len, const int name_type,
                  const s64 pos, const MFT_REF mref, const unsigned dt_type) {
    (void)pos;
    collector *c = context;
    if (name_type == FILE_NAME_DOS)
        return 0;
    unsigned long long mft = MREF(mref);
    char *host = NULL;
    size_t length = 0;
    int error = host_name(name, name_len, &host, &length);
    if (error == ENAMETOOLONG) {
        ntfs_log_error("Skipped a file name of %zu bytes, longer than the host takes (inode %llu)",
                       length, mft);
        return 0;
    }
    if (error) {
        errno = error;
        ntfs_log_perror("Failed to decode a file name (inode %llu)", mft);
        return 0;
    }
    if (!collector_push(c, host, mft, entry_type(dt_type))) {
        free(host);
        c->error = ENOMEM;
        return -1;
    }
    return 0;
}

/* Walks the directory into a new entry array; 0 or a negative errno. */
static int collect(struct ntfsb_volume *volume, uint64_t dir_mft, collector *c) {
    ntfsb_inode_ref dir;
    int result = ntfsb_inode_get(volume, dir_mft, &dir);
    if (result)
        return result;
    if (!(dir.ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)) {
        result = -ENOTDIR;
    } else {
        s64 pos = 0;
        errno = 0;
        if (ntfs_readdir(dir.ni, &pos, c, ntfsb_filldir))
            result = c->error ? -c->error : ntfsb_neg_errno();
    }
    result = ntfsb_inode_put(&dir, result);
    if (result) {
        entries_free(c->entries, c->count);
        memset(c, 0, sizeof(*c));
    }
    return result;
}

static void drop_idle_snapshots(struct ntfsb_volume *volume, time_t now) {
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (snapshot->id && now - snapshot->last_used > SNAPSHOT_IDLE_SECONDS)
            snapshot_clear(snapshot);
    }
}

static ntfsb_dir_snapshot *find_snapshot(struct ntfsb_volume *volume, uint32_t id,
                                         uint64_t dir_mft) {
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (snapshot->id && snapshot->id == id && snapshot->dir_mft == dir_mft)
            return snapshot;
    }
    return NULL;
}

/* The first free slot, else the least recently used one, emptied. */
static ntfsb_dir_snapshot *take_slot(struct ntfsb_volume *volume) {
    ntfsb_dir_snapshot *oldest = NULL;
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (!snapshot->id)
            return snapshot;
        if (!oldest || snapshot->use_stamp < oldest->use_stamp)
            oldest = snapshot;
    }
    snapshot_clear(oldest);
    return oldest;
}

static uint32_t next_snapshot_id(struct ntfsb_volume *volume) {
    uint32_t id = volume->last_snapshot_id + 1;
    if (id >= SNAPSHOT_ID_LIMIT)
        id = 1;
    volume->last_snapshot_id = id;
    return id;
}

static int new_snapshot(struct ntfsb_volume *volume, uint64_t dir_mft,
                        ntfsb_dir_snapshot **snapshot_out) {
    collector c = {0};
    int result = collect(volume, dir_mft, &c);
    if (result)
        return result;
    ntfsb_dir_snapshot *snapshot = take_slot(volume);
    *snapshot = (ntfsb_dir_snapshot){
        .id = next_snapshot_id(volume), .dir_mft = dir_mft, .entries = c.entries, .count = c.count};
    *snapshot_out = snapshot;
    return 0;
}

static int64_t cookie_of(const ntfsb_dir_snapshot *snapshot, uint64_t index) {
    if (index >= snapshot->count)
        return NTFSB_COOKIE_END;
    return (int64_t)(((uint64_t)snapshot->id << 32) | index);
}

int ntfsb_readdir(ntfsb_volume *volume, uint64_t dir_mft, int64_t *cookie, ntfsb_fill_fn fill,
                  void *context) {
    if (!ntfsb_mounted(volume) || !fill || !cookie || *cookie < 0)
        return -EINVAL;
    if (*cookie == NTFSB_COOKIE_END)
        return 0;
    time_t now = time(NULL);
    drop_idle_snapshots(volume, now);
    uint64_t start = (uint64_t)*cookie & 0xFFFFFFFFu;
    ntfsb_dir_snapshot *snapshot = NULL;
    if (*cookie != 0)
        snapshot = find_snapshot(volume, (uint32_t)((uint64_t)*cookie >> 32), dir_mft);
    if (!snapshot) {
        int result = new_snapshot(volume, dir_mft, &snapshot);
        if (result)
            return result;
    }
    snapshot->use_stamp = ++volume->snapshot_uses;
    snapshot->last_used = now;
    for (uint64_t i = start; i < snapshot->count; i++) {
        const ntfsb_dir_entry *entry = &snapshot->entries[i];
        if (fill(context, entry->name, entry->name_length, entry->mft, entry->type,
                 cookie_of(snapshot, i), cookie_of(snapshot, i + 1))) {
            *cookie = cookie_of(snapshot, i);
            return 0;
        }
    }
    *cookie = NTFSB_COOKIE_END;
    snapshot_clear(snapshot);
    return 0;
}
