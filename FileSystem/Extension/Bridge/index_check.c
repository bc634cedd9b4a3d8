/*
 * Names out of place in a folder's index: what a device that failed part-way through an index
 * change leaves (index_order.c keeps those changes in the order that loses no name). A block split
 * whose parent reached the device but whose cut block did not leaves the upper half of the names in
 * both blocks; a removal whose successor reached the root but whose leaf did not leaves the
 * successor in both. A lookup finds the copy on its path; a listing shows both, and a later change
 * to the name leaves the other behind, pointing at whatever its record becomes.
 *
 * Every folder's index is walked from its root with the range of names each block may hold (the
 * entries of its parent on either side). Names past the upper end of a block are cut off as the
 * split would have cut them (the end entry takes the first one's subtree); names before the lower
 * end of a leaf are removed as the removal would have removed them (in a node they would take
 * their subtrees along: the repair then fails rather than report them mended).
 *
 * ntfs-3g also writes a new name's entry before the new file's record: a device that fails
 * between the two leaves a name whose record is not in use, listed but never opened nor removed.
 * Such entries are reported too, and removed through ntfs-3g's own index removal.
 */
#include "index_check.h"
#include "orphans.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

/* The records the format reserves come first: the root folder (5) is the first folder. */
#define FIRST_FOLDER FILE_root
/* Deeper than any index of 2^32 names: a loop in a damaged index. */
#define MAX_INDEX_DEPTH 32

typedef struct key {
    const u8 *data;
    int length;
} key;

typedef struct folder_walk {
    ntfs_volume *vol;
    ntfs_inode *ni;
    ntfs_attr *ia;
    COLLATE collate;
    u32 block_size;
    u8 vcn_size_bits;
    bool fix;
    ntfsb_stray_fn report;
    void *context;
    int found;
    int unmended; /* found when fixing but left in place */
    int error;    /* the first failure, as a negative errno */
    u8 *record; /* a file record's header, for looking at what an entry points at */
    /* Keys of the folder's entries whose record is not in use, removed after the walk. */
    u8 **lost;
    size_t lost_count;
} folder_walk;

static INDEX_ENTRY *first_entry(INDEX_HEADER *ih) {
    return (INDEX_ENTRY *)((u8 *)ih + le32_to_cpu(ih->entries_offset));
}

static u8 *entries_end(INDEX_HEADER *ih) {
    return (u8 *)ih + le32_to_cpu(ih->index_length);
}

static INDEX_ENTRY *next_entry(INDEX_ENTRY *ie) {
    return (INDEX_ENTRY *)((u8 *)ie + le16_to_cpu(ie->length));
}

static VCN child_of(INDEX_ENTRY *ie) {
    return sle64_to_cpu(*(leVCN *)((u8 *)ie + le16_to_cpu(ie->length) - sizeof(VCN)));
}

/* Whether the entries of `ih` can be walked: each lies inside the header and the last is an end. */
static bool entries_sound(INDEX_HEADER *ih, u32 room) {
    u32 offset = le32_to_cpu(ih->entries_offset), end = le32_to_cpu(ih->index_length);
    if (end > room || offset >= end)
        return false;
    while (offset + sizeof(INDEX_ENTRY_HEADER) <= end) {
        INDEX_ENTRY *ie = (INDEX_ENTRY *)((u8 *)ih + offset);
        u16 length = le16_to_cpu(ie->length);
        if (length < sizeof(INDEX_ENTRY_HEADER) || offset + length > end)
            return false;
        if ((ie->ie_flags & INDEX_ENTRY_NODE) && length < sizeof(INDEX_ENTRY_HEADER) + sizeof(VCN))
            return false;
        if (ie->ie_flags & INDEX_ENTRY_END)
            return true;
        if (sizeof(INDEX_ENTRY_HEADER) + le16_to_cpu(ie->key_length) > length)
            return false;
        offset += length;
    }
    return false;
}

static int compare(const folder_walk *walk, INDEX_ENTRY *ie, key bound) {
    return walk->collate(walk->vol, &ie->key, le16_to_cpu(ie->key_length), bound.data,
                         bound.length);
}

static void found_stray(folder_walk *walk, INDEX_ENTRY *ie, bool lost) {
    walk->found++;
    if (!walk->report)
        return;
    char *name = NULL;
    int length = ie->key.file_name.file_name_length;
    ntfschar *units = malloc(((size_t)length + 1) * sizeof(ntfschar));
    if (units) {
        memcpy(units, (u8 *)ie + offsetof(INDEX_ENTRY, key) + offsetof(FILE_NAME_ATTR, file_name),
               (size_t)length * sizeof(ntfschar));
        if (ntfs_ucstombs(units, length, &name, 0) < 0)
            name = NULL;
        free(units);
    }
    walk->report(walk->context, (uint64_t)walk->ni->mft_no, name ? name : "?",
                 lost ? MREF_LE(ie->indexed_file) : 0);
    free(name);
}

