/*
 * What the item, file data, attribute and extent code of the bridge shares: open handles, the
 * inode access rule and small helpers over ntfs-3g.
 */
#ifndef TARSEL_BRIDGE_ITEMS_INTERNAL_H
#define TARSEL_BRIDGE_ITEMS_INTERNAL_H

#include "bridge_internal.h"

#include <errno.h>

/* NTFS system files live below this record; they are never truncated or removed. */
#define NTFSB_FIRST_USER_MFT 16
/* 100-nanosecond units between 1601-01-01 (NTFS times) and 1970-01-01. */
#define NTFSB_TIME_OFFSET 116444736000000000LL
/* $Extend takes no new names and loses none. */
#define NTFSB_EXTEND_MFT 11

/*
 * One open file: its inode and unnamed data stream stay open between the host's open and its last
 * close. A handle is detached (no inode, no stream) while its record is being unlinked, and
 * orphaned (mft -1) once the record is gone. A record whose last name was removed while it was
 * open stays in use, nameless, until the handle's last close (or the unmount) frees it.
 */
struct ntfsb_file {
    struct ntfsb_file *next; /* the volume's list, newest first */
    struct ntfsb_volume *volume;
    int64_t mft;    /* -1 once the record is gone */
    ntfs_inode *ni; /* NULL while detached */
    ntfs_attr *na;  /* the unnamed data stream; NULL while detached */
    int32_t refs;
    bool dirty;    /* data was written and the inode is not yet synced */
    bool unlinked; /* the record has no name left: freed when the handle goes */
};

/* errno as the bridge reports it: negative, EIO when ntfs-3g left none. */
static inline int ntfsb_neg_errno(void) {
    return errno ? -errno : -EIO;
}

static inline bool ntfsb_mounted(const struct ntfsb_volume *volume) {
    return volume && volume->vol;
}

static inline bool ntfsb_volume_readonly(const struct ntfsb_volume *volume) {
    return NVolReadOnly(volume->vol);
}

/*
 * Closes an inode, freeing it also when writing it out fails: ntfs-3g then keeps it, reachable
 * from nothing, with changes that can no longer reach the disk. 0, or -1 with errno set when the
 * write-out failed.
 */
int ntfsb_inode_close(ntfs_inode *ni);
/* Drops the pending changes of an inode and of its extent records (what failed to be written). */
void ntfsb_inode_forget_changes(ntfs_inode *ni);
/* Frees an inode that ntfs-3g failed to write out (keeps errno), dropping its unwritten changes;
 * it is not cached, so the next open reads the record as the disk holds it. */
void ntfsb_inode_drop(ntfs_inode *ni);

/* The handle of `mft` that holds an inode, or NULL. */
struct ntfsb_file *ntfsb_file_find(const struct ntfsb_volume *volume, uint64_t mft);

/*
 * Frees an open record and everything it holds: its clusters, its extent records and the record
 * itself, as ntfs-3g does once the last name of a record is gone. The inode is closed whatever
 * happens; 0 or a negative errno (what could be freed is freed).
 */
int ntfsb_record_free(ntfs_inode *ni);

/* Closes a handle's stream and inode (syncing it); the handle stays listed, detached. */
int ntfsb_file_detach(struct ntfsb_file *file);
/* Reopens a detached handle's record; a record no longer in use leaves it orphaned (mft -1). */
void ntfsb_file_reattach(struct ntfsb_file *file);

/*
 * Around a change that adds, removes or resizes another attribute of `mft`'s record (a named
 * stream, a name), ntfs-3g may move the unnamed data stream out of the record or make it
 * non-resident through a stream of its own, behind the one an open handle keeps. ntfsb_stream_hold
 * closes the open handle's stream (its inode stays open and is the one the change uses) and returns
 * the handle, or NULL when none is open; ntfsb_stream_release reopens the stream from the record as
 * the change left it (NULL is ignored).
 */
struct ntfsb_file *ntfsb_stream_hold(struct ntfsb_volume *volume, uint64_t mft);
void ntfsb_stream_release(struct ntfsb_file *file);

/*
 * The inode access rule: an inode taken from an open handle of the record stays open; one opened
 * for the call is closed by ntfsb_inode_put. Every record-number operation goes through these so
 * that a record is never open twice.
 */
typedef struct ntfsb_inode_ref {
    ntfs_inode *ni;
    struct ntfsb_file *handle; /* the handle whose inode is used, or NULL when opened here */
} ntfsb_inode_ref;

/* 0 with ref filled, or a negative errno. */
int ntfsb_inode_get(struct ntfsb_volume *volume, uint64_t mft, ntfsb_inode_ref *ref);
/* Closes an inode opened for the call; a failing close turns a `result` of 0 or more into its
 * error. Returns the result. */
int ntfsb_inode_put(ntfsb_inode_ref *ref, int result);

/* The unnamed data stream for an operation: the handle's when the inode came from one, else one
 * opened here (closed by ntfsb_stream_put). NULL with errno set on failure. */
ntfs_attr *ntfsb_stream_get(const ntfsb_inode_ref *ref);
int ntfsb_stream_put(const ntfsb_inode_ref *ref, ntfs_attr *na);

/* Closes a stream as ntfs-3g's driver does: a compressed one is first closed with
 * ntfs_attr_pclose, which compresses the last compression block that writes left as it was.
 * 0, or the negative errno of that. */
int ntfsb_attr_close(ntfs_attr *na);
/* Before a stream grows: room in the base record for the runs of its first extent (handles.c
 * says why). 0, or a negative errno when the attribute list could not be added. */
int ntfsb_stream_make_room(ntfs_attr *na);

/* The bridge's item type code of an open inode. */
int ntfsb_item_type(ntfs_inode *ni);

/* Marks the ARCHIVE attribute and the inode dirty. */
void ntfsb_set_archive(ntfs_inode *ni);

/*
 * Names. ntfsb_library_form gives the form of `name` that goes into ntfs-3g (composed); *owned
 * receives a copy to free, or NULL when the name is used as given. ntfsb_name_to_ntfs converts a
 * name to UTF-16 for ntfs-3g: 0 with *uname (free it) and *length, or a negative errno (-63 for
 * an empty name or one above 255 units, -22 for forbidden characters when `check_forbidden`).
 */
const char *ntfsb_library_form(const char *name, char **owned);
int ntfsb_name_to_ntfs(const char *name, bool check_forbidden, ntfschar **uname, int *length);

/* Copies `text` into buffer (cut to fit, NUL-terminated) and returns its full length. */
int ntfsb_copy_text(char *buffer, size_t size, const char *text);

/* Reads a whole stream of at most `max` bytes into a malloc'd buffer; NULL with errno set. */
uint8_t *ntfsb_stream_read_all(ntfs_attr *na, s64 max, s64 *length);

/* ntfs-3g's directory walk hands every entry to this collector (readdir.c). */
int ntfsb_filldir(void *context, const ntfschar *name, const int name_len, const int name_type,
                  const s64 pos, const MFT_REF mref, const unsigned dt_type);

/* Forgets the kernel-offloaded writes still pending on the volume (extents.c). */
void ntfsb_koio_forget(const struct ntfsb_volume *volume);

#endif
