/*
 * ntfs bridge: a C API over libntfs-3g for the file-system extension and the maintenance tool.
 *
 * The bridge never opens a disk itself: callers hand it an ntfsb_device_callbacks record. Functions
 * returning int return 0 on success and a negative errno value on failure, unless a comment says
 * otherwise; the maintenance entry points return positive error numbers.
 */
#ifndef TARSEL_NTFS_BRIDGE_H
#define TARSEL_NTFS_BRIDGE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Devices and the block cache ------------------------------------------------------------ */

/* ---- Volumes: set-up, logging, probe, mount, label, statistics, sync ------------------------- */

/* ---- Names ----------------------------------------------------------------------------------- */

/* ---- Items and directories ------------------------------------------------------------------ */

/* ---- File data and namespace changes -------------------------------------------------------- */

/* ---- Extended attributes and kernel-offloaded I/O ------------------------------------------- */

/* ---- Maintenance: check, repair, format ----------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif
