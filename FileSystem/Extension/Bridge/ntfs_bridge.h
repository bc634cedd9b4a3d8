/*
 * ntfs bridge: a C API over libntfs-3g for the file-system extension and the maintenance tool.
 *
 * The bridge never opens a disk itself: callers hand it an ntfsb_device_callbacks record. Functions
 * returning int return 0 on success and a negative errno value on failure, unless a comment says
 * otherwise; the maintenance entry points return positive error numbers.
 */
#ifndef TARSEL_NTFS_BRIDGE_H
#define TARSEL_NTFS_BRIDGE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Devices and the block cache ------------------------------------------------------------ */

/*
 * How the bridge reaches a disk. The callbacks get `context` back as their first argument; pread and
 * pwrite return the bytes moved (fewer than asked is allowed) or -1 with errno set; sync flushes the
 * device's own caches and may be absent.
 */
typedef struct ntfsb_device_callbacks {
    void *context;
    uint32_t block_size;
    uint64_t block_count;
    bool writable;
    ssize_t (*pread)(void *context, void *buffer, size_t count, off_t offset);
    ssize_t (*pwrite)(void *context, const void *buffer, size_t count, off_t offset);
    int (*sync)(void *context);
} ntfsb_device_callbacks;

/* ---- Volumes: set-up, logging, probe, mount, label, statistics, sync ------------------------- */

typedef struct ntfsb_volume ntfsb_volume;

/* ---- Names ----------------------------------------------------------------------------------- */

/* ---- Items and directories ------------------------------------------------------------------ */

#include <time.h>

/* Items are named by MFT record number; the root directory is record 5. */
#define NTFSB_ROOT_MFT 5

/* Item type codes. */
enum {
    NTFSB_TYPE_REGULAR = 1,
    NTFSB_TYPE_DIRECTORY = 2,
    NTFSB_TYPE_SYMLINK = 3,
    NTFSB_TYPE_FIFO = 4,
    NTFSB_TYPE_CHAR_DEVICE = 5,
    NTFSB_TYPE_BLOCK_DEVICE = 6,
    NTFSB_TYPE_SOCKET = 7,
};

/* What ntfsb_getattr reports of an item. Times are since 1970. */
typedef struct ntfsb_attr {
    uint64_t mft;
    int32_t type;
    uint32_t nlink; /* link count of the record; 1 for a directory */
    uint64_t size;
    uint64_t alloc_size;
    bool readonly;
    bool hidden;
    bool system;
    bool archive;
    bool compressed;
    bool encrypted;
    bool sparse;
    bool resident;             /* regular files: the data lives in the MFT record */
    uint64_t initialized_size; /* regular files: initialized size of the data */
    struct timespec atime;
    struct timespec mtime;
    struct timespec ctime; /* last change of the MFT record */
    struct timespec birthtime;
} ntfsb_attr;

/* Directory cookies: 0 starts a listing; NTFSB_COOKIE_END marks its end. */
#define NTFSB_COOKIE_END INT64_MAX

/*
 * Called once per directory entry with the entry's cookie and the cookie of the entry after it;
 * returns 0 to go on, non-zero when it cannot take this entry (it is delivered again next time).
 */
typedef int (*ntfsb_fill_fn)(void *context, const char *name, size_t name_length, uint64_t mft,
                             int type, int64_t cookie, int64_t next_cookie);

/* Fills `attr` for record `mft`. */
int ntfsb_getattr(ntfsb_volume *volume, uint64_t mft, ntfsb_attr *attr);
/* The record that `name` leads to in directory `dir_mft` (case-insensitive); type_out optional. */
int ntfsb_lookup(ntfsb_volume *volume, uint64_t dir_mft, const char *name, uint64_t *mft_out,
                 int *type_out);
/* The directory holding `mft`; the root is its own parent. */
int ntfsb_parent(ntfsb_volume *volume, uint64_t mft, uint64_t *parent_out);
/*
 * Lists directory `dir_mft` from *cookie, delivering entries to `fill` ("." and ".." included)
 * until it refuses one or the listing ends; *cookie then holds where to go on.
 */
int ntfsb_readdir(ntfsb_volume *volume, uint64_t dir_mft, int64_t *cookie, ntfsb_fill_fn fill,
                  void *context);

/* ---- File data and namespace changes -------------------------------------------------------- */

typedef struct ntfsb_file ntfsb_file;

/* A handle of record `mft`, shared with earlier opens; NULL with a positive errno in error_out. */
ntfsb_file *ntfsb_file_open(ntfsb_volume *volume, uint64_t mft, int *error_out);
/* Drops one reference; the last closes the inode. */
int ntfsb_file_close(ntfsb_file *file);
/* Writes the handle's inode out when data was written. */
int ntfsb_file_flush(ntfsb_file *file);
/* Bytes read or written, or a negative errno. A write that stops part-way returns what it wrote. */
ssize_t ntfsb_file_read(ntfsb_file *file, int64_t offset, void *buffer, size_t count);
ssize_t ntfsb_file_write(ntfsb_file *file, int64_t offset, const void *buffer, size_t count);
/* The same without a handle. */
ssize_t ntfsb_read(ntfsb_volume *volume, uint64_t mft, int64_t offset, void *buffer, size_t count);
ssize_t ntfsb_write(ntfsb_volume *volume, uint64_t mft, int64_t offset, const void *buffer,
                    size_t count);
