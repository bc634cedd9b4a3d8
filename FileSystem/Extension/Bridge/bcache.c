/*
 * The block cache: 1,024 slots of 4 KiB between ntfs-3g and the device callbacks.
 *
 * Blocks are found through 2,048 hash chains and replaced in least-recently-used order (a doubly
 * linked use list, most recently used at the head). Writes stay in the cache until a flush, a range
 * flush or an eviction writes them back.
 *
 * Dirty blocks go back in the order ntfs-3g wrote them (a second list, oldest first), so that a
 * device that fails part-way through a flush holds what it would have held had ntfs-3g written
 * straight to it and failed at some point: every record whole, either as it was or as it became,
 * and nothing written that ntfs-3g wrote after something not yet written. To keep that order, a
 * block written again while it is the last one dirtied takes the change in place; a dirty block
 * that a later change writes again after others were dirtied first leaves a copy of itself as it
 * was in its place in the order (a shadow, which goes back in its turn), and then takes its new
 * place at the end with the change. So a change never waits for the device, and a device that
 * fails makes only flushes, evictions and large requests fail, never the writes of an ntfs-3g call
 * half-way (whose error paths keep inodes). Where no slot is spare, or the block is one of several
 * that one write joined, the block goes back first instead (with everything dirtied before it).
 * ntfs-3g writes the MFT before its mirror, index blocks before the records that point at them:
 * so does the device.
 *
 * Each write back takes along the dirty blocks that follow in that order while they extend it on
 * the device, in one write: file data written in small pieces reaches the device in runs. A cached
 * write that spans several blocks (an MFT record or an index block across a cache block boundary)
 * takes every block it touches or none (it then goes to the device whole), and its blocks stay
 * joined until they go back together in one write. Evicting a dirty block first writes back every
 * block dirtied before it. Requests that bypass the cache (file data in large pieces) reach the
 * device at once, after the dirty blocks of their range.
 */
#include "ntfs_bridge.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#define BCACHE_BLOCK_SHIFT 12
#define BCACHE_BLOCK_SIZE (1u << BCACHE_BLOCK_SHIFT)
#define BCACHE_SLOTS 1024
#define BCACHE_HASH_HEADS 2048
#define BCACHE_BYPASS_BYTES 65536
#define BCACHE_RUN_BLOCKS 64

typedef struct bcache_slot {
    int64_t block; /* -1: free */
    int32_t hash_next;
    int32_t use_prev; /* towards the most recently used end */
    int32_t use_next;
    int32_t dirty_prev; /* towards the block dirtied first */
    int32_t dirty_next;
    uint8_t dirty;
    uint8_t joined; /* dirty, and one write holds this block and the next one together */
    uint8_t shadow; /* an earlier version of `block` kept for its turn (in no hash chain) */
    uint32_t change; /* the change that last wrote it while dirty */
} bcache_slot;

struct ntfsb_bcache {
    ntfsb_device_callbacks callbacks;
    int64_t size;
    int64_t whole_blocks;
    uint32_t block_size;
    uint8_t block_shift;
    uint32_t slot_count; /* 0: pass-through */
    uint8_t *data;
    bcache_slot *slots;
    int32_t *hash_heads;
    uint32_t hash_mask;
    int32_t most_recent;
    int32_t least_recent;
    int32_t dirty_first; /* -1: nothing dirty */
    int32_t dirty_last;
    uint32_t change; /* counts the changes begun */
    bool readonly;
    bool has_dirty;
    uint8_t *run; /* BCACHE_RUN_BLOCKS blocks gathered for one write; NULL: blocks go one by one */
};

/* ---- Direct transfers ---------------------------------------------------------------------- */

static int callback_errno(void) {
    return errno ? errno : EIO;
}

