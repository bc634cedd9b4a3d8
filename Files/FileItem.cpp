/*
 * Reads folders and single files into FileItem values, and orders and describes them for display.
 * A listing collects the raw names in one pass, then slices of them are examined in parallel, each
 * entry becoming an item with its collation keys already computed. Sorting compares those keys and
 * uses the same thread helper for long lists. Texts, keys and the date formatter shared by the
 * workers are made once and never destroyed, because a worker may still use them while the process
 * exits.
 */
#include "Files/FileItem.h"
#include "Files/FileNames.h"

#include "Drives/LocalizedCompare.h"
#include "Files/ContentTypes.h"
#include "Platform/Bundle/Localized.h"
#include "Setup/AppLanguage.h"

#include <QFile>
#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Tarsel {

FileError FileError::fromErrno(int code) {
    return {code, QString::fromLocal8Bit(std::strerror(code))};
}

namespace {

// Names a listing leaves out while hidden files are not shown (compared exactly).
constexpr std::array<QStringView, 13> hiddenNames = {u"System Volume Information",
                                                     u"$RECYCLE.BIN",
                                                     u"$Recycle.Bin",
                                                     u"RECYCLER",
                                                     u".Trashes",
                                                     u".Spotlight-V100",
                                                     u".fseventsd",
                                                     u".TemporaryItems",
                                                     u".DocumentRevisions-V100",
                                                     u"pagefile.sys",
                                                     u"hiberfil.sys",
                                                     u"swapfile.sys",
                                                     u"DumpStack.log.tmp"};

// Whole milliseconds; the rest is cut off. The nanoseconds count forward even before 1970, so -1 s
// with 500000000 ns gives -1000 + 500 = -500 ms.
QDateTime dateOf(const struct statx_timestamp &stamp) {
    return QDateTime::fromMSecsSinceEpoch(qint64(stamp.tv_sec) * 1000 + stamp.tv_nsec / 1000000,
                                          Qt::UTC);
}

const QString &folderKind() {
    static const QString &kind = *new QString(Tarsel::localized("Folder")); // never destroyed, as above
    return kind;
}
// Computed once and shared by every folder's item, which spares a collation for each entry. It
// belongs to the text above, which stays in the language of its first use.
const QByteArray &folderKindKey() {
    static const QByteArray &key = *new QByteArray(LocalizedCompare::shared().sortKey(folderKind()));
    return key;
}
const QString &documentKind() {
    static const QString &kind = *new QString(Tarsel::localized("Document"));
    return kind;
}
const QByteArray &documentKindKey() {
    static const QByteArray &key = *new QByteArray(LocalizedCompare::shared().sortKey(documentKind()));
    return key;
}

struct DirCloser {
    void operator()(DIR *dir) const { ::closedir(dir); }
};

// Removes trailing slashes so that the last path component is not empty: `/a/b//` becomes `/a/b`.
// The root stays `/`.
QString folderPathOf(const QUrl &folder) {
    QString path = localPathOf(folder);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

Expected<FileItem::ResourceValues, FileError> FileItem::readValues(int folderFd, const char *name,
                                                                   const QString &displayName) {
    struct statx info {};
    // Links are not followed, so a link to a folder is an item of its own and not a folder, and
    // looking at an entry does not trigger an automount. The name is resolved against `folderFd`
    // in its raw bytes, so a name that does not decode cleanly is still found.
    if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_TYPE | STATX_SIZE | STATX_BLOCKS | STATX_MTIME | STATX_BTIME, &info) != 0)
        return unexpected(FileError::fromErrno(errno));
    ResourceValues values;
    values.isDirectory = S_ISDIR(info.stx_mode);
    if (!values.isDirectory) {
        // The mask tells which fields the file system supplied. One it left out stays empty
        // instead of passing for a real zero or a date in 1970.
        if (info.stx_mask & STATX_SIZE)
            values.fileSize = qint64(info.stx_size);
        // stx_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks are
        // 4096 bytes.
        if (info.stx_mask & STATX_BLOCKS)
            values.allocatedSize = qint64(info.stx_blocks) * 512;
    }
    if (info.stx_mask & STATX_MTIME)
        values.modified = dateOf(info.stx_mtime);
    if (info.stx_mask & STATX_BTIME)
        values.created = dateOf(info.stx_btime);
    if (!values.isDirectory) {
        // The type comes from the name alone; the file is not opened.
        const ContentTypes::Type &type = ContentTypes::forFileName(displayName);
        values.typeDescription = type.description;
        values.contentType = type.name;
        values.typeDescriptionKey = type.descriptionKey;
    } else {
        values.contentType = QStringLiteral("inode/directory");
    }
    return values;
}

