/*
 * Maintenance: format, check and repair through ntfs-3g's mkntfs and ntfsfix routines, with the
 * bridge's device in place of a device path and everything they log turned into whole lines for
 * the caller.
 *
 * Runs are serialised by one mutex, since both routines and the log redirection keep process-wide
 * state. Only the messages logged by the run's own thread belong to the run; a volume logging on
 * another thread meanwhile goes to the log sink (or standard error) as it would outside a run.
 */
#include "bridge_internal.h"
#include "ntfsprogs.h"
#include "index_check.h"
#include "orphans.h"

#include <errno.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAINTENANCE_LINE_MAX 1023
#define MAINTENANCE_MESSAGE_MAX 512
#define MAINTENANCE_DEVICES_MAX 16

#define LEVELS_OWN_LINE                                                                            \
    (NTFS_LOG_LEVEL_WARNING | NTFS_LOG_LEVEL_ERROR | NTFS_LOG_LEVEL_PERROR |                       \
     NTFS_LOG_LEVEL_CRITICAL)
#define LEVELS_ERROR (NTFS_LOG_LEVEL_ERROR | NTFS_LOG_LEVEL_PERROR | NTFS_LOG_LEVEL_CRITICAL)
#define LEVELS_CAPTURED (NTFS_LOG_LEVEL_QUIET | NTFS_LOG_LEVEL_INFO)

static const char hibernated_line[] =
    "Windows is hibernated on this drive (Fast Startup or Hibernate). Start Windows, then choose "
    "Shut Down while holding Shift, before repairing it.";
static const char chkdsk_line[] =
    "Windows will run its own check (chkdsk) on this drive the next time it's connected to a PC.";

/* One maintenance run: the device it works on and the devices ntfs-3g opened on it. */
typedef struct maintenance_run {
    ntfsb_device_callbacks callbacks;
    ntfsb_device_private *devices[MAINTENANCE_DEVICES_MAX];
    size_t device_count;
} maintenance_run;

static pthread_mutex_t maintenance_mutex = PTHREAD_MUTEX_INITIALIZER;

/*
 * The line being captured. Only the thread that holds maintenance_mutex and runs the capture reads
 * or writes it.
 */
static struct {
    ntfsb_line_callback callback;
    void *context;
    char line[MAINTENANCE_LINE_MAX + 1];
    size_t length;
    bool is_error;
    bool shown;                          /* handed out as progress, and nothing appended since */
    size_t shown_length;                 /* its length then */
    char progress[MAINTENANCE_LINE_MAX]; /* the progress line handed out last */
    size_t progress_length;
    uint32_t levels_turned_on;
} capture;

static _Thread_local bool capturing_here;

/* Hands out the pending line as it stands, without its trailing blanks; false when empty. */
static bool capture_show(void) {
    size_t length = capture.length;
    while (length > 0 && (capture.line[length - 1] == ' ' || capture.line[length - 1] == '\n')) {
        length--;
    }
    if (length == 0) {
        return false;
    }
    char saved = capture.line[length];
    capture.line[length] = '\0';
    if (capture.callback) {
        capture.callback(capture.context, capture.is_error, capture.line);
    }
    capture.line[length] = saved;
    return true;
}

/* Ends the pending line: hands it out unless it is empty or was just shown as it is. */
static void capture_flush(void) {
    if (!capture.shown || capture.shown_length != capture.length) {
        capture_show();
    }
    capture.length = 0;
    capture.is_error = false;
    capture.shown = false;
    capture.progress_length = 0;
}

/* Whether the pending line reads as the progress line handed out last. */
static bool capture_repeats_progress(void) {
    return capture.progress_length == capture.length &&
           memcmp(capture.progress, capture.line, capture.length) == 0;
}

/*
 * Progress is drawn for a terminal: "\b" rubs out the last character and "\r" starts the line
 * over. Before the pending line is rewritten, it is handed out as a progress line of its own,
 * unless it repeats the last one.
 */