int ntfsb_truncate(ntfsb_volume *volume, uint64_t mft, int64_t size);
/*
 * Creates `name` in `dir_mft` as a regular file, directory, symbolic link (to `link_target`), FIFO
 * or socket; -EEXIST when the directory already holds the name in any case.
 */
int ntfsb_create(ntfsb_volume *volume, uint64_t dir_mft, const char *name, int type,
                 const char *link_target, uint64_t *mft_out);
/* Removes the name `name` of record `mft` from `dir_mft`. */
int ntfsb_unlink(ntfsb_volume *volume, uint64_t dir_mft, const char *name, uint64_t mft);
/* Adds `name` in `dir_mft` as a further link of `mft`. */
int ntfsb_link(ntfsb_volume *volume, uint64_t mft, uint64_t dir_mft, const char *name);
/*
 * Moves record `mft` from src_name in src_dir to dst_name in dst_dir, replacing the record
 * `replaced_mft` there (0: nothing is replaced). A failed rename leaves both names as they were.
 */
int ntfsb_rename(ntfsb_volume *volume, uint64_t src_dir, const char *src_name, uint64_t mft,
                 uint64_t dst_dir, const char *dst_name, uint64_t replaced_mft);
/* Each time may be NULL (left alone); without a change time the change time becomes now. */
int ntfsb_set_times(ntfsb_volume *volume, uint64_t mft, const struct timespec *atime,
                    const struct timespec *mtime, const struct timespec *ctime,
                    const struct timespec *birthtime);
/* Each flag 1 sets, 0 clears, -1 leaves the attribute. */
int ntfsb_set_flags(ntfsb_volume *volume, uint64_t mft, int readonly, int hidden);
/* The link's target, cut to fit `buffer`; returns its full length in bytes or a negative errno. */
int ntfsb_readlink(ntfsb_volume *volume, uint64_t mft, char *buffer, size_t size);
/* Whether record `mft` is in use. */
bool ntfsb_inode_exists(ntfsb_volume *volume, uint64_t mft);

/* ---- Extended attributes and kernel-offloaded I/O ------------------------------------------- */

/* ntfsb_xattr_set modes; any other value creates or replaces. */
#define NTFSB_XATTR_CREATE 1
#define NTFSB_XATTR_REPLACE 2

/* Called once per attribute name; returns 0 to go on. */
typedef int (*ntfsb_xattr_list_fn)(void *context, const char *name, size_t name_length);

/* Extended attributes are the file's named data streams. A missing one is -ENODATA. */
int ntfsb_xattr_list(ntfsb_volume *volume, uint64_t mft, ntfsb_xattr_list_fn callback,
                     void *context);
/* The value's size; with a NULL buffer only the size. -ERANGE when `size` is too small. */
ssize_t ntfsb_xattr_get(ntfsb_volume *volume, uint64_t mft, const char *name, void *buffer,
                        size_t size);
int ntfsb_xattr_set(ntfsb_volume *volume, uint64_t mft, const char *name, const void *value,
                    size_t size, int mode);
int ntfsb_xattr_remove(ntfsb_volume *volume, uint64_t mft, const char *name);

/* Extent kinds. */
enum { NTFSB_EXTENT_DATA = 0, NTFSB_EXTENT_ZERO = 1 };

/* A piece of a file range: data at device_offset, or zeros (device_offset 0). */
typedef struct ntfsb_extent {
    int64_t file_offset;
    int64_t device_offset;
    int64_t length;
    uint8_t kind;
} ntfsb_extent;

/* Called once per extent; returns 0 to go on, non-zero to stop. */
typedef int (*ntfsb_extent_fn)(void *context, const ntfsb_extent *extent);

/* Whether the host may move this file's data straight between the device and memory. */
bool ntfsb_koio_eligible(const ntfsb_attr *attr, uint32_t cluster_size);
/* Maps [offset, offset + length) of `mft` to device extents, allocating first for a write. */
int ntfsb_blockmap(ntfsb_volume *volume, uint64_t mft, int64_t offset, int64_t length,
                   bool for_write, ntfsb_extent_fn callback, void *context);
/*
 * Ends an I/O that ntfsb_blockmap mapped: a successful write sets the sizes, a failed one puts back
 * the sizes from before the mapping. `deferred` leaves the inode to the next flush.
 */
int ntfsb_complete_io(ntfsb_volume *volume, uint64_t mft, int64_t offset, int64_t length,
                      bool was_write, bool failed, bool deferred);

/* ---- Maintenance: check, repair, format ----------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif
