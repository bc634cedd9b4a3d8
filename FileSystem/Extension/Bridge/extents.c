/*
 * Kernel-offloaded I/O: which files qualify, the mapping of a file range to device extents (space
 * is allocated first for a write), and the size fix-ups when the host's I/O completes.
 *
 * A write mapping raises the initialized size before the host has written anything, so its
 * completion cannot tell old data from new by looking at the stream. The sizes from before the
 * first of a file's pending write mappings are therefore remembered until its last completion, and
 * a failed write only resets or zeroes what lies beyond them.
 */
#include "items_internal.h"

#include <pthread.h>
#include <stdlib.h>

#define ZERO_PIECE (256 * 1024)
static const uint8_t zeros[ZERO_PIECE];

/* ---- Pending write mappings ----------------------------------------------------------------- */

typedef struct pending_write {
    struct pending_write *next;
    const struct ntfsb_volume *volume;
    uint64_t mft;
    s64 initialized_before;
    s64 size_before;
    s64 completed_end; /* the furthest end of the writes completed since, 0 for none */
    unsigned count;    /* write mappings not yet completed */
} pending_write;

/* Volumes may be used from different threads; each volume's calls are serialised by its caller. */
static pthread_mutex_t pending_lock = PTHREAD_MUTEX_INITIALIZER;
static pending_write *pending_head;

static pending_write **pending_find(const struct ntfsb_volume *volume, uint64_t mft) {
    pending_write **link = &pending_head;
    while (*link && ((*link)->volume != volume || (*link)->mft != mft))
        link = &(*link)->next;
    return link;
}

/* Notes a write mapping of a stream; false when memory ran out. */
static bool pending_begin(const struct ntfsb_volume *volume, uint64_t mft, const ntfs_attr *na) {
    pthread_mutex_lock(&pending_lock);
    pending_write **link = pending_find(volume, mft);
    bool noted = true;
    if (*link) {
        (*link)->count++;
    } else if ((*link = malloc(sizeof(**link)))) {
        **link = (pending_write){.volume = volume,
                                 .mft = mft,
                                 .initialized_before = na->initialized_size,
                                 .size_before = na->data_size,
                                 .count = 1};
    } else {
        noted = false;
    }
    pthread_mutex_unlock(&pending_lock);
    return noted;
}

/* Ends one write mapping (`completed_end` is the end of a write that succeeded, 0 for one that
 * failed): fills *before with the remembered sizes and answers whether it was the last one
 * pending. Without a record (nothing was mapped), false with *found false. */
static bool pending_end(const struct ntfsb_volume *volume, uint64_t mft, s64 completed_end,
                        pending_write *before, bool *found) {
    pthread_mutex_lock(&pending_lock);
    pending_write **link = pending_find(volume, mft);
    bool last = false;
    *found = *link != NULL;
    if (*link) {
        if ((*link)->completed_end < completed_end)
            (*link)->completed_end = completed_end;
        *before = **link;
        if (--(*link)->count == 0) {
            pending_write *done = *link;
            *link = done->next;
            free(done);
            last = true;
        }
    }
    pthread_mutex_unlock(&pending_lock);
    return last;
}

void ntfsb_koio_forget(const struct ntfsb_volume *volume) {
    pthread_mutex_lock(&pending_lock);
    for (pending_write **link = &pending_head; *link;) {
        if ((*link)->volume == volume) {
            pending_write *gone = *link;
            *link = gone->next;
            free(gone);
        } else {
            link = &(*link)->next;
        }
    }
    pthread_mutex_unlock(&pending_lock);
}

/* ---- Eligibility ---------------------------------------------------------------------------- */

bool ntfsb_koio_eligible(const ntfsb_attr *attr, uint32_t cluster_size) {
    if (!attr || cluster_size == 0 || attr->type != NTFSB_TYPE_REGULAR)
        return false;
    if (attr->compressed || attr->encrypted || attr->sparse)
        return false;
    if (attr->resident)
        return attr->size == 0;
    return attr->initialized_size >= attr->size || attr->initialized_size % cluster_size == 0;
}

/* ---- Stream helpers ------------------------------------------------------------------------- */

