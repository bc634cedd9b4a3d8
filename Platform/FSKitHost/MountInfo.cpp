/*
 * Reads the mount table and answers questions about it. readMountInfo collects the whole text
 * before parseMountInfo cuts it into lines and fields, and findMount and isMountedSource search
 * the resulting list without reading the table again. A list therefore shows the mounts as they
 * were when it was read.
 */
#include "Platform/FSKitHost/MountInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Platform::FSKitHost {

namespace {

// Fields escape space, tab, newline and backslash as \ooo.
std::string unescape(std::string_view field) {
    auto octal = [&](size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '7'; };
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space. A backslash without three octal digits
        // after it is copied as it is.
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// Runs of spaces give no empty fields. The fields are views into line, so its text must outlive
// them.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start < line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string_view::npos)
            space = line.size();
        if (space > start)
            fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return fields;
}

} // namespace

std::vector<MountInfoEntry> parseMountInfo(std::string_view text) {
    std::vector<MountInfoEntry> mounts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        auto fields = split(text.substr(start, end - start));
        start = end + 1;
        // id parent major:minor root mountpoint options [optional...] - fstype source super
        size_t separator = 6;
        // The number of optional fields varies, so the "-" has to be searched for. In "36 35 98:0
        // / /mnt rw shared:1 - ext4 /dev/sda1 rw" it is field 7, the type 8 and the source 9.
        // Starting at 6 keeps earlier fields from being taken for it.
        while (separator < fields.size() && fields[separator] != "-")
            ++separator;
        // Without a "-" the index ends at or past the last field, so such a line is skipped like
        // one that stops before its source.
        if (fields.size() < 5 || separator + 2 >= fields.size())
            continue;
        MountInfoEntry entry;
        entry.id = std::strtoull(std::string(fields[0]).c_str(), nullptr, 10);
        // Unescaping comes after the split, or a space within a path would cut it in two.
        entry.mountPoint = unescape(fields[4]);
        entry.fsType = unescape(fields[separator + 1]);
        entry.source = unescape(fields[separator + 2]);
        mounts.push_back(std::move(entry));
    }
    return mounts;
}

std::vector<MountInfoEntry> readMountInfo() {
    std::string contents;
    int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char chunk[8192];
    ssize_t n;
    // An interrupted read is tried again; any other error ends the loop, and what was read so far
    // is parsed.
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            contents.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    return parseMountInfo(contents);
}

std::optional<MountInfoEntry> findMount(const std::vector<MountInfoEntry> &mounts,
                                        const std::string &mountPoint, const std::string &fsType) {
    std::optional<MountInfoEntry> found;
    for (const auto &entry : mounts) // later lines are mounted on top of earlier ones
        if (entry.mountPoint == mountPoint && entry.fsType == fsType)
            found = entry;
    return found;
}

// Compares the text exactly and resolves no links, so source must be spelled as in the table.
bool isMountedSource(const std::vector<MountInfoEntry> &mounts, const std::string &source) {
    for (const auto &entry : mounts)
        if (entry.source == source)
            return true;
    return false;
}

} // namespace Platform::FSKitHost
