/*
 * Items by MFT record number: their type and attributes, lookup by name, the parent directory,
 * symbolic-link targets, and the name helpers the namespace code shares.
 */
#include "items_internal.h"

#include <stdlib.h>
#include <string.h>

/* What ntfsb_readlink returns for a reparse point that ntfs-3g cannot express as a link. */
static const char unsupported_reparse[] = "unsupported reparse point";

/* Interix special files keep an 8-byte tag at the start of their data. */
#define INTERIX_TAG_LENGTH 8
/* One byte more than the tag, so a file that passes this bound can be compared with a tag without
   reading past its data. */
#define INTERIX_MIN_LENGTH 9
/* The tag and 2048 bytes after it, that is 1024 UTF-16 units of link target. It also caps what is
   read into memory to look at a tag. */
#define INTERIX_MAX_LENGTH 2056
#define INTERIX_DEVICE_LENGTH 24
/* The eight characters fill the array and leave no room for a terminating NUL, so the tags are
   compared by fixed length and not as strings. */
static const char interix_link_tag[INTERIX_TAG_LENGTH] = {'I', 'n', 't', 'x', 'L', 'N', 'K', 1};
static const char interix_char_tag[INTERIX_TAG_LENGTH] = {'I', 'n', 't', 'x', 'C', 'H', 'R', 0};
static const char interix_block_tag[INTERIX_TAG_LENGTH] = {'I', 'n', 't', 'x', 'B', 'L', 'K', 0};

/* ---- Shared helpers ------------------------------------------------------------------------- */

static bool is_ascii(const char *name) {
    /* The bytes are read as unsigned because plain char may be signed: a byte such as 0xC3 would
       then be negative and pass for ASCII. */
    for (const unsigned char *p = (const unsigned char *)name; *p; p++) {
        if (*p >= 0x80)
            return false;
    }
    return true;
}

/* The result is either `name` itself or the converted copy in *owned. The caller frees *owned
   (NULL when nothing was converted), never the result, and only once done with the result. A
   failed conversion falls back to `name`. */
const char *ntfsb_library_form(const char *name, char **owned) {
    *owned = NULL;
    if (is_ascii(name))
        return name;
    /* A failed conversion is not reported, so the errno it may set must not reach the caller
       either. */
    int saved = errno;
    *owned = ntfsb_name_to_library(name);
    errno = saved;
    return *owned ? *owned : name;
}

/* On success *uname is the caller's to free. A name refused for its length or its characters is
   freed here, with *uname left NULL and *length untouched. An empty name is refused with the same
   error as one that is too long. */
int ntfsb_name_to_ntfs(const char *name, bool check_forbidden, ntfschar **uname, int *length) {
    *uname = NULL;
    errno = 0;
    int units = ntfs_mbstoucs(name, uname);
    if (units < 0)
        return ntfsb_neg_errno();
    int result = 0;
    if (units == 0 || units > NTFS_MAX_NAME_LEN)
        result = -ENAMETOOLONG;
    else if (check_forbidden && ntfs_forbidden_chars(*uname, units, TRUE))
        result = -EINVAL;
    if (result) {
        free(*uname);
        *uname = NULL;
        return result;
    }
    *length = units;
    return 0;
}

/* Works as snprintf does: the text is cut to fit and terminated, but the full length is returned,
   so a caller can tell that it was cut. With size 4, "abcdef" is stored as "abc" and 6 is
   returned; with size 0 nothing is written. */
int ntfsb_copy_text(char *buffer, size_t size, const char *text) {
    size_t length = strlen(text);
    if (size > 0) {
        size_t copied = length < size - 1 ? length : size - 1;
        memcpy(buffer, text, copied);
        buffer[copied] = '\0';
    }
    return (int)length;
}

/* Returns the whole stream in a buffer the caller frees, or NULL with errno set. *length is set
   only on success. `max` is checked before anything is allocated, since the size comes from the
   volume. */
