/*
 * Namespace changes: creating items, adding and removing names, renaming, and the times and flags
 * of a record.
 */
#include "items_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Parent walks stop here: a deeper chain means the directory tree is damaged. */
#define MAX_DIRECTORY_DEPTH 4096

/* A name in the form that goes into ntfs-3g, and its UTF-16 conversion; owns both. */
typedef struct new_name {
    const char *text; /* composed; points at `owned` */
    char *owned;
    ntfschar *units;
    int length;
} new_name;

static int name_prepare(const char *name, bool check_forbidden, new_name *out) {
    *out = (new_name){0};
    out->text = ntfsb_library_form(name, &out->owned);
    if (!out->owned && !(out->owned = strdup(name)))
        return -ENOMEM;
    out->text = out->owned;
    int result = ntfsb_name_to_ntfs(out->text, check_forbidden, &out->units, &out->length);
    if (result)
        free(out->owned);
    return result;
}

static void name_release(new_name *name) {
    free(name->units);
    free(name->owned);
    *name = (new_name){0};
}

static bool is_directory(const ntfs_inode *ni) {
    return ni->mrec->flags & MFT_RECORD_IS_DIRECTORY;
}

/* A directory that may take or lose names: 0 or a negative errno. */
static int check_directory(const ntfs_inode *dir) {
    if (dir->mft_no == NTFSB_EXTEND_MFT)
        return -EPERM;
    if (!is_directory(dir))
        return -ENOTDIR;
    if (dir->flags & FILE_ATTR_REPARSE_POINT)
        return -EOPNOTSUPP;
    return 0;
}

static IGNORE_CASE_BOOL name_case(const ntfs_volume *vol) {
    return NVolCaseSensitive(vol) ? CASE_SENSITIVE : IGNORE_CASE;
}

/* Whether `dir` already holds `name` in the volume's case rules (long or short name). */
static bool name_taken(ntfs_inode *dir, const char *name) {
    int saved = errno;
    bool taken = ntfs_inode_lookup_by_mbsname(dir, name) != (u64)-1;
    errno = saved;
    return taken;
}

/* ---- Adding and removing names --------------------------------------------------------------- */

/* ntfs-3g changes the index of `dir` between the two calls: see ntfsb_device_watch_index. */
static void index_change_begins(ntfs_inode *dir) {
    ntfsb_device_watch_index(dir->vol->dev, dir);
}

static void index_change_ends(ntfs_volume *vol) {
    int saved = errno;
    ntfsb_device_watch_index(vol->dev, NULL);
    errno = saved;
}

/*
 * A name `dir_mft` already holds, for removing or renaming it: the composed form, or the name as
 * given when only that is there (other systems may have stored it decomposed, as it is listed).
 */
static int existing_name(struct ntfsb_volume *volume, uint64_t dir_mft, const char *name,
                         new_name *out) {
    int result = name_prepare(name, false, out);
    ntfsb_inode_ref dir;
    if (result || strcmp(out->text, name) == 0 || ntfsb_inode_get(volume, dir_mft, &dir))
        return result; /* a directory that cannot be opened fails the change itself */
    bool as_given =
        is_directory(dir.ni) && !name_taken(dir.ni, out->text) && name_taken(dir.ni, name);
    ntfsb_inode_put(&dir, 0);
    if (!as_given)
        return 0;
    name_release(out);
    if (!(out->owned = strdup(name)))
        return -ENOMEM;
    out->text = out->owned;
    result = ntfsb_name_to_ntfs(out->text, false, &out->units, &out->length);
    if (result)
        free(out->owned);
    return result;
}

/* Adds `name` in `dir_mft` as a link of `mft`; with `check_clash` a name already there in any case
 * gives -EEXIST. */
