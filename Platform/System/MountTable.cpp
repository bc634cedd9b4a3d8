#include "Platform/System/MountTable.h"

#include "Platform/System/OptionList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

namespace Platform {

namespace {

// A line reads: ID PARENT MAJOR:MINOR ROOT MOUNT-POINT MOUNT-OPTIONS [OPTIONAL...] - TYPE SOURCE
// SUPER-OPTIONS. Fields are separated by single spaces; a space inside a field is escaped.
struct Fields {
    std::array<std::string_view, 6> head; // the fields before the optional ones
    std::string_view type;
    std::string_view source;
    std::string_view superOptions;
};

std::optional<Fields> splitLine(std::string_view line) {
    Fields fields;
    size_t headCount = 0;
    std::array<std::string_view, 3> tail;
    size_t tailCount = 0;
    bool afterSeparator = false;
    size_t start = 0;
    while (start <= line.size()) {
        size_t space = std::min(line.find(' ', start), line.size());
        std::string_view field = line.substr(start, space - start);
        start = space + 1;
        if (afterSeparator) {
            if (tailCount < tail.size())
                tail[tailCount++] = field;
        } else if (headCount == fields.head.size()) {
            afterSeparator = field == "-";
        } else {
            fields.head[headCount++] = field;
        }
    }
    // The source may be empty, and old kernels left out the super options.
    if (!afterSeparator || tailCount < 2 || tail[0].empty())
        return std::nullopt;
    fields.type = tail[0];
    fields.source = tail[1];
    fields.superOptions = tail[2];
    return fields;
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, newline or backslash in a field as \ooo.
std::string unescape(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::string escape(std::string_view text) {
    std::string field;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            field += '\\';
            field += static_cast<char>('0' + ((c >> 6) & 7));
            field += static_cast<char>('0' + ((c >> 3) & 7));
            field += static_cast<char>('0' + (c & 7));
        } else {
            field += c;
        }
    }
    return field;
}

std::optional<uint64_t> number(std::string_view text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<dev_t> deviceNumber(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto major = number(text.substr(0, colon));
    auto minor = number(text.substr(colon + 1));
    if (!major || !minor)
        return std::nullopt;
    return makedev(*major, *minor);
}

std::optional<MountRecord> recordOf(const Fields &fields) {
    auto id = number(fields.head[0]);
    auto parentId = number(fields.head[1]);
    auto device = deviceNumber(fields.head[2]);
    if (!id || !parentId || !device)
        return std::nullopt;
    MountRecord record;
    record.id = *id;
    record.parentId = *parentId;
    record.device = *device;
    record.root = unescape(fields.head[3]);
    record.mountPoint = unescape(fields.head[4]);
    record.mountOptions = unescape(fields.head[5]);
    record.fsType = unescape(fields.type);
    record.source = unescape(fields.source);
    record.superOptions = unescape(fields.superOptions);
    record.readOnly = hasOption(record.mountOptions, "ro") || hasOption(record.superOptions, "ro");
    if (auto owner = optionValue(record.superOptions, "user_id")) {
        if (auto value = number(*owner); value && *value <= UINT32_MAX)
            record.userID = static_cast<uid_t>(*value);
    }
    return record;
}

std::optional<std::string> readWhole(const std::string &file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0)
            contents.append(chunk, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return contents;
}

// Calls `visit` with the fields of every line that has a mount's shape.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (auto fields = splitLine(line))
            visit(*fields);
    }
}

} // namespace

std::vector<MountRecord> parseMountTable(std::string_view text) {
    std::vector<MountRecord> table;
    forEachLine(text, [&](const Fields &fields) {
        if (auto record = recordOf(fields))
            table.push_back(std::move(*record));
    });
    return table;
}

std::vector<MountRecord> readMountTable(const std::string &file) {
    auto contents = readWhole(file);
    return contents ? parseMountTable(*contents) : std::vector<MountRecord>();
}

std::optional<MountRecord> visibleMountAt(const std::vector<MountRecord> &table,
                                          std::string_view mountPoint) {
    // A mount stacked on another is mounted on it: the visible one is the one no other mount at
    // the same path sits on. The kernel lists mounts in the order they were made, so the last
    // such one stands should the table be caught in the middle of a change.
    std::optional<MountRecord> visible;
    for (const auto &candidate : table) {
        if (candidate.mountPoint != mountPoint)
            continue;
        bool covered = std::any_of(table.begin(), table.end(), [&](const MountRecord &other) {
            return other.mountPoint == mountPoint && other.parentId == candidate.id &&
                   other.id != candidate.id;
        });
        if (!covered)
            visible = candidate;
    }
    return visible;
}

std::vector<MountRecord> mountsOfSource(const std::string &source, const std::string &file) {
    std::vector<MountRecord> found;
    auto contents = readWhole(file);
    if (!contents)
        return found;
    struct stat info {};
    std::optional<dev_t> blockDevice;
    if (::stat(source.c_str(), &info) == 0 && S_ISBLK(info.st_mode))
        blockDevice = info.st_rdev;
    const std::string escapedSource = escape(source);
    forEachLine(*contents, [&](const Fields &fields) {
        // Block devices have a major number other than 0, so the device number of a file system
        // that has no device (fuse, tmpfs: major 0) never matches one.
        auto device = blockDevice ? deviceNumber(fields.head[2]) : std::nullopt;
        bool onDevice = device && *device == *blockDevice;
        if (!onDevice && fields.source != escapedSource)
            return;
        if (auto record = recordOf(fields))
            found.push_back(std::move(*record));
    });
    return found;
}

} // namespace Platform