Expected<FileItem::ResourceValues, FileError> FileItem::readValues(const QString &path) {
    const QByteArray encoded = encodedFileName(path);
    return readValues(AT_FDCWD, encoded.constData(), path.section(u'/', -1));
}

FileItem::FileItem(const QUrl &url, const ResourceValues &values)
    : FileItem(folderPathOf(url), QString(), values) {}

FileItem::FileItem(QString &&itemPath, QString &&itemName, const ResourceValues &values)
    : path(std::move(itemPath)), name(std::move(itemName)), isFolder(values.isDirectory) {
    // The root has no last component, so its path serves as its name.
    if (name.isEmpty())
        name = path == u"/" ? path : path.section(u'/', -1);
    isHidden = name.startsWith(u'.');
    // A file falls back from its length to its allocated size, then to 0. A folder's size stays
    // empty, which goesBefore and qHash tell apart from a file of 0 bytes.
    if (!isFolder)
        size =
            values.fileSize ? values.fileSize : (values.allocatedSize ? values.allocatedSize : 0);
    modified = values.modified;
    created = values.created;
    if (isFolder) {
        kind = folderKind();
        kindKey = folderKindKey();
    } else if (!values.typeDescription.isEmpty()) {
        kind = values.typeDescription;
        kindKey = values.typeDescriptionKey.isEmpty() ? LocalizedCompare::shared().sortKey(kind)
                                                      : values.typeDescriptionKey;
    } else {
        kind = documentKind();
        kindKey = documentKindKey();
    }
    contentType = values.contentType;
    // Made here, on the worker during a listing, so that each comparison while sorting only
    // compares finished keys.
    nameKey = LocalizedCompare::shared().sortKey(name);
}

std::optional<FileItem> FileItem::read(const QUrl &url) {
    auto values = readValues(folderPathOf(url));
    if (!values)
        return std::nullopt;
    return FileItem(url, *values);
}

// True means the entry is left out. `._x` and `.DS_Store` go even when hidden files are shown;
// `.bashrc` goes only when they are not.
bool FileItem::isClutter(QStringView name, bool showHidden) {
    if (name.startsWith(u"._") || name == u".DS_Store")
        return true;
    if (showHidden)
        return false;
    if (name.startsWith(u'.'))
        return true;
    for (QStringView hidden : hiddenNames)
        if (name == hidden)
            return true;
    return false;
}

namespace {

// Entries are stated and made into items in parallel slices once a folder has this many: each
// entry costs a statx (a round trip to the host on a FUSE mount), a type lookup and a sort key.
constexpr size_t parallelFrom = 2048;
constexpr unsigned maximumWorkers = 8;

// Runs work(0) to work(count - 1), each but the first on a thread of its own (or here, when no
// thread can be made), and returns once all are done.
template <class Work> void inParallel(size_t count, const Work &work) {
    // jthread joins when the vector is destroyed, so no thread outlives the borrowed `work`. The
    // parts run at the same time and must not write to shared data without care; an exception
    // escaping on a thread would end the process.
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (size_t part = 1; part < count; ++part) {
        try {
            threads.emplace_back([&work, part] { work(part); });
        } catch (const std::system_error &) {
            work(part);
        }
    }
    // Runs whatever the count is, so callers pass at least 1; with exactly 1, no thread is made.
    work(0);
}

} // namespace

