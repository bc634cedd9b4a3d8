/*
 * Records without a name: a file removed while it was open keeps its record, nameless, until its
 * last close frees it. A server that ends before that leaves the record in use with no name (an
 * orphan); a check finds such records and a repair frees them.
 */
#include "items_internal.h"
#include "orphans.h"

#include <stdlib.h>
#include <string.h>

/* The records ntfs-3g's format reserves for the system (16 to 23) and $Extend's files follow. */
#define FIRST_ORPHAN_CANDIDATE 24
/* Records read in one go while scanning. */
#define SCAN_RECORDS 256

static void keep_first(int *first, int error) {
    if (*first == 0 && error != 0)
        *first = -error;
}

int ntfsb_record_free(ntfs_inode *ni) {
    if (!ni)
        return -EINVAL;
    int first = 0;
    ntfs_volume *vol = ni->vol;
    /* Their entries are useless once the record is free: go on whatever they answer. */
    errno = 0;
    if (ntfs_delete_reparse_index(ni))
        keep_first(&first, errno ? errno : EIO);
    errno = 0;
    if (ntfs_delete_object_id_index(ni))
        keep_first(&first, errno ? errno : EIO);
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ni, NULL);
    if (!ctx) {
        keep_first(&first, ENOMEM);
    } else {
        errno = 0;
        while (!ntfs_attrs_walk(ctx)) {
            if (!ctx->attr->non_resident)
                continue;
            runlist *rl = ntfs_mapping_pairs_decompress(vol, ctx->attr, NULL);
            if (!rl) {
                keep_first(&first, errno ? errno : EIO);
                continue;
            }
            if (ntfs_cluster_free_from_rl(vol, rl))
                keep_first(&first, errno ? errno : EIO);
            free(rl);
        }
        if (errno != ENOENT)
            keep_first(&first, errno ? errno : EIO);
        ntfs_attr_put_search_ctx(ctx);
    }
    /* The walk attached every extent record. They are cut loose from the base first, so that
     * ntfs-3g's inode cache does not take them along with it. */
    for (s32 i = ni->nr_extents - 1; i >= 0; i--) {
        ntfs_inode *extent = ni->extent_nis[i];
        extent->base_ni = NULL;
        extent->nr_extents = 0;
        errno = 0;
        if (ntfs_mft_record_free(vol, extent)) {
            keep_first(&first, errno ? errno : EIO);
            ntfsb_inode_drop(extent);
        }
    }
    if (ni->nr_extents > 0)
        free(ni->extent_nis);
    ni->nr_extents = 0;
    ni->extent_nis = NULL;
    errno = 0;
    if (ntfs_mft_record_free(vol, ni)) {
        keep_first(&first, errno ? errno : EIO);
        ntfsb_inode_drop(ni);
    }
    return first;
}

/* Whether the base record `ni` holds no name at all (attribute lists included). */
static bool has_no_name(ntfs_inode *ni) {
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ni, NULL);
    if (!ctx)
        return false;
    errno = 0;
    bool named = !ntfs_attr_lookup(AT_FILE_NAME, AT_UNNAMED, 0, CASE_SENSITIVE, 0, NULL, 0, ctx);
    bool none = !named && errno == ENOENT;
    ntfs_attr_put_search_ctx(ctx);
    return none;
}

/* A raw record that may be an orphan: a base record in use, whose own attributes hold no name
 * (the names of a record with an attribute list may live in its extents: asked of the inode). */
static bool raw_candidate(const MFT_RECORD *m, u32 record_size) {
    if (!ntfs_is_file_record(m->magic) || !(m->flags & MFT_RECORD_IN_USE) || m->base_mft_record)
        return false;
    u32 offset = le16_to_cpu(m->attrs_offset);
    while (offset + 8 <= record_size) {
        const ATTR_RECORD *a = (const ATTR_RECORD *)((const u8 *)m + offset);
        if (a->type == AT_END)
            return true;
        if (a->type == AT_FILE_NAME)
            return false;
        if (a->type == AT_ATTRIBUTE_LIST)
            return true;
        u32 length = le32_to_cpu(a->length);
        if (length == 0 || offset + length > record_size)
            return false; /* damaged: not ours to judge */
        offset += length;
    }
    return false;
}

int ntfsb_records_scan(ntfs_volume *vol, s64 first_record, ntfsb_record_fn visit,
                       void *context) {
    if (!vol || !vol->mft_na)
        return -EINVAL;
    u32 record_size = vol->mft_record_size;
    s64 records = vol->mft_na->initialized_size >> vol->mft_record_size_bits;
    u8 *buffer = malloc((size_t)SCAN_RECORDS * record_size);
    if (!buffer)
        return -ENOMEM;
    int first = 0;
    for (s64 start = first_record; start < records && first == 0; start += SCAN_RECORDS) {
        s64 count = records - start < SCAN_RECORDS ? records - start : SCAN_RECORDS;
        errno = 0;
        if (ntfs_mft_records_read(vol, (MFT_REF)start, count, (MFT_RECORD *)buffer)) {
            first = errno ? -errno : -EIO;
            break;
        }
        for (s64 i = 0; i < count && first == 0; i++)
            first = visit(context, start + i,
                          (const MFT_RECORD *)(buffer + (size_t)i * record_size));
    }
    free(buffer);
    return first;
}

typedef struct orphan_scan {
    ntfs_volume *vol;
    bool free_them;
    ntfsb_orphan_fn report;
    void *context;
    int found;
} orphan_scan;

static int visit_record(void *context, s64 mft, const MFT_RECORD *m) {
    orphan_scan *scan = context;
    if (!raw_candidate(m, scan->vol->mft_record_size))
        return 0;
    ntfs_inode *ni = ntfs_inode_open(scan->vol, (MFT_REF)mft);
    if (!ni)
        return 0;
    if (!has_no_name(ni)) {
        ntfsb_inode_close(ni);
        return 0;
    }
    scan->found++;
    if (scan->report)
        scan->report(scan->context, (uint64_t)ni->mft_no, ni->data_size);
    return scan->free_them ? ntfsb_record_free(ni) : (ntfsb_inode_close(ni), 0);
}

int ntfsb_orphans_scan(ntfs_volume *vol, bool free_them, ntfsb_orphan_fn report, void *context) {
    orphan_scan scan = {.vol = vol, .free_them = free_them, .report = report, .context = context};
    int result = ntfsb_records_scan(vol, FIRST_ORPHAN_CANDIDATE, visit_record, &scan);
    return result ? result : scan.found;
}
