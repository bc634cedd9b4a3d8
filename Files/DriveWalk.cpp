/*
 * Searches a folder tree for names that contain a text and hands the matches out in batches. run()
 * builds a Walker, which reads one folder at a time into a list, tests each name with its Matcher
 * and goes down into a subfolder as soon as it meets it. Matches gather in one batch until the
 * time or the result limit sends them out. finish() sends the remainder, so it has to follow
 * walk(). All of it runs on the calling thread, the deliver calls included.
 */
#include "Files/DriveWalk.h"
#include "Files/FileNames.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace Tarsel {

// Decomposing first splits an accented letter into base and mark, so the mark can be dropped:
// "Café" becomes "cafe". Query and name must both pass through here to be comparable.
QString searchFolded(QStringView name) {
    QString decomposed = name.toString().normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : std::as_const(decomposed))
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            kept.append(c);
    return kept.toCaseFolded();
}

namespace {

char lowerASCII(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

struct Matcher {
    QString folded;
    std::string ascii; // the folded text when it is all ASCII; names in ASCII are matched on bytes
    bool asciiText = false;

    explicit Matcher(const QString &text) : folded(searchFolded(text)) {
        // Judged on the folded text, not the typed one: "é" folds to "e" and still takes the byte
        // path.
        asciiText = true;
        for (QChar c : std::as_const(folded))
            if (c.unicode() >= 0x80)
                asciiText = false;
        if (asciiText)
            ascii = folded.toStdString();
    }

    bool matches(const char *name, size_t length) const {
        bool isAscii = true;
        for (size_t i = 0; i < length && isAscii; ++i)
            isAscii = (unsigned char)name[i] < 0x80;
        if (isAscii) {
            if (!asciiText)
                return false; // folding an ASCII name never gives anything else
            if (ascii.size() > length)
                return false;
            // The last start tried is length minus text size: "jpg" in the ten bytes of
            // "IMG_01.JPG" is found at 7, the last one possible.
            for (size_t start = 0; start + ascii.size() <= length; ++start) {
                size_t i = 0;
                while (i < ascii.size() && lowerASCII(name[start + i]) == ascii[i])
                    ++i;
                if (i == ascii.size())
                    return true;
            }
            return false;
        }
        return searchFolded(decodedFileName(QByteArray(name, qsizetype(length))))
            .contains(folded);
    }
};

struct Entry {
    std::string name;
    bool isDirectory;
};

class Walker {
public:
    Walker(const QString &text, bool showHidden, std::stop_token stop,
           const std::function<void(QList<FileItem>)> &deliver)
        : matcher_(text), showHidden_(showHidden), stop_(std::move(stop)), deliver_(deliver),
          batchStart_(std::chrono::steady_clock::now()) {}

    // Depth first; false once the walk is to end.
    bool walk(const std::string &folder) {
        // The folder is read whole and closed before any descent, so a deep tree doesn't hold one
        // descriptor open per level.
        std::vector<Entry> entries;
        // A folder that can't be read is passed over; false would end the whole walk.
        if (!read(folder, entries))
            return true;
        const std::string prefix = folder == "/" ? folder : folder + '/';
        for (const Entry &entry : entries) {
            if (stop_.stop_requested())
                return false;
            ++visited;
            const std::string path = prefix + entry.name;
            if (matcher_.matches(entry.name.data(), entry.name.size()) && !add(path))
                return false;
            if (entry.isDirectory && !walk(path))
                return false;
        }
        return true;
    }

    void finish() {
        if (!batch_.isEmpty())
            deliver_(std::move(batch_));
    }

    qint64 visited = 0;

private:
    bool read(const std::string &folder, std::vector<Entry> &entries) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return false;
        }
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            // "." and ".." have to go, or the walk would revisit itself and climb out of the root.
            if (name[0] == '.') {
                if (name[1] == 0 || (name[1] == '.' && name[2] == 0) || name[1] == '_' ||
                    !showHidden_)
                    continue;
            }
            bool isDirectory = entry->d_type == DT_DIR;
            // Some file systems don't report a type; only then is a stat spent, and it doesn't
            // follow links either.
            if (entry->d_type == DT_UNKNOWN) {
                struct stat info {};
                isDirectory =
                    ::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
            }
            entries.push_back({name, isDirectory});
        }
        ::closedir(dir);
        return true;
    }

    // Adds a match; false at the last one the walk may give.
    bool add(const std::string &path) {
        const QString decoded = decodedFileName(path.c_str());
        auto values = FileItem::readValues(decoded);
        // A match whose values can't be read is left out and doesn't count towards the limit.
        if (!values)
            return true;
        batch_.append(FileItem(fileURLOf(decoded), *values));
        ++matches_;
        const auto now = std::chrono::steady_clock::now();
        if (now - batchStart_ > DriveWalk::batchInterval || matches_ >= DriveWalk::maximumResults) {
            deliver_(std::exchange(batch_, {}));
            batchStart_ = now;
        }
        return matches_ < DriveWalk::maximumResults;
    }

    Matcher matcher_;
    bool showHidden_;
    std::stop_token stop_;
    // A reference, so the function given to run() must outlive the walker.
    const std::function<void(QList<FileItem>)> &deliver_;
    QList<FileItem> batch_;
    int matches_ = 0;
    std::chrono::steady_clock::time_point batchStart_;
};

} // namespace

qint64 DriveWalk::run(const QUrl &root, const QString &text, bool showHidden, std::stop_token stop,
                      const std::function<void(QList<FileItem>)> &deliver) {
    Walker walker(text, showHidden, std::move(stop), deliver);
    QString rootPath = localPathOf(root);
    // walk() adds its own slash: "/media/usb/" is cut to "/media/usb", while "/" stays as it is.
    while (rootPath.size() > 1 && rootPath.endsWith(u'/'))
        rootPath.chop(1);
    walker.walk(encodedFileName(rootPath).toStdString());
    walker.finish();
    return walker.visited;
}

} // namespace Tarsel