static int link_name(struct ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft,
                     const new_name *name, bool check_clash) {
    ntfsb_inode_ref file, dir;
    int result = ntfsb_inode_get(volume, mft, &file);
    if (result)
        return result;
    result = ntfsb_inode_get(volume, dir_mft, &dir);
    if (result)
        return ntfsb_inode_put(&file, result);
    result = check_directory(dir.ni);
    if (!result && check_clash && name_taken(dir.ni, name->text))
        result = -EEXIST;
    if (!result) {
        index_change_begins(dir.ni);
        errno = 0;
        int linked = ntfs_link(file.ni, dir.ni, name->units, (u8)name->length);
        index_change_ends(volume->vol);
        if (linked) {
            result = ntfsb_neg_errno();
        } else {
            ntfs_inode_update_mbsname(dir.ni, name->text, mft);
            ntfsb_set_archive(file.ni);
            ntfs_inode_update_times(file.ni, NTFS_UPDATE_CTIME);
            ntfs_inode_update_times(dir.ni, NTFS_UPDATE_MCTIME);
        }
    }
    result = ntfsb_inode_put(&dir, result);
    return ntfsb_inode_put(&file, result);
}

/* link_name with an open handle's data stream held: the new name may push it out of the record. */
static int add_name(struct ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft,
                    const new_name *name, bool check_clash) {
    if (mft == dir_mft)
        return -EINVAL;
    ntfsb_file *held = ntfsb_stream_hold(volume, mft);
    int result = link_name(volume, mft, dir_mft, name, check_clash);
    ntfsb_stream_release(held);
    return result;
}

/* ntfs-3g frees a record as its last name goes. An open file's record must outlive its names:
 * the change runs with one link more than the record has, taken back afterwards. */
static void add_kept_link(ntfs_inode *ni) {
    ni->mrec->link_count = cpu_to_le16(le16_to_cpu(ni->mrec->link_count) + 1);
    ntfs_inode_mark_dirty(ni);
}

/* Takes the kept link back from a reattached handle; a record left with no link is the handle's
 * to free (the file goes on working until then). */
static void drop_kept_link(ntfsb_file *handle) {
    if (!handle->ni)
        return;
    MFT_RECORD *m = handle->ni->mrec;
    u16 links = le16_to_cpu(m->link_count);
    if (links > 0)
        links--;
    m->link_count = cpu_to_le16(links);
    ntfs_inode_mark_dirty(handle->ni);
    handle->dirty = true;
    if (links == 0)
        handle->unlinked = true;
}

/* Removes the name `name` of `mft` from `dir_mft`. An open handle of the record is detached for
 * the change and reattached after it; its record stays in use when the name was its last. */
static int remove_name(struct ntfsb_volume *volume, uint64_t dir_mft, const new_name *name,
                       uint64_t mft) {
    if (mft == dir_mft)
        return -EINVAL;
    ntfsb_file *handle = ntfsb_file_find(volume, mft);
    if (handle)
        ntfsb_file_detach(handle);
    int result = 0;
    bool kept = false;
    errno = 0;
    ntfs_inode *file = ntfs_inode_open(volume->vol, (MFT_REF)mft);
    ntfs_inode *dir = file ? ntfs_inode_open(volume->vol, (MFT_REF)dir_mft) : NULL;
    if (!file || !dir) {
        result = ntfsb_neg_errno();
    } else {
        result = check_directory(dir);
        if (!result) {
            if (handle && !is_directory(file)) {
                add_kept_link(file);
                kept = true;
            }
            index_change_begins(dir);
            errno = 0;
            if (ntfs_delete(volume->vol, NULL, file, dir, name->units, (u8)name->length))
                result = ntfsb_neg_errno();
            index_change_ends(volume->vol);
            file = dir = NULL; /* ntfs_delete closed both */
        }
    }
    if (dir)
        ntfsb_inode_close(dir);
    if (file)
        ntfsb_inode_close(file);
    if (handle) {
        ntfsb_file_reattach(handle);
        if (kept)
            drop_kept_link(handle);
    }
    return result;
}

int ntfsb_link(ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft, const char *name) {
    if (!ntfsb_mounted(volume) || !name)
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    new_name new;
    int result = name_prepare(name, true, &new);
    if (result)
        return result;
    /* A system file would keep a name that can never be removed again. */
    if (mft < NTFSB_FIRST_USER_MFT)
        result = -EPERM;
    /* A file whose last name went while it was open is gone for good when it is closed. */
    ntfsb_file *open = ntfsb_file_find(volume, mft);
    if (!result && open && open->unlinked)
        result = -ENOENT;
    ntfsb_inode_ref ref;
    /* Directories take no further names: they have one parent. */
    if (!result && !(result = ntfsb_inode_get(volume, mft, &ref)))
        result = ntfsb_inode_put(&ref, is_directory(ref.ni) ? -EPERM : 0);
    if (!result) {
        ntfsb_names_changed(volume);
        result = add_name(volume, mft, dir_mft, &new, true);
    }
    name_release(&new);
    return result;
}

