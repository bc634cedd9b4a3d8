/*
 * Names out of place in folders' indexes (index_check.c).
 */
#ifndef TARSEL_BRIDGE_INDEX_CHECK_H
#define TARSEL_BRIDGE_INDEX_CHECK_H

#include "bridge_internal.h"

/* Called once per name out of place or pointing at a record not in use, with the folder's record
 * number, the name and, for the latter, that record's number (0 for the former). */
typedef void (*ntfsb_stray_fn)(void *context, uint64_t folder_mft, const char *name,
                               uint64_t lost_mft);

/*
 * Walks the index of every folder of `vol`, reporting each name that lies outside the range its
 * place in the index allows, or whose record is not in use, and, with `fix`, cutting it out of
 * that place or out of the index. The number found, or a
 * negative errno when the walk or a write failed.
 */
int ntfsb_index_strays_scan(ntfs_volume *vol, bool fix, ntfsb_stray_fn report, void *context);

#endif