Expected<QList<FileItem>, FileError> FileItem::listFolder(const QUrl &folder, bool showHidden,
                                                          std::stop_token stop) {
    const QString folderPath = folderPathOf(folder);
    const QByteArray encoded = encodedFileName(folderPath);
    // O_DIRECTORY makes anything but a folder fail here, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return unexpected(FileError::fromErrno(errno));
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
    if (!dir) {
        // Saved first because close may change errno. A failed fdopendir leaves the descriptor to
        // us; after success closedir closes it, so `dir` has to live until the slices are done.
        const int error = errno;
        ::close(fd);
        return unexpected(FileError::fromErrno(error));
    }
    // One pass over the folder for the names, in the file system's order.
    std::vector<std::string> raws;
    for (;;) {
        if (stop.stop_requested())
            break;
        // readdir returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                return unexpected(FileError::fromErrno(errno));
            break;
        }
        const char *raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        if (raw[0] == '.' && !showHidden && raw[1] != 0)
            continue; // a dot-name, clutter unless hidden files are shown
        // Copied, because the next readdir may overwrite the entry.
        raws.emplace_back(raw);
    }
    const QString prefix = folderPath.endsWith(u'/') ? folderPath : folderPath + u'/';
    // Each entry's item goes to its own slot, so the slices need no joining; a slot left empty
    // (clutter, an entry gone since the folder was read) is dropped afterwards.
    QList<FileItem> items(qsizetype(raws.size()));
    // Taken once before the threads start, so any detaching of the list happens here. Each worker
    // then writes only to its own indexes, and the list is not resized until they are joined.
    FileItem *const made = items.data();
    std::atomic<bool> anyLeftOut = false;
    const auto make = [&](size_t begin, size_t end) {
        bool leftOut = false;
        for (size_t i = begin; i < end; ++i) {
            if (stop.stop_requested()) {
                leftOut = true;
                break;
            }
            const char *raw = raws[i].c_str();
            QString name = decodedFileName(raw);
            // Clutter is given an empty error as a marker, so it costs no statx. An entry that
            // cannot be read is skipped the same way and does not fail the whole listing.
            auto values = isClutter(name, showHidden)
                              ? Expected<ResourceValues, FileError>(unexpected(FileError{}))
                              : readValues(fd, raw, name);
            if (!values) {
                leftOut = true;
                continue;
            }
            QString path = prefix + name;
            made[i] = FileItem(std::move(path), std::move(name), *values);
        }
        if (leftOut)
            anyLeftOut = true;
    };
    // One worker per 1024 entries at most, within the processor count and the maximum. On 16
    // threads, 5001 entries give min(8, 4) = 4 workers; an unknown processor count, reported as 0,
    // gives 1.
    const unsigned workers =
        raws.size() < parallelFrom
            ? 1
            : std::clamp(std::thread::hardware_concurrency(), 1u,
                         std::min<unsigned>(maximumWorkers, unsigned(raws.size() / 1024)));
    // Rounded up so that no entry is left over: 5001 entries for 4 workers are 1251 each, and the
    // last slice is cut at the end to 3753–5001. An empty folder gives one empty slice.
    const size_t per = (raws.size() + workers - 1) / workers;
    inParallel(workers, [&](size_t part) {
        make(std::min(raws.size(), part * per), std::min(raws.size(), (part + 1) * per));
    });
    if (anyLeftOut)
        items.removeIf([](const FileItem &item) { return item.path.isEmpty(); });
    // Still in the file system's order. After a stop this is a partial list returned as a success,
    // so the caller has to check its own token.
    return items;
}

bool FileItem::isMedia() const {
    return ContentTypes::conformsTo(contentType, QStringLiteral("image/*")) ||
           ContentTypes::conformsTo(contentType, QStringLiteral("video/*")) ||
           contentType == u"application/pdf";
}

bool FileItem::operator==(const FileItem &other) const {
    // The sort keys are not compared, since they derive from the name and kind.
    return path == other.path && name == other.name && isFolder == other.isFolder &&
           isHidden == other.isHidden && size == other.size && modified == other.modified &&
           created == other.created && kind == other.kind && contentType == other.contentType;
}

size_t qHash(const FileItem &item, size_t seed) {
    // Uses only fields that equality also compares, so equal items hash alike. -2 stands for no
    // size, which no real size can be.
    return qHashMulti(seed, item.path, item.name, item.isFolder, item.size.value_or(-2));
}

std::optional<FileSortKey> fileSortKey(QStringView rawValue) {
    // Matches exactly against what rawValue returns, so the two agree without a second table. The
    // qualified call is needed because the parameter hides the function's name.
    for (FileSortKey key : allFileSortKeys)
        if (rawValue == Tarsel::rawValue(key))
            return key;
    return std::nullopt;
}

QString rawValue(FileSortKey key) {
    switch (key) {
    case FileSortKey::name:
        return QStringLiteral("name");
    case FileSortKey::modified:
        return QStringLiteral("modified");
    case FileSortKey::size:
        return QStringLiteral("size");
    case FileSortKey::kind:
        return QStringLiteral("kind");
    }
    return {};
}

namespace {

template <class T> int order(const T &a, const T &b) {
    // Compares instead of subtracting, which would overflow with the LLONG_MIN used for a missing
    // date.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int byName(const FileItem &a, const FileItem &b) {
    return LocalizedCompare::compareKeys(a.nameKey, b.nameKey);
}

} // namespace

