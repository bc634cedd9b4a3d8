/*
 * The volume-level face of the bridge: probe, mount, unmount, label, statistics and sync.
 */
#include "items_internal.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#define PROBE_MOUNT_FLAGS (NTFS_MNT_RDONLY | NTFS_MNT_IGNORE_HIBERFILE)
#define WRITE_MOUNT_FLAGS (NTFS_MNT_RECOVER | NTFS_MNT_MAY_RDONLY)
#define BOOT_OEM_OFFSET 3
#define BOOT_SERIAL_OFFSET 72
#define BOOT_MIN_BYTES 512

/* errno as a positive error, EIO when there is none. */
static int current_error(void) {
    return errno ? errno : EIO;
}

static ntfsb_device_private *device_private(ntfs_volume *vol) {
    return vol && vol->dev ? vol->dev->d_private : NULL;
}

/* Creates a device over `callbacks` and mounts it; NULL with errno set (EIO when ntfs-3g gave
 * none), leaving nothing allocated. */
static ntfs_volume *mount_device(const char *name, const ntfsb_device_callbacks *callbacks,
                                 unsigned long flags) {
    struct ntfs_device *dev = ntfsb_device_create(name, callbacks);
    if (!dev)
        return NULL;
    ntfsb_device_private *priv = dev->d_private;
    errno = 0;
    ntfs_volume *vol = ntfs_device_mount(dev, flags);
    if (!vol) {
        int error = current_error();
        ntfs_device_free(dev);
        ntfsb_device_private_free(priv);
        errno = error;
        return NULL;
    }
    ntfs_create_lru_caches(vol);
    return vol;
}

/* ntfs_umount frees the device, so its private record is taken first and freed after. */
/* A system inode that cannot be written out keeps its changes, and ntfs-3g's unmount then keeps
 * the inode: the changes are dropped so that it is freed. */
static void write_out_or_forget(ntfs_inode *ni, int *first) {
    if (!ni || !(NInoDirty(ni) || NInoAttrListDirty(ni)))
        return;
    errno = 0;
    if (ntfs_inode_sync(ni) == 0)
        return;
    if (*first == 0)
        *first = -current_error();
    ntfsb_inode_forget_changes(ni);
}

static int unmount_device(ntfs_volume *vol, BOOL force) {
    ntfsb_device_private *priv = device_private(vol);
    int first = 0;
    if (!NVolReadOnly(vol)) {
        write_out_or_forget(vol->secure_ni, &first);
        write_out_or_forget(vol->vol_ni, &first);
        write_out_or_forget(vol->lcnbmp_ni, &first);
        write_out_or_forget(vol->mft_ni, &first);
        write_out_or_forget(vol->mftmirr_ni, &first);
    }
    errno = 0;
    int result = ntfs_umount(vol, force) != 0 ? -current_error() : 0;
    if (first != 0)
        result = first;
    ntfsb_device_private_free(priv);
    return result;
}

/* A host-form copy of the volume's name, "" when it has none; NULL when memory runs out. */
static char *host_label(const ntfs_volume *vol) {
    if (!vol->vol_name || !*vol->vol_name)
        return strdup("");
    char *label = ntfsb_name_to_host(vol->vol_name);
    /* A name the normaliser refuses is still the volume's name: show it as stored. */
    return label || errno == ENOMEM ? label : strdup(vol->vol_name);
}

/* ---- Probe --------------------------------------------------------------------------------- */

