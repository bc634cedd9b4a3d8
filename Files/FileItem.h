// One entry of a folder listing, the listing itself with its rules against system clutter, the
// sort order of listings, the shared date formatter and the count texts.
#pragma once

#include "Drives/Core/Expected.h"
#include "Files/FileNames.h"
#include "Files/FileError.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace Tarsel {

struct FileItem {
    // What one item's entry tells: read with statx, never following a link (a link is a file),
    // and the content type by the name alone.
    struct ResourceValues {
        bool isDirectory = false;
        std::optional<qint64> fileSize;
        std::optional<qint64> allocatedSize;
        std::optional<QDateTime> modified;
        std::optional<QDateTime> created; // only where the file system keeps a birth time
        QString typeDescription;          // empty when no type matches the name
        QString contentType;              // a MIME type; empty when none matches
        QByteArray typeDescriptionKey;    // sort key of typeDescription
    };

    QString path; // absolute, without a trailing "/" (but "/" itself); its URL is url()
    QString name;
    bool isFolder = false;
    bool isHidden = false;
    std::optional<qint64> size; // absent for a folder
    std::optional<QDateTime> modified;
    std::optional<QDateTime> created;
    QString kind;
    QString contentType; // empty: no content type
    // Sort keys of name and kind (LocalizedCompare::shared()); not part of the item's identity.
    QByteArray nameKey;
    QByteArray kindKey;

    FileItem() = default;
    QUrl url() const { return fileURLOf(path); }
    FileItem(const QUrl &url, const ResourceValues &values);
    // Reads one item afresh; nothing when it can't be read (it is gone).
    static std::optional<FileItem> read(const QUrl &url);
    // The resource values of the entry at `path` (or `name` in the open folder `folderFd`).
    static Expected<ResourceValues, FileError> readValues(const QString &path);
    static Expected<ResourceValues, FileError> readValues(int folderFd, const char *name,
                                                          const QString &displayName);

    // The folder's entries in the file system's order, leaving out "._" names and ".DS_Store"
    // always, and dot-names and the system's clutter (Windows' recycle bin, page files, ...)
    // unless `showHidden`. An entry that vanishes meanwhile is left out; a folder that can't be
    // read gives its error. A triggered `stop` ends the listing early with what it has.
    static Expected<QList<FileItem>, FileError> listFolder(const QUrl &folder, bool showHidden,
                                                           std::stop_token stop = {});
    // Whether a listing without hidden files leaves `name` out.
    static bool isClutter(QStringView name, bool showHidden);

    // Images, movies, videos and PDF documents.
    bool isMedia() const;

    bool operator==(const FileItem &other) const;

private:
    // `name` is the last component of `path`.
    FileItem(QString &&path, QString &&name, const ResourceValues &values);
};

size_t qHash(const FileItem &item, size_t seed = 0);

enum class FileSortKey { name, modified, size, kind };
// "name", "modified", "size", "kind"; nothing for any other text.
std::optional<FileSortKey> fileSortKey(QStringView rawValue);
QString rawValue(FileSortKey key);
inline constexpr FileSortKey allFileSortKeys[] = {FileSortKey::name, FileSortKey::modified,
                                                  FileSortKey::size, FileSortKey::kind};

struct FileSort {
    FileSortKey key = FileSortKey::name;
    bool ascending = true;
    bool operator==(const FileSort &) const = default;
};

// Whether `a` goes before `b` under `sort`: folders first in both directions, then by the key,
// ties broken by name in ascending order.
bool goesBefore(const FileItem &a, const FileItem &b, const FileSort &sort);
// Sorts `items` by goesBefore(), keeping the order of equal items.
void sortItems(QList<FileItem> &items, const FileSort &sort);

// The shared date formatter: medium relative date ("Today", "Yesterday"), short time, in the
// interface language.
class FileDateFormatter {
public:
    QString string(const QDateTime &date) const;
};
const FileDateFormatter &fileDateFormatter();

// "1 item", "12 items", "1,234 results" for the nouns item, file and result (localized);
// any other noun is pluralized with "s" and not localized.
QString countText(qint64 count, const QString &noun);

} // namespace Tarsel
