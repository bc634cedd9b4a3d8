/*
 * Names out of place in folders' indexes (index_check.c).
 */
#ifndef TARSEL_BRIDGE_INDEX_CHECK_H
#define TARSEL_BRIDGE_INDEX_CHECK_H

#include "bridge_internal.h"

/* Called once per name out of place, with the folder's record number and the name. */
typedef void (*ntfsb_stray_fn)(void *context, uint64_t folder_mft, const char *name);

/*
 * Walks the index of every folder of `vol`, reporting each name that lies outside the range its
 * place in the index allows and, with `fix`, cutting it out of that place. The number found, or a
 * negative errno when the walk or a write failed.
 */
int ntfsb_index_strays_scan(ntfs_volume *vol, bool fix, ntfsb_stray_fn report, void *context);

#endif
