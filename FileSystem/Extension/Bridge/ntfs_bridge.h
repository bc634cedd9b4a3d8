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
 * How the bridge reaches a disk. The callbacks get `context` back as their first argument; pread
 * and pwrite return the bytes moved (fewer than asked is allowed) or -1 with errno set; sync
 * flushes the device's own caches and may be absent.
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

/*
 * A write-back cache of 4 KiB blocks between ntfs-3g and the callbacks: 1,024 slots, least recently
 * used replacement. Requests of 64 KiB or more, and requests touching the device's last partial
 * cache block, go straight to the callbacks after the cached blocks of their range were written
 * back and dropped. A cache with 0 slots (the device's block size does not divide 4,096, or memory
 * ran out) passes everything through. Nothing here locks: callers serialise all calls on one cache.
 */
typedef struct ntfsb_bcache ntfsb_bcache;

/* A new cache over a copy of `callbacks` for a device of `size` bytes; NULL with errno EINVAL (no
 * callbacks, size not positive) or ENOMEM. */
ntfsb_bcache *ntfsb_bcache_create(const ntfsb_device_callbacks *callbacks, int64_t size);
/* Frees the cache without writing dirty blocks (flush first); NULL is ignored. */
void ntfsb_bcache_free(ntfsb_bcache *cache);
/* While set, ntfsb_bcache_pwrite fails with EROFS; NULL is ignored. */
void ntfsb_bcache_set_readonly(ntfsb_bcache *cache, bool readonly);
/* Positional read and write: the bytes moved (possibly fewer than asked), or -1 with errno set. */
int64_t ntfsb_bcache_pread(ntfsb_bcache *cache, void *buffer, int64_t count, int64_t offset);
int64_t ntfsb_bcache_pwrite(ntfsb_bcache *cache, const void *buffer, int64_t count, int64_t offset);
/* Writes every dirty block back, in the order ntfs-3g wrote them (adjacent ones in one write): 0,
 * or -1 with errno (the failed blocks and later ones stay dirty). */
int ntfsb_bcache_flush(ntfsb_bcache *cache);
/* Writes back the dirty blocks overlapping [offset, offset + length) and drops every cached block
 * of that range; 0, or -1 with errno (EINVAL for NULL or a negative offset or length). */
int ntfsb_bcache_flush_range(ntfsb_bcache *cache, int64_t offset, int64_t length);
/* Begins a change of the volume (one operation of the file system): a block that an earlier change
 * left dirty goes back as it was before this change writes it again (unless it was the last one
 * dirtied), so that a device that fails holds no change half-written over another. NULL is
 * ignored. */
void ntfsb_bcache_begin_change(ntfsb_bcache *cache);
/* Moves the dirty blocks of [offset, offset + length) to the end of the write-back order, as if
 * written now: for a write that nothing written since depends on, which must not reach the device
 * before what was written since. NULL is ignored. */
void ntfsb_bcache_defer(ntfsb_bcache *cache, int64_t offset, int64_t length);
/* Whether a cached write happened since the last successful ntfsb_bcache_flush; false for NULL. */
bool ntfsb_bcache_has_dirty(const ntfsb_bcache *cache);

/* ---- Volumes: set-up, logging, probe, mount, label, statistics, sync ------------------------- */

typedef struct ntfsb_volume ntfsb_volume;

/* One-time set-up of ntfs-3g for the process (locale, UTF-8, log handler and levels); later calls
 * do nothing. */
void ntfsb_global_init(void);

/*
 * Where ntfs-3g's log lines go: "function: message", or "function: message: error text" for
 * perror messages; is_error for the error, perror and critical levels. NULL sends them to standard
 * error through ntfs-3g's own handler. Called on whatever thread logged.
 */
typedef void (*ntfsb_log_sink)(bool is_error, const char *line);
void ntfsb_set_log_sink(ntfsb_log_sink sink);

/* What a probe learns from a volume. */
typedef struct ntfsb_probe_info {
    char label[1024];       /* NUL-terminated UTF-8 in the host's form, cut to fit; "" for none */
    uint64_t serial_number; /* bytes 72 to 79 of the boot sector, little-endian */
    uint8_t major_version;
    uint8_t minor_version;
    uint8_t dirty;      /* the volume's dirty flag is set */
    uint8_t hibernated; /* Windows is hibernated on the volume */
} ntfsb_probe_info;

/*
 * Recognises an NTFS volume and mounts it read-only to fill `info`; leaves nothing behind.
 * 0; -EINVAL when the device is not NTFS or the arguments are unusable; -ENOMEM; -EIO when the boot
 * sector cannot be read or ntfs-3g cannot mount the volume for want of a better error; otherwise
 * the negated error of the trial mount.
 */
int ntfsb_probe(const ntfsb_device_callbacks *callbacks, ntfsb_probe_info *info);

/*
 * Mounts the volume on the device; `name` names the ntfs-3g device ("fskit" when NULL). Read-only
 * when `read_only` is set or the callbacks are not writable; a read-write mount may come back
 * read-only (hibernated Windows, unclean journal), see ntfsb_is_readonly. NULL on failure, with the
 * positive errno in *error_out (optional; 0 on success).
 */
ntfsb_volume *ntfsb_mount(const char *name, const ntfsb_device_callbacks *callbacks, bool read_only,
                          int *error_out);
