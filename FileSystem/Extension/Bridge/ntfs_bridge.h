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

/* ---- File data and namespace changes -------------------------------------------------------- */

typedef struct ntfsb_file ntfsb_file;

/* ---- Extended attributes and kernel-offloaded I/O ------------------------------------------- */

/* ---- Maintenance: check, repair, format ----------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif
