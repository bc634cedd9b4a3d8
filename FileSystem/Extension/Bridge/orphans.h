/*
 * Orphan records (orphans.c): in use, base records, with no name left.
 */
#ifndef TARSEL_BRIDGE_ORPHANS_H
#define TARSEL_BRIDGE_ORPHANS_H

#include "bridge_internal.h"

/* Called with each file record read (raw, as the MFT holds it): 0 to go on, or a negative errno
 * that ends the scan. */
typedef int (*ntfsb_record_fn)(void *context, s64 mft, const MFT_RECORD *record);

/* Reads every file record of `vol` from `first_record` on, in batches, and visits each. 0, or the
 * first failure (of a read or of `visit`) as a negative errno. */
int ntfsb_records_scan(ntfs_volume *vol, s64 first_record, ntfsb_record_fn visit, void *context);

/* Called once per orphan found, with its record number and the size of its data. */
typedef void (*ntfsb_orphan_fn)(void *context, uint64_t mft, int64_t size);

/*
 * Looks through every file record of `vol` for orphans, reporting each and, with `free_them`,
 * freeing it. The number found, or a negative errno when the scan or a free failed.
 */
int ntfsb_orphans_scan(ntfs_volume *vol, bool free_them, ntfsb_orphan_fn report, void *context);

#endif
