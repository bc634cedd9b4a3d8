/*
 * File data: reads and writes through a handle or for one call, and size changes.
 */
#include "items_internal.h"

#include <stdlib.h>

static ssize_t read_loop(ntfs_attr *na, int64_t offset, void *buffer, size_t count) {
    if (offset >= na->data_size)
        return 0;
    if ((uint64_t)count > (uint64_t)(na->data_size - offset))
        count = (size_t)(na->data_size - offset);
    size_t done = 0;
    while (done < count) {
        errno = 0;
        s64 got =
            ntfs_attr_pread(na, offset + (s64)done, (s64)(count - done), (char *)buffer + done);
        if (got < 0)
            return ntfsb_neg_errno();
        if (got == 0 || (uint64_t)got > count - done)
            return -EIO;
        done += (size_t)got;
    }
    return (ssize_t)done;
}

/*
 * A write that starts past the initialized size makes ntfs-3g zero the gap through the stream's
 * runlist, of which it maps only the part from the initialized size on. When the stream is
 * sparse, its extent records end in holes and the write first grows it, that part can come out
 * unmapped, and the zeroing fails with EIO on a run it never mapped. The whole runlist is mapped
 * first (once: it stays mapped while the stream is open).
 */
static int map_for_gap(ntfs_attr *na, int64_t offset) {
    if (!NAttrNonResident(na) || offset <= na->initialized_size)
        return 0;
    errno = 0;
    return ntfs_attr_map_whole_runlist(na) ? ntfsb_neg_errno() : 0;
}

/*
 * How much of a write from `at` one ntfs-3g call may take. ntfs-3g writes a request in one go
 * and, should it fail part-way, fails the whole call though it changed bytes already: a request
 * that ends past the initialized size overwrites the part before it, then puts the sizes back
 * when allocating the rest fails (ENOSPC); one that reaches a hole after written clusters fails
 * when filling the hole does. So the part before the initialized size goes on its own, and within
 * it each stretch of written clusters or of holes: a failure after one is a short write.
 */
static s64 next_piece(ntfs_attr *na, s64 at, s64 count) {
    if (at >= na->initialized_size)
        return count;
    if (count > na->initialized_size - at)
        count = na->initialized_size - at;
    if (!NAttrNonResident(na) || (na->data_flags & ATTR_COMPRESSION_MASK))
        return count;
    const u8 bits = na->ni->vol->cluster_size_bits;
    errno = 0;
    runlist_element *rl = ntfs_attr_find_vcn(na, at >> bits);
    if (!rl || rl->lcn == LCN_RL_NOT_MAPPED)
        return count; /* ntfs-3g reports it */
    const bool hole = rl->lcn < 0;
    s64 reach = (rl->vcn + rl->length) << bits;
    while (reach < at + count && rl[1].length && rl[1].lcn != LCN_RL_NOT_MAPPED &&
           (rl[1].lcn < 0) == hole) {
        rl++;
        reach = (rl->vcn + rl->length) << bits;
    }
    return reach - at < count ? reach - at : count;
}

/* Writes until every byte is written; a write that stops part-way reports the bytes it wrote. */
static ssize_t write_loop(ntfs_attr *na, int64_t offset, const void *buffer, size_t count) {
    int mapped = map_for_gap(na, offset);
    if (!mapped)
        mapped = ntfsb_stream_make_room(na);
    if (mapped)
        return mapped;
    size_t done = 0;
    while (done < count) {
        const s64 at = offset + (s64)done;
        const s64 piece = next_piece(na, at, (s64)(count - done));
        errno = 0;
        s64 put = ntfs_attr_pwrite(na, at, piece, (const char *)buffer + done);
        if (put <= 0) {
            if (done > 0)
                break;
            return ntfsb_neg_errno();
        }
        done += (size_t)put;
    }
    return (ssize_t)done;
}

static void note_data_change(ntfs_inode *ni) {
    ntfsb_set_archive(ni);
    ntfs_inode_update_times(ni, NTFS_UPDATE_MCTIME);
}

/* Requests the handle-less and handle calls share; 0 when they may go on. */
static int check_range(int64_t offset, const void *buffer, size_t count) {
    if (offset < 0 || !buffer)
        return -EINVAL;
    if (count > (size_t)SSIZE_MAX || (uint64_t)count > (uint64_t)(INT64_MAX - offset))
        return -EFBIG;
    return 0;
}

/* The largest size a stream may grow to: ntfs-3g rounds sizes up to whole clusters (of at most
 * 2 MiB) in signed 64-bit arithmetic, so a write past it would overflow into EIO. */
#define MAX_STREAM_SIZE ((INT64_MAX >> 21) << 21)

/* A write or truncation that would end past the largest stream is EFBIG, as Linux answers. */
static int check_end(int64_t offset, size_t count) {
    return (uint64_t)offset + count > (uint64_t)MAX_STREAM_SIZE ? -EFBIG : 0;
}

ssize_t ntfsb_file_read(ntfsb_file *file, int64_t offset, void *buffer, size_t count) {
    if (!file)
        return -EINVAL;
    int checked = check_range(offset, buffer, count);
    if (checked)
        return checked;
    if (!file->na)
        return -ESTALE;
    if (count == 0)
        return 0;
    return read_loop(file->na, offset, buffer, count);
}

