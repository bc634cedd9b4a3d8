/*
 * ntfsfix as a function. ntfs-3g's ntfsfix.c is compiled unchanged inside this file for its
 * correction helpers; the control flow is ours, because ntfsfix's main() only answers 0 or 1, exits
 * on failure and remounts read-write even when only checking. Every mount goes through the caller's
 * device opener.
 */
#include "config.h"

/* Everything ntfsfix.c includes, seen first without the macros below. */
#include <errno.h>
#include <fcntl.h>
#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "attrib.h"
#include "bootsect.h"
#include "device.h"
#include "logfile.h"
#include "logging.h"
#include "mft.h"
#include "misc.h"
#include "mst.h"
#include "runlist.h"
#include "types.h"
#include "utils.h"
#include "volume.h"

#include "ntfsprogs.h"

static ntfsprogs_opener run_opener;
static void *run_context;

static struct ntfs_device *ntfsfix_open_run_device(const char *name) {
    if (!run_opener) {
        errno = ENODEV;
        return NULL;
    }
    return run_opener(name, run_context);
}

/* A mount through the run's opener; on failure the device is freed and errno kept. */
static ntfs_volume *ntfsfix_mount_run_device(const char *name, unsigned long flags) {
    struct ntfs_device *device = ntfsfix_open_run_device(name);
    if (!device) {
        return NULL;
    }
    ntfs_volume *volume = ntfs_device_mount(device, (ntfs_mount_flags)flags);
    if (!volume) {
        int error = errno;
        ntfs_device_free(device);
        errno = error;
    }
    return volume;
}

#define ntfs_device_alloc(name, state, ops, priv) ntfsfix_open_run_device(name)
#define ntfs_check_if_mounted(file, mnt_flags) ((void)(file), *(mnt_flags) = 0, 0)
#define ntfs_mount(name, flags) ntfsfix_mount_run_device(name, flags)
#define main ntfsprogs_ntfsfix_unused_main

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-prototypes"
#pragma GCC diagnostic ignored "-Wstrict-prototypes"
#pragma GCC diagnostic ignored "-Waddress-of-packed-member"
#include "ntfsfix.c"
#pragma GCC diagnostic pop

#undef main

enum { FIX_OK = 0, FIX_FAILED = 1, FIX_CORRECTABLE = 2 };

static unsigned long ntfsfix_mount_flags(void) {
    return opt.no_action ? NTFS_MNT_RDONLY : 0;
}

/*
 * Corrections for a volume that did not mount: the boot sector (from its backup), a self-located
 * MFT segment, $MFTMirr, $UpCase, the dirty flag and the journal. Returns 0 when everything was
 * corrected, or when checking and the volume can be corrected; -1 otherwise.
 */
static int ntfsfix_correct(void) {
    ntfs_log_info("Attempting to correct errors... ");
    struct ntfs_device *device = ntfs_device_alloc(opt.volume, 0, NULL, NULL);
    if (!device) {
        ntfs_log_info(FAILED);
        ntfs_log_perror("Failed to allocate device");
        return -1;
    }
    unsigned long flags = ntfsfix_mount_flags();
    ntfs_volume *volume = ntfs_volume_startup(device, (ntfs_mount_flags)flags);
    if (!volume) {
        ntfs_log_info(FAILED);
        ntfs_log_perror("Failed to startup volume");
        if (fix_startup(device, flags) == 0) {
            if (opt.no_action) {
                ntfs_log_info("The startup data can be fixed, but no change was requested\n");
                ntfs_device_free(device);
                return 0;
            }
            volume = ntfs_volume_startup(device, (ntfs_mount_flags)flags);
        }
        if (!volume) {
            ntfs_log_error("Volume is corrupt. You should run chkdsk.\n");
            ntfs_device_free(device);
            return -1;
        }
    }
    /* When checking, go on after a failure so that every problem is shown. */
    int result = 0;
    if (fix_mftmirr(volume) < 0) {
        result = -1;
    }
    if ((!result || opt.no_action) && fix_upcase(volume) < 0) {
        result = -1;
    }
    if ((!result || opt.no_action) && set_dirty_flag(volume) < 0) {
        result = -1;
    }
    if ((!result || opt.no_action) && empty_journal(volume) < 0) {
        result = -1;
    }
    /* A partly started volume may fail to unmount; the corrections above are what counts. */
    ntfs_umount(volume, TRUE);
    return result;
}