/* Sets the initialized size in the attribute record itself. */
static int set_initialized(ntfs_attr *na, s64 value) {
    errno = 0;
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(na->ni, NULL);
    if (!ctx)
        return ntfsb_neg_errno();
    int result = 0;
    if (ntfs_attr_lookup(na->type, na->name, na->name_len, CASE_SENSITIVE, 0, NULL, 0, ctx)) {
        result = ntfsb_neg_errno();
    } else if (!ctx->attr->non_resident) {
        result = -EINVAL;
    } else {
        ctx->attr->initialized_size = cpu_to_sle64(value);
        na->initialized_size = value;
        ntfs_inode_mark_dirty(ctx->ntfs_ino);
        ntfs_inode_mark_dirty(na->ni);
    }
    ntfs_attr_put_search_ctx(ctx);
    return result;
}

static int write_zeros(ntfs_attr *na, s64 from, s64 to) {
    int room = from < to ? ntfsb_stream_make_room(na) : 0;
    if (room)
        return room;
    while (from < to) {
        s64 piece = to - from < ZERO_PIECE ? to - from : ZERO_PIECE;
        errno = 0;
        s64 put = ntfs_attr_pwrite(na, from, piece, zeros);
        if (put <= 0)
            return put < 0 ? ntfsb_neg_errno() : -EIO;
        from += put;
    }
    return 0;
}

static int grow_solid(ntfs_attr *na, s64 size) {
    if (na->data_size >= size)
        return 0;
    int room = ntfsb_stream_make_room(na);
    if (room)
        return room;
    errno = 0;
    return ntfs_attr_truncate_solid(na, size) ? ntfsb_neg_errno() : 0;
}

static void note_data_change(const ntfsb_inode_ref *ref) {
    ntfsb_set_archive(ref->ni);
    ntfs_inode_update_times(ref->ni, NTFS_UPDATE_MCTIME);
    if (ref->handle)
        ref->handle->dirty = true;
}

/* Writes back and drops the block cache's blocks of a device range, so that the host's direct I/O
 * and the cache never disagree. */
static int flush_device_range(struct ntfs_device *dev, s64 offset, s64 length) {
    ntfsb_bcache *cache = ntfsb_device_cache(dev);
    return cache ? ntfsb_bcache_flush_range(cache, offset, length) : 0;
}

/* ---- Mapping -------------------------------------------------------------------------------- */

typedef struct mapping {
    struct ntfsb_volume *volume;
    ntfsb_extent_fn callback;
    void *context;
    s64 mapped_end; /* end of the last extent the callback took */
    bool stopped;
} mapping;

/* Hands one extent over; false when the callback stopped the walk. */
static bool deliver(mapping *m, s64 file_offset, s64 device_offset, s64 length, uint8_t kind) {
    ntfsb_extent extent = {.file_offset = file_offset,
                           .device_offset = kind == NTFSB_EXTENT_DATA ? device_offset : 0,
                           .length = length,
                           .kind = kind};
    if (m->callback(m->context, &extent)) {
        m->stopped = true;
        return false;
    }
    m->mapped_end = file_offset + length;
    return true;
}

/* `value` raised to a multiple of `unit`; the largest multiple when that does not fit. */
static s64 round_up(s64 value, s64 unit) {
    if (value > INT64_MAX - (unit - 1))
        return INT64_MAX / unit * unit;
    return (value + unit - 1) / unit * unit;
}

/* The run holding `vcn`, or the first one after it, or NULL past the last. */
static const runlist_element *run_at(const runlist_element *rl, VCN vcn) {
    for (; rl && rl->length; rl++) {
        if (vcn < rl->vcn + rl->length)
            return rl;
    }
    return NULL;
}