static int64_t direct_read(const ntfsb_bcache *cache, void *buffer, int64_t count, int64_t offset) {
    int64_t done = 0;
    while (done < count) {
        errno = 0;
        ssize_t n = cache->callbacks.pread(cache->callbacks.context, (uint8_t *)buffer + done,
                                           (size_t)(count - done), (off_t)(offset + done));
        if (n < 0) {
            errno = callback_errno();
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

static int64_t direct_write(const ntfsb_bcache *cache, const void *buffer, int64_t count,
                            int64_t offset) {
    if (!cache->callbacks.pwrite) {
        errno = EROFS;
        return -1;
    }
    int64_t done = 0;
    while (done < count) {
        errno = 0;
        ssize_t n =
            cache->callbacks.pwrite(cache->callbacks.context, (const uint8_t *)buffer + done,
                                    (size_t)(count - done), (off_t)(offset + done));
        if (n < 0) {
            errno = callback_errno();
            return -1;
        }
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
        done += n;
    }
    return done;
}

/* ---- Hash chains and the use list ---------------------------------------------------------- */

static uint32_t hash_of(const ntfsb_bcache *cache, int64_t block) {
    uint64_t h = (uint64_t)block * UINT64_C(0x9E3779B97F4A7C15);
    return (uint32_t)(h >> 32) & cache->hash_mask;
}

static uint8_t *slot_data(const ntfsb_bcache *cache, int32_t slot) {
    return cache->data + (size_t)slot * cache->block_size;
}

static int32_t lookup(const ntfsb_bcache *cache, int64_t block) {
    for (int32_t s = cache->hash_heads[hash_of(cache, block)]; s >= 0;
         s = cache->slots[s].hash_next)
        if (cache->slots[s].block == block)
            return s;
    return -1;
}

static void hash_insert(ntfsb_bcache *cache, int32_t slot) {
    uint32_t h = hash_of(cache, cache->slots[slot].block);
    cache->slots[slot].hash_next = cache->hash_heads[h];
    cache->hash_heads[h] = slot;
}

static void hash_remove(ntfsb_bcache *cache, int32_t slot) {
    int32_t *link = &cache->hash_heads[hash_of(cache, cache->slots[slot].block)];
    while (*link >= 0) {
        if (*link == slot) {
            *link = cache->slots[slot].hash_next;
            break;
        }
        link = &cache->slots[*link].hash_next;
    }
    cache->slots[slot].hash_next = -1;
}

static void use_unlink(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    if (s->use_prev >= 0)
        cache->slots[s->use_prev].use_next = s->use_next;
    else
        cache->most_recent = s->use_next;
    if (s->use_next >= 0)
        cache->slots[s->use_next].use_prev = s->use_prev;
    else
        cache->least_recent = s->use_prev;
    s->use_prev = s->use_next = -1;
}

static void use_push_front(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    s->use_prev = -1;
    s->use_next = cache->most_recent;
    if (cache->most_recent >= 0)
        cache->slots[cache->most_recent].use_prev = slot;
    cache->most_recent = slot;
    if (cache->least_recent < 0)
        cache->least_recent = slot;
}

static void use_push_back(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    s->use_next = -1;
    s->use_prev = cache->least_recent;
    if (cache->least_recent >= 0)
        cache->slots[cache->least_recent].use_next = slot;
    cache->least_recent = slot;
    if (cache->most_recent < 0)
        cache->most_recent = slot;
}

static void touch(ntfsb_bcache *cache, int32_t slot) {
    if (cache->most_recent == slot)
        return;
    use_unlink(cache, slot);
    use_push_front(cache, slot);
}

/* ---- The dirty list ------------------------------------------------------------------------ */

static void unlink_dirty(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    if (s->dirty_prev >= 0)
        cache->slots[s->dirty_prev].dirty_next = s->dirty_next;
    else
        cache->dirty_first = s->dirty_next;
    if (s->dirty_next >= 0)
        cache->slots[s->dirty_next].dirty_prev = s->dirty_prev;
    else
        cache->dirty_last = s->dirty_prev;
    s->dirty_prev = s->dirty_next = -1;
}

/* Puts a slot that is in no place of the dirty list at its end. */
static void append_dirty(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    s->dirty_next = -1;
    s->dirty_prev = cache->dirty_last;
    if (cache->dirty_last >= 0)
        cache->slots[cache->dirty_last].dirty_next = slot;
    else
        cache->dirty_first = slot;
    cache->dirty_last = slot;
}

static void mark_dirty(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    cache->has_dirty = true;
    if (s->dirty) {
        s->change = cache->change;
        if (cache->dirty_last == slot)
            return;
        unlink_dirty(cache, slot);
    }
    s->dirty = 1;
    s->change = cache->change;
    append_dirty(cache, slot);
}

static void mark_clean(ntfsb_bcache *cache, int32_t slot) {
    bcache_slot *s = &cache->slots[slot];
    if (!s->dirty)
        return;
    unlink_dirty(cache, slot);
    s->dirty = 0;
    s->joined = 0;
    if (s->shadow) { /* it went back in its turn: the slot is free */
        s->shadow = 0;
        s->block = -1;
    }
}

/* ---- Slots --------------------------------------------------------------------------------- */

/* The cached slot of `block` when it is dirty; -1 otherwise. */
static int32_t dirty_slot(const ntfsb_bcache *cache, int64_t block) {
    if (block < 0)
        return -1;
    int32_t slot = lookup(cache, block);
    return slot >= 0 && cache->slots[slot].dirty ? slot : -1;
}

/*
 * The run that starts at the oldest dirty block: the blocks that follow it in the dirty list while
 * each one extends the range on the device (at most `walk` of them), then the blocks joined to the
 * range at either end. Returns the number of members (in `members`, range [*low, *high]); *torn
 * says that a block joined to the range was left out for want of room.
 */
static int collect_run(const ntfsb_bcache *cache, int walk, int32_t *members, int64_t *low,
                       int64_t *high, bool *torn) {
    int32_t slot = cache->dirty_first;
    int32_t low_slot = slot, high_slot = slot;
    *low = *high = cache->slots[slot].block;
    int count = 0;
    members[count++] = slot;
    for (int32_t next = cache->slots[slot].dirty_next; next >= 0 && count < walk;
         next = cache->slots[next].dirty_next) {
        int64_t block = cache->slots[next].block;
        if (block == *high + 1) {
            *high = block;
            high_slot = next;
        } else if (block == *low - 1) {
            *low = block;
            low_slot = next;
        } else {
            break;
        }
        members[count++] = next;
    }
    /* A block's earlier version (a shadow) is joined to nothing, and what is joined to the block
     * belongs with the current version, which goes back after it. */
    for (;;) {
        int32_t below = cache->slots[low_slot].shadow ? -1 : dirty_slot(cache, *low - 1);
        int32_t above = cache->slots[high_slot].joined ? dirty_slot(cache, *high + 1) : -1;
        if (below >= 0 && !cache->slots[below].joined)
            below = -1;
        *torn = below >= 0 || above >= 0;
        if (!*torn || count == BCACHE_RUN_BLOCKS)
            return count;
        if (below >= 0) {
            members[count++] = below;
            (*low)--;
            low_slot = below;
        } else {
            members[count++] = above;
            (*high)++;
            high_slot = above;
        }
    }
}

/*
 * Writes back the oldest dirty block with the run collect_run finds, in one write; on failure
 * every one of them stays dirty. A record is never torn: blocks joined to the run go with it,
 * wherever they stand in the order; only a record longer than a run (data written in unaligned
 * pieces) goes back in pieces.
 */
static int write_back_oldest(ntfsb_bcache *cache) {
    int32_t members[BCACHE_RUN_BLOCKS];
    int64_t low, high;
    bool torn;
    int count = collect_run(cache, cache->run ? BCACHE_RUN_BLOCKS : 1, members, &low, &high, &torn);
    if (torn && count > 1)
        count = collect_run(cache, 1, members, &low, &high, &torn);
    int32_t slot = members[0];
    if (!cache->run) {
        for (int i = 0; i < count; i++) {
            if (direct_write(cache, slot_data(cache, members[i]), cache->block_size,
                             cache->slots[members[i]].block << cache->block_shift) !=
                (int64_t)cache->block_size)
                return -1;
            mark_clean(cache, members[i]);
        }
        return 0;
    }
    if (count == 1) {
        if (direct_write(cache, slot_data(cache, slot), cache->block_size,
                         low << cache->block_shift) != (int64_t)cache->block_size)
            return -1;
        mark_clean(cache, slot);
        return 0;
    }
    for (int i = 0; i < count; i++)
        memcpy(cache->run + (size_t)(cache->slots[members[i]].block - low) * cache->block_size,
               slot_data(cache, members[i]), cache->block_size);
    int64_t length = (int64_t)count * cache->block_size;
    if (direct_write(cache, cache->run, length, low << cache->block_shift) != length)
        return -1;
    for (int i = 0; i < count; i++)
        mark_clean(cache, members[i]);
    return 0;
}

/* Writes back, oldest first, the dirty blocks up to and including the one in `slot`. */
static int write_back_through(ntfsb_bcache *cache, int32_t slot) {
    while (cache->slots[slot].dirty) {
        if (write_back_oldest(cache) != 0)
            return -1;
    }
    return 0;
}

static void release(ntfsb_bcache *cache, int32_t slot) {
    hash_remove(cache, slot);
    mark_clean(cache, slot);
    cache->slots[slot].block = -1;
}

/* The slot holding `block`, filled from the device when `need_contents`; -1 with errno set. */
static int32_t get_slot(ntfsb_bcache *cache, int64_t block, bool need_contents) {
    int32_t slot = lookup(cache, block);
    if (slot >= 0) {
        touch(cache, slot);
        return slot;
    }
    slot = cache->least_recent;
    bcache_slot *s = &cache->slots[slot];
    if (s->block >= 0) {
        if (write_back_through(cache, slot) != 0)
            return -1;
        release(cache, slot);
    }
    if (need_contents) {
        int64_t n = direct_read(cache, slot_data(cache, slot), cache->block_size,
                                block << cache->block_shift);
        if (n != (int64_t)cache->block_size) {
            if (n >= 0)
                errno = EIO;
            return -1;
        }
    }
    s->block = block;
    hash_insert(cache, slot);
    touch(cache, slot);
    return slot;
}

/* A clean slot that is none of `busy`, the least recently used first; -1 when there is none. */
static int32_t spare_slot(const ntfsb_bcache *cache, const int32_t *busy, int64_t busy_count) {
    for (int32_t slot = cache->least_recent; slot >= 0; slot = cache->slots[slot].use_prev) {
        if (cache->slots[slot].dirty)
            continue;
        bool taken = false;
        for (int64_t i = 0; i < busy_count && !taken; i++)
            taken = busy[i] == slot;
        if (!taken)
            return slot;
    }
    return -1;
}

/*
 * Keeps what an earlier change left in the dirty block `slot` as a copy (a shadow) in its place in
 * the dirty order, so that the block can take a later change at once rather than wait for the
 * device: the copy goes back in its turn, the block in the turn of its new change. Not for a block
 * that one write joined to another (the copy would go back without it). 0, or -1 when that cannot
 * be (the caller writes back instead).
 */
static int keep_earlier_version(ntfsb_bcache *cache, int32_t slot, const int32_t *busy,
                                int64_t busy_count) {
    bcache_slot *s = &cache->slots[slot];
    int32_t below = dirty_slot(cache, s->block - 1);
    if (s->joined || (below >= 0 && cache->slots[below].joined))
        return -1;
    int32_t copy = spare_slot(cache, busy, busy_count);
    if (copy < 0)
        return -1;
    bcache_slot *c = &cache->slots[copy];
    if (c->block >= 0)
        release(cache, copy);
    memcpy(slot_data(cache, copy), slot_data(cache, slot), cache->block_size);
    c->block = s->block;
    c->shadow = 1;
    c->dirty = 1;
    c->joined = 0;
    c->change = s->change;
    c->dirty_prev = s->dirty_prev;
    c->dirty_next = s->dirty_next;
    if (s->dirty_prev >= 0)
        cache->slots[s->dirty_prev].dirty_next = copy;
    else
        cache->dirty_first = copy;
    if (s->dirty_next >= 0)
        cache->slots[s->dirty_next].dirty_prev = copy;
    else
        cache->dirty_last = copy;
    s->dirty_prev = s->dirty_next = -1;
    s->dirty = 0;
    touch(cache, copy);
    return 0;
}

/* Writes back (with every block dirtied before it) and drops one cached block; -1 when a write-back
 * failed (it stays cached). */
static int evict_slot(ntfsb_bcache *cache, int32_t slot) {
    if (write_back_through(cache, slot) != 0)
        return -1;
    release(cache, slot);
    use_unlink(cache, slot);
    use_push_back(cache, slot);
    return 0;
}

/* Writes back and drops every cached block overlapping [offset, offset + length), length > 0. */
static int evict_range(ntfsb_bcache *cache, int64_t offset, int64_t length) {
    if (cache->slot_count == 0 || length == 0)
        return 0;
    int64_t last_byte = length > INT64_MAX - offset ? INT64_MAX : offset + length - 1;
    int64_t first = offset >> cache->block_shift;
    int64_t last = last_byte >> cache->block_shift;
    if (last - first + 1 < (int64_t)cache->slot_count) {
        for (int64_t b = first; b <= last; b++) {
            int32_t slot = lookup(cache, b);
            if (slot >= 0 && evict_slot(cache, slot) != 0)
                return -1;
        }
        return 0;
    }
    for (uint32_t slot = 0; slot < cache->slot_count; slot++) {
        int64_t b = cache->slots[slot].block;
        if (b >= first && b <= last && evict_slot(cache, (int32_t)slot) != 0)
            return -1;
    }
    return 0;
}

/* ---- Creation ------------------------------------------------------------------------------ */

static void init_slots(ntfsb_bcache *cache) {
    cache->slot_count = BCACHE_SLOTS;
    cache->hash_mask = BCACHE_HASH_HEADS - 1;
    for (uint32_t h = 0; h < BCACHE_HASH_HEADS; h++)
        cache->hash_heads[h] = -1;
    for (int32_t i = 0; i < BCACHE_SLOTS; i++) {
        cache->slots[i] = (bcache_slot){
            .block = -1,
            .hash_next = -1,
            .use_prev = i - 1,
            .use_next = i + 1 < BCACHE_SLOTS ? i + 1 : -1,
            .dirty_prev = -1,
            .dirty_next = -1,
            .dirty = 0,
            .joined = 0,
            .shadow = 0,
        };
    }
    cache->most_recent = 0;
    cache->least_recent = BCACHE_SLOTS - 1;
}

ntfsb_bcache *ntfsb_bcache_create(const ntfsb_device_callbacks *callbacks, int64_t size) {
    if (!callbacks || size <= 0) {
        errno = EINVAL;
        return NULL;
    }
    ntfsb_bcache *cache = calloc(1, sizeof *cache);
    if (!cache) {
        errno = ENOMEM;
        return NULL;
    }
    cache->callbacks = *callbacks;
    cache->size = size;
    cache->whole_blocks = size >> BCACHE_BLOCK_SHIFT;
    cache->block_size = BCACHE_BLOCK_SIZE;
    cache->block_shift = BCACHE_BLOCK_SHIFT;
    cache->most_recent = cache->least_recent = -1;
    cache->dirty_first = cache->dirty_last = -1;

    uint32_t device_block = callbacks->block_size;
    if (device_block == 0 || BCACHE_BLOCK_SIZE % device_block != 0)
        return cache;
    cache->data = malloc((size_t)BCACHE_SLOTS * BCACHE_BLOCK_SIZE);
    cache->slots = malloc(BCACHE_SLOTS * sizeof *cache->slots);
    cache->hash_heads = malloc(BCACHE_HASH_HEADS * sizeof *cache->hash_heads);
    cache->run = malloc((size_t)BCACHE_RUN_BLOCKS * BCACHE_BLOCK_SIZE); /* optional */
    if (!cache->data || !cache->slots || !cache->hash_heads) {
        /* Without memory the cache still works, as a pass-through. */
        free(cache->data);
        free(cache->slots);
        free(cache->hash_heads);
        cache->data = NULL;
        cache->slots = NULL;
        cache->hash_heads = NULL;
        return cache;
    }
    init_slots(cache);
    return cache;
}

void ntfsb_bcache_free(ntfsb_bcache *cache) {
    if (!cache)
        return;
    free(cache->data);
    free(cache->slots);
    free(cache->hash_heads);
    free(cache->run);
    free(cache);
}

void ntfsb_bcache_begin_change(ntfsb_bcache *cache) {
    if (cache)
        cache->change++;
}

void ntfsb_bcache_set_readonly(ntfsb_bcache *cache, bool readonly) {
    if (cache)
        cache->readonly = readonly;
}

void ntfsb_bcache_defer(ntfsb_bcache *cache, int64_t offset, int64_t length) {
    if (!cache || cache->slot_count == 0 || offset < 0 || length <= 0 ||
        length > INT64_MAX - offset)
        return;
    int64_t last = (offset + length - 1) >> cache->block_shift;
    for (int64_t block = offset >> cache->block_shift; block <= last; block++) {
        int32_t slot = dirty_slot(cache, block);
        if (slot >= 0 && slot != cache->dirty_last) {
            unlink_dirty(cache, slot);
            append_dirty(cache, slot);
        }
    }
}

bool ntfsb_bcache_has_dirty(const ntfsb_bcache *cache) {
    return cache && cache->has_dirty;
}

/* ---- Reads and writes ---------------------------------------------------------------------- */

static bool bypasses(const ntfsb_bcache *cache, int64_t count, int64_t offset) {
    if (count >= BCACHE_BYPASS_BYTES || cache->slot_count == 0)
        return true;
    int64_t cached_end = cache->whole_blocks << cache->block_shift;
    return offset > cached_end - count;
}

static int64_t evict_then_read(ntfsb_bcache *cache, void *buffer, int64_t count, int64_t offset) {
    if (evict_range(cache, offset, count) != 0)
        return -1;
    return direct_read(cache, buffer, count, offset);
}

static int64_t evict_then_write(ntfsb_bcache *cache, const void *buffer, int64_t count,
                                int64_t offset) {
    if (evict_range(cache, offset, count) != 0)
        return -1;
    return direct_write(cache, buffer, count, offset);
}

int64_t ntfsb_bcache_pread(ntfsb_bcache *cache, void *buffer, int64_t count, int64_t offset) {
    if (!cache || !buffer || count < 0 || offset < 0) {
        errno = EINVAL;
        return -1;
    }
    if (count == 0)
        return 0;
    if (bypasses(cache, count, offset))
        return evict_then_read(cache, buffer, count, offset);

    uint8_t *out = buffer;
    int64_t done = 0;
    while (done < count) {
        int64_t position = offset + done;
        int64_t block = position >> cache->block_shift;
        uint32_t within = (uint32_t)(position & (cache->block_size - 1));
        int64_t piece = cache->block_size - within;
        if (piece > count - done)
            piece = count - done;
        int32_t slot = get_slot(cache, block, true);
        if (slot < 0) {
            /* Nothing moved yet: go to the device, but only after the range's other cached
             * blocks were written back and dropped, so that the read sees the latest data. */
            return done > 0 ? done : evict_then_read(cache, buffer, count, offset);
        }
        memcpy(out + done, slot_data(cache, slot) + within, (size_t)piece);
        done += piece;
    }
    return done;
}

int64_t ntfsb_bcache_pwrite(ntfsb_bcache *cache, const void *buffer, int64_t count,
                            int64_t offset) {
    if (!cache || !buffer || count < 0 || offset < 0) {
        errno = EINVAL;
        return -1;
    }
    if (cache->readonly) {
        errno = EROFS;
        return -1;
    }
    if (count == 0)
        return 0;
    if (bypasses(cache, count, offset))
        return evict_then_write(cache, buffer, count, offset);

    /* Every block first, then the data: a record is cached whole or goes to the device whole. */
    int64_t first = offset >> cache->block_shift;
    int64_t last = (offset + count - 1) >> cache->block_shift;
    int32_t slots[BCACHE_BYPASS_BYTES / BCACHE_BLOCK_SIZE + 1];
    for (int64_t block = first; block <= last; block++) {
        int64_t start = block << cache->block_shift;
        bool partial = start < offset || start + cache->block_size > offset + count;
        int32_t slot = get_slot(cache, block, partial);
        if (slot < 0) {
            /* Stale cached copies of the range must not outlive the new data. */
            return evict_then_write(cache, buffer, count, offset);
        }
        slots[block - first] = slot;
    }
    /* A block an earlier change left dirty goes back as that change left it, in its turn, before
     * this one changes it, unless nothing was dirtied after it. */
    for (int64_t i = 0; i <= last - first; i++) {
        int32_t slot = slots[i];
        const bcache_slot *s = &cache->slots[slot];
        if (s->dirty && s->change != cache->change && slot != cache->dirty_last &&
            keep_earlier_version(cache, slot, slots, last - first + 1) != 0 &&
            write_back_through(cache, slot) != 0)
            return -1;
    }
    const uint8_t *in = buffer;
    int64_t done = 0;
    for (int64_t block = first; block <= last; block++) {
        int64_t position = offset + done;
        uint32_t within = (uint32_t)(position & (cache->block_size - 1));
        int64_t piece = cache->block_size - within;
        if (piece > count - done)
            piece = count - done;
        int32_t slot = slots[block - first];
        memcpy(slot_data(cache, slot) + within, in + done, (size_t)piece);
        mark_dirty(cache, slot);
        if (block < last)
            cache->slots[slot].joined = 1;
        done += piece;
    }
    return done;
}

/* ---- Flushing ------------------------------------------------------------------------------ */

int ntfsb_bcache_flush(ntfsb_bcache *cache) {
    if (!cache) {
        errno = EINVAL;
        return -1;
    }
    while (cache->dirty_first >= 0) {
        if (write_back_oldest(cache) != 0)
            return -1;
    }
    cache->has_dirty = false;
    return 0;
}

int ntfsb_bcache_flush_range(ntfsb_bcache *cache, int64_t offset, int64_t length) {
    if (!cache || offset < 0 || length < 0) {
        errno = EINVAL;
        return -1;
    }
    return evict_range(cache, offset, length);
}
