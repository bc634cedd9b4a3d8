/*
 * mkntfs as a function. ntfs-3g's mkntfs.c is compiled unchanged inside this file, so that its
 * static state can be reset between runs; a few macros put the caller's device in place of a
 * device path and skip its own mounted check (the caller has made it).
 */
#include "config.h"

/* Everything mkntfs.c includes, seen first without the macros below. */
#include <errno.h>
#include <fcntl.h>
#include <getopt.h>
#include <libgen.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "attrdef.h"
#include "attrib.h"
#include "bitmap.h"
#include "boot.h"
#include "bootsect.h"
#include "device.h"
#include "dir.h"
#include "logging.h"
#include "mft.h"
#include "misc.h"
#include "mst.h"
#include "ntfstime.h"
#include "param.h"
#include "runlist.h"
#include "sd.h"
#include "security.h"
#include "support.h"
#include "types.h"
#include "unistr.h"
#include "utils.h"

#include "ntfsprogs.h"

/* The longest label NTFS stores, in UTF-16 code units. */
#define MKNTFS_LABEL_MAX 128

static ntfsprogs_opener run_opener;
static void *run_context;

static struct ntfs_device *mkntfs_open_run_device(const char *name) {
    if (!run_opener) {
        errno = ENODEV;
        return NULL;
    }
    return run_opener(name, run_context);
}

/* mkntfs seeds random() from the clock in seconds and draws the volume serial from it: two
 * volumes formatted in the same second would share their serial. Its draws come from the kernel's
 * random source instead, in random()'s range. */
static long mkntfs_random(void) {
    uint32_t value;
    size_t done = 0;
    while (done < sizeof(value)) {
        ssize_t got = getrandom((char *)&value + done, sizeof(value) - done, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return random();
        }
        done += (size_t)got;
    }
    return (long)(value & 0x7FFFFFFFu);
}

#define ntfs_device_alloc(name, state, ops, priv) mkntfs_open_run_device(name)
#define random() mkntfs_random()
#define ntfs_check_if_mounted(file, mnt_flags) ((void)(file), *(mnt_flags) = 0, 0)
#define main ntfsprogs_mkntfs_unused_main

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-prototypes"
#pragma GCC diagnostic ignored "-Wstrict-prototypes"
#pragma GCC diagnostic ignored "-Waddress-of-packed-member"
#pragma GCC diagnostic ignored "-Wuse-after-free"
#include "mkntfs.c"
#pragma GCC diagnostic pop

#undef main
#undef random
#undef ntfs_check_if_mounted
#undef ntfs_device_alloc

/* Puts every global of mkntfs.c back to its initial value. mkntfs_cleanup() frees most of them but
 * leaves g_allocation dangling, never frees g_upcaseinfo and keeps the counters. */
static void mkntfs_reset_state(void) {
    free(g_upcaseinfo);
    g_upcaseinfo = NULL;
    g_buf = NULL;
    g_mft_bitmap_byte_size = 0;
    g_mft_bitmap = NULL;
    g_lcn_bitmap_byte_size = 0;
    g_dynamic_buf_size = 0;
    g_dynamic_buf = NULL;
    g_rl_mft = NULL;
    g_rl_mft_bmp = NULL;
    g_rl_mftmirr = NULL;
    g_rl_logfile = NULL;
    g_rl_boot = NULL;
    g_rl_bad = NULL;
    g_index_block = NULL;
    g_vol = NULL;
    g_mft_size = 0;
    g_mft_lcn = 0;
    g_mftmirr_lcn = 0;
    g_logfile_lcn = 0;
    g_logfile_size = 0;
    g_mft_zone_end = 0;
    g_num_bad_blocks = 0;
    g_bad_blocks = NULL;
    g_allocation = NULL;
    mkntfs_init_options(&opts);
}

/* mkntfs checks the label only after a full format has zeroed the device: check it first. */
static bool mkntfs_label_is_usable(const char *label) {
    ntfschar *units = NULL;
    int length = ntfs_mbstoucs(label, &units);
    free(units);
    if (length < 0) {
        ntfs_log_error("The volume label isn't valid text.\n");
        return false;
    }
    if (length > MKNTFS_LABEL_MAX) {
        ntfs_log_error("The volume label is too long (at most %d characters).\n", MKNTFS_LABEL_MAX);
        return false;
    }
    return true;
}

int ntfsprogs_mkntfs(ntfsprogs_opener opener, void *context,
                     const ntfsprogs_format_options *options) {
    if (!opener || !options) {
        return 1;
    }
    bool has_label = options->label && options->label[0];
    if (has_label && !mkntfs_label_is_usable(options->label)) {
        return 1;
    }
    mkntfs_reset_state();
    run_opener = opener;
    run_context = context;
    opts.dev_name = (char *)"tarsel";
    opts.quick_format = options->quick;
    if (has_label) {
        opts.label = (char *)options->label;
    }
    if (options->partition_start >= 0) {
        opts.part_start_sect = options->partition_start;
        opts.heads = 255;
        opts.sectors_per_track = 63;
    }
    int result = mkntfs_redirect(&opts);
    mkntfs_reset_state();
    run_opener = NULL;
    run_context = NULL;
    return result ? 1 : 0;
}