int ntfsb_unlink(ntfsb_volume *volume, uint64_t dir_mft, const char *name, uint64_t mft) {
    if (!ntfsb_mounted(volume) || !name)
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    if (mft < NTFSB_FIRST_USER_MFT)
        return -EPERM;
    new_name old;
    int result = existing_name(volume, dir_mft, name, &old);
    if (result)
        return result;
    ntfsb_names_changed(volume);
    result = remove_name(volume, dir_mft, &old, mft);
    name_release(&old);
    return result;
}

/* ---- Creating items ------------------------------------------------------------------------- */

static mode_t create_mode(int type) {
    switch (type) {
    case NTFSB_TYPE_REGULAR:
        return S_IFREG;
    case NTFSB_TYPE_DIRECTORY:
        return S_IFDIR;
    case NTFSB_TYPE_SYMLINK:
        return S_IFLNK;
    case NTFSB_TYPE_FIFO:
        return S_IFIFO;
    case NTFSB_TYPE_SOCKET:
        return S_IFSOCK;
    default:
        return 0; /* devices cannot be created */
    }
}

/* A link is stored as an Interix link: an 8-byte tag and the UTF-16 target, read back only while
 * the stream holds at most 2,056 bytes. */
#define LINK_TARGET_MAX_UNITS 1024

static ntfs_inode *create_in(ntfs_inode *dir, const new_name *name, int type,
                             const char *link_target) {
    if (type != NTFSB_TYPE_SYMLINK)
        return ntfs_create(dir, 0, name->units, (u8)name->length, create_mode(type));
    char *owned = NULL;
    const char *target = ntfsb_library_form(link_target, &owned);
    ntfschar *units = NULL;
    errno = 0;
    int length = ntfs_mbstoucs(target, &units);
    ntfs_inode *ni = NULL;
    if (length > LINK_TARGET_MAX_UNITS)
        errno = ENAMETOOLONG; /* it would become a file that never reads back as a link */
    else if (length > 0)
        ni = ntfs_create_symlink(dir, 0, name->units, (u8)name->length, units, length);
    else if (length == 0)
        errno = EINVAL;
    int saved = errno;
    free(units);
    free(owned);
    errno = saved;
    return ni;
}

static int create_item(ntfs_inode *dir, const new_name *name, int type, const char *link_target,
                       uint64_t *mft_out) {
    int result = check_directory(dir);
    if (result)
        return result;
    if (name_taken(dir, name->text))
        return -EEXIST;
    index_change_begins(dir);
    errno = 0;
    ntfs_inode *ni = create_in(dir, name, type, link_target);
    if (!ni) {
        index_change_ends(dir->vol);
        return ntfsb_neg_errno();
    }
    ntfsb_set_archive(ni);
    uint64_t mft = ni->mft_no;
    if (mft_out)
        *mft_out = mft;
    ntfs_inode_update_mbsname(dir, name->text, mft);
    errno = 0;
    if (ntfs_inode_close_in_dir(ni, dir)) {
        result = ntfsb_neg_errno();
        ntfsb_inode_drop(ni); /* its write-out failed: ntfs-3g kept it */
        index_change_ends(dir->vol);
    } else {
        /* The new record is written: the name's index block goes back after it. */
        int saved = errno;
        ntfsb_device_watch_index_end_deferring(dir->vol->dev);
        errno = saved;
    }
    ntfs_inode_update_times(dir, NTFS_UPDATE_MCTIME);
    return result;
}

int ntfsb_create(ntfsb_volume *volume, uint64_t dir_mft, const char *name, int type,
                 const char *link_target, uint64_t *mft_out) {
    if (!ntfsb_mounted(volume) || !name || !create_mode(type))
        return -EINVAL;
    if (type == NTFSB_TYPE_SYMLINK && (!link_target || !*link_target))
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    new_name new;
    int result = name_prepare(name, true, &new);
    if (result)
        return result;
    ntfsb_names_changed(volume);
    ntfsb_inode_ref dir;
    result = ntfsb_inode_get(volume, dir_mft, &dir);
    if (!result)
        result = ntfsb_inode_put(&dir, create_item(dir.ni, &new, type, link_target, mft_out));
    name_release(&new);
    return result;
}

