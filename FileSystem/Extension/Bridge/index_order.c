/*
 * A folder's index changes in an order that a failing device survives.
 *
 * ntfs-3g splits a full index block in three steps: it writes a new block with the upper half of
 * the entries, inserts the median entry into the parent, then writes the old block cut down to the
 * lower half. When the parent is the folder's index root, the insertion happens in the folder's
 * record in memory, and that record reaches the device only when the folder is written out, after
 * the cut block. A device that fails between the two holds a root that still points at the old
 * block alone, now cut: the upper half of the names is gone. A removal that moves a leaf's entry up
 * into the root (in place of the removed one) leaves the same window.
 *
 * So while ntfs-3g changes a folder's index (ntfsb_index_watch), a write that shrinks one of the
 * folder's index blocks first writes the folder's record when its index root differs from the one
 * last written, and the rest goes on as a change of its own for the block cache, which keeps that
 * record ahead of the cut block on the device. At every point the device then holds every name,
 * the moved ones for a moment twice (in the cut block and where they went), never fewer.
 *
 * ntfs-3g also writes a new name's index block before the new file's record, which reaches the
 * device when the file is closed: a device that fails between the two holds a name whose record
 * is not in use. The blocks a creation grew (after the last cut, if any) go behind the record in
 * the write-back order once it is written (ntfsb_index_watch_end_deferring).
 */
#include "index_order.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <ntfs-3g/mft.h>

/* The header of an index block: the magic, the update sequence, the log sequence number and the
 * block's number come before the entries' header. */
#define INDEX_HEADER_END (offsetof(INDEX_BLOCK, index) + sizeof(INDEX_HEADER))

/* The folder's index root as its record holds it now, in a malloc'd copy, and the record that
 * holds it (`holder`, optional); NULL when it has none or memory ran out. */
static u8 *root_copy(ntfs_inode *dir, u32 *size, ntfs_inode **holder) {
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(dir, NULL);
    if (!ctx)
        return NULL;
    u8 *copy = NULL;
    int saved = errno;
    if (!ntfs_attr_lookup(AT_INDEX_ROOT, NTFS_INDEX_I30, 4, CASE_SENSITIVE, 0, NULL, 0, ctx) &&
        !ctx->attr->non_resident) {
        *size = le32_to_cpu(ctx->attr->value_length);
        copy = malloc(*size ? *size : 1);
        if (copy)
            memcpy(copy, (const u8 *)ctx->attr + le16_to_cpu(ctx->attr->value_offset), *size);
        if (holder)
            *holder = ctx->ntfs_ino;
    }
    ntfs_attr_put_search_ctx(ctx);
    errno = saved;
    return copy;
}

void ntfsb_index_watch_begin(ntfsb_index_watch *watch, ntfs_inode *dir) {
    ntfsb_index_watch_end(watch);
    if (!dir)
        return;
    watch->root = root_copy(dir, &watch->root_size, NULL);
    if (watch->root)
        watch->dir = dir;
}

void ntfsb_index_watch_end(ntfsb_index_watch *watch) {
    free(watch->root);
    *watch = (ntfsb_index_watch){0};
}

void ntfsb_index_watch_end_deferring(ntfsb_index_watch *watch, ntfsb_bcache *cache) {
    if (watch->dir && watch->grown_count <= NTFSB_WATCH_GROWN) {
        for (int i = 0; i < watch->grown_count; i++)
            ntfsb_bcache_defer(cache, watch->grown_offset[i], watch->grown_length[i]);
    }
    ntfsb_index_watch_end(watch);
}

/* Notes an index block the change wrote with more entries than it held. */
static void note_growth(ntfsb_index_watch *watch, int64_t offset, int64_t count) {
    for (int i = 0; i < watch->grown_count && i < NTFSB_WATCH_GROWN; i++) {
        if (watch->grown_offset[i] == offset) {
            if (watch->grown_length[i] < count)
                watch->grown_length[i] = count;
            return;
        }
    }
    if (watch->grown_count < NTFSB_WATCH_GROWN) {
        watch->grown_offset[watch->grown_count] = offset;
        watch->grown_length[watch->grown_count] = count;
    }
    if (watch->grown_count <= NTFSB_WATCH_GROWN)
        watch->grown_count++;
}

/* The number of bytes of entries an index block holds; -1 when `header` is no index block. */
static int64_t entries_length(const u8 *header) {
    const INDEX_BLOCK *block = (const INDEX_BLOCK *)header;
    if (!ntfs_is_indx_record(block->magic))
        return -1;
    return le32_to_cpu(block->index.index_length);
}

/* Writes the record holding the index root (ntfs-3g may change the root in place without marking
 * it dirty yet) and every other record of the folder with changes not written, base first. */
static int write_records(ntfs_inode *dir, ntfs_inode *holder) {
    ntfs_volume *vol = dir->vol;
    if ((NInoDirty(dir) || holder == dir) && ntfs_mft_record_write(vol, dir->mft_no, dir->mrec))
        return -1;
    for (s32 i = 0; i < dir->nr_extents; i++) {
        ntfs_inode *extent = dir->extent_nis[i];
        if ((NInoDirty(extent) || holder == extent) &&
            ntfs_mft_record_write(vol, extent->mft_no, extent->mrec))
            return -1;
    }
    return 0;
}

int ntfsb_index_order_before_write(ntfsb_index_watch *watch, ntfsb_bcache *cache,
                                   ntfsb_read_fn read, void *device, const void *buffer,
                                   int64_t count, int64_t offset) {
    if (!watch->dir || watch->busy || count < (int64_t)INDEX_HEADER_END)
        return 0;
    int64_t after = entries_length(buffer);
    if (after < 0)
        return 0;
    u8 before_header[INDEX_HEADER_END];
    if (read(device, before_header, sizeof before_header, offset) != (int64_t)sizeof before_header)
        return 0; /* what is there cannot be read: the write itself will tell */
    int64_t before = entries_length(before_header);
    if (before < after)
        note_growth(watch, offset, count);
    if (before <= after)
        return 0;
    u32 size = 0;
    ntfs_inode *holder = NULL;
    u8 *root = root_copy(watch->dir, &size, &holder);
    if (!root)
        return 0;
    if (size == watch->root_size && !memcmp(root, watch->root, size)) {
        free(root);
        return 0;
    }
    watch->busy = true;
    errno = 0;
    int written = write_records(watch->dir, holder);
    int error = errno ? errno : EIO;
    watch->busy = false;
    if (written != 0) {
        free(root);
        errno = error;
        return -1;
    }
    free(watch->root);
    watch->root = root;
    watch->root_size = size;
    /* What was grown so far belongs to the split, which the root now points at; what grows
     * after it (the new name going in) is a change of its own, whose earlier versions stay in
     * place in the order. */
    watch->grown_count = 0;
    ntfsb_bcache_begin_change(cache);
    return 0;
}
