/*
 * Extended attributes as named data streams. Characters that NTFS does not allow in a stream name
 * are stored as private-use characters, so that any attribute name can be stored and read back;
 * streams that other systems wrote under raw names are still found. A slash stays a slash, as
 * ntfs-3g stores it.
 */
#include "items_internal.h"

#include <stdlib.h>
#include <string.h>

#define PRIVATE_BASE 0xF000
/* Stored form of `"` `*` `:` `<` `>` `?` `\` `|`, then of a trailing space and a trailing dot. */
#define PRIVATE_SPECIALS 0xF020
#define PRIVATE_TRAILING_SPACE 0xF028
#define PRIVATE_TRAILING_DOT 0xF029
static const char specials[] = "\"*:<>?\\|";

static ntfschar stored_char(ntfschar unit, bool last) {
    uint16_t c = le16_to_cpu(unit);
    if (c >= 0x01 && c <= 0x1F)
        return cpu_to_le16(c + PRIVATE_BASE);
    const char *special = c < 0x80 ? strchr(specials, (int)c) : NULL;
    if (c && special)
        return cpu_to_le16(PRIVATE_SPECIALS + (uint16_t)(special - specials));
    if (last && c == ' ')
        return cpu_to_le16(PRIVATE_TRAILING_SPACE);
    if (last && c == '.')
        return cpu_to_le16(PRIVATE_TRAILING_DOT);
    return unit;
}

static ntfschar attribute_char(ntfschar unit) {
    uint16_t c = le16_to_cpu(unit);
    if (c > PRIVATE_BASE && c < PRIVATE_SPECIALS)
        return cpu_to_le16(c - PRIVATE_BASE);
    if (c >= PRIVATE_SPECIALS && c < PRIVATE_TRAILING_SPACE)
        return cpu_to_le16((uint16_t)specials[c - PRIVATE_SPECIALS]);
    if (c == PRIVATE_TRAILING_SPACE)
        return cpu_to_le16(' ');
    if (c == PRIVATE_TRAILING_DOT)
        return cpu_to_le16('.');
    return unit;
}

/* An attribute name as stream names: the stored form, and the raw form when they differ. */
typedef struct stream_name {
    ntfschar *stored;
    ntfschar *raw; /* NULL when no character was mapped */
    int length;
} stream_name;

static void stream_name_free(stream_name *name) {
    free(name->stored);
    free(name->raw);
    *name = (stream_name){0};
}

static int stream_name_make(const char *name, stream_name *out) {
    *out = (stream_name){0};
    char *owned = NULL;
    const char *text = ntfsb_library_form(name, &owned);
    errno = 0;
    int length = ntfs_mbstoucs(text, &out->raw);
    int result = length < 0 ? ntfsb_neg_errno() : 0;
    free(owned);
    if (!result && (length == 0 || length > NTFS_MAX_NAME_LEN))
        result = -ENAMETOOLONG;
    if (!result && !(out->stored = malloc((size_t)length * sizeof(ntfschar))))
        result = -ENOMEM;
    if (result) {
        stream_name_free(out);
        return result;
    }
    bool mapped = false;
    for (int i = 0; i < length; i++) {
        out->stored[i] = stored_char(out->raw[i], i == length - 1);
        mapped |= out->stored[i] != out->raw[i];
    }
    if (!mapped) {
        free(out->raw);
        out->raw = NULL;
    }
    out->length = length;
    return 0;
}

/* The stream of an attribute: the stored name first, then the raw one; -ENODATA when neither
 * exists. */
static int stream_open(ntfs_inode *ni, const stream_name *name, ntfs_attr **na) {
    errno = 0;
    *na = ntfs_attr_open(ni, AT_DATA, name->stored, (u32)name->length);
    if (!*na && errno == ENOENT && name->raw) {
        errno = 0;
        *na = ntfs_attr_open(ni, AT_DATA, name->raw, (u32)name->length);
    }
    if (*na)
        return 0;
    return errno == ENOENT ? -ENODATA : ntfsb_neg_errno();
}

static int check_volume(const struct ntfsb_volume *volume, const char *name) {
    return ntfsb_mounted(volume) && name ? 0 : -EINVAL;
}

/* ---- Listing -------------------------------------------------------------------------------- */