/* ---- Renaming ------------------------------------------------------------------------------- */

/* Whether `dir_mft` lies inside directory `mft` (or is it): moving `mft` there would cut the
 * tree off from the root. */
static int check_not_inside(struct ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft) {
    uint64_t current = dir_mft;
    for (int depth = 0; depth < MAX_DIRECTORY_DEPTH; depth++) {
        if (current == mft)
            return -EINVAL;
        if (current == FILE_root)
            return 0;
        int result = ntfsb_parent(volume, current, &current);
        if (result)
            return result;
    }
    return -ELOOP;
}

/* The stored name (UTF-8, as ntfs-3g keeps it) of `mft` in `dir_mft` that equals `name` in the
 * volume's case rules; 0 with *stored (free it) or a negative errno. */
static int stored_name(struct ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft,
                       const new_name *name, char **stored) {
    *stored = NULL;
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    ntfs_volume *vol = volume->vol;
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ref.ni, NULL);
    result = ctx ? -ENOENT : -ENOMEM;
    while (ctx && !ntfs_attr_lookup(AT_FILE_NAME, AT_UNNAMED, 0, CASE_SENSITIVE, 0, NULL, 0, ctx)) {
        const FILE_NAME_ATTR *fn =
            (const FILE_NAME_ATTR *)((const u8 *)ctx->attr + le16_to_cpu(ctx->attr->value_offset));
        if (MREF_LE(fn->parent_directory) != dir_mft || fn->file_name_type == FILE_NAME_DOS)
            continue;
        ntfschar units[NTFS_MAX_NAME_LEN];
        int length = fn->file_name_length;
        memcpy(units, (const u8 *)fn + offsetof(FILE_NAME_ATTR, file_name),
               (size_t)length * sizeof(ntfschar));
        if (!ntfs_names_are_equal(units, length, name->units, name->length, name_case(vol),
                                  vol->upcase, vol->upcase_len))
            continue;
        errno = 0;
        result = ntfs_ucstombs(units, length, stored, 0) < 0 ? ntfsb_neg_errno() : 0;
        break;
    }
    if (ctx)
        ntfs_attr_put_search_ctx(ctx);
    return ntfsb_inode_put(&ref, result);
}

/*
 * The steps of a rename are changes of their own for the block cache: what one step wrote goes
 * back to the device before the next step changes it, so that a device that fails part-way holds
 * the record under its old name, its new one, or both, and never under none.
 */
static void next_step(struct ntfsb_volume *volume) {
    ntfsb_change_begins(volume);
}

/* A rename within one directory that changes only the case of the name: the new spelling is
 * linked first, then the stored one removed. */
static int rename_case(struct ntfsb_volume *volume, uint64_t dir_mft, const new_name *src,
                       uint64_t mft, const new_name *dst) {
    char *stored_text = NULL;
    int result = stored_name(volume, mft, dir_mft, src, &stored_text);
    if (result)
        return result;
    new_name stored;
    result = name_prepare(stored_text, false, &stored);
    free(stored_text);
    if (result)
        return result;
    if (stored.length == dst->length &&
        !memcmp(stored.units, dst->units, (size_t)dst->length * sizeof(ntfschar))) {
        name_release(&stored);
        return 0; /* already spelt this way */
    }
    result = add_name(volume, mft, dir_mft, dst, false);
    if (!result) {
        next_step(volume);
        result = remove_name(volume, dir_mft, &stored, mft);
        if (result)
            remove_name(volume, dir_mft, dst, mft);
    }
    name_release(&stored);
    return result;
}

/* Moves the name: link under the new name, then remove the old one (undoing the link when that
 * fails). */
static int move_name(struct ntfsb_volume *volume, uint64_t src_dir, const new_name *src,
                     uint64_t mft, uint64_t dst_dir, const new_name *dst) {
    int result = add_name(volume, mft, dst_dir, dst, true);
    if (result)
        return result;
    next_step(volume);
    result = remove_name(volume, src_dir, src, mft);
    if (result)
        remove_name(volume, dst_dir, dst, mft);
    return result;
}