static void capture_rewrite(char c) {
    if (!capture.shown && capture.length > 0) {
        if (!capture_repeats_progress()) {
            capture_show();
            memcpy(capture.progress, capture.line, capture.length);
            capture.progress_length = capture.length;
        }
        capture.shown = true;
        capture.shown_length = capture.length;
    }
    if (c == '\r') {
        capture.length = 0;
    } else if (capture.length > 0) {
        capture.length--;
    }
}

static void capture_append(const char *text) {
    for (const char *p = text; *p; p++) {
        if (*p == '\n' || (*p == '\r' && p[1] == '\n')) {
            capture_flush();
            p += (*p == '\r');
        } else if (*p == '\b' || *p == '\r') {
            capture_rewrite(*p);
        } else if (capture.length < MAINTENANCE_LINE_MAX) {
            capture.line[capture.length++] = *p;
            capture.shown = false;
        }
    }
}

/* A message another thread logged while a run captures: it is not the run's. */
static void capture_foreign(const char *message) {
    if (!ntfsb_log_has_sink()) {
        fprintf(stderr, "%s\n", message);
    }
}

/* Called by the bridge's log handler with every message, trailing newlines stripped. */
static void capture_message(uint32_t level, const char *message, bool ended_with_newline) {
    int error = errno;
    if (!capturing_here) {
        capture_foreign(message);
        errno = error;
        return;
    }
    if (level & LEVELS_OWN_LINE) {
        capture_flush();
    }
    if (level & LEVELS_ERROR) {
        capture.is_error = true;
    }
    capture_append(message);
    if ((level & NTFS_LOG_LEVEL_PERROR) && strlen(message) + 3 < MAINTENANCE_MESSAGE_MAX) {
        capture_append(": ");
        capture_append(strerror(error));
    }
    if ((level & LEVELS_OWN_LINE) || ended_with_newline) {
        capture_flush();
    }
    errno = error;
}

static void capture_begin(ntfsb_line_callback callback, void *context) {
    pthread_mutex_lock(&maintenance_mutex);
    capture.callback = callback;
    capture.context = context;
    capture.length = 0;
    capture.is_error = false;
    capture.shown = false;
    capture.levels_turned_on = LEVELS_CAPTURED & ~ntfs_log_get_levels();
    ntfs_log_set_levels(capture.levels_turned_on);
    if (!ntfsb_log_has_sink()) {
        ntfsb_log_use_bridge_handler();
    }
    capturing_here = true;
    ntfsb_log_set_capture(capture_message);
}

static void capture_end(maintenance_run *run) {
    capture_flush();
    ntfsb_log_set_capture(NULL);
    capturing_here = false;
    ntfs_log_clear_levels(capture.levels_turned_on);
    capture.levels_turned_on = 0;
    if (!ntfsb_log_has_sink()) {
        ntfsb_log_use_stderr_handler();
    }
    capture.callback = NULL;
    capture.context = NULL;
    for (size_t i = 0; i < run->device_count; i++) {
        ntfsb_device_private_free(run->devices[i]);
        run->devices[i] = NULL;
    }
    run->device_count = 0;
    pthread_mutex_unlock(&maintenance_mutex);
}

/* The opener handed to mkntfs and ntfsfix: a new device over the run's callbacks. */
static struct ntfs_device *run_open_device(const char *name, void *context) {
    maintenance_run *run = context;
    if (run->device_count >= MAINTENANCE_DEVICES_MAX) {
        errno = EMFILE;
        return NULL;
    }
    struct ntfs_device *device = ntfsb_device_create(name, &run->callbacks);
    if (!device) {
        return NULL;
    }
    run->devices[run->device_count++] = device->d_private;
    return device;
}