/* The attribute name of a stream, in the host's form; NULL when it cannot be converted. */
static char *attribute_name(const ntfschar *stream, int length) {
    ntfschar *units = malloc((size_t)length * sizeof(ntfschar));
    if (!units)
        return NULL;
    for (int i = 0; i < length; i++)
        units[i] = attribute_char(stream[i]);
    char *stored = NULL;
    int converted = ntfs_ucstombs(units, length, &stored, 0);
    free(units);
    if (converted < 0)
        return NULL;
    char *host = ntfsb_name_to_host(stored);
    free(stored);
    return host;
}

static void list_streams(ntfs_attr_search_ctx *ctx, ntfsb_xattr_list_fn callback, void *context) {
    while (!ntfs_attr_lookup(AT_DATA, NULL, 0, CASE_SENSITIVE, 0, NULL, 0, ctx)) {
        const ATTR_RECORD *a = ctx->attr;
        if (!a->name_length)
            continue;
        const ntfschar *stream = (const ntfschar *)((const u8 *)a + le16_to_cpu(a->name_offset));
        char *name = attribute_name(stream, a->name_length);
        if (!name)
            continue;
        int stop = callback(context, name, strlen(name));
        free(name);
        if (stop)
            return;
    }
}

int ntfsb_xattr_list(ntfsb_volume *volume, uint64_t mft, ntfsb_xattr_list_fn callback,
                     void *context) {
    if (!ntfsb_mounted(volume) || !callback)
        return -EINVAL;
    ntfsb_inode_ref ref;
    int result = ntfsb_inode_get(volume, mft, &ref);
    if (result)
        return result;
    errno = 0;
    ntfs_attr_search_ctx *ctx = ntfs_attr_get_search_ctx(ref.ni, NULL);
    if (!ctx)
        return ntfsb_inode_put(&ref, ntfsb_neg_errno());
    list_streams(ctx, callback, context);
    ntfs_attr_put_search_ctx(ctx);
    return ntfsb_inode_put(&ref, 0);
}

/* ---- Reading -------------------------------------------------------------------------------- */

static ssize_t read_value(ntfs_attr *na, void *buffer, size_t size) {
    s64 length = na->data_size;
    if (!buffer)
        return (ssize_t)length;
    if ((uint64_t)length > size)
        return -ERANGE;
    s64 done = 0;
    while (done < length) {
        errno = 0;
        s64 got = ntfs_attr_pread(na, done, length - done, (char *)buffer + done);
        if (got <= 0 || got > length - done)
            return got < 0 ? ntfsb_neg_errno() : -EIO;
        done += got;
    }
    return (ssize_t)length;
}

ssize_t ntfsb_xattr_get(ntfsb_volume *volume, uint64_t mft, const char *name, void *buffer,
                        size_t size) {
    int result = check_volume(volume, name);
    if (result)
        return result;
    stream_name stream;
    if ((result = stream_name_make(name, &stream)))
        return result;
    ntfsb_inode_ref ref;
    ssize_t value = ntfsb_inode_get(volume, mft, &ref);
    if (!value) {
        ntfs_attr *na = NULL;
        value = stream_open(ref.ni, &stream, &na);
        if (!value) {
            value = read_value(na, buffer, size);
            ntfs_attr_close(na);
        }
        int closed = ntfsb_inode_put(&ref, 0);
        if (value >= 0 && closed)
            value = closed;
    }
    stream_name_free(&stream);
    return value;
}

/* ---- Changing ------------------------------------------------------------------------------- */

/* Whether a stored name holds what no stream name may: the mapping took every character NTFS
 * refuses but the slash, which ntfs-3g stores in stream names as it is. */
static bool forbidden_stream_name(const stream_name *name) {
    for (int i = 0; i < name->length; i++) {
        ntfschar unit = name->stored[i] == cpu_to_le16('/') ? cpu_to_le16('_') : name->stored[i];
        if (ntfs_forbidden_chars(&unit, 1, i == name->length - 1))
            return true;
    }
    return false;
}