/* A name for keeping a replaced record reachable while a rename is under way. */
static int hold_name(struct ntfsb_volume *volume, uint64_t dir_mft, uint64_t replaced_mft,
                     new_name *hold) {
    ntfsb_inode_ref dir;
    int result = ntfsb_inode_get(volume, dir_mft, &dir);
    if (result)
        return result;
    result = -EEXIST;
    for (unsigned attempt = 0; attempt < 100 && result == -EEXIST; attempt++) {
        char text[64];
        snprintf(text, sizeof(text), ".tarsel-replaced-%llu-%u", (unsigned long long)replaced_mft,
                 attempt);
        result = name_prepare(text, true, hold);
        if (!result && name_taken(dir.ni, hold->text)) {
            name_release(hold);
            result = -EEXIST;
        }
    }
    return ntfsb_inode_put(&dir, result);
}

/* Whether `replaced_mft` may be replaced by `mft`: POSIX's rules on directories. */
static int check_replaceable(struct ntfsb_volume *volume, uint64_t mft, uint64_t replaced_mft) {
    if (replaced_mft < NTFSB_FIRST_USER_MFT)
        return -EPERM;
    ntfsb_inode_ref source, replaced;
    int result = ntfsb_inode_get(volume, mft, &source);
    if (result)
        return result;
    bool source_is_dir = is_directory(source.ni);
    result = ntfsb_inode_put(&source, 0);
    if (result || (result = ntfsb_inode_get(volume, replaced_mft, &replaced)))
        return result;
    if (is_directory(replaced.ni)) {
        errno = 0;
        if (!source_is_dir)
            result = -EISDIR;
        else if (ntfs_check_empty_dir(replaced.ni))
            result = ntfsb_neg_errno();
    } else if (source_is_dir) {
        result = -ENOTDIR;
    }
    return ntfsb_inode_put(&replaced, result);
}

/*
 * Moves `mft` onto a name that `replaced_mft` holds. The replaced record keeps a hidden name until
 * the new link exists, so a failure at any step puts both names back as they were; only at the end
 * does the replaced record lose that last name.
 */
static int rename_replacing(struct ntfsb_volume *volume, uint64_t src_dir, const new_name *src,
                            uint64_t mft, uint64_t dst_dir, const new_name *dst,
                            uint64_t replaced_mft) {
    int result = check_replaceable(volume, mft, replaced_mft);
    if (result)
        return result;
    new_name hold;
    if ((result = hold_name(volume, dst_dir, replaced_mft, &hold)))
        return result;
    if ((result = add_name(volume, replaced_mft, dst_dir, &hold, false))) {
        name_release(&hold);
        return result;
    }
    next_step(volume);
    result = remove_name(volume, dst_dir, dst, replaced_mft);
    if (!result) {
        next_step(volume);
        result = add_name(volume, mft, dst_dir, dst, true);
        if (!result) {
            next_step(volume);
            result = remove_name(volume, src_dir, src, mft);
            if (result)
                remove_name(volume, dst_dir, dst, mft);
        }
        if (result && add_name(volume, replaced_mft, dst_dir, dst, false)) {
            ntfs_log_error("Rename failed; the replaced file is kept as '%s'", hold.text);
            name_release(&hold);
            return result;
        }
    }
    next_step(volume);
    if (remove_name(volume, dst_dir, &hold, replaced_mft))
        ntfs_log_error("The replaced file is still present as '%s'", hold.text);
    name_release(&hold);
    return result;
}

static bool same_units(const new_name *a, const new_name *b) {
    return a->length == b->length &&
           !memcmp(a->units, b->units, (size_t)a->length * sizeof(ntfschar));
}

static bool same_ignoring_case(const ntfs_volume *vol, const new_name *a, const new_name *b) {
    return ntfs_names_are_equal(a->units, a->length, b->units, b->length, name_case(vol),
                                vol->upcase, vol->upcase_len);
}