int ntfsb_format(const ntfsb_device_callbacks *callbacks, const char *label,
                 int64_t partition_start, bool quick, ntfsb_line_callback line_callback,
                 void *context) {
    if (!callbacks || !callbacks->pwrite || !callbacks->writable) {
        return EROFS;
    }
    maintenance_run run = {.callbacks = *callbacks};
    ntfsprogs_format_options options = {
        .label = label, .partition_start = partition_start, .quick = quick};
    capture_begin(line_callback, context);
    int result = ntfsprogs_mkntfs(run_open_device, &run, &options);
    capture_end(&run);
    return result ? EIO : 0;
}

/* Reads one whole block; false when it cannot be read. */
static bool read_block(const ntfsb_device_callbacks *callbacks, uint64_t block, uint8_t *buffer) {
    size_t done = 0;
    off_t offset = (off_t)(block * callbacks->block_size);
    while (done < callbacks->block_size) {
        ssize_t got = callbacks->pread(callbacks->context, buffer + done,
                                       callbacks->block_size - done, offset + (off_t)done);
        if (got <= 0) {
            return false;
        }
        done += (size_t)got;
    }
    return true;
}

/*
 * An intact boot sector of another file system (FAT, exFAT, ...): the end signature and a
 * readable identifier that is not NTFS's. Such a partition was formatted anew, and an NTFS backup
 * boot sector left at its end is stale.
 */
static bool is_other_boot_sector(const uint8_t *sector) {
    if (sector[510] != 0x55 || sector[511] != 0xAA || memcmp(sector + 3, "NTFS    ", 8) == 0) {
        return false;
    }
    for (int i = 3; i < 11; i++) {
        if (sector[i] < 0x20 || sector[i] > 0x7E) {
            return false;
        }
    }
    return true;
}

/*
 * A device whose primary boot sector is not NTFS may still be an NTFS volume with a damaged boot
 * sector: when the backup in the device's last block is an NTFS boot sector, ntfsfix restores the
 * primary from it. Not when the primary is another file system's.
 */
static bool has_ntfs_backup_boot_sector(const ntfsb_device_callbacks *callbacks) {
    if (!callbacks->pread || callbacks->block_size < 512 || callbacks->block_count < 2) {
        return false;
    }
    uint8_t *sector = malloc(callbacks->block_size);
    if (!sector) {
        return false;
    }
    bool usable = read_block(callbacks, 0, sector) && !is_other_boot_sector(sector) &&
                  read_block(callbacks, callbacks->block_count - 1, sector) &&
                  memcmp(sector + 3, "NTFS    ", 8) == 0 && /* ntfs-3g complains otherwise */
                  ntfs_boot_sector_is_ntfs((NTFS_BOOT_SECTOR *)sector);
    free(sector);
    return usable;
}

static void send_line(ntfsb_line_callback line_callback, void *context, bool is_error,
                      const char *line) {
    if (line_callback) {
        line_callback(context, is_error, line);
    }
}

/* Tells of one orphan record, in ntfs-3g's log so that it joins the run's lines in order. */
static void report_orphan(void *context, uint64_t mft, int64_t size) {
    const bool *repair = context;
    if (*repair)
        ntfs_log_info("Freeing record %llu: a file removed while it was open (%lld bytes).\n",
                      (unsigned long long)mft, (long long)size);
    else
        ntfs_log_info("Record %llu is in use but has no name: a file removed while it was open "
                      "(%lld bytes).\n",
                      (unsigned long long)mft, (long long)size);
}

/* Tells of one name out of place or without its record, in ntfs-3g's log like the orphans. */
static void report_stray(void *context, uint64_t folder, const char *name, uint64_t lost) {
    const bool *repair = context;
    if (lost && *repair)
        ntfs_log_info("Removing \"%s\" from folder %llu: its file record %llu is not in use.\n",
                      name, (unsigned long long)folder, (unsigned long long)lost);
    else if (lost)
        ntfs_log_info("Folder %llu lists \"%s\", whose file record %llu is not in use: a "
                      "creation the drive did not finish.\n",
                      (unsigned long long)folder, name, (unsigned long long)lost);
    else if (*repair)
        ntfs_log_info("Removing a copy of \"%s\" out of its place in folder %llu.\n", name,
                      (unsigned long long)folder);
    else
        ntfs_log_info("Folder %llu lists \"%s\" out of its place: a change the drive did not "
                      "finish.\n",
                      (unsigned long long)folder, name);
}