ssize_t ntfsb_file_write(ntfsb_file *file, int64_t offset, const void *buffer, size_t count) {
    if (!file)
        return -EINVAL;
    int checked = check_range(offset, buffer, count);
    if (checked)
        return checked;
    if (!ntfsb_mounted(file->volume) || ntfsb_volume_readonly(file->volume))
        return -EROFS;
    if (file->mft >= 0 && file->mft < NTFSB_FIRST_USER_MFT)
        return -EPERM;
    if ((checked = check_end(offset, count)))
        return checked;
    ntfsb_change_begins(file->volume);
    if (!file->na)
        return -ESTALE;
    if (count == 0)
        return 0;
    ssize_t written = write_loop(file->na, offset, buffer, count);
    if (written > 0) {
        note_data_change(file->ni);
        file->dirty = true;
    }
    return written;
}

/* The data stream of a plain file for a call without a handle; 0 or a negative errno. */
static int plain_file(const ntfsb_inode_ref *ref) {
    if (ref->handle)
        return 0;
    if (ref->ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)
        return -EISDIR;
    if (ref->ni->flags & FILE_ATTR_REPARSE_POINT)
        return -EOPNOTSUPP;
    return 0;
}

typedef ssize_t (*stream_op)(const ntfsb_inode_ref *ref, ntfs_attr *na, int64_t offset,
                             void *buffer, size_t count);

static ssize_t with_stream(ntfsb_volume *volume, uint64_t mft, stream_op op, int64_t offset,
                           void *buffer, size_t count) {
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    ssize_t moved = plain_file(&ref);
    if (!moved) {
        ntfs_attr *na = ntfsb_stream_get(&ref);
        moved = na ? op(&ref, na, offset, buffer, count) : ntfsb_neg_errno();
        int put = ntfsb_stream_put(&ref, na);
        if (moved >= 0 && put)
            moved = put;
    }
    int closed = ntfsb_inode_put(&ref, 0);
    return moved >= 0 && closed ? closed : moved;
}

static ssize_t read_op(const ntfsb_inode_ref *ref, ntfs_attr *na, int64_t offset, void *buffer,
                       size_t count) {
    (void)ref;
    return count ? read_loop(na, offset, buffer, count) : 0;
}

static ssize_t write_op(const ntfsb_inode_ref *ref, ntfs_attr *na, int64_t offset, void *buffer,
                        size_t count) {
    if (count == 0)
        return 0;
    ssize_t written = write_loop(na, offset, buffer, count);
    if (written > 0) {
        note_data_change(ref->ni);
        if (ref->handle)
            ref->handle->dirty = true;
    }
    return written;
}

ssize_t ntfsb_read(ntfsb_volume *volume, uint64_t mft, int64_t offset, void *buffer, size_t count) {
    if (!ntfsb_mounted(volume))
        return -EINVAL;
    int checked = check_range(offset, buffer, count);
    if (checked)
        return checked;
    return with_stream(volume, mft, read_op, offset, buffer, count);
}

ssize_t ntfsb_write(ntfsb_volume *volume, uint64_t mft, int64_t offset, const void *buffer,
                    size_t count) {
    if (!ntfsb_mounted(volume))
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    /* The system files' data is the volume's own structure ($Boot is the boot sector). */
    if (mft < NTFSB_FIRST_USER_MFT)
        return -EPERM;
    int checked = check_range(offset, buffer, count);
    if (checked || (checked = check_end(offset, count)))
        return checked;
    ntfsb_change_begins(volume);
    return with_stream(volume, mft, write_op, offset, (void *)buffer, count);
}

/* ---- Size changes --------------------------------------------------------------------------- */

static int resize_stream(ntfs_attr *na, int64_t size) {
    if (size > na->allocated_size) {
        int room = ntfsb_stream_make_room(na);
        if (room)
            return room;
    }
    errno = 0;
    bool compressed = na->data_flags & ATTR_COMPRESSION_MASK;
    if (compressed && size > na->data_size && size > na->initialized_size) {
        /* A compressed stream grows by writing its last byte: the rest reads as zeros. */
        static const char zero = 0;
        s64 put = ntfs_attr_pwrite(na, size - 1, 1, &zero);
        return put == 1 ? 0 : ntfsb_neg_errno();
    }
    int failed;
    if ((na->data_flags & ATTR_IS_SPARSE) || size <= na->data_size)
        failed = ntfs_attr_truncate(na, size);
    else
        failed = ntfs_attr_truncate_solid(na, size);
    return failed ? ntfsb_neg_errno() : 0;
}

static int truncate_inode(const ntfsb_inode_ref *ref, int64_t size) {
    ntfs_inode *ni = ref->ni;
    if (ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)
        return -EISDIR;
    if (ni->flags & FILE_ATTR_REPARSE_POINT)
        return -EOPNOTSUPP;
    ntfs_attr *na = ntfsb_stream_get(ref);
    if (!na)
        return ntfsb_neg_errno();
    s64 before = na->data_size;
    int result = resize_stream(na, size);
    if (!result) {
        if (na->data_size != before)
            ntfsb_set_archive(ni);
        ntfs_inode_update_times(ni, NTFS_UPDATE_MCTIME);
        if (ref->handle)
            ref->handle->dirty = true;
    }
    int put = ntfsb_stream_put(ref, na);
    return result ? result : put;
}

int ntfsb_truncate(ntfsb_volume *volume, uint64_t mft, int64_t size) {
    if (!ntfsb_mounted(volume) || size < 0)
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    if (mft < NTFSB_FIRST_USER_MFT)
        return -EPERM;
    if (check_end(size, 0))
        return -EFBIG;
    ntfsb_change_begins(volume);
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    return ntfsb_inode_put(&ref, truncate_inode(&ref, size));
}