static int stream_create(ntfs_inode *ni, const stream_name *name, ntfs_attr **na) {
    if (forbidden_stream_name(name))
        return -EINVAL;
    errno = 0;
    if (ntfs_attr_add(ni, AT_DATA, name->stored, (u8)name->length, NULL, 0))
        return ntfsb_neg_errno();
    errno = 0;
    *na = ntfs_attr_open(ni, AT_DATA, name->stored, (u32)name->length);
    return *na ? 0 : ntfsb_neg_errno();
}

/*
 * Replaces the stream's content. Space for a longer value is taken before the old value is
 * touched, so a volume that is full leaves the old value as it was; a shorter value is cut after
 * it is written.
 */
static int write_value(ntfs_attr *na, const void *value, size_t size) {
    s64 length = (s64)size;
    int room = length > na->allocated_size ? ntfsb_stream_make_room(na) : 0;
    if (room)
        return room;
    errno = 0;
    if (length > na->data_size && ntfs_attr_truncate_solid(na, length))
        return ntfsb_neg_errno();
    if (length > 0) {
        errno = 0;
        s64 put = ntfs_attr_pwrite(na, 0, length, value);
        if (put != length)
            return put < 0 ? ntfsb_neg_errno() : -EIO;
    }
    errno = 0;
    if (length < na->data_size && ntfs_attr_truncate(na, length))
        return ntfsb_neg_errno();
    return 0;
}

/* A new attribute whose value could not be written (a full volume) goes again: a failed set
 * leaves no attribute with an empty value behind. */
static int set_value(ntfs_inode *ni, const stream_name *name, const void *value, size_t size,
                     int mode) {
    ntfs_attr *na = NULL;
    bool created = false;
    int result = stream_open(ni, name, &na);
    if (!result && mode == NTFSB_XATTR_CREATE)
        result = -EEXIST;
    else if (result == -ENODATA) {
        result = mode == NTFSB_XATTR_REPLACE ? -ENODATA : stream_create(ni, name, &na);
        created = !result;
    }
    if (!result) {
        result = write_value(na, value, size);
        if (result && created) {
            errno = 0;
            if (ntfs_attr_rm(na))
                ntfs_log_perror("Failed to remove the new attribute of a failed set");
            ntfs_attr_close(na);
            na = NULL;
        }
        ntfs_inode_update_times(ni, NTFS_UPDATE_CTIME);
    }
    int closed = ntfsb_attr_close(na);
    return result ? result : closed;
}

int ntfsb_xattr_set(ntfsb_volume *volume, uint64_t mft, const char *name, const void *value,
                    size_t size, int mode) {
    int result = check_volume(volume, name);
    if (result)
        return result;
    if (!value && size)
        return -EINVAL;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    ntfsb_change_begins(volume);
    if (size > (size_t)INT64_MAX)
        return -E2BIG;
    stream_name stream;
    if ((result = stream_name_make(name, &stream)))
        return result;
    ntfsb_file *held = ntfsb_stream_hold(volume, mft);
    ntfsb_inode_ref ref;
    if (!(result = ntfsb_inode_get(volume, mft, &ref)))
        result = ntfsb_inode_put(&ref, set_value(ref.ni, &stream, value, size, mode));
    ntfsb_stream_release(held);
    stream_name_free(&stream);
    return result;
}

static int remove_value(ntfs_inode *ni, const stream_name *name) {
    ntfs_attr *na = NULL;
    int result = stream_open(ni, name, &na);
    if (result)
        return result;
    errno = 0;
    if (ntfs_attr_rm(na))
        result = ntfsb_neg_errno();
    ntfs_attr_close(na);
    if (!result)
        ntfs_inode_update_times(ni, NTFS_UPDATE_CTIME);
    return result;
}

int ntfsb_xattr_remove(ntfsb_volume *volume, uint64_t mft, const char *name) {
    int result = check_volume(volume, name);
    if (result)
        return result;
    if (ntfsb_volume_readonly(volume))
        return -EROFS;
    ntfsb_change_begins(volume);
    stream_name stream;
    if ((result = stream_name_make(name, &stream)))
        return result;
    ntfsb_file *held = ntfsb_stream_hold(volume, mft);
    ntfsb_inode_ref ref;
    if (!(result = ntfsb_inode_get(volume, mft, &ref)))
        result = ntfsb_inode_put(&ref, remove_value(ref.ni, &stream));
    ntfsb_stream_release(held);
    stream_name_free(&stream);
    return result;
}
