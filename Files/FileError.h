// A failed file-system call: its errno and the system's description of it.
#pragma once

#include <QString>

namespace Tarsel {

struct FileError {
    int code = 0; // the errno; 0 for an error without one
    QString description;

    // The error of errno `code`, described by the system.
    static FileError fromErrno(int code);
    bool operator==(const FileError &) const = default;
};

} // namespace Tarsel
