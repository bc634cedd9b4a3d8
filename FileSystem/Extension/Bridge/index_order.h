/*
 * The order of a folder's index changes on the device (index_order.c).
 */
#ifndef TARSEL_BRIDGE_INDEX_ORDER_H
#define TARSEL_BRIDGE_INDEX_ORDER_H

#include "bridge_internal.h"

#define NTFSB_WATCH_GROWN 8

/* The folder whose index ntfs-3g is changing, and its index root as last written. */
typedef struct ntfsb_index_watch {
    ntfs_inode *dir; /* NULL: no folder watched */
    u8 *root;
    u32 root_size;
    bool busy; /* the folder's records are being written */
    /* Index blocks the change wrote with more entries than they held since the last cut (up to
     * NTFSB_WATCH_GROWN; grown_count above it: more than that). */
    int64_t grown_offset[NTFSB_WATCH_GROWN];
    int64_t grown_length[NTFSB_WATCH_GROWN];
    int grown_count;
} ntfsb_index_watch;

/* Reads `count` bytes at `offset` as the device holds them for ntfs-3g (cache included). */
typedef int64_t (*ntfsb_read_fn)(void *device, void *buffer, int64_t count, int64_t offset);

/* Starts watching `dir` (a base inode, open until the watch ends); NULL only ends the watch. */
void ntfsb_index_watch_begin(ntfsb_index_watch *watch, ntfs_inode *dir);
void ntfsb_index_watch_end(ntfsb_index_watch *watch);
/* Ends the watch of a change that added a name whose record was written after the name's index
 * block: the blocks the change grew since its last cut go to the end of the write-back order,
 * behind the record. */
void ntfsb_index_watch_end_deferring(ntfsb_index_watch *watch, ntfsb_bcache *cache);

/*
 * Called with every write ntfs-3g asks of the device, before it is made: a write that shrinks an
 * index block while the watched folder's index root differs from the one last written writes the
 * folder's records first. 0, or -1 with errno set when they could not be written (the write must
 * then fail too).
 */
int ntfsb_index_order_before_write(ntfsb_index_watch *watch, ntfsb_bcache *cache,
                                   ntfsb_read_fn read, void *device, const void *buffer,
                                   int64_t count, int64_t offset);

#endif