/* Closes every open handle, unmounts and frees the volume, even when unmounting fails. */
int ntfsb_umount(ntfsb_volume *volume);
/* True when the volume is mounted read-only, and for a NULL or unmounted volume. */
bool ntfsb_is_readonly(const ntfsb_volume *volume);
/* The volume's label in the host's form; "" for none or a NULL volume, never NULL. */
const char *ntfsb_label(const ntfsb_volume *volume);
/* Renames the volume; -EROFS on a read-only volume, -ERANGE for more than 128 UTF-16 units. */
int ntfsb_set_label(ntfsb_volume *volume, const char *label);

/* Space statistics of a volume. */
typedef struct ntfsb_statfs_info {
    uint32_t cluster_size; /* bytes */
    uint32_t sector_size;  /* bytes */
    int64_t total_clusters;
    int64_t free_clusters; /* never negative */
    int64_t total_files;   /* file records the volume could hold */
    int64_t free_files;    /* never negative */
} ntfsb_statfs_info;
int ntfsb_statfs(ntfsb_volume *volume, ntfsb_statfs_info *info);

/* Writes out open handles, $MFT, $Bitmap, $Volume, the block cache and the device's own caches,
 * each even when an earlier one failed; the first failure, 0 when all succeed and at once for a
 * read-only volume. */
int ntfsb_sync(ntfsb_volume *volume);
/* Flushes every open handle; the first failure, 0 when all succeed. */
int ntfsb_flush_all(ntfsb_volume *volume);
/* Whether the volume holds changes that ntfsb_sync would write out. */
bool ntfsb_needs_sync(const ntfsb_volume *volume);

/* ---- Names ----------------------------------------------------------------------------------- */

/*
 * The Unicode form of the names the bridge hands out (directory entries, labels). Names going into
 * ntfs-3g are always composed (NFC). STORED (the default) gives names as the volume holds them,
 * which is what Linux programs expect; DECOMPOSED gives NFD, the form the Mac's host asks for.
 * Set once at start, before any volume work.
 */
typedef enum ntfsb_name_form {
    NTFSB_NAME_FORM_STORED,
    NTFSB_NAME_FORM_DECOMPOSED,
} ntfsb_name_form;
void ntfsb_set_name_form(ntfsb_name_form form);
ntfsb_name_form ntfsb_get_name_form(void);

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
/*
 * The host has no listing of `dir_mft` open any more: forgets what the volume kept of its past
 * listings so that one could go back to a position it was given.
 */
void ntfsb_readdir_done(ntfsb_volume *volume, uint64_t dir_mft);

/* ---- File data and namespace changes -------------------------------------------------------- */

typedef struct ntfsb_file ntfsb_file;

/* A handle of record `mft`, shared with earlier opens; NULL with a positive errno in error_out. */
ntfsb_file *ntfsb_file_open(ntfsb_volume *volume, uint64_t mft, int *error_out);
/* Drops one reference; the last closes the inode, and frees the record when the file lost its
 * last name while it was open. */
int ntfsb_file_close(ntfsb_file *file);
/* Whether the file's last name was removed while it was open: its record goes with the handle
 * (at its last close or the unmount). False for NULL. */
bool ntfsb_file_unlinked(const ntfsb_file *file);
/* Writes the handle's inode out when data was written. */
int ntfsb_file_flush(ntfsb_file *file);
/*
 * Bytes read or written, or a negative errno. A write that stops part-way returns what it wrote;
 * the system files (records below 16) are not written (-EPERM).
 */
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

/*
 * Receives the output of a maintenance run one complete line at a time (UTF-8, no newline), on the
 * thread that runs it, before the entry point returns. is_error marks ntfs-3g's error messages.
 */
typedef void (*ntfsb_line_callback)(void *context, bool is_error, const char *line);

/*
 * Formats the device as NTFS: quick (no zeroing) unless `quick` is false; `label` may be NULL;
 * `partition_start` is the start sector on the parent disk, negative when not known. Returns 0,
 * EROFS when the callbacks are missing, have no pwrite or are not writable, EIO when formatting
 * failed (including a label longer than NTFS allows, refused before anything is written).
 */
int ntfsb_format(const ntfsb_device_callbacks *callbacks, const char *label,
                 int64_t partition_start, bool quick, ntfsb_line_callback line_callback,
                 void *context);

/*
 * Checks the NTFS volume on the device, or repairs it when `repair` is true; the volume's dirty
 * flag is left set (Windows then runs its own check) unless `clear_dirty`. Returns 0, EBUSY when
 * Windows is hibernated on the volume, EINVAL when the callbacks are missing or the device holds no
 * NTFS (neither boot sector is NTFS), EROFS when repairing a device that cannot be written, EIO
 * when the check or repair failed. *problems_out (optional) is set when a check found problems that
 * a repair can fix, and when the volume is hibernated.
 */
int ntfsb_fix(const ntfsb_device_callbacks *callbacks, bool repair, bool clear_dirty,
              ntfsb_line_callback line_callback, void *context, bool *problems_out);
/* ntfsb_fix naming the device in what it reports ("NTFS partition <device_name> was processed
 * successfully."); ntfsb_fix, or a NULL name, reports it as "tarsel". */
int ntfsb_fix_device(const ntfsb_device_callbacks *callbacks, const char *device_name, bool repair,
                     bool clear_dirty, ntfsb_line_callback line_callback, void *context,
                     bool *problems_out);

#ifdef __cplusplus
}
#endif

#endif
