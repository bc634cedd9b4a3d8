/*
 * Directory listings served from snapshots: a directory is walked once per listing, and the host
 * pages through the snapshot with cookies (snapshot identifier << 32 | index of the next entry).
 *
 * Sixteen snapshots are kept in slots. Listings that begin while a directory is unchanged share
 * the snapshot of its last walk, also once earlier listings of it have ended (a folder listed
 * again and again is walked and sorted once). A listing whose snapshot has left its slot (taken by
 * newer listings, or idle) resumes after the last name it was given, in the index's order, in a
 * snapshot of the directory as it is now: however many listings run, an entry that stays in the
 * directory is delivered once.
 */
#define _GNU_SOURCE /* qsort_r */
#include "items_internal.h"

#include <stdlib.h>
#include <string.h>

/* A snapshot idle for longer than this leaves its slot at the next listing call. */
#define SNAPSHOT_IDLE_SECONDS 300
/* An archived snapshot idle for longer than this is dropped. */
#define ARCHIVED_IDLE_SECONDS 3600
/* Archived snapshots are dropped, oldest first, beyond these many (one is always kept). */
#define ARCHIVED_SNAPSHOTS_MAX 1024
#define ARCHIVED_ENTRIES_MAX (1u << 19)
/* Identifiers stay below this so that a cookie never reaches the end marker. */
#define SNAPSHOT_ID_LIMIT 0x7FFFFFFFu
/* A snapshot whose listings all ended stays in its slot for the next listing only up to this
 * many entries; a larger one is archived at once, as any snapshot is once it leaves its slot. */
#define KEPT_ENTRIES_MAX 100000
/* The host takes names of at most 255 bytes. */
#define HOST_NAME_MAX_BYTES 255

typedef struct collector {
    ntfsb_dir_entry *entries;
    uint64_t count;
    uint64_t capacity;
    int error; /* positive errno that stopped the walk, 0 otherwise */
} collector;

static void entries_free(ntfsb_dir_entry *entries, uint64_t count) {
    for (uint64_t i = 0; i < count; i++) {
        free(entries[i].name);
        free(entries[i].key);
    }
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

static bool collector_push(collector *c, char *name, const ntfschar *key, int key_length,
                           uint64_t mft, int type) {
    if (c->count == c->capacity) {
        uint64_t capacity = c->capacity ? c->capacity * 2 : 64;
        ntfsb_dir_entry *grown = realloc(c->entries, capacity * sizeof(*grown));
        if (!grown)
            return false;
        c->entries = grown;
        c->capacity = capacity;
    }
    ntfschar *owned_key = malloc((size_t)key_length * sizeof(*owned_key) + 1);
    if (!owned_key)
        return false;
    memcpy(owned_key, key, (size_t)key_length * sizeof(*owned_key));
    c->entries[c->count++] = (ntfsb_dir_entry){.name = name,
                                               .name_length = strlen(name),
                                               .mft = mft,
                                               .type = type,
                                               .key = owned_key,
                                               .key_length = (uint32_t)key_length};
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
    if (!collector_push(c, host, name, name_len, mft, entry_type(dt_type))) {
        free(host);
        c->error = ENOMEM;
        return -1;
    }
    return 0;
}

/* "." and "..", which the walk hands over first. */
static bool is_dot_entry(const ntfsb_dir_entry *entry) {
    const ntfschar dot = const_cpu_to_le16('.');
    return (entry->key_length == 1 || entry->key_length == 2) && entry->key[0] == dot &&
           entry->key[entry->key_length - 1] == dot;
}

static uint64_t dot_entries(const ntfsb_dir_entry *entries, uint64_t count) {
    uint64_t i = 0;
    while (i < count && is_dot_entry(&entries[i]))
        i++;
    return i;
}

/* The index's own order of names: ignoring case first, then by case. */
static int entry_order(const void *a, const void *b, void *volume) {
    const ntfsb_dir_entry *x = a, *y = b;
    const ntfs_volume *vol = volume;
    return ntfs_names_full_collate(x->key, x->key_length, y->key, y->key_length, CASE_SENSITIVE,
                                   vol->upcase, vol->upcase_len);
}

/* Walks the directory into a new entry array in the index's order (ntfs-3g walks the index
 * root before the blocks below it); 0 or a negative errno. */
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
        return result;
    }
    uint64_t dots = dot_entries(c->entries, c->count);
    qsort_r(c->entries + dots, c->count - dots, sizeof(*c->entries), entry_order, volume->vol);
    return 0;
}