bool goesBefore(const FileItem &a, const FileItem &b, const FileSort &sort) {
    // Decided before the direction is looked at, so folders stay on top in descending order too.
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    int result = 0;
    switch (sort.key) {
    case FileSortKey::name:
        result = byName(a, b);
        break;
    case FileSortKey::modified:
        // An item without a date counts as the oldest.
        result = order(a.modified ? a.modified->toMSecsSinceEpoch() : LLONG_MIN,
                       b.modified ? b.modified->toMSecsSinceEpoch() : LLONG_MIN);
        break;
    case FileSortKey::size:
        result = order(a.size.value_or(-1), b.size.value_or(-1));
        break;
    case FileSortKey::kind:
        result = LocalizedCompare::compareKeys(a.kindKey, b.kindKey);
        // Resolved here, so names within a kind follow the sort direction. Ties in date or size
        // fall through to the last line, where names ascend either way: descending by size, equal
        // files a and b stay a, b; descending by kind they become b, a.
        if (result == 0)
            result = byName(a, b);
        break;
    }
    if (result != 0)
        return sort.ascending ? result < 0 : result > 0;
    return byName(a, b) < 0;
}

void sortItems(QList<FileItem> &items, const FileSort &sort) {
    // Sorted as pointers (an item is large to move), in parallel runs merged in order for a
    // long list; stable throughout.
    std::vector<FileItem *> order;
    order.reserve(size_t(items.size()));
    for (FileItem &item : items)
        order.push_back(&item);
    const auto before = [&](const FileItem *a, const FileItem *b) {
        return goesBefore(*a, *b, sort);
    };
    // Up to four runs from 8192 items on. With 4 runs, 10000 items have the bounds 0, 2500, 5000,
    // 7500 and 10000.
    const size_t runs =
        order.size() < 8192 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<size_t> bounds;
    for (size_t run = 0; run <= runs; ++run)
        bounds.push_back(order.size() * run / runs);
    inParallel(runs, [&](size_t run) {
        std::stable_sort(order.begin() + qsizetype(bounds[run]),
                         order.begin() + qsizetype(bounds[run + 1]), before);
    });
    // Before each step everything up to bounds[run - 1] is in order, and the next run is merged
    // into it. The runs have to be taken from left to right to keep equal items in their original
    // order.
    for (size_t run = 2; run <= runs; ++run)
        std::inplace_merge(order.begin(), order.begin() + qsizetype(bounds[run - 1]),
                           order.begin() + qsizetype(bounds[run]), before);
    QList<FileItem> sorted;
    sorted.reserve(items.size());
    // The pointers lead into `items`, so it is replaced only after the last item has been moved
    // out.
    for (FileItem *item : order)
        sorted.append(std::move(*item));
    items = std::move(sorted);
}

QString FileDateFormatter::string(const QDateTime &date) const {
    struct Shared {
        std::mutex lock;
        std::unique_ptr<icu::DateFormat> format;
    };
    // Never destroyed: folder listings on worker threads format dates while the process exits.
    static Shared &shared = *new Shared;
    static std::once_flag made;
    std::call_once(made, [] {
        // Kept in a variable so that the characters outlive the making of the locale. The language
        // is read once, at the first date formatted.
        const QByteArray language = AppLanguage::current().code().toLatin1();
        shared.format.reset(icu::DateFormat::createDateTimeInstance(
            icu::DateFormat::kMediumRelative, icu::DateFormat::kShort,
            icu::Locale(language.constData())));
        if (shared.format) {
            UErrorCode status = U_ZERO_ERROR;
            shared.format->setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
        }
    });
    if (!shared.format)
        return QLocale().toString(date, QLocale::ShortFormat);
    icu::UnicodeString text;
    {
        // The one ICU formatter is shared by all threads and is not made for simultaneous use.
        std::lock_guard guard(shared.lock);
        shared.format->format(UDate(date.toMSecsSinceEpoch()), text);
    }
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

const FileDateFormatter &fileDateFormatter() {
    static const auto *formatter = new FileDateFormatter; // never destroyed, as above
    return *formatter;
}

QString countText(qint64 count, const QString &noun) {
    const QString number = QLocale().toString(count);
    // Nouns listed here have translated singular and plural texts; any other gets a plain English
    // s. Zero takes the plural, as in `0 items`.
    if (noun == u"item")
        return count == 1 ? Tarsel::localized("1 item") : Tarsel::localized("%1 items").arg(number);
    if (noun == u"file")
        return count == 1 ? Tarsel::localized("1 file") : Tarsel::localized("%1 files").arg(number);
    if (noun == u"result")
        return count == 1 ? Tarsel::localized("1 result") : Tarsel::localized("%1 results").arg(number);
    return count == 1 ? QStringLiteral("1 ") + noun : number + u' ' + noun + u's';
}

} // namespace Tarsel
