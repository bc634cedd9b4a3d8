/*
 * Open file handles of a volume, and the inode access rule every record-number operation follows.
 */
#include "items_internal.h"

#include <stdlib.h>
#include <string.h>

struct ntfsb_file *ntfsb_file_find(const struct ntfsb_volume *volume, uint64_t mft) {
    for (struct ntfsb_file *file = volume->files; file; file = file->next) {
        if (file->ni && file->mft == (int64_t)mft)
            return file;
    }
    return NULL;
}

void ntfsb_inode_forget_changes(ntfs_inode *ni) {
    NInoClearDirty(ni);
    NInoAttrListClearDirty(ni);
    NInoFileNameClearDirty(ni);
    for (s32 i = 0; i < ni->nr_extents; i++)
        NInoClearDirty(ni->extent_nis[i]);
}

void ntfsb_inode_drop(ntfs_inode *ni) {
    int error = errno;
    ntfsb_inode_forget_changes(ni);
    ntfs_inode_real_close(ni);
    errno = error;
}

/* The inode is written out first, as ntfs_inode_close would: whether that failed tells whether
 * ntfs-3g would keep it, which its close does not say. */
int ntfsb_inode_close(ntfs_inode *ni) {
    if (!ni)
        return 0;
    if (NInoDirty(ni) || NInoAttrListDirty(ni)) {
        errno = 0;
        if (ntfs_inode_sync(ni)) {
            if (!errno)
                errno = EIO;
            ntfsb_inode_drop(ni);
            return -1;
        }
    }
    errno = 0;
    return ntfs_inode_close(ni) ? -1 : 0;
}

int ntfsb_inode_get(struct ntfsb_volume *volume, uint64_t mft, ntfsb_inode_ref *ref) {
    ref->handle = ntfsb_file_find(volume, mft);
    if (ref->handle) {
        ref->ni = ref->handle->ni;
        return 0;
    }
    errno = 0;
    ref->ni = ntfs_inode_open(volume->vol, (MFT_REF)mft);
    return ref->ni ? 0 : ntfsb_neg_errno();
}

int ntfsb_inode_put(ntfsb_inode_ref *ref, int result) {
    if (ref->ni && ref->handle && NInoDirty(ref->ni))
        ref->handle->dirty = true; /* changed through the handle's inode: sync it with the handle */
    if (!ref->ni || ref->handle) {
        ref->ni = NULL;
        return result;
    }
    errno = 0;
    int closed = ntfsb_inode_close(ref->ni);
    ref->ni = NULL;
    if (closed && result >= 0)
        return ntfsb_neg_errno();
    return result;
}

int ntfsb_attr_close(ntfs_attr *na) {
    if (!na)
        return 0;
    int result = 0;
    if ((na->data_flags & ATTR_COMPRESSION_MASK) && NAttrNonResident(na)) {
        errno = 0;
        if (ntfs_attr_pclose(na))
            result = ntfsb_neg_errno();
    }
    ntfs_attr_close(na);
    return result;
}

/*
 * ntfs-3g writes the mapping pairs of a growing stream from the extent that holds the change on.
 * When that extent sits in a base record without room for its runs, ntfs-3g adds an attribute list
 * there and tries again; if what the list leaves cannot hold even the extent's first run, it files
 * the runs under a new extent at the same VCN, which the list already holds: the write fails with
 * EEXIST and leaves the extent's highest VCN below its lowest, and every later access to the
 * stream fails with EIO. So a non-resident stream about to grow whose first extent lies in a base
 * record with less than this much room first gets its attribute list and the room, by moving other
 * attributes out of the base record.
 */
#define RUNS_ROOM 64

int ntfsb_stream_make_room(ntfs_attr *na) {
    ntfs_inode *ni = na ? na->ni : NULL;
    if (!ni || !NAttrNonResident(na) || ni->nr_extents == -1)
        return 0;
    MFT_RECORD *m = ni->mrec;
    if (le32_to_cpu(m->bytes_allocated) - le32_to_cpu(m->bytes_in_use) >= RUNS_ROOM)
        return 0;
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ni, NULL);
    if (!ctx)
        return -ENOMEM;
    errno = 0;
    bool in_base = !ntfs_attr_lookup(na->type, na->name, na->name_len, CASE_SENSITIVE, 0, NULL,
                                     0, ctx) &&
                   ctx->ntfs_ino == ni;
    ntfs_attr_put_search_ctx(ctx);
    if (!in_base)
        return 0;
    errno = 0;
    if (!NInoAttrList(ni) && ntfs_inode_add_attrlist(ni))
        return ntfsb_neg_errno();
    /* Nothing left to move out is no failure: ntfs-3g may still manage. */
    (void)ntfs_inode_free_space(ni, RUNS_ROOM);
    return 0;
}

ntfs_attr *ntfsb_stream_get(const ntfsb_inode_ref *ref) {
    if (ref->handle)
        return ref->handle->na;
    errno = 0;
    ntfs_attr *na = ntfs_attr_open(ref->ni, AT_DATA, AT_UNNAMED, 0);
    if (!na && !errno)
        errno = EIO;
    return na;
}

int ntfsb_stream_put(const ntfsb_inode_ref *ref, ntfs_attr *na) {
    return na && !ref->handle ? ntfsb_attr_close(na) : 0;
}

void ntfsb_set_archive(ntfs_inode *ni) {
    ni->flags |= FILE_ATTR_ARCHIVE;
    ntfs_inode_mark_dirty(ni);
}

/* ---- Handles -------------------------------------------------------------------------------- */