/* ---- Archived snapshots -----------------------------------------------------------------------
 */

static void archived_drop(struct ntfsb_volume *volume, size_t at) {
    ntfsb_dir_snapshot *snapshot = &volume->archived[at];
    volume->archived_entries -= snapshot->count;
    entries_free(snapshot->entries, snapshot->count);
    volume->archived_count--;
    memmove(snapshot, snapshot + 1, (volume->archived_count - at) * sizeof(*snapshot));
}

/* Moves a snapshot out of its slot into the archive, keeping only what a resumption needs; a
 * snapshot that no listing began on is simply emptied. */
static void snapshot_retire(struct ntfsb_volume *volume, ntfsb_dir_snapshot *snapshot) {
    if (!snapshot->listings && !snapshot->ended) {
        snapshot_clear(snapshot);
        return;
    }
    ntfsb_dir_snapshot *grown =
        realloc(volume->archived, (volume->archived_count + 1) * sizeof(*grown));
    if (!grown) { /* its listings resume by index, as best they can */
        snapshot_clear(snapshot);
        return;
    }
    volume->archived = grown;
    for (uint64_t i = 0; i < snapshot->count; i++) {
        free(snapshot->entries[i].name);
        snapshot->entries[i].name = NULL;
    }
    volume->archived[volume->archived_count++] = *snapshot;
    volume->archived_entries += snapshot->count;
    memset(snapshot, 0, sizeof(*snapshot));
    while (volume->archived_count > 1 && (volume->archived_count > ARCHIVED_SNAPSHOTS_MAX ||
                                          volume->archived_entries > ARCHIVED_ENTRIES_MAX))
        archived_drop(volume, 0);
}

static ntfsb_dir_snapshot *find_archived(struct ntfsb_volume *volume, uint32_t id,
                                         uint64_t dir_mft) {
    for (size_t a = volume->archived_count; a-- > 0;) {
        ntfsb_dir_snapshot *snapshot = &volume->archived[a];
        if (snapshot->id == id && snapshot->dir_mft == dir_mft)
            return snapshot;
    }
    return NULL;
}

void ntfsb_snapshots_free(struct ntfsb_volume *volume) {
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++)
        snapshot_clear(&volume->snapshots[s]);
    while (volume->archived_count)
        archived_drop(volume, volume->archived_count - 1);
    free(volume->archived);
    volume->archived = NULL;
}

void ntfsb_names_changed(struct ntfsb_volume *volume) {
    volume->names_version++;
    ntfsb_change_begins(volume);
}

/* ---- Slots ----------------------------------------------------------------------------------- */

static void drop_idle_snapshots(struct ntfsb_volume *volume, time_t now) {
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (snapshot->id && now - snapshot->last_used > SNAPSHOT_IDLE_SECONDS)
            snapshot_retire(volume, snapshot);
    }
    for (size_t a = volume->archived_count; a-- > 0;) {
        if (now - volume->archived[a].last_used > ARCHIVED_IDLE_SECONDS)
            archived_drop(volume, a);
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
    snapshot_retire(volume, oldest);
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
    *snapshot = (ntfsb_dir_snapshot){.id = next_snapshot_id(volume),
                                     .dir_mft = dir_mft,
                                     .entries = c.entries,
                                     .count = c.count,
                                     .names_version = volume->names_version,
                                     .name_form = (int)ntfsb_get_name_form()};
    *snapshot_out = snapshot;
    return 0;
}

/* A snapshot of the directory as it is now: the one taken since the last change of a name, in the
 * name form asked for now, or a new one. A listing begins on it. */
