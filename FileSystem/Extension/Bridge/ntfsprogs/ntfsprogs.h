/*
 * ntfs-3g's mkntfs and ntfsfix as functions over a device supplied by the caller.
 *
 * Both routines keep process-wide state and log through ntfs-3g's logging: callers serialise runs
 * and capture the log themselves. Neither checks whether the device is mounted; callers do.
 */
#ifndef TARSEL_NTFSPROGS_H
#define TARSEL_NTFSPROGS_H

#include <stdbool.h>
#include <stdint.h>

struct ntfs_device;

/* Makes a new, unopened ntfs-3g device named `name`; NULL with errno set on failure. The routine
 * releases the device with ntfs_device_free; whatever the device's private data holds stays the
 * opener's to free. */
typedef struct ntfs_device *(*ntfsprogs_opener)(const char *name, void *context);

typedef struct ntfsprogs_format_options {
    const char *label;       /* UTF-8; NULL or "" for none */
    int64_t partition_start; /* start sector on the parent disk; negative when not known */
    bool quick;              /* false: zero the whole device first */
} ntfsprogs_format_options;

typedef struct ntfsprogs_fix_options {
    bool no_action;   /* check only: nothing is written */
    bool clear_dirty; /* clear the volume's dirty flag instead of setting it */
    const char *device_name; /* the name the run reports and opens; NULL for "tarsel" */
} ntfsprogs_fix_options;

/* Formats the device as NTFS 3.1. Returns 0 on success, 1 on failure. A label longer than 128
 * UTF-16 units (or not valid UTF-8) is refused before the device is opened. */
int ntfsprogs_mkntfs(ntfsprogs_opener opener, void *context,
                     const ntfsprogs_format_options *options);

/* Checks (no_action) or repairs the volume. Returns 0 on success, 1 on failure, 2 when a check
 * found something that a repair would correct. */
int ntfsprogs_ntfsfix(ntfsprogs_opener opener, void *context, const ntfsprogs_fix_options *options);

#endif
