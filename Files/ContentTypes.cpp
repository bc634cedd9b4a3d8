#include "Files/ContentTypes.h"

#include "Drives/LocalizedCompare.h"

#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QReadWriteLock>

#include <memory>
#include <vector>

namespace Tarsel::ContentTypes {

namespace {

struct Cache {
    QReadWriteLock lock;
    QHash<QString, std::shared_ptr<const Type>> bySuffix;
    QHash<QString, std::shared_ptr<const Type>> byName;
    // Stems that some glob names as a whole ("Makefile", "README*", "CMakeLists.txt"), lower
    // case: a file name beginning with one is looked up whole, not by its suffix.
    // Bucketed by their first character, so that a name is compared with few of them.
    QHash<QChar, std::vector<QString>> wholeNameStems;
    // Literal ends of the globs that match a name's end without a dot ("*~", "*,v"), lower case.
    std::vector<QString> dotlessSuffixes;
    Type none;

    Cache() {
        QMimeDatabase database;
        for (const QMimeType &type : database.allMimeTypes())
            for (const QString &pattern : type.globPatterns()) {
                if (pattern.startsWith(u"*."))
                    continue;
                if (pattern.startsWith(u'*')) {
                    const QString rest = pattern.mid(1);
                    if (!rest.contains(u'*') && !rest.contains(u'?') && !rest.contains(u'['))
                        dotlessSuffixes.push_back(rest.toLower());
                    continue;
                }
                qsizetype end = 0;
                while (end < pattern.size() && pattern[end] != u'*' && pattern[end] != u'?' &&
                       pattern[end] != u'[' && pattern[end] != u'.')
                    ++end;
                if (end > 0)
                    wholeNameStems[pattern[0].toLower()].push_back(pattern.left(end).toLower());
            }
    }
};

Cache &cache() {
    // Never destroyed: folder listings on worker threads use it while the process exits.
    static auto *instance = new Cache;
    return *instance;
}

std::shared_ptr<const Type> make(const QMimeType &mime) {
    auto type = std::make_shared<Type>();
    if (!mime.isValid() || mime.isDefault())
        return type;
    type->name = mime.name();
    // The type database describes most types in lower case ("plain text document"); kinds begin
    // with a capital, as "Folder" and "Document" do.
    const QString comment = mime.comment();
    type->description = QLocale().toUpper(comment.left(1)) + comment.mid(1);
    type->descriptionKey = LocalizedCompare::shared().sortKey(type->description);
    type->iconName = mime.iconName();
    type->genericIconName = mime.genericIconName();
    return type;
}

bool needsWholeName(const Cache &cache, QStringView fileName) {
    if (fileName.isEmpty())
        return false;
    auto bucket = cache.wholeNameStems.constFind(fileName.front().toLower());
    if (bucket == cache.wholeNameStems.constEnd())
        return false;
    for (const QString &stem : *bucket)
        if (fileName.startsWith(stem, Qt::CaseInsensitive))
            return true;
    return false;
}

// The entry under `key`, made from `type` unless another thread made it first (a handed-out
// reference is never replaced). Called with the write lock held.
const Type &keep(QHash<QString, std::shared_ptr<const Type>> &hash, const QString &key,
                 std::shared_ptr<const Type> type) {
    auto found = hash.find(key);
    if (found == hash.end())
        found = hash.insert(key, std::move(type));
    return **found;
}

} // namespace

// Whether no glob can match a name without a dot (after its first character) that begins with
// no whole-name stem: such a name has no type, and QMimeDatabase need not be asked.
bool hasNoType(const Cache &cache, QStringView fileName) {
    // A dot-name can be matched whole by an extension glob ("*.bashrc" matches ".bashrc").
    if (fileName.startsWith(u'.') || fileName.indexOf(u'.', 1) > 0)
        return false;
    for (const QString &suffix : cache.dotlessSuffixes)
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            return false;
    return true;
}

const Type &forFileName(QStringView fileName) {
    Cache &cache = ::Tarsel::ContentTypes::cache();
    if (!needsWholeName(cache, fileName) && hasNoType(cache, fileName))
        return cache.none;
    // The suffix from the first dot that is not the name's first character ("tar.gz" of
    // "a.tar.gz"); names without one, and names some glob matches as a whole, are not cached.
    const qsizetype dot = fileName.indexOf(u'.', 1);
    const bool cacheable = dot > 0 && dot + 1 < fileName.size() && !needsWholeName(cache, fileName);
    const QString suffix = cacheable ? fileName.mid(dot + 1).toString() : QString();
    if (cacheable) {
        QReadLocker reader(&cache.lock);
        auto found = cache.bySuffix.constFind(suffix);
        if (found != cache.bySuffix.constEnd())
            return **found;
    }
    QMimeDatabase database;
    auto type = make(database.mimeTypeForFile(fileName.toString(), QMimeDatabase::MatchExtension));
    QWriteLocker writer(&cache.lock);
    // Uncached lookups still need a home for the reference handed out: their type's name.
    const QString key = cacheable ? suffix : type->name;
    return keep(cacheable ? cache.bySuffix : cache.byName, key, std::move(type));
}

const Type &named(const QString &mimeName) {
    Cache &cache = ::Tarsel::ContentTypes::cache();
    {
        QReadLocker reader(&cache.lock);
        auto found = cache.byName.constFind(mimeName);
        if (found != cache.byName.constEnd())
            return **found;
    }
    QMimeDatabase database;
    auto type = make(database.mimeTypeForName(mimeName));
    QWriteLocker writer(&cache.lock);
    return keep(cache.byName, mimeName, std::move(type));
}

bool conformsTo(const QString &contentType, const QString &ancestor) {
    if (contentType.isEmpty())
        return false;
    if (ancestor.endsWith(u"/*"))
        return contentType.startsWith(QStringView(ancestor).chopped(1));
    if (contentType == ancestor)
        return true;
    QMimeDatabase database;
    return database.mimeTypeForName(contentType).inherits(ancestor);
}

} // namespace Tarsel::ContentTypes
