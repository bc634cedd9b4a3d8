// Copies one file, link or whole folder to a new place, the way the copy engine needs it: nothing
// that exists is ever overwritten or entered, data goes across segment by segment (holes stay
// holes), and a status callback hears of every file, folder, chunk of data and failure, and may
// skip an item or stop the copy.
//
// The walk works on directory descriptors only: each name is one component opened relative to its
// folder without following links, so a name read from a foreign drive can lead nowhere else.
// Folders are walked in byte order of their names. Sockets, FIFOs and device nodes are never
// copied: the callback hears of them and they are left out. Hard links become separate files.
// Folders this copier created (in this or an earlier copy of the same copier) are never entered,
// so a folder copied into itself is copied once.
#pragma once

#include "Files/Transfers/FileIO.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tarsel {

struct TreeCopyEvent {
    enum class What {
        file,          // a file or link inside a folder: start, finish, error
        folder,        // a folder is created (start) or could not be (error)
        folderCleanup, // a folder's own metadata after its contents: finish, error
        data,          // progress after each chunk of a file's data; error of a read or write
        xattr,         // an extended attribute could not be copied (error)
        special,       // a socket, FIFO or device node, left out (start)
    };
    enum class Stage { start, finish, error, progress };

    What what;
    Stage stage;
    const std::string &source;      // full path of the item in the source
    const std::string &destination; // full path it is copied to
    int error = 0;                  // the errno, for an error
    int64_t copied = 0;             // bytes of this file copied so far, for data progress
    mode_t type = 0;                // S_IFMT bits of the source item, for file start
};

class TreeCopy {
public:
    enum class Answer { proceed, skip, quit };
    using Callback = std::function<Answer(const TreeCopyEvent &)>;

    struct Result {
        int error = 0;           // 0 when the copy is complete; ECANCELED when the callback quit
        bool createdTop = false; // the destination item itself was made by this copy
        // The item it made, by device and inode (when createdTop).
        dev_t topDevice = 0;
        ino_t topInode = 0;
    };

    TreeCopy();
    ~TreeCopy();
    TreeCopy(const TreeCopy &) = delete;
    TreeCopy &operator=(const TreeCopy &) = delete;

    // Copies `source` to `destination`, whose parent folder must exist and whose name must be
    // free. With clone, file data is cloned where the file system can (FICLONE). An error the
    // callback answers with proceed leaves that item out and goes on; any other answer stops.
    // Extended-attribute errors and metadata the destination refuses never stop a copy.
    Result copy(const std::filesystem::path &source, const std::filesystem::path &destination,
                bool clone, const Callback &callback);

    // Removes what the copy with `made` as its result made at `destination`: a file, a link, or a
    // folder with everything in it (folders whose mode forbids it are opened up first); with
    // `inside` (a path relative to `destination`), only that item in it. Nothing is removed
    // unless the item at `destination` is still the one the copy made (device and inode); the
    // folders below it are reached through descriptors, and links are never followed, so a folder
    // that someone swapped for a link to their own (or another user's) files keeps them.
    // Failures are ignored.
    static void removeMade(const std::filesystem::path &destination, const Result &made,
                           const std::filesystem::path &inside = {});
    // Whether the item at `destination` is still the one the copy with `made` made.
    static bool isMade(const std::filesystem::path &destination, const Result &made);

    // The names in a folder, "." and ".." left out, in byte order: 0, or the errno of the failure.
    static int listNames(int dirFd, std::vector<std::string> &names);

private:
    struct Walk;
    friend struct Walk;

    // The one page-aligned buffer of plain reads and writes, made when first needed.
    char *buffer();

    std::set<std::pair<dev_t, ino_t>> created_;
    std::unique_ptr<char, void (*)(void *)> buffer_;
};

} // namespace Tarsel