static int current_snapshot(struct ntfsb_volume *volume, uint64_t dir_mft,
                            ntfsb_dir_snapshot **snapshot_out) {
    *snapshot_out = NULL;
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS && !*snapshot_out; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (snapshot->id && snapshot->dir_mft == dir_mft &&
            snapshot->names_version == volume->names_version &&
            snapshot->name_form == (int)ntfsb_get_name_form())
            *snapshot_out = snapshot;
    }
    if (!*snapshot_out) {
        int result = new_snapshot(volume, dir_mft, snapshot_out);
        if (result)
            return result;
    }
    (*snapshot_out)->listings++;
    return 0;
}

/* The index in `snapshot` of the first entry that the index orders after `last`. */
static uint64_t index_after(const struct ntfsb_volume *volume, const ntfsb_dir_snapshot *snapshot,
                            const ntfsb_dir_entry *last, uint64_t last_index) {
    uint64_t low = dot_entries(snapshot->entries, snapshot->count);
    if (is_dot_entry(last))
        return last_index + 1 < low ? last_index + 1 : low;
    uint64_t high = snapshot->count;
    while (low < high) {
        uint64_t middle = low + (high - low) / 2;
        if (entry_order(&snapshot->entries[middle], last, volume->vol) > 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

/* Where a listing whose snapshot left its slot goes on: after the last name it was given, in a
 * snapshot of the directory as it is now. Only a listing whose archived snapshot is gone too
 * resumes at its index. */
static int resume(struct ntfsb_volume *volume, uint64_t dir_mft, uint32_t id, uint64_t index,
                  time_t now, ntfsb_dir_snapshot **snapshot_out, uint64_t *start) {
    /* Taken out first: making the current snapshot can move the archive. */
    ntfschar key[NTFS_MAX_NAME_LEN];
    ntfsb_dir_entry last = {.key = key};
    bool by_name = false;
    ntfsb_dir_snapshot *archived = find_archived(volume, id, dir_mft);
    bool from_start = archived && index == 0; /* its first entry was refused */
    if (archived && index > 0 && index <= archived->count &&
        archived->entries[index - 1].key_length <= NTFS_MAX_NAME_LEN) {
        archived->last_used = now;
        last.key_length = archived->entries[index - 1].key_length;
        memcpy(key, archived->entries[index - 1].key, last.key_length * sizeof(*key));
        by_name = true;
    }
    int result = current_snapshot(volume, dir_mft, snapshot_out);
    if (result)
        return result;
    if (by_name)
        *start = index_after(volume, *snapshot_out, &last, index - 1);
    else if (from_start)
        *start = 0;
    else
        *start = index; /* the listing was lost: only its index is left */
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
    uint32_t id = (uint32_t)((uint64_t)*cookie >> 32);
    ntfsb_dir_snapshot *snapshot = NULL;
    int result = 0;
    if (*cookie == 0)
        result = current_snapshot(volume, dir_mft, &snapshot);
    else if (!(snapshot = find_snapshot(volume, id, dir_mft)))
        result = resume(volume, dir_mft, id, start, now, &snapshot, &start);
    if (result)
        return result;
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
    /* Kept while other listings are under way on it, and then for the next listing while the
     * directory stays as it was; else archived, for a listing that goes back to a position it
     * was given, until the host is done with the directory. */
    if (snapshot->listings > 1) {
        snapshot->listings--;
    } else if (snapshot->count <= KEPT_ENTRIES_MAX &&
               snapshot->names_version == volume->names_version) {
        snapshot->listings = 0;
        snapshot->ended = true;
    } else {
        snapshot->ended = true;
        snapshot_retire(volume, snapshot);
    }
    return 0;
}

void ntfsb_readdir_done(ntfsb_volume *volume, uint64_t dir_mft) {
    if (!volume)
        return;
    /* No listing of the closed directory can go back to a snapshot that is no longer current. */
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        if (snapshot->id && snapshot->dir_mft == dir_mft && !snapshot->listings &&
            snapshot->names_version != volume->names_version)
            snapshot_clear(snapshot);
    }
    for (size_t a = volume->archived_count; a-- > 0;) {
        if (volume->archived[a].dir_mft == dir_mft)
            archived_drop(volume, a);
    }
}
