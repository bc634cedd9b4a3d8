/* The peer of the browser's listing: a folder listed with GIO's GFileEnumerator, asking for the
 * same facts (type, size, allocated size, modification and creation times, the content type by
 * name) and sorted by g_utf8_collate_key_for_filename, as a GLib file manager does.
 *   browser-peer FOLDER   seconds, then the number of items */
#include <gio/gio.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
    GFileInfo *info;
    char *key;
} Item;

static int byKey(const void *a, const void *b) {
    const Item *x = a, *y = b;
    gboolean fx = g_file_info_get_file_type(x->info) == G_FILE_TYPE_DIRECTORY;
    gboolean fy = g_file_info_get_file_type(y->info) == G_FILE_TYPE_DIRECTORY;
    if (fx != fy)
        return fx ? -1 : 1;
    return strcmp(x->key, y->key);
}

int main(int argc, char **argv) {
    if (argc < 2)
        return 2;
    gint64 start = g_get_monotonic_time();
    GFile *folder = g_file_new_for_path(argv[1]);
    GFileEnumerator *enumerator = g_file_enumerate_children(
        folder,
        G_FILE_ATTRIBUTE_STANDARD_NAME
        "," G_FILE_ATTRIBUTE_STANDARD_TYPE "," G_FILE_ATTRIBUTE_STANDARD_SIZE
        "," G_FILE_ATTRIBUTE_STANDARD_ALLOCATED_SIZE "," G_FILE_ATTRIBUTE_STANDARD_IS_HIDDEN
        "," G_FILE_ATTRIBUTE_TIME_MODIFIED "," G_FILE_ATTRIBUTE_TIME_CREATED
        "," G_FILE_ATTRIBUTE_STANDARD_FAST_CONTENT_TYPE,
        G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, NULL, NULL);
    if (!enumerator)
        return 1;
    size_t count = 0, capacity = 1024;
    Item *items = malloc(capacity * sizeof *items);
    GFileInfo *info;
    while ((info = g_file_enumerator_next_file(enumerator, NULL, NULL))) {
        if (count == capacity)
            items = realloc(items, (capacity *= 2) * sizeof *items);
        items[count].info = info;
        items[count].key = g_utf8_collate_key_for_filename(g_file_info_get_name(info), -1);
        ++count;
    }
    qsort(items, count, sizeof *items, byKey);
    printf("%.4f %zu\n", (g_get_monotonic_time() - start) / 1e6, count);
    return 0;
}
