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
/* Writes every dirty block back: 0, or -1 with errno (the failed block and later ones stay dirty).
 */
int ntfsb_bcache_flush(ntfsb_bcache *cache);
/* Writes back the dirty blocks overlapping [offset, offset + length) and drops every cached block
 * of that range; 0, or -1 with errno (EINVAL for NULL or a negative offset or length). */
int ntfsb_bcache_flush_range(ntfsb_bcache *cache, int64_t offset, int64_t length);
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

/* Writes out open handles, $MFT, $Bitmap, the block cache and the device's own caches; 0 at once
 * for a read-only volume. */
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

/* ---- File data and namespace changes -------------------------------------------------------- */

typedef struct ntfsb_file ntfsb_file;

/* ---- Extended attributes and kernel-offloaded I/O ------------------------------------------- */

/* ---- Maintenance: check, repair, format ----------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif
