/*
 * An ntfs-3g device over the caller's callbacks, with the block cache in between.
 *
 * ntfs-3g reads and writes at any byte offset; the callbacks want whole device blocks. Aligned
 * requests go through the cache as they are; unaligned ones are widened to whole blocks in a
 * bounce buffer that lives as long as the device.
 */
#include "bridge_internal.h"
#include "index_order.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>

/* The Mac's disk requests, which the device answers like the Linux ones. */
#define NTFSB_DKIOCGETBLOCKSIZE 0x40046418UL
#define NTFSB_DKIOCGETPHYSICALBLOCKSIZE 0x4004644DUL
#define NTFSB_DKIOCGETBLOCKCOUNT 0x40086419UL

/* Floor for the bounce buffer's size. An unaligned read longer than this is served in several
   rounds. */
#define NTFSB_BOUNCE_BYTES (256 * 1024)

/* Reached through d_private from every operation. The size is fixed at creation, the position
   restarts at 0 on each open, and the bounce buffer is allocated by the first open and kept across
   closes. No lock guards the position or the bounce buffer here, so operations that use them must
   not overlap on one device. */
struct ntfsb_device_private {
    ntfsb_device_callbacks callbacks;
    int64_t position; /* for the sequential read and write */
    uint8_t *bounce;
    int64_t size;
    ntfsb_bcache *cache;
    ntfsb_index_watch index_watch;
};

static ntfsb_device_private *private_of(struct ntfs_device *dev) {
    return dev->d_private;
}

/* The bounce buffer holds at least one device block. */
static int64_t bounce_bytes(const ntfsb_device_private *priv) {
    int64_t block = priv->callbacks.block_size;
    return block > NTFSB_BOUNCE_BYTES ? block : NTFSB_BOUNCE_BYTES;
}

static int device_open(struct ntfs_device *dev, int flags) {
    ntfsb_device_private *priv = private_of(dev);
    if (NDevOpen(dev)) {
        errno = EBUSY;
        return -1;
    }
    bool read_only = (flags & O_ACCMODE) == O_RDONLY;
    /* Both the caller's writable flag and a pwrite callback are needed. The refusal comes before
       anything on the device has changed. */
    if (!read_only && (!priv->callbacks.writable || !priv->callbacks.pwrite)) {
        errno = EROFS;
        return -1;
    }
    if (!priv->bounce) {
        priv->bounce = malloc((size_t)bounce_bytes(priv));
        if (!priv->bounce) {
            errno = ENOMEM;
            return -1;
        }
    }
    priv->position = 0;
    /* The cache has to follow the mode of this open, since it outlives a close and may have served
       the other mode before. The read-only flag below is set or cleared for the same reason:
       write, sync and close all consult it. */
    ntfsb_bcache_set_readonly(priv->cache, read_only);
    NDevSetOpen(dev);
    NDevSetBlock(dev);
    if (read_only)
        NDevSetReadOnly(dev);
    else
        NDevClearReadOnly(dev);
    return 0;
}

static int device_close(struct ntfs_device *dev) {
    ntfsb_device_private *priv = private_of(dev);
    if (!NDevOpen(dev)) {
        errno = EBADF;
        return -1;
    }
    /* Errors that matter surface through sync, which ntfs-3g calls before closing. */
    if (!NDevReadOnly(dev))
        (void)ntfsb_bcache_flush(priv->cache);
    /* A successful sync clears the dirty flag, so the callback runs here only when something was
       written since. It comes after the flush so that it also covers the blocks the flush has just
       handed out. */
    if (NDevDirty(dev) && priv->callbacks.sync)
        (void)priv->callbacks.sync(priv->callbacks.context);
    NDevClearOpen(dev);
    return 0;
}

static s64 device_seek(struct ntfs_device *dev, s64 offset, int whence) {
    ntfsb_device_private *priv = private_of(dev);
    int64_t base;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = priv->position;
        break;
    case SEEK_END:
        base = priv->size;
        break;
    default:
        errno = EINVAL;
        return -1;
    }
    /* The base is never negative, so only a positive offset can overflow the sum, and the first
       test catches that before the addition. A position beyond the end is accepted: a read there
       returns 0 and a write fails with EINVAL. */
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0) {
        errno = EINVAL;
        return -1;
    }
    priv->position = base + offset;
    return priv->position;
}