/* Delivers the extents of [from, to), aligned out to clusters; 0 or a negative errno. */
static int map_range(mapping *m, ntfs_attr *na, s64 from, s64 to) {
    errno = 0;
    if (ntfs_attr_map_whole_runlist(na))
        return ntfsb_neg_errno();
    ntfs_volume *vol = m->volume->vol;
    s64 cluster = vol->cluster_size;
    VCN vcn = from / cluster;
    VCN end_vcn = round_up(to, cluster) / cluster;
    while (vcn < end_vcn) {
        const runlist_element *run = run_at(na->rl, vcn);
        VCN stop = end_vcn;
        s64 device = 0;
        uint8_t kind = NTFSB_EXTENT_ZERO;
        if (run && run->vcn > vcn) {
            stop = run->vcn < end_vcn ? run->vcn : end_vcn; /* a stretch no run covers */
        } else if (run) {
            stop = run->vcn + run->length < end_vcn ? run->vcn + run->length : end_vcn;
            if (run->lcn > INT64_MAX / cluster - run->length) {
                return -EIO; /* a damaged run list */
            } else if (run->lcn >= 0) {
                kind = NTFSB_EXTENT_DATA;
                device = (run->lcn + (vcn - run->vcn)) * cluster;
            } else if (run->lcn != LCN_HOLE) {
                return -EIO;
            }
        }
        s64 length = (stop - vcn) * cluster;
        if (kind == NTFSB_EXTENT_DATA && flush_device_range(vol->dev, device, length))
            return ntfsb_neg_errno();
        if (!deliver(m, vcn * cluster, device, length, kind))
            return 0;
        vcn = stop;
    }
    return 0;
}

static int map_for_read(mapping *m, ntfs_attr *na, s64 offset, s64 end) {
    s64 initialized = na->initialized_size;
    if (offset < initialized) {
        int result = map_range(m, na, offset, end < initialized ? end : initialized);
        if (result || m->stopped)
            return result;
    }
    s64 cluster = m->volume->vol->cluster_size;
    s64 zero_from = round_up(initialized, cluster);
    s64 aligned_offset = offset / cluster * cluster;
    if (zero_from < aligned_offset)
        zero_from = aligned_offset;
    if (zero_from < end)
        deliver(m, zero_from, 0, end - zero_from, NTFSB_EXTENT_ZERO);
    return 0;
}

/* Puts the sizes back after a failed write: what lies at or beyond the sizes from before the
 * mapping is reset or zeroed; data below them is never touched. The initialized size goes back to
 * what it was before the mapping rather than staying at the larger one the mapping set: the bytes
 * the failed write never wrote would otherwise read back as whatever the disk held there. */
static int undo_write(ntfs_attr *na, s64 offset, s64 end, const pending_write *before, bool last) {
    s64 keep = offset > before->initialized_before ? offset : before->initialized_before;
    s64 initialized = na->initialized_size;
    int result = 0;
    if (keep < initialized) {
        if (end < initialized)
            result = write_zeros(na, keep, end); /* valid data of other writes follows */
        else
            result = set_initialized(na, keep);
    }
    /* The growth of the mapping goes too, unless a write that completed needs it. */
    s64 size =
        before->size_before > before->completed_end ? before->size_before : before->completed_end;
    if (!result && last && na->data_size == end && end > size) {
        errno = 0;
        if (ntfs_attr_truncate(na, size))
            result = ntfsb_neg_errno();
    }
    return result;
}

static int map_for_write(mapping *m, const ntfsb_inode_ref *ref, uint64_t mft, ntfs_attr *na,
                         s64 offset, s64 end) {
    if (!pending_begin(m->volume, mft, na))
        return -ENOMEM;
    int result = grow_solid(na, end);
    if (!result && na->initialized_size < offset)
        result = write_zeros(na, na->initialized_size, offset);
    if (!result)
        result = map_range(m, na, offset, end);
    if (!result && m->mapped_end > na->initialized_size)
        result = set_initialized(na, m->mapped_end < end ? m->mapped_end : end);
    if (result) {
        pending_write before;
        bool found = false;
        bool last = pending_end(m->volume, mft, 0, &before, &found);
        if (found)
            undo_write(na, offset, end, &before, last);
    }
    note_data_change(ref);
    return result;
}

/* Moves resident data out of the MFT record so that it has a place on the device. */
static int make_non_resident(const ntfsb_inode_ref *ref, ntfs_attr *na, bool for_write) {
    if (NAttrNonResident(na) || (!for_write && na->data_size == 0))
        return 0;
    errno = 0;
    if (ntfs_attr_force_non_resident(na))
        return ntfsb_neg_errno();
    if (ref->handle)
        ref->handle->dirty = true;
    return 0;
}