static void keep_error(folder_walk *walk, int error) {
    if (walk->error == 0)
        walk->error = -(error ? error : EIO);
}

static void walk_block(folder_walk *walk, VCN vcn, key lower, key upper, int depth);

/* Walks the children of the entries of `ih`, which may hold names in (lower, upper). */
static void walk_children(folder_walk *walk, INDEX_HEADER *ih, key lower, key upper, int depth) {
    key left = lower;
    for (INDEX_ENTRY *ie = first_entry(ih);; ie = next_entry(ie)) {
        bool end = ie->ie_flags & INDEX_ENTRY_END;
        key right = end ? upper : (key){(const u8 *)&ie->key, le16_to_cpu(ie->key_length)};
        if (ie->ie_flags & INDEX_ENTRY_NODE)
            walk_block(walk, child_of(ie), left, right, depth + 1);
        if (end)
            return;
        left = right;
    }
}

/* Cuts the names of `ih` outside (lower, upper) out; whether any was. Names before the lower end
 * go only from a leaf: in a node they would take their subtrees along. */
static bool cut_strays(folder_walk *walk, INDEX_HEADER *ih, key lower, key upper) {
    bool leaf = !(ih->ih_flags & LARGE_INDEX);
    bool changed = false;
    INDEX_ENTRY *ie = first_entry(ih);
    while (!(ie->ie_flags & INDEX_ENTRY_END) && lower.data && compare(walk, ie, lower) <= 0) {
        found_stray(walk, ie, false);
        if (!walk->fix || !leaf) {
            if (walk->fix)
                walk->unmended++;
            ie = next_entry(ie);
            continue;
        }
        u32 length = le16_to_cpu(ie->length);
        memmove(ie, (u8 *)ie + length, (size_t)(entries_end(ih) - ((u8 *)ie + length)));
        ih->index_length = cpu_to_le32(le32_to_cpu(ih->index_length) - length);
        changed = true;
    }
    for (; !(ie->ie_flags & INDEX_ENTRY_END); ie = next_entry(ie)) {
        if (!upper.data || compare(walk, ie, upper) < 0)
            continue;
        INDEX_ENTRY *last = ie;
        while (!(last->ie_flags & INDEX_ENTRY_END)) {
            found_stray(walk, last, false);
            last = next_entry(last);
        }
        if (!walk->fix)
            break;
        if (last->ie_flags & INDEX_ENTRY_NODE)
            *(leVCN *)((u8 *)last + le16_to_cpu(last->length) - sizeof(VCN)) =
                cpu_to_sle64(child_of(ie));
        u16 length = le16_to_cpu(last->length);
        memmove(ie, last, length);
        ih->index_length = cpu_to_le32((u32)((u8 *)ie + length - (u8 *)ih));
        changed = true;
        break;
    }
    return changed;
}

/* Whether the record an entry points at is in use as the entry knows it (same sequence number).
 * Only the record's header is read, as it lies on the device (the update sequence touches none of
 * it): a record never written (zeros, or past the MFT's initialized end) is not in use; one that
 * cannot be read or is damaged otherwise is not judged. */
static bool target_in_use(folder_walk *walk, INDEX_ENTRY *ie) {
    u64 mft = MREF_LE(ie->indexed_file);
    u16 sequence = MSEQNO_LE(ie->indexed_file);
    MFT_RECORD *m = (MFT_RECORD *)walk->record;
    s64 position = (s64)mft << walk->vol->mft_record_size_bits;
    if (position >= walk->vol->mft_na->initialized_size)
        return false;
    if (ntfs_attr_pread(walk->vol->mft_na, position, sizeof *m, m) != (s64)sizeof *m)
        return true;
    if (!ntfs_is_file_record(m->magic))
        return m->magic != 0;
    return (m->flags & MFT_RECORD_IN_USE) && !m->base_mft_record &&
           (sequence == 0 || sequence == le16_to_cpu(m->sequence_number));
}

/* Reports the entries of `ih` whose record is not in use (a creation whose record never reached
 * the device), keeping their keys for removal when fixing. */
static void check_targets(folder_walk *walk, INDEX_HEADER *ih) {
    for (INDEX_ENTRY *ie = first_entry(ih); !(ie->ie_flags & INDEX_ENTRY_END) && !walk->error;
         ie = next_entry(ie)) {
        if (target_in_use(walk, ie))
            continue;
        found_stray(walk, ie, true);
        if (!walk->fix)
            continue;
        u16 length = le16_to_cpu(ie->key_length);
        u8 *copy = malloc(sizeof length + length);
        u8 **more = realloc(walk->lost, (walk->lost_count + 1) * sizeof *more);
        if (!copy || !more) {
            free(copy);
            if (more)
                walk->lost = more;
            keep_error(walk, ENOMEM);
            return;
        }
        memcpy(copy, &length, sizeof length);
        memcpy(copy + sizeof length, &ie->key, length);
        walk->lost = more;
        walk->lost[walk->lost_count++] = copy;
    }
}