static s64 device_pread(struct ntfs_device *dev, void *buffer, s64 count, s64 offset);
static s64 device_pwrite(struct ntfs_device *dev, const void *buffer, s64 count, s64 offset);

/* The position advances by what was really read, so a failed read leaves it where it was. */
static s64 device_read(struct ntfs_device *dev, void *buffer, s64 count) {
    ntfsb_device_private *priv = private_of(dev);
    s64 n = device_pread(dev, buffer, count, priv->position);
    if (n > 0)
        priv->position += n;
    return n;
}

static s64 device_write(struct ntfs_device *dev, const void *buffer, s64 count) {
    ntfsb_device_private *priv = private_of(dev);
    s64 n = device_pwrite(dev, buffer, count, priv->position);
    if (n > 0)
        priv->position += n;
    return n;
}

/* The mask works only for a power of two, which ntfsb_device_create insists on. With blocks of
   512, 1536 is aligned, while 1000 leaves 488. */
static bool aligned(int64_t value, uint32_t block) {
    return (value & (int64_t)(block - 1)) == 0;
}

static int64_t min64(int64_t a, int64_t b) {
    return a < b ? a : b;
}

/* A range that runs past the end is clipped and gives a short count, whereas device_pwrite refuses
   it. */
static s64 device_pread(struct ntfs_device *dev, void *buffer, s64 count, s64 offset) {
    ntfsb_device_private *priv = private_of(dev);
    uint32_t bs = priv->callbacks.block_size;
    if (!NDevOpen(dev)) {
        errno = EBADF;
        return -1;
    }
    if (count < 0 || offset < 0) {
        errno = EINVAL;
        return -1;
    }
    if (offset >= priv->size)
        return 0;
    count = min64(count, priv->size - offset);
    if (aligned(offset, bs) && aligned(count, bs))
        return ntfsb_bcache_pread(priv->cache, buffer, count, offset);

    uint8_t *out = buffer;
    int64_t done = 0;
    /* With 4096-byte blocks, 6000 bytes at 5000 give start 4096, within 904 and chunk 8192, of
       which 6000 bytes are copied from position 904 of the bounce buffer. Later rounds, if any,
       begin on a block boundary. */
    while (done < count) {
        int64_t wanted = offset + done;
        int64_t start = wanted & ~(int64_t)(bs - 1);
        int64_t within = wanted - start;
        int64_t chunk = (count - done + within + bs - 1) & ~(int64_t)(bs - 1);
        /* Both limits are multiples of the block size, so the chunk remains a whole number of
           blocks. */
        chunk = min64(min64(chunk, bounce_bytes(priv)), priv->size - start);
        int64_t n = ntfsb_bcache_pread(priv->cache, priv->bounce, chunk, start);
        /* An error loses the count of earlier rounds, while a short read below returns the bytes
           gathered so far. */
        if (n < 0)
            return -1;
        if (n <= within)
            return done;
        int64_t take = min64(n - within, count - done);
        memcpy(out + done, priv->bounce + within, (size_t)take);
        done += take;
        if (n < chunk)
            return done;
    }
    return done;
}

/* Read-modify-write of the device block at `start`, replacing `length` bytes at `within`. */
static int patch_block(ntfsb_device_private *priv, int64_t start, int64_t within, const void *data,
                       int64_t length) {
    uint32_t bs = priv->callbacks.block_size;
    int64_t n = ntfsb_bcache_pread(priv->cache, priv->bounce, bs, start);
    /* A partial block must not be patched: the rest of the bounce buffer would hold bytes of an
       earlier request, and they would be written back over the block. A short count brings no
       errno of its own, hence EIO. */
    if (n != (int64_t)bs) {
        if (n >= 0)
            errno = EIO;
        return -1;
    }
    memcpy(priv->bounce + within, data, (size_t)length);
    n = ntfsb_bcache_pwrite(priv->cache, priv->bounce, bs, start);
    if (n != (int64_t)bs) {
        if (n >= 0)
            errno = EIO;
        return -1;
    }
    return 0;
}

/* Gives device_pread the signature the index watch expects. It may overwrite the bounce buffer, so
   the watch has to run before patch_block fills it. */
static int64_t read_for_watch(void *dev, void *buffer, int64_t count, int64_t offset) {
    return device_pread(dev, buffer, count, offset);
}

/* Returns the full count or -1, never a short count; after a failure, some leading blocks may
   already have been replaced. */
static s64 device_pwrite(struct ntfs_device *dev, const void *buffer, s64 count, s64 offset) {
    ntfsb_device_private *priv = private_of(dev);
    uint32_t bs = priv->callbacks.block_size;
    if (!NDevOpen(dev)) {
        errno = EBADF;
        return -1;
    }
    if (NDevReadOnly(dev)) {
        errno = EROFS;
        return -1;
    }
    if (count < 0 || offset < 0 || offset > priv->size || count > priv->size - offset) {
        errno = EINVAL;
        return -1;
    }
    if (count == 0)
        return 0;
    /* Set before the first byte goes out, so that a write failing halfway still makes close call
       the sync callback. */
    NDevSetDirty(dev);
    /* Must precede every cache write below, because the watch may need another record to go first.
       If it fails, none of this request is written. */
    if (ntfsb_index_order_before_write(&priv->index_watch, priv->cache, read_for_watch, dev,
                                       buffer, count, offset) != 0)
        return -1;
    if (aligned(offset, bs) && aligned(count, bs))
        return ntfsb_bcache_pwrite(priv->cache, buffer, count, offset);

    const uint8_t *in = buffer;
    int64_t done = 0;
    /* With 4096-byte blocks, 10000 bytes at 5000 split into a head of 3192, one whole block at
       8192 and a tail of 2712 at 12288. A write inside a single block is all head: 50 bytes at 100
       leave nothing for the later steps. */
    if (!aligned(offset, bs)) {
        int64_t start = offset & ~(int64_t)(bs - 1);
        int64_t within = offset - start;
        int64_t head = min64(bs - within, count);
        if (patch_block(priv, start, within, in, head) != 0)
            return -1;
        done = head;
    }
    int64_t whole = (count - done) & ~(int64_t)(bs - 1);
    if (whole > 0) {
        int64_t n = ntfsb_bcache_pwrite(priv->cache, in + done, whole, offset + done);
        if (n != whole) {
            if (n >= 0)
                errno = EIO;
            return -1;
        }
        done += whole;
    }
    if (done < count && patch_block(priv, offset + done, 0, in + done, count - done) != 0)
        return -1;
    return count;
}

/* The cache is emptied into the callbacks before their sync runs. The dirty flag falls only once
   both have succeeded, so after a failure close still calls the sync callback. */
static int device_sync(struct ntfs_device *dev) {
    ntfsb_device_private *priv = private_of(dev);
    if (!NDevReadOnly(dev)) {
        if (ntfsb_bcache_flush(priv->cache) != 0)
            return -1;
        if (priv->callbacks.sync) {
            /* Cleared first so that a callback failing without setting errno reports EIO rather
               than a stale value. */
            errno = 0;
            if (priv->callbacks.sync(priv->callbacks.context) != 0) {
                if (errno == 0)
                    errno = EIO;
                return -1;
            }
        }
    }
    NDevClearDirty(dev);
    return 0;
}

static int device_stat(struct ntfs_device *dev, struct stat *buffer) {
    ntfsb_device_private *priv = private_of(dev);
    memset(buffer, 0, sizeof *buffer);
    buffer->st_mode = S_IFBLK | S_IRUSR | S_IWUSR;
    buffer->st_size = priv->size;
    buffer->st_blocks = priv->size / 512;
    buffer->st_blksize = (blksize_t)priv->callbacks.block_size;
    return 0;
}

/* The width written through the argument depends on the request, and the caller's variable must
   match it. BLKGETSIZE counts units of 512 bytes whatever the block size: a device of 1 MiB
   answers 2048. */