/* Reads the first device block; the callbacks may move fewer bytes than asked, so it loops. */
static ssize_t read_first_block(const ntfsb_device_callbacks *callbacks, uint8_t *block) {
    size_t done = 0;
    while (done < callbacks->block_size) {
        ssize_t n = callbacks->pread(callbacks->context, block + done, callbacks->block_size - done,
                                     (off_t)done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += (size_t)n;
    }
    return (ssize_t)done;
}

static int read_boot_sector(const ntfsb_device_callbacks *callbacks, ntfsb_probe_info *info) {
    uint8_t *block = malloc(callbacks->block_size);
    if (!block)
        return -ENOMEM;
    ssize_t n = read_first_block(callbacks, block);
    int result = 0;
    if (n < BOOT_MIN_BYTES)
        result = -EIO;
    else if (memcmp(block + BOOT_OEM_OFFSET, "NTFS    ", 8) != 0)
        result = -EINVAL;
    else
        for (int i = 7; i >= 0; i--)
            info->serial_number = info->serial_number << 8 | block[BOOT_SERIAL_OFFSET + i];
    free(block);
    return result;
}

static bool is_hibernated(ntfs_volume *vol) {
    errno = 0;
    return ntfs_volume_check_hiberfile(vol, 0) < 0 && errno == EPERM;
}

/* Copies `text` into `size` bytes, cut at a character boundary when it does not fit. */
static void copy_cut(char *out, size_t size, const char *text) {
    size_t length = strlen(text);
    if (length >= size) {
        length = size - 1;
        while (length > 0 && ((unsigned char)text[length] & 0xC0) == 0x80)
            length--;
    }
    memcpy(out, text, length);
    out[length] = '\0';
}

static void fill_probe_info(ntfs_volume *vol, ntfsb_probe_info *info) {
    info->major_version = vol->major_ver;
    info->minor_version = vol->minor_ver;
    info->dirty = (le16_to_cpu(vol->flags) & le16_to_cpu(VOLUME_IS_DIRTY)) != 0;
    char *label = host_label(vol);
    if (label) {
        copy_cut(info->label, sizeof info->label, label);
        free(label);
    }
    info->hibernated = is_hibernated(vol);
}

int ntfsb_probe(const ntfsb_device_callbacks *callbacks, ntfsb_probe_info *info) {
    if (!callbacks || !info || !callbacks->pread || callbacks->block_size < BOOT_MIN_BYTES)
        return -EINVAL;
    memset(info, 0, sizeof *info);
    int result = read_boot_sector(callbacks, info);
    if (result != 0)
        return result;

    ntfsb_device_callbacks read_only = *callbacks;
    read_only.writable = false;
    ntfs_volume *vol = mount_device("probe", &read_only, PROBE_MOUNT_FLAGS);
    if (!vol) {
        /* -EINVAL stays reserved for "not NTFS". */
        return errno == EINVAL ? -EIO : -errno;
    }
    fill_probe_info(vol, info);
    (void)unmount_device(vol, TRUE);
    return 0;
}

/* ---- Mount and unmount --------------------------------------------------------------------- */

/*
 * Name lookups go through the up-case table alone: an identity lower-case table (released by
 * ntfs-3g with free()) and the case-sensitive bit cleared.
 */
static void make_case_insensitive(ntfs_volume *vol) {
    if (!vol->upcase || vol->upcase_len == 0)
        return;
    ntfschar *identity = malloc((size_t)vol->upcase_len * sizeof *identity);
    if (!identity)
        return;
    for (u32 i = 0; i < vol->upcase_len; i++)
        identity[i] = cpu_to_le16((u16)i);
    free(vol->locase);
    vol->locase = identity;
    NVolClearCaseSensitive(vol);
}

static void set_error(int *error_out, int error) {
    if (error_out)
        *error_out = error;
}

ntfsb_volume *ntfsb_mount(const char *name, const ntfsb_device_callbacks *callbacks, bool read_only,
                          int *error_out) {
    set_error(error_out, 0);
    if (!callbacks) {
        set_error(error_out, EINVAL);
        return NULL;
    }
    ntfsb_volume *volume = calloc(1, sizeof *volume);
    char *mount_point = strdup("/");
    if (!volume || !mount_point) {
        free(volume);
        free(mount_point);
        set_error(error_out, ENOMEM);
        return NULL;
    }
    unsigned long flags =
        read_only || !callbacks->writable ? (unsigned long)NTFS_MNT_RDONLY : WRITE_MOUNT_FLAGS;
    ntfs_volume *vol = mount_device(name, callbacks, flags);
    if (!vol) {
        set_error(error_out, current_error());
        free(mount_point);
        free(volume);
        return NULL;
    }
    volume->vol = vol;
    volume->mount_point = mount_point;
    make_case_insensitive(vol);
    ntfs_set_shown_files(vol, FALSE, TRUE, FALSE);
    if (ntfs_volume_get_free_space(vol) != 0)
        ntfs_log_perror("Failed to read the NTFS $Bitmap");
    else if (vol->mftbmp_na) {
        volume->counted_bitmap_size = vol->mftbmp_na->data_size;
        volume->counted_bitmap_allocation = vol->mftbmp_na->allocated_size;
    }
    volume->label = host_label(vol);
    if (!volume->label) {
        ntfsb_umount(volume);
        set_error(error_out, ENOMEM);
        return NULL;
    }
    return volume;
}

int ntfsb_umount(ntfsb_volume *volume) {
    if (!volume)
        return -EINVAL;
    ntfsb_files_close_all(volume);
    int result = 0;
    if (volume->vol) {
        result = unmount_device(volume->vol, FALSE);
        volume->vol = NULL;
    }
    ntfsb_snapshots_free(volume);
    free(volume->label);
    free(volume->mount_point);
    free(volume);
    return result;
}

bool ntfsb_is_readonly(const ntfsb_volume *volume) {
    return !volume || !volume->vol || NVolReadOnly(volume->vol);
}

/* ---- Label and statistics ------------------------------------------------------------------ */

const char *ntfsb_label(const ntfsb_volume *volume) {
    return volume && volume->label ? volume->label : "";
}

static int rename_volume(ntfs_volume *vol, const char *label) {
    ntfschar *unicode = NULL;
    errno = 0;
    int units = ntfs_mbstoucs(label, &unicode);
    if (units < 0)
        return -current_error();
    errno = 0;
    int result = ntfs_volume_rename(vol, unicode, units) != 0 ? -current_error() : 0;
    free(unicode);
    return result;
}

int ntfsb_set_label(ntfsb_volume *volume, const char *label) {
    if (!volume || !volume->vol || !label)
        return -EINVAL;
    if (ntfsb_is_readonly(volume))
        return -EROFS;
    ntfsb_change_begins(volume);
    char *composed = ntfsb_name_to_library(label);
    if (!composed)
        return -current_error();
    int result = rename_volume(volume->vol, composed);
    char *cached = result == 0 ? ntfsb_name_to_host(composed) : NULL;
    free(composed);
    if (result != 0)
        return result;
    if (!cached)
        return -current_error();
    free(volume->label);
    volume->label = cached;
    return 0;
}

/*
 * ntfs-3g adds the 64 records of each 8 bytes its MFT bitmap grows by to the free records, though
 * they were counted already as bitmap allocated beyond its size. The count is taken again from the
 * bitmap whenever the bitmap's size changed since it was last taken; between such changes ntfs-3g
 * keeps it exactly. Never more than the bitmap can tell.
 */
static int64_t free_mft_records(ntfsb_volume *volume) {
    ntfs_volume *vol = volume->vol;
    ntfs_attr *na = vol->mftbmp_na;
    if (!na)
        return 0;
    if (na->data_size != volume->counted_bitmap_size ||
        na->allocated_size != volume->counted_bitmap_allocation) {
        s64 free_bits = ntfs_attr_get_free_bits(na);
        if (free_bits >= 0) {
            vol->free_mft_records = free_bits + ((na->allocated_size - na->data_size) << 3);
            volume->counted_bitmap_size = na->data_size;
            volume->counted_bitmap_allocation = na->allocated_size;
        }
    }
    int64_t records = vol->free_mft_records > 0 ? vol->free_mft_records : 0;
    int64_t most = na->allocated_size << 3;
    return records < most ? records : most;
}

int ntfsb_statfs(ntfsb_volume *volume, ntfsb_statfs_info *info) {
    if (!volume || !volume->vol || !info)
        return -EINVAL;
    const ntfs_volume *vol = volume->vol;
    info->cluster_size = vol->cluster_size;
    info->sector_size = vol->sector_size;
    info->total_clusters = vol->nr_clusters;
    info->free_clusters = vol->free_clusters > 0 ? vol->free_clusters : 0;
    /* Free clusters could all become file records. */
    int shift = (int)vol->cluster_size_bits - (int)vol->mft_record_size_bits;
    int64_t spare = shift >= 0 ? info->free_clusters << shift : info->free_clusters >> -shift;
    int64_t bitmap_bytes = vol->mftbmp_na ? vol->mftbmp_na->allocated_size : 0;
    info->total_files = spare + 8 * bitmap_bytes;
    info->free_files = spare + free_mft_records(volume);
    return 0;
}

/* ---- Writing out --------------------------------------------------------------------------- */

void ntfsb_change_begins(ntfsb_volume *volume) {
    if (volume && volume->vol)
        ntfsb_bcache_begin_change(ntfsb_device_cache(volume->vol->dev));
}

int ntfsb_flush_all(ntfsb_volume *volume) {
    if (!volume || !volume->vol)
        return -EINVAL;
    return ntfsb_files_flush_all(volume);
}

/* Syncs a system file's inode; the first failure of a write-out is kept in *first. */
static void sync_inode(ntfs_inode *ni, int *first) {
    if (!ni)
        return;
    errno = 0;
    if (ntfs_inode_sync(ni) != 0 && *first == 0)
        *first = -current_error();
}

/* Everything is written that can be, whatever failed before it; the first failure is returned. */
int ntfsb_sync(ntfsb_volume *volume) {
    if (!volume || !volume->vol)
        return -EINVAL;
    ntfs_volume *vol = volume->vol;
    if (NVolReadOnly(vol))
        return 0;
    /* What the system files' records take now is a change of its own: it must not move what the
     * last change left in the same blocks behind that change's later writes. */
    ntfsb_change_begins(volume);
    int first = ntfsb_files_flush_all(volume);
    sync_inode(vol->mft_ni, &first);
    sync_inode(vol->lcnbmp_ni, &first);
    /* $Volume: a label change that only shrinks its attribute is written nowhere else. */
    sync_inode(vol->vol_ni, &first);
    errno = 0;
    if (ntfs_device_sync(vol->dev) != 0 && first == 0)
        first = -current_error();
    return first;
}

static bool inode_dirty(ntfs_inode *ni) {
    return ni && (NInoDirty(ni) || NInoAttrListDirty(ni));
}

bool ntfsb_needs_sync(const ntfsb_volume *volume) {
    if (ntfsb_is_readonly(volume))
        return false;
    ntfs_volume *vol = volume->vol;
    return ntfsb_files_any_dirty(volume) || inode_dirty(vol->mft_ni) ||
           inode_dirty(vol->lcnbmp_ni) || inode_dirty(vol->vol_ni) ||
           (vol->dev && NDevDirty(vol->dev)) ||
           ntfsb_bcache_has_dirty(ntfsb_device_cache(vol->dev));
}