/* Removes the entries check_targets kept, through ntfs-3g's index removal. */
static void remove_lost(folder_walk *walk) {
    for (size_t i = 0; i < walk->lost_count; i++) {
        u16 length;
        memcpy(&length, walk->lost[i], sizeof length);
        errno = 0;
        if (!walk->error &&
            ntfs_index_remove(walk->ni, walk->ni, walk->lost[i] + sizeof length, length))
            keep_error(walk, errno);
        free(walk->lost[i]);
    }
    free(walk->lost);
    walk->lost = NULL;
    walk->lost_count = 0;
}

static void walk_block(folder_walk *walk, VCN vcn, key lower, key upper, int depth) {
    if (walk->error || depth > MAX_INDEX_DEPTH || !walk->ia)
        return;
    INDEX_BLOCK *block = malloc(walk->block_size);
    if (!block) {
        keep_error(walk, ENOMEM);
        return;
    }
    s64 position = vcn << walk->vcn_size_bits;
    errno = 0;
    if (ntfs_attr_mst_pread(walk->ia, position, 1, walk->block_size, block) != 1 ||
        !ntfs_is_indx_record(block->magic) ||
        !entries_sound(&block->index, walk->block_size - offsetof(INDEX_BLOCK, index))) {
        free(block); /* damage of another kind: not ours to judge */
        return;
    }
    INDEX_HEADER *ih = &block->index;
    if (cut_strays(walk, ih, lower, upper)) {
        errno = 0;
        if (ntfs_attr_mst_pwrite(walk->ia, position, 1, walk->block_size, block) != 1)
            keep_error(walk, errno);
    }
    check_targets(walk, ih);
    if (!walk->error && (ih->ih_flags & LARGE_INDEX))
        walk_children(walk, ih, lower, upper, depth);
    free(block);
}

static void walk_folder(folder_walk *walk) {
    s64 size = 0;
    INDEX_ROOT *root =
        ntfs_attr_readall(walk->ni, AT_INDEX_ROOT, NTFS_INDEX_I30, 4, &size);
    if (!root)
        return;
    if (size < (s64)sizeof(INDEX_ROOT) || root->type != AT_FILE_NAME ||
        !entries_sound(&root->index, (u32)size - offsetof(INDEX_ROOT, index))) {
        free(root);
        return;
    }
    check_targets(walk, &root->index);
    if (!(root->index.ih_flags & LARGE_INDEX)) {
        free(root);
        return;
    }
    walk->collate = ntfs_get_collate_function(root->collation_rule);
    walk->block_size = le32_to_cpu(root->index_block_size);
    walk->vcn_size_bits = walk->block_size >= walk->vol->cluster_size
                              ? walk->vol->cluster_size_bits
                              : NTFS_BLOCK_SIZE_BITS;
    walk->ia = ntfs_attr_open(walk->ni, AT_INDEX_ALLOCATION, NTFS_INDEX_I30, 4);
    if (walk->collate && walk->ia && walk->block_size >= NTFS_BLOCK_SIZE)
        walk_children(walk, &root->index, (key){0}, (key){0}, 0);
    if (walk->ia)
        ntfs_attr_close(walk->ia);
    walk->ia = NULL;
    free(root);
}

static int visit_record(void *context, s64 mft, const MFT_RECORD *m) {
    folder_walk *walk = context;
    if (!ntfs_is_file_record(m->magic) || !(m->flags & MFT_RECORD_IN_USE) ||
        !(m->flags & MFT_RECORD_IS_DIRECTORY) || m->base_mft_record)
        return 0;
    walk->ni = ntfs_inode_open(walk->vol, (MFT_REF)mft);
    if (!walk->ni)
        return 0;
    walk_folder(walk);
    remove_lost(walk);
    ntfs_inode_close(walk->ni);
    walk->ni = NULL;
    return walk->error;
}

int ntfsb_index_strays_scan(ntfs_volume *vol, bool fix, ntfsb_stray_fn report, void *context) {
    if (!vol)
        return -EINVAL;
    folder_walk walk = {.vol = vol, .fix = fix, .report = report, .context = context};
    walk.record = malloc(sizeof(MFT_RECORD));
    if (!walk.record)
        return -ENOMEM;
    int result = ntfsb_records_scan(vol, FIRST_FOLDER, visit_record, &walk);
    free(walk.record);
    if (!result && walk.unmended) {
        ntfs_log_error("%d names out of place in folders' index nodes could not be cut out.\n",
                       walk.unmended);
        result = -EIO;
    }
    return result ? result : walk.found;
}