/* Mounts the volume, correcting it first when it does not mount. NULL with *outcome set when the
 * run ends here. */
static ntfs_volume *ntfsfix_mount(int *outcome) {
    ntfs_log_info("Mounting volume... ");
    ntfs_volume *volume = ntfs_mount(opt.volume, ntfsfix_mount_flags());
    if (volume) {
        ntfs_log_info(OK);
        ntfs_log_info("Processing of $MFT and $MFTMirr completed successfully.\n");
        return volume;
    }
    ntfs_log_info(FAILED);
    if (ntfsfix_correct() < 0) {
        if (opt.no_action) {
            ntfs_log_info("No change made\n");
        }
        *outcome = FIX_FAILED;
        return NULL;
    }
    if (opt.no_action) {
        ntfs_log_info("No change made\n");
        *outcome = FIX_CORRECTABLE;
        return NULL;
    }
    volume = ntfs_mount(opt.volume, 0);
    if (!volume) {
        ntfs_log_perror("Remount failed");
        *outcome = FIX_FAILED;
    }
    return volume;
}

/* The work on a mounted volume: the backup boot sector, the dirty flag, the version. */
static int ntfsfix_process(ntfs_volume *volume) {
    if (check_alternate_boot(volume)) {
        if (opt.no_action) {
            ntfs_log_info("No change made\n");
            return FIX_CORRECTABLE;
        }
        ntfs_log_error("Error: Failed to fix the alternate boot sector\n");
        return FIX_FAILED;
    }
    /* Windows runs chkdsk on a dirty volume: leave it so unless asked to clear it. */
    if (opt.clear_dirty) {
        volume->flags &= ~VOLUME_IS_DIRTY;
    } else {
        volume->flags |= VOLUME_IS_DIRTY;
    }
    if (!opt.no_action && ntfs_volume_write_flags(volume, volume->flags)) {
        ntfs_log_error("Error: Failed to set volume dirty flag (%d (%s))!\n", errno,
                       strerror(errno));
    }
    ntfs_log_info("NTFS volume version is %i.%i.\n", volume->major_ver, volume->minor_ver);
    if (ntfs_version_is_supported(volume)) {
        ntfs_log_error("Error: Unknown NTFS version.\n");
        return FIX_FAILED;
    }
    ntfs_log_info("NTFS partition %s was processed successfully.\n", volume->dev->d_name);
    return FIX_OK;
}

int ntfsprogs_ntfsfix(ntfsprogs_opener opener, void *context,
                      const ntfsprogs_fix_options *options) {
    if (!opener || !options) {
        return FIX_FAILED;
    }
    memset(&opt, 0, sizeof(opt));
    opt.volume = (char *)(options->device_name && options->device_name[0] ? options->device_name
                                                                          : "tarsel");
    opt.no_action = options->no_action;
    opt.clear_dirty = options->clear_dirty;
    run_opener = opener;
    run_context = context;

    int outcome = FIX_FAILED;
    ntfs_volume *volume = ntfsfix_mount(&outcome);
    if (volume) {
        outcome = ntfsfix_process(volume);
        if (ntfs_umount(volume, TRUE)) {
            ntfs_log_info("Failed to unmount partition\n");
            outcome = FIX_FAILED;
        }
    }

    memset(&opt, 0, sizeof(opt));
    run_opener = NULL;
    run_context = NULL;
    return outcome;
}