uint8_t *ntfsb_stream_read_all(ntfs_attr *na, s64 max, s64 *length) {
    s64 size = na->data_size;
    if (size < 0 || size > max) {
        errno = EFBIG;
        return NULL;
    }
    /* malloc(0) may return NULL, which would make an empty stream look like a lack of memory. */
    uint8_t *data = malloc(size ? (size_t)size : 1);
    if (!data) {
        errno = ENOMEM;
        return NULL;
    }
    s64 done = 0;
    while (done < size) {
        errno = 0;
        s64 got = ntfs_attr_pread(na, done, size - done, data + done);
        /* A read may return less than asked, so the loop goes on from where it stopped. Zero bytes
           before the end would loop forever, and a count above the request would carry `done` past
           the buffer: both end as EIO, while a negative result keeps the errno it came with. */
        if (got <= 0 || got > size - done) {
            if (got >= 0 || !errno)
                errno = EIO;
            free(data);
            return NULL;
        }
        done += got;
    }
    *length = size;
    return data;
}

/* ---- Types ---------------------------------------------------------------------------------- */

static bool has_tag(const uint8_t *data, const char *tag) {
    /* Reads eight bytes whatever the stream's length: callers first check that it has at least
       INTERIX_MIN_LENGTH. */
    return memcmp(data, tag, INTERIX_TAG_LENGTH) == 0;
}

/* Tells special files by the length and first bytes of their unnamed data. Whatever cannot be
   opened, read or recognized counts as a regular file, so this never fails. */
static int interix_type(ntfs_inode *ni) {
    ntfs_attr *na = ntfs_attr_open(ni, AT_DATA, AT_UNNAMED, 0);
    if (!na)
        return NTFSB_TYPE_REGULAR;
    int type = NTFSB_TYPE_REGULAR;
    s64 size = na->data_size;
    /* A hidden file of 0 or 1 byte skips this branch, is too short for the next one and so stays
       regular. */
    if (!(ni->flags & FILE_ATTR_HIDDEN) && (size == 0 || size == 1)) {
        type = size == 0 ? NTFSB_TYPE_FIFO : NTFSB_TYPE_SOCKET;
    } else if (size >= INTERIX_MIN_LENGTH && size <= INTERIX_MAX_LENGTH) {
        s64 length = 0;
        uint8_t *data = ntfsb_stream_read_all(na, INTERIX_MAX_LENGTH, &length);
        if (data) {
            /* A link may have any length within the bounds, but a device must be exactly 24 bytes
               long: with a device tag and 25 bytes the file is regular. */
            if (has_tag(data, interix_link_tag))
                type = NTFSB_TYPE_SYMLINK;
            else if (has_tag(data, interix_char_tag) && length == INTERIX_DEVICE_LENGTH)
                type = NTFSB_TYPE_CHAR_DEVICE;
            else if (has_tag(data, interix_block_tag) && length == INTERIX_DEVICE_LENGTH)
                type = NTFSB_TYPE_BLOCK_DEVICE;
            free(data);
        }
    }
    ntfs_attr_close(na);
    return type;
}

/* The order decides for items with several flags: a directory that is also a reparse point is a
   directory, and a system file that is a reparse point is a symbolic link whose data is not looked
   at. */
int ntfsb_item_type(ntfs_inode *ni) {
    if (ni->mrec->flags & MFT_RECORD_IS_DIRECTORY)
        return NTFSB_TYPE_DIRECTORY;
    if (ni->flags & FILE_ATTR_REPARSE_POINT)
        return NTFSB_TYPE_SYMLINK;
    if (!(ni->flags & FILE_ATTR_SYSTEM))
        return NTFSB_TYPE_REGULAR;
    return interix_type(ni);
}

/* ---- Symbolic-link targets ------------------------------------------------------------------ */

static const char *mount_point(const struct ntfsb_volume *volume) {
    return volume->mount_point ? volume->mount_point : "/";
}

/* The target of a reparse point in *target (malloc'd, the host's form), or the fixed text for one
 * ntfs-3g cannot express; 0 or a negative errno. */
static int reparse_target(const struct ntfsb_volume *volume, ntfs_inode *ni, char **target) {
    /* A NULL result is judged by errno alone, so an older value must not remain: 0 or EOPNOTSUPP
       gives the fixed text, anything else is returned as the error. */
    errno = 0;
    char *stored = ntfs_make_symlink(ni, mount_point(volume));
    if (stored) {
        *target = ntfsb_name_to_host(stored);
        free(stored);
        return *target ? 0 : ntfsb_neg_errno();
    }
    if (errno && errno != EOPNOTSUPP)
        return -errno;
    *target = strdup(unsupported_reparse);
    return *target ? 0 : -ENOMEM;
}