static int rename_names(struct ntfsb_volume *volume, uint64_t src_dir, const new_name *src,
                        uint64_t mft, uint64_t dst_dir, const new_name *dst,
                        uint64_t replaced_mft) {
    bool one_dir = src_dir == dst_dir;
    if (replaced_mft == mft || (!replaced_mft && one_dir)) {
        if (one_dir && same_units(src, dst))
            return 0;
        if (one_dir && same_ignoring_case(volume->vol, src, dst))
            return mft < NTFSB_FIRST_USER_MFT ? -EPERM
                                              : rename_case(volume, src_dir, src, mft, dst);
        if (replaced_mft == mft)
            return 0; /* another name of the same record: nothing to do */
    }
    if (mft < NTFSB_FIRST_USER_MFT || src_dir == NTFSB_EXTEND_MFT || dst_dir == NTFSB_EXTEND_MFT)
        return -EPERM;
    if (!one_dir) {
        int result = check_not_inside(volume, mft, dst_dir);
        if (result)
            return result;
    }
    if (replaced_mft)
        return rename_replacing(volume, src_dir, src, mft, dst_dir, dst, replaced_mft);
    return move_name(volume, src_dir, src, mft, dst_dir, dst);
}

int ntfsb_rename(ntfsb_volume *volume, uint64_t src_dir, const char *src_name, uint64_t mft,
                 uint64_t dst_dir, const char *dst_name, uint64_t replaced_mft) {
    if (!ntfsb_mounted(volume) || !src_name || !dst_name)
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    new_name src, dst;
    int result = existing_name(volume, src_dir, src_name, &src);
    if (result)
        return result;
    result = name_prepare(dst_name, true, &dst);
    if (!result) {
        ntfsb_names_changed(volume);
        result = rename_names(volume, src_dir, &src, mft, dst_dir, &dst, replaced_mft);
        name_release(&dst);
    }
    name_release(&src);
    return result;
}

/* ---- Times and flags ------------------------------------------------------------------------ */

/* A time NTFS cannot hold is stored as the nearest one it can. */
static ntfs_time to_ntfs_time(const struct timespec *time) {
    int64_t value;
    if (__builtin_mul_overflow((int64_t)time->tv_sec, 10000000, &value) ||
        __builtin_add_overflow(value, (int64_t)(time->tv_nsec / 100), &value) ||
        __builtin_add_overflow(value, NTFSB_TIME_OFFSET, &value))
        value = time->tv_sec < 0 ? 0 : INT64_MAX;
    return cpu_to_sle64(value);
}

int ntfsb_set_times(ntfsb_volume *volume, uint64_t mft, const struct timespec *atime,
                    const struct timespec *mtime, const struct timespec *ctime,
                    const struct timespec *birthtime) {
    if (!ntfsb_mounted(volume))
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    if (!atime && !mtime && !ctime && !birthtime)
        return 0;
    ntfsb_change_begins(volume);
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    ntfs_inode *ni = ref.ni;
    if (atime)
        ni->last_access_time = to_ntfs_time(atime);
    if (mtime)
        ni->last_data_change_time = to_ntfs_time(mtime);
    if (birthtime)
        ni->creation_time = to_ntfs_time(birthtime);
    if (ctime) {
        ni->last_mft_change_time = to_ntfs_time(ctime);
        NInoFileNameSetDirty(ni);
        ntfs_inode_mark_dirty(ni);
    } else {
        ntfs_inode_update_times(ni, NTFS_UPDATE_CTIME);
    }
    return ntfsb_inode_put(&ref, 0);
}

static void apply_flag(ntfs_inode *ni, int value, FILE_ATTR_FLAGS flag) {
    if (value > 0)
        ni->flags |= flag;
    else if (value == 0)
        ni->flags &= ~flag;
}

int ntfsb_set_flags(ntfsb_volume *volume, uint64_t mft, int readonly, int hidden) {
    if (!ntfsb_mounted(volume))
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    if (readonly < 0 && hidden < 0)
        return 0;
    ntfsb_change_begins(volume);
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    apply_flag(ref.ni, readonly, FILE_ATTR_READONLY);
    apply_flag(ref.ni, hidden, FILE_ATTR_HIDDEN);
    NInoFileNameSetDirty(ref.ni);
    ntfs_inode_update_times(ref.ni, NTFS_UPDATE_CTIME);
    return ntfsb_inode_put(&ref, 0);
}