static int device_ioctl(struct ntfs_device *dev, unsigned long request, void *argument) {
    ntfsb_device_private *priv = private_of(dev);
    switch (request) {
    case NTFSB_DKIOCGETBLOCKSIZE:
    case NTFSB_DKIOCGETPHYSICALBLOCKSIZE:
        *(uint32_t *)argument = priv->callbacks.block_size;
        return 0;
    case NTFSB_DKIOCGETBLOCKCOUNT:
        *(uint64_t *)argument = priv->callbacks.block_count;
        return 0;
    case BLKSSZGET:
        *(int *)argument = (int)priv->callbacks.block_size;
        return 0;
    case BLKGETSIZE64:
        *(uint64_t *)argument = (uint64_t)priv->size;
        return 0;
    case BLKGETSIZE:
        *(unsigned long *)argument = (unsigned long)(priv->size / 512);
        return 0;
    default:
        errno = ENOTTY;
        return -1;
    }
}

/* The address of this table also marks a device as the bridge's own; ntfsb_device_cache compares
   against it. */
static struct ntfs_device_operations device_operations = {
    .open = device_open,
    .close = device_close,
    .seek = device_seek,
    .read = device_read,
    .write = device_write,
    .pread = device_pread,
    .pwrite = device_pwrite,
    .sync = device_sync,
    .stat = device_stat,
    .ioctl = device_ioctl,
};

static bool power_of_two(uint32_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

struct ntfs_device *ntfsb_device_create(const char *name, const ntfsb_device_callbacks *callbacks) {
    /* The power-of-two test rejects a zero block size before the division. The last test keeps the
       size in bytes within int64_t. */
    if (!callbacks || !callbacks->pread || !power_of_two(callbacks->block_size) ||
        callbacks->block_count > (uint64_t)INT64_MAX / callbacks->block_size) {
        errno = EINVAL;
        return NULL;
    }
    ntfsb_device_private *priv = calloc(1, sizeof *priv);
    if (!priv) {
        errno = ENOMEM;
        return NULL;
    }
    priv->callbacks = *callbacks;
    priv->size = (int64_t)(callbacks->block_size * callbacks->block_count);
    priv->cache = ntfsb_bcache_create(callbacks, priv->size);
    if (!priv->cache) {
        /* Saved because free may change errno. */
        int error = errno;
        free(priv);
        errno = error;
        return NULL;
    }
    struct ntfs_device *dev = ntfs_device_alloc(name ? name : "fskit", 0, &device_operations, priv);
    if (!dev) {
        ntfsb_device_private_free(priv);
        errno = ENOMEM;
        return NULL;
    }
    return dev;
}

/* Also handles a device that was never opened, whose bounce buffer is still NULL. */
void ntfsb_device_private_free(ntfsb_device_private *priv) {
    if (!priv)
        return;
    ntfsb_index_watch_end(&priv->index_watch);
    ntfsb_bcache_free(priv->cache);
    free(priv->bounce);
    free(priv);
}

/* The operations table is compared before d_private is used, since another kind of device keeps a
   different structure there. */
ntfsb_bcache *ntfsb_device_cache(struct ntfs_device *dev) {
    return dev && dev->d_private && dev->d_ops == &device_operations ? private_of(dev)->cache
                                                                     : NULL;
}

/* The cache lookup serves as the test for a device of the bridge; others are left alone, as in
   ntfsb_device_watch_index. */
void ntfsb_device_watch_index_end_deferring(struct ntfs_device *dev) {
    if (ntfsb_device_cache(dev))
        ntfsb_index_watch_end_deferring(&private_of(dev)->index_watch, private_of(dev)->cache);
}

void ntfsb_device_watch_index(struct ntfs_device *dev, ntfs_inode *dir) {
    if (!ntfsb_device_cache(dev))
        return;
    if (dir)
        ntfsb_index_watch_begin(&private_of(dev)->index_watch, dir);
    else
        ntfsb_index_watch_end(&private_of(dev)->index_watch);
}
