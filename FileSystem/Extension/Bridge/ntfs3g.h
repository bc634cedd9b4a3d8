/*
 * The one way the bridge includes ntfs-3g's headers.
 *
 * Debian builds libntfs-3g with xattr mappings and POSIX ACLs. XATTR_MAPPINGS adds a field to
 * struct _ntfs_volume ahead of the cache pointers, so every file that sees volume.h must define
 * both macros first or it reads the wrong offsets. Include this header, never volume.h directly.
 */
#ifndef TARSEL_NTFS3G_H
#define TARSEL_NTFS3G_H

#ifndef XATTR_MAPPINGS
#define XATTR_MAPPINGS 1
#endif
#ifndef POSIXACLS
#define POSIXACLS 1
#endif

/* What the library's own config.h says about this system (glibc on Linux). */
#define HAVE_STDIO_H 1
#define HAVE_STDARG_H 1
#define HAVE_STDDEF_H 1
#define HAVE_STDINT_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_SYS_PARAM_H 1
#define HAVE_TIME_H 1
#define HAVE_ENDIAN_H 1
#define HAVE_BYTESWAP_H 1
#define HAVE_MNTENT_H 1
#define HAVE_CLOCK_GETTIME 1
#define HAVE_GETTIMEOFDAY 1
#define HAVE_REALPATH 1
#define HAVE_STRSEP 1
#define HAVE_FFS 1
#define HAVE_DAEMON 1
#define HAVE_SETXATTR 1
#define HAVE_SYS_XATTR_H 1

#include <stdio.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <time.h>

#include <ntfs-3g/types.h>

#include <ntfs-3g/attrib.h>
#include <ntfs-3g/bootsect.h>
#include <ntfs-3g/collate.h>
#include <ntfs-3g/cache.h>
#include <ntfs-3g/device.h>
#include <ntfs-3g/dir.h>
#include <ntfs-3g/inode.h>
#include <ntfs-3g/logging.h>
#include <ntfs-3g/lcnalloc.h>
#include <ntfs-3g/misc.h>
#include <ntfs-3g/ntfstime.h>
#include <ntfs-3g/object_id.h>
#include <ntfs-3g/reparse.h>
#include <ntfs-3g/security.h>
#include <ntfs-3g/unistr.h>
#include <ntfs-3g/volume.h>

#endif
