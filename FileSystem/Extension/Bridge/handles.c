/*
 * Open file handles of a volume and its directory snapshots: the parts the volume-level code calls.
 */
#include "bridge_internal.h"

#include <stdlib.h>

void ntfsb_files_close_all(struct ntfsb_volume *volume) { (void)volume; }

int ntfsb_files_flush_all(struct ntfsb_volume *volume) {
    (void)volume;
    return 0;
}

bool ntfsb_files_any_dirty(const struct ntfsb_volume *volume) {
    (void)volume;
    return false;
}

void ntfsb_snapshots_free(struct ntfsb_volume *volume) {
    for (int s = 0; s < NTFSB_DIR_SNAPSHOTS; s++) {
        ntfsb_dir_snapshot *snapshot = &volume->snapshots[s];
        for (uint64_t i = 0; i < snapshot->count; i++)
            free(snapshot->entries[i].name);
        free(snapshot->entries);
        snapshot->entries = NULL;
        snapshot->count = 0;
        snapshot->id = 0;
    }
}