static int open_error(ntfs_inode *ni, int error) {
    if (ni)
        ntfsb_inode_close(ni);
    return error ? error : EIO;
}

static int file_attach(struct ntfsb_volume *volume, uint64_t mft, ntfs_inode **ni_out,
                       ntfs_attr **na_out) {
    errno = 0;
    ntfs_inode *ni = ntfs_inode_open(volume->vol, (MFT_REF)mft);
    if (!ni)
        return open_error(NULL, errno);
    if (!(ni->mrec->flags & MFT_RECORD_IN_USE))
        return open_error(ni, ENOENT);
    if (ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)
        return open_error(ni, EISDIR);
    if (ni->flags & FILE_ATTR_REPARSE_POINT)
        return open_error(ni, EOPNOTSUPP);
    errno = 0;
    ntfs_attr *na = ntfs_attr_open(ni, AT_DATA, AT_UNNAMED, 0);
    if (!na)
        return open_error(ni, errno);
    *ni_out = ni;
    *na_out = na;
    return 0;
}

ntfsb_file *ntfsb_file_open(ntfsb_volume *volume, uint64_t mft, int *error_out) {
    int error = EINVAL;
    ntfsb_file *file = NULL;
    if (ntfsb_mounted(volume)) {
        file = ntfsb_file_find(volume, mft);
        if (file) {
            file->refs++;
            error = 0;
        } else {
            ntfs_inode *ni = NULL;
            ntfs_attr *na = NULL;
            error = file_attach(volume, mft, &ni, &na);
            if (!error) {
                file = calloc(1, sizeof(*file));
                if (file) {
                    *file = (ntfsb_file){.next = volume->files,
                                         .volume = volume,
                                         .mft = (int64_t)mft,
                                         .ni = ni,
                                         .na = na,
                                         .refs = 1};
                    volume->files = file;
                } else {
                    ntfs_attr_close(na);
                    ntfsb_inode_close(ni);
                    error = ENOMEM;
                }
            }
        }
    }
    if (error_out)
        *error_out = error;
    return error ? NULL : file;
}

int ntfsb_file_detach(ntfsb_file *file) {
    int result = ntfsb_attr_close(file->na);
    file->na = NULL;
    if (file->ni) {
        errno = 0;
        if (ntfsb_inode_close(file->ni))
            result = ntfsb_neg_errno();
    }
    file->ni = NULL;
    file->dirty = false;
    return result;
}

void ntfsb_file_reattach(ntfsb_file *file) {
    ntfs_inode *ni = NULL;
    ntfs_attr *na = NULL;
    if (file->mft >= 0 && !file_attach(file->volume, (uint64_t)file->mft, &ni, &na)) {
        file->ni = ni;
        file->na = na;
    } else {
        file->mft = -1;
    }
}

ntfsb_file *ntfsb_stream_hold(struct ntfsb_volume *volume, uint64_t mft) {
    ntfsb_file *file = ntfsb_file_find(volume, mft);
    if (file && file->na) {
        ntfsb_attr_close(file->na);
        file->na = NULL;
    }
    return file;
}

void ntfsb_stream_release(ntfsb_file *file) {
    if (!file || !file->ni || file->na)
        return;
    file->na = ntfs_attr_open(file->ni, AT_DATA, AT_UNNAMED, 0);
    if (!file->na) {
        /* The record as it is on disk decides: reopened, or orphaned when it cannot be. */
        ntfsb_file_detach(file);
        ntfsb_file_reattach(file);
    }
}

static void file_unlist(ntfsb_file *file) {
    for (ntfsb_file **link = &file->volume->files; *link; link = &(*link)->next) {
        if (*link == file) {
            *link = file->next;
            return;
        }
    }
}

/* The handle goes: its inode is closed, and a record left without a name is freed. */
static int file_release(ntfsb_file *file) {
    if (!file->unlinked || !file->ni)
        return ntfsb_file_detach(file);
    if (file->na)
        ntfs_attr_close(file->na);
    file->na = NULL;
    ntfsb_change_begins(file->volume);
    int result = ntfsb_record_free(file->ni);
    file->ni = NULL;
    file->mft = -1;
    file->dirty = false;
    return result;
}

int ntfsb_file_close(ntfsb_file *file) {
    if (!file)
        return -EINVAL;
    if (--file->refs > 0)
        return 0;
    file_unlist(file);
    int result = file_release(file);
    free(file);
    return result;
}

bool ntfsb_file_unlinked(const ntfsb_file *file) {
    return file && file->unlinked;
}

int ntfsb_file_flush(ntfsb_file *file) {
    if (!file || !file->dirty || !file->ni)
        return 0;
    errno = 0;
    if (ntfs_inode_sync(file->ni))
        return ntfsb_neg_errno();
    file->dirty = false;
    return 0;
}

/* ---- What the volume-level code calls -------------------------------------------------------- */

void ntfsb_files_close_all(struct ntfsb_volume *volume) {
    while (volume->files) {
        ntfsb_file *file = volume->files;
        volume->files = file->next;
        file_release(file);
        free(file);
    }
    ntfsb_koio_forget(volume);
}

int ntfsb_files_flush_all(struct ntfsb_volume *volume) {
    int first = 0;
    for (ntfsb_file *file = volume->files; file; file = file->next) {
        int result = ntfsb_file_flush(file);
        if (result && !first)
            first = result;
    }
    return first;
}

bool ntfsb_files_any_dirty(const struct ntfsb_volume *volume) {
    for (const ntfsb_file *file = volume->files; file; file = file->next) {
        if (file->dirty)
            return true;
    }
    return false;
}