/* The target of an Interix link in *target (malloc'd, the host's form); 0 or a negative errno. */
static int interix_target(ntfs_inode *ni, char **target) {
    errno = 0;
    ntfs_attr *na = ntfs_attr_open(ni, AT_DATA, AT_UNNAMED, 0);
    if (!na)
        return ntfsb_neg_errno();
    int result = 0;
    s64 size = na->data_size;
    if (size > INTERIX_MAX_LENGTH) {
        result = -ENAMETOOLONG;
    } else if (size < INTERIX_MIN_LENGTH) {
        result = -EINVAL;
    } else {
        s64 length = 0;
        uint8_t *data = ntfsb_stream_read_all(na, INTERIX_MAX_LENGTH, &length);
        if (!data) {
            result = ntfsb_neg_errno();
        } else if (!has_tag(data, interix_link_tag)) {
            result = -EINVAL;
        } else {
            char *stored = NULL;
            /* The length counts bytes and the target is UTF-16: 28 bytes give (28 - 8) / 2 = 10
               units. An odd last byte is dropped. */
            int units = (int)((length - INTERIX_TAG_LENGTH) / (s64)sizeof(ntfschar));
            errno = 0;
            if (ntfs_ucstombs((const ntfschar *)(data + INTERIX_TAG_LENGTH), units, &stored, 0) <
                0) {
                result = ntfsb_neg_errno();
            } else {
                *target = ntfsb_name_to_host(stored);
                /* errno is read before `stored` is freed, so that the cleanup cannot replace the
                   reason of the failure. */
                if (!*target)
                    result = ntfsb_neg_errno();
                free(stored);
            }
        }
        free(data);
    }
    ntfs_attr_close(na);
    return result;
}

/* The link target of an open inode: 0 with *target (malloc'd), or a negative errno. */
static int link_target(const struct ntfsb_volume *volume, ntfs_inode *ni, char **target) {
    *target = NULL;
    if (ni->flags & FILE_ATTR_REPARSE_POINT)
        return reparse_target(volume, ni, target);
    /* Any system file gets this far, link or not: interix_target refuses the others by their
       length or tag. */
    if ((ni->flags & FILE_ATTR_SYSTEM) && !(ni->mrec->flags & MFT_RECORD_IS_DIRECTORY))
        return interix_target(ni, target);
    return -EINVAL;
}

/* The result is the target's full length even when `buffer` was too small and the text was cut. */
int ntfsb_readlink(ntfsb_volume *volume, uint64_t mft, char *buffer, size_t size) {
    if (!ntfsb_mounted(volume) || !buffer || size == 0)
        return -EINVAL;
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    char *target = NULL;
    result = link_target(volume, ref.ni, &target);
    if (!result)
        result = ntfsb_copy_text(buffer, size, target);
    free(target);
    return ntfsb_inode_put(&ref, result);
}

/* ---- Attributes ----------------------------------------------------------------------------- */

static struct timespec from_ntfs_time(ntfs_time time) {
    int64_t value;
    /* A damaged record may hold any value: times before the representable ones are the earliest */
    if (__builtin_sub_overflow(sle64_to_cpu(time), NTFSB_TIME_OFFSET, &value))
        value = INT64_MIN;
    int64_t remainder = value % 10000000;
    /* The value counts units of 100 ns, so 15000000 becomes 1 s and 500000000 ns. Division
       truncates towards zero, so -15000000 leaves a remainder of -5000000; tv_nsec may not be
       negative, and the time becomes -1 s exactly. */
    return (struct timespec){.tv_sec = (time_t)(value / 10000000),
                             .tv_nsec = remainder < 0 ? 0 : (long)(remainder * 100)};
}

