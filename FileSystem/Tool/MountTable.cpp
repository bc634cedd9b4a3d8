#include "FileSystem/Tool/MountTable.h"

#include <libmount.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace Tool {

namespace {

struct TableDeleter {
    void operator()(libmnt_table *table) const { mnt_unref_table(table); }
};
struct IteratorDeleter {
    void operator()(libmnt_iter *iterator) const { mnt_free_iter(iterator); }
};

std::string canonicalPath(const char *path) {
    char resolved[PATH_MAX];
    return realpath(path, resolved) ? std::string(resolved) : std::string(path);
}

} // namespace

bool isMountedSource(const std::string &nodePath) {
    std::unique_ptr<libmnt_table, TableDeleter> table(mnt_new_table());
    std::unique_ptr<libmnt_iter, IteratorDeleter> iterator(mnt_new_iter(MNT_ITER_FORWARD));
    if (!table || !iterator || mnt_table_parse_mtab(table.get(), nullptr) != 0) {
        return false;
    }
    std::string device = canonicalPath(nodePath.c_str());
    libmnt_fs *fs = nullptr;
    while (mnt_table_next_fs(table.get(), iterator.get(), &fs) == 0) {
        const char *source = mnt_fs_get_srcpath(fs);
        if (source && source[0] == '/' && canonicalPath(source) == device) {
            return true;
        }
    }
    return false;
}

} // namespace Tool