/*
 * Looks for records left in use without a name (a server that ended while a removed file was
 * still open) and for names out of place in folders' indexes (a device that failed part-way
 * through an index change) and, when repairing, frees and removes them. The number found, or -1
 * when the volume could not be looked through or something found could not be mended.
 */
static int fix_orphans(maintenance_run *run, bool repair) {
    ntfs_log_info("Looking for records without a name... ");
    struct ntfs_device *device = run_open_device("tarsel", run);
    errno = 0;
    ntfs_volume *vol =
        device ? ntfs_device_mount(device, repair ? 0 : (unsigned long)NTFS_MNT_RDONLY) : NULL;
    if (!vol) {
        ntfs_log_info("FAILED\n");
        ntfs_log_perror("Failed to mount the volume");
        if (device)
            ntfs_device_free(device);
        return -1;
    }
    ntfs_log_info("OK\n");
    int found = ntfsb_orphans_scan(vol, repair, report_orphan, &repair);
    if (found < 0)
        ntfs_log_error("Looking through the file records failed: %s\n", strerror(-found));
    if (found >= 0) {
        ntfs_log_info("Looking through the folders' indexes...\n");
        int strays = ntfsb_index_strays_scan(vol, repair, report_stray, &repair);
        if (strays < 0)
            ntfs_log_error("Looking through the folders' indexes failed: %s\n",
                           strerror(-strays));
        found = strays < 0 ? strays : found + strays;
    }
    if (ntfs_umount(vol, FALSE) && found >= 0) {
        ntfs_log_perror("Failed to unmount the volume");
        found = -1;
    }
    return found < 0 ? -1 : found;
}

int ntfsb_fix(const ntfsb_device_callbacks *callbacks, bool repair, bool clear_dirty,
              ntfsb_line_callback line_callback, void *context, bool *problems_out) {
    return ntfsb_fix_device(callbacks, NULL, repair, clear_dirty, line_callback, context,
                            problems_out);
}

int ntfsb_fix_device(const ntfsb_device_callbacks *callbacks, const char *device_name, bool repair,
                     bool clear_dirty, ntfsb_line_callback line_callback, void *context,
                     bool *problems_out) {
    if (problems_out) {
        *problems_out = false;
    }
    if (!callbacks) {
        return EINVAL;
    }
    maintenance_run run = {.callbacks = *callbacks};
    if (!repair) {
        run.callbacks.writable = false;
    } else if (!callbacks->writable || !callbacks->pwrite) {
        return EROFS;
    }

    ntfsb_probe_info info;
    int probed = ntfsb_probe(&run.callbacks, &info);
    if (probed == -EINVAL && !has_ntfs_backup_boot_sector(&run.callbacks)) {
        return EINVAL;
    }
    if (probed == 0 && info.hibernated) {
        send_line(line_callback, context, true, hibernated_line);
        if (problems_out) {
            *problems_out = true;
        }
        return EBUSY;
    }

    ntfsprogs_fix_options options = {
        .no_action = !repair, .clear_dirty = clear_dirty, .device_name = device_name};
    capture_begin(line_callback, context);
    int result = ntfsprogs_ntfsfix(run_open_device, &run, &options);
    /* ntfsfix looks at no file record: a volume it passes is looked through for orphans. */
    int orphans = result == 0 ? fix_orphans(&run, repair) : 0;
    capture_end(&run);

    if (orphans < 0)
        return EIO;
    if (orphans > 0 && !repair)
        result = 2;

    if (result == 2) {
        if (problems_out) {
            *problems_out = true;
        }
        return 0;
    }
    if (result != 0) {
        return EIO;
    }
    if (!clear_dirty && (repair || (probed == 0 && info.dirty))) {
        send_line(line_callback, context, false, chkdsk_line);
    }
    return 0;
}