static void directory_sizes(ntfs_inode *ni, ntfsb_attr *attr) {
    /* The sizes are taken from the index allocation once and kept in the inode; the flag marks
       them as valid for later calls. When there is none to open, `attr` keeps the zeros
       ntfsb_getattr put there. */
    if (!test_nino_flag(ni, KnownSize)) {
        ntfs_attr *na = ntfs_attr_open(ni, AT_INDEX_ALLOCATION, NTFS_INDEX_I30, 4);
        if (!na)
            return; /* a small directory: its index lives in the record */
        ni->data_size = na->data_size;
        ni->allocated_size = na->allocated_size;
        set_nino_flag(ni, KnownSize);
        ntfs_attr_close(na);
    }
    attr->size = (uint64_t)ni->data_size;
    attr->alloc_size = (uint64_t)ni->allocated_size;
}

static void file_stream_facts(const ntfsb_inode_ref *ref, ntfsb_attr *attr) {
    /* A stream that cannot be had is no error here: the file is reported resident, with an
       initialized size of 0. */
    ntfs_attr *na = ntfsb_stream_get(ref);
    if (!na) {
        attr->resident = true;
        return;
    }
    attr->resident = !NAttrNonResident(na);
    attr->initialized_size = (uint64_t)na->initialized_size;
    ntfsb_stream_put(ref, na);
}

/* Sizes of a link report the target's length in bytes, as readlink returns it. */
static void link_size(const struct ntfsb_volume *volume, ntfs_inode *ni, ntfsb_attr *attr) {
    /* An unreadable target does not fail the whole call. The size then falls back to the length of
       the fixed text without its NUL, or to the number of UTF-16 units after the tag, which equals
       the byte length for an ASCII target. */
    char *target = NULL;
    if (!link_target(volume, ni, &target))
        attr->size = strlen(target);
    else if (ni->flags & FILE_ATTR_REPARSE_POINT)
        attr->size = sizeof(unsupported_reparse) - 1;
    else if (ni->data_size >= INTERIX_TAG_LENGTH)
        attr->size = (uint64_t)(ni->data_size - INTERIX_TAG_LENGTH) / sizeof(ntfschar);
    free(target);
}

static void fill_attr(const struct ntfsb_volume *volume, const ntfsb_inode_ref *ref,
                      ntfsb_attr *attr) {
    ntfs_inode *ni = ref->ni;
    attr->nlink = le16_to_cpu(ni->mrec->link_count);
    attr->type = ntfsb_item_type(ni);
    if (attr->type == NTFSB_TYPE_DIRECTORY) {
        /* Replaces the record's own link count, whatever it is. */
        attr->nlink = 1;
        directory_sizes(ni, attr);
    } else {
        attr->size = (uint64_t)ni->data_size;
        attr->alloc_size = (uint64_t)ni->allocated_size;
        if (attr->type == NTFSB_TYPE_SYMLINK)
            link_size(volume, ni, attr);
        else if (attr->type == NTFSB_TYPE_REGULAR)
            file_stream_facts(ref, attr);
    }
    FILE_ATTR_FLAGS flags = ni->flags;
    attr->readonly = flags & FILE_ATTR_READONLY;
    attr->hidden = flags & FILE_ATTR_HIDDEN;
    attr->system = flags & FILE_ATTR_SYSTEM;
    attr->archive = flags & FILE_ATTR_ARCHIVE;
    attr->compressed = flags & FILE_ATTR_COMPRESSED;
    attr->encrypted = flags & FILE_ATTR_ENCRYPTED;
    attr->sparse = flags & FILE_ATTR_SPARSE_FILE;
    attr->atime = from_ntfs_time(ni->last_access_time);
    attr->mtime = from_ntfs_time(ni->last_data_change_time);
    attr->ctime = from_ntfs_time(ni->last_mft_change_time);
    attr->birthtime = from_ntfs_time(ni->creation_time);
}

int ntfsb_getattr(ntfsb_volume *volume, uint64_t mft, ntfsb_attr *attr) {
    if (!ntfsb_mounted(volume) || !attr)
        return -EINVAL;
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    /* The helpers leave alone the fields they have nothing for, so these must start at zero. */
    memset(attr, 0, sizeof(*attr));
    attr->mft = mft;
    fill_attr(volume, &ref, attr);
    return ntfsb_inode_put(&ref, 0);
}