static int map_stream(mapping *m, const ntfsb_inode_ref *ref, uint64_t mft, ntfs_attr *na,
                      s64 offset, s64 end, bool for_write) {
    if (na->data_flags & (ATTR_COMPRESSION_MASK | ATTR_IS_ENCRYPTED))
        return -EINVAL;
    int result = ntfsb_volume_readonly(m->volume) ? 0 : make_non_resident(ref, na, for_write);
    if (result)
        return result;
    if (!NAttrNonResident(na)) {
        if (na->data_size != 0)
            return -EINVAL;
        deliver(m, offset, 0, end - offset, NTFSB_EXTENT_ZERO);
        return 0;
    }
    if (for_write)
        return map_for_write(m, ref, mft, na, offset, end);
    return map_for_read(m, na, offset, end);
}

/* Opens the file for a mapping or completion: 0 or a negative errno. */
static int open_plain_file(struct ntfsb_volume *volume, uint64_t mft, ntfsb_inode_ref *ref,
                           ntfs_attr **na) {
    int result = ntfsb_inode_get(volume, mft, ref);
    if (result)
        return result;
    if (ref->ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)
        result = -EISDIR;
    else if ((ref->ni->flags & FILE_ATTR_REPARSE_POINT) || mft < NTFSB_FIRST_USER_MFT)
        result = -EINVAL;
    else if (!(*na = ntfsb_stream_get(ref)))
        result = ntfsb_neg_errno();
    return result ? ntfsb_inode_put(ref, result) : 0;
}

int ntfsb_blockmap(ntfsb_volume *volume, uint64_t mft, int64_t offset, int64_t length,
                   bool for_write, ntfsb_extent_fn callback, void *context) {
    if (!ntfsb_mounted(volume) || !callback || offset < 0 || length < 0)
        return -EINVAL;
    if (length == 0)
        return 0;
    if (offset > INT64_MAX - length)
        return -EFBIG;
    if (for_write && ntfsb_volume_readonly(volume))
        return -EROFS;
    ntfsb_inode_ref ref;
    ntfs_attr *na = NULL;
    int result = open_plain_file(volume, mft, &ref, &na);
    if (result)
        return result;
    mapping m = {.volume = volume, .callback = callback, .context = context};
    result = map_stream(&m, &ref, mft, na, offset, offset + length, for_write);
    ntfsb_stream_put(&ref, na);
    return ntfsb_inode_put(&ref, result);
}

/* ---- Completion ----------------------------------------------------------------------------- */

static int complete_write(const struct ntfsb_volume *volume, uint64_t mft, ntfs_attr *na,
                          s64 offset, s64 end, bool failed) {
    pending_write before;
    bool found = false;
    bool last = pending_end(volume, mft, failed ? 0 : end, &before, &found);
    if (failed) {
        /* Without a mapping on record nothing was raised that could hide old data. */
        return found ? undo_write(na, offset, end, &before, last) : 0;
    }
    int result = grow_solid(na, end);
    /* What lies between the initialized data and this write reads as zeros. */
    if (!result && na->initialized_size < offset)
        result = write_zeros(na, na->initialized_size, offset);
    if (!result && na->initialized_size < end)
        result = set_initialized(na, end);
    return result;
}

int ntfsb_complete_io(ntfsb_volume *volume, uint64_t mft, int64_t offset, int64_t length,
                      bool was_write, bool failed, bool deferred) {
    if (!ntfsb_mounted(volume) || offset < 0 || length < 0)
        return -EINVAL;
    if (!was_write)
        return 0;
    if (offset > INT64_MAX - length)
        return -EFBIG;
    ntfsb_change_begins(volume);
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    ntfsb_inode_ref ref;
    ntfs_attr *na = NULL;
    int result = open_plain_file(volume, mft, &ref, &na);
    if (result)
        return result;
    result = complete_write(volume, mft, na, offset, offset + length, failed);
    note_data_change(&ref);
    ntfsb_stream_put(&ref, na);
    if (ref.handle && !deferred) {
        int flushed = ntfsb_file_flush(ref.handle);
        if (!result)
            result = flushed;
    }
    return ntfsb_inode_put(&ref, result);
}