/* ---- Lookup and parent ---------------------------------------------------------------------- */

static int parent_of(ntfs_inode *ni, uint64_t *parent_out) {
    if (ni->mft_no == FILE_root) {
        *parent_out = FILE_root;
        return 0;
    }
    errno = 0;
    ntfs_inode *parent = ntfs_dir_parent_inode(ni);
    if (!parent)
        return ntfsb_neg_errno();
    *parent_out = parent->mft_no;
    errno = 0;
    return ntfsb_inode_close(parent) ? ntfsb_neg_errno() : 0;
}

int ntfsb_parent(ntfsb_volume *volume, uint64_t mft, uint64_t *parent_out) {
    if (!ntfsb_mounted(volume) || !parent_out)
        return -EINVAL;
    if (mft == FILE_root) {
        *parent_out = FILE_root;
        return 0;
    }
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    /* parent_of runs before the put, while the inode is still held, and its result goes through
       the put. */
    return ntfsb_inode_put(&ref, parent_of(ref.ni, parent_out));
}

static int lookup_name(ntfs_inode *dir, const char *name, uint64_t *mft_out) {
    if (strcmp(name, "..") == 0)
        return parent_of(dir, mft_out);
    char *owned = NULL;
    const char *library_name = ntfsb_library_form(name, &owned);
    errno = 0;
    u64 found = ntfs_inode_lookup_by_mbsname(dir, library_name);
    int error = found == (u64)-1 ? ntfsb_neg_errno() : 0;
    /* Without a converted copy, or with one equal to `name`, a second lookup would only repeat the
       first. */
    if (error == -ENOENT && owned && strcmp(owned, name) != 0) {
        /* Other systems may have stored the name decomposed, as it is listed. */
        errno = 0;
        found = ntfs_inode_lookup_by_mbsname(dir, name);
        error = found == (u64)-1 ? ntfsb_neg_errno() : 0;
    }
    free(owned);
    /* The lookup returns a full reference, with the sequence number in the upper 16 bits:
       0x0005000000000040 becomes record 0x40. */
    if (!error)
        *mft_out = MREF(found);
    return error;
}

static int type_of(struct ntfsb_volume *volume, uint64_t mft, int *type_out) {
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    *type_out = ntfsb_item_type(ref.ni);
    return ntfsb_inode_put(&ref, 0);
}

int ntfsb_lookup(ntfsb_volume *volume, uint64_t dir_mft, const char *name, uint64_t *mft_out,
                 int *type_out) {
    if (!ntfsb_mounted(volume) || !name || !mft_out)
        return -EINVAL;
    /* Answered without opening anything, so `dir_mft` is not checked to exist or to be a
       directory. */
    if (strcmp(name, ".") == 0) {
        *mft_out = dir_mft;
        if (type_out)
            *type_out = NTFSB_TYPE_DIRECTORY;
        return 0;
    }
    ntfsb_inode_ref dir;
    int result = ntfsb_inode_get(volume, dir_mft, &dir);
    if (result)
        return result;
    uint64_t found = 0;
    if (!(dir.ni->mrec->flags & MFT_RECORD_IS_DIRECTORY))
        result = -ENOTDIR;
    else
        result = lookup_name(dir.ni, name, &found);
    /* The directory is given back before the found item is opened for its type. *mft_out is set
       only when all of these steps succeeded. */
    result = ntfsb_inode_put(&dir, result);
    if (!result && type_out)
        result = type_of(volume, found, type_out);
    if (!result)
        *mft_out = found;
    return result;
}

bool ntfsb_inode_exists(ntfsb_volume *volume, uint64_t mft) {
    if (!ntfsb_mounted(volume))
        return false;
    /* A file found here counts as existing without its record being opened. */
    if (ntfsb_file_find(volume, mft))
        return true;
    ntfs_inode *ni = ntfs_inode_open(volume->vol, (MFT_REF)mft);
    if (!ni)
        return false;
    /* Read before the close, after which the inode and its record may no longer be touched. */
    bool in_use = ni->mrec->flags & MFT_RECORD_IN_USE;
    ntfsb_inode_close(ni);
    return in_use;
}
