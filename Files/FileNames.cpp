/*
 * Converts between the raw bytes of file names, QString paths and file URLs, and builds path
 * arithmetic, free names and the notice of changed folders on top. A byte that is not valid UTF-8
 * travels through a QString as the lone low surrogate 0xDC00 + byte, which decodedFileName()
 * writes and encodedFileName() turns back, so the two must change together. The URL functions go
 * through fileURLOf() and localPathOf(), which keep such bytes as percent escapes. Paths are
 * compared as cleaned text, without following links.
 */
#include "Files/FileNames.h"

#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace Tarsel {

namespace {

// The valid UTF-8 sequence at `at`: its length (0: none starts there) and its code point.
struct Utf8Sequence {
    qsizetype length = 0;
    char32_t value = 0;
};

// `at` must lie within `bytes`. Each continuation byte adds six bits: E2 82 AC starts with 2,
// becomes 0x82 and ends as 0x20AC, the euro sign.
Utf8Sequence utf8Sequence(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    qsizetype length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return {1, lead};
    // C0 and C1 could only begin overlong forms, so they are left out here and the check below
    // needs no case for two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the name counts as invalid; this also keeps the loop within
    // the bytes.
    if (at + length > bytes.size())
        return {};
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {length, value};
}

// What a file URL's path leaves as it stands: RFC 3986's unreserved characters and "/".
bool keptInURLPath(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '/';
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

// Decoded in place into one buffer: a name is decoded for every item listed and every URL
// looked up, so no part of it gets a string of its own.
QString decodedFileName(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized); // a byte gives at most one UTF-16 unit
    QChar *out = text.data();
    qsizetype at = 0;
    while (at < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            *out++ = QChar(lead);
            ++at;
            continue;
        }
        const Utf8Sequence sequence = utf8Sequence(bytes, at);
        // Only this one byte is escaped and decoding resumes at the next, so a valid character
        // after a stray byte survives. The byte is at least 0x80 here, which puts the escape
        // between DC80 and DCFF: FF becomes U+DCFF. Bytes that spell a surrogate are refused by
        // utf8Sequence(), so they can't be mistaken for an escape.
        if (sequence.length == 0) {
            *out++ = QChar(char16_t(0xDC00 + lead));
            ++at;
        } else if (QChar::requiresSurrogates(sequence.value)) {
            *out++ = QChar(QChar::highSurrogate(sequence.value));
            *out++ = QChar(QChar::lowSurrogate(sequence.value));
            at += sequence.length;
        } else {
            *out++ = QChar(char16_t(sequence.value));
            at += sequence.length;
        }
    }
    // Sequences of several bytes give fewer units than bytes, so the unused tail is cut off.
    text.truncate(out - text.constData());
    return text;
}

QByteArray encodedFileName(QStringView path) {
    const auto escape = std::find_if(path.begin(), path.end(), [](QChar c) {
        return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
    });
    if (escape == path.end())
        return path.toUtf8(); // most names: no byte that is not UTF-8
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    // Runs one step past the end, so that the stretch after the last escape is written too.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        // A low surrogate after a high one is half of a real character, not an escape: U+1F480 is
        // stored as D83D DC80 and must be encoded as a whole.
        const bool escaped = i < path.size() && path[i].unicode() >= 0xDC80 &&
                             path[i].unicode() <= 0xDCFF &&
                             (i == 0 || !path[i - 1].isHighSurrogate());
        if (i < path.size() && !escaped)
            continue;
        bytes.append(path.mid(start, i - start).toUtf8());
        if (i < path.size())
            bytes.append(char(path[i].unicode() - 0xDC00));
        // The next stretch begins after the escape, whose byte has just been written.
        start = i + 1;
    }
    return bytes;
}

QUrl fileURLOf(const QString &path) {
    // A copy of one URL with the scheme set: setting it each time checks it each time.
    static const QUrl file = [] {
        QUrl url;
        url.setScheme(QStringLiteral("file"));
        return url;
    }();
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = encodedFileName(path);
    // A kept byte takes one character, any other takes three: "/a b" has four bytes and gives the
    // six characters "/a%20b".
    qsizetype length = 0; // exact, as the URL may keep this string
    for (const char c : bytes)
        length += keptInURLPath(static_cast<unsigned char>(c)) ? 1 : 3;
    QString encoded(length, Qt::Uninitialized);
    QChar *out = encoded.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptInURLPath(byte)) {
            *out++ = QChar(byte);
        } else {
            *out++ = u'%';
            *out++ = QChar(hex[byte >> 4]);
            *out++ = QChar(hex[byte & 0xF]);
        }
    }
    QUrl url = file;
    // The path is already encoded, a "%" in a name being "%25" by now. Tolerant mode reads these
    // as escapes, where decoded mode would encode the percent signs again.
    url.setPath(encoded, QUrl::TolerantMode);
    return url;
}

// Gives an empty string for a URL that is not a local file.
QString localPathOf(const QUrl &url) {
    if (!url.isLocalFile())
        return {};
    // The fully encoded path is ASCII; its escapes become the bytes they stand for.
    const QString encoded = url.path(QUrl::FullyEncoded);
    QByteArray bytes(encoded.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = reinterpret_cast<const char16_t *>(encoded.constData());
    const qsizetype size = encoded.size();
    for (qsizetype i = 0; i < size; ++i) {
        int high = -1, low = -1;
        // The bound is tested before the digits are read, and both must be hexadecimal. "%41"
        // gives 4 << 4 | 1, the byte 0x41; a "%" that starts no escape is copied as it stands.
        if (in[i] == u'%' && i + 2 < size && (high = hexValue(in[i + 1])) >= 0 &&
            (low = hexValue(in[i + 2])) >= 0) {
            *out++ = char(high << 4 | low);
            i += 2;
        } else {
            *out++ = char(in[i]);
        }
    }
    bytes.truncate(out - bytes.constData());
    return decodedFileName(bytes);
}

// cleanPath() works on the text alone: it resolves "." and "..", doubled and trailing slashes, but
// no links.
QString standardizedPath(const QUrl &url) {
    return QDir::cleanPath(localPathOf(url));
}

QUrl standardizedFileURL(const QUrl &url) {
    return fileURLOf(standardizedPath(url));
}

bool isSameItem(const QUrl &a, const QUrl &b) {
    return standardizedPath(a) == standardizedPath(b);
}

// `component` is a plain name, not percent-encoded. The slash is added only where it is lacking,
// so the root folder "/" doesn't lead to "//name".
QUrl appending(const QUrl &folder, const QString &component) {
    QString path = localPathOf(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return fileURLOf(path + component);
}

QUrl deletingLastPathComponent(const QUrl &url) {
    const QString path = standardizedPath(url);
    const qsizetype slash = path.lastIndexOf(u'/');
    // A slash at the start is the only one left, so the parent is the root: "/a" gives "/", and
    // "/" gives itself.
    if (slash <= 0)
        return fileURLOf(QStringLiteral("/"));
    return fileURLOf(path.left(slash));
}

// A folder counts as inside itself.
bool isInside(const QUrl &url, const QUrl &folder) {
    const QString path = standardizedPath(url);
    QString folderPath = standardizedPath(folder);
    if (path == folderPath)
        return true;
    // Without the closing slash "/a/bc" would count as inside "/a/b"; the root already ends with
    // one.
    if (!folderPath.endsWith(u'/'))
        folderPath += u'/';
    return path.startsWith(folderPath);
}

NameParts splitName(const QString &name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at the start or the end separates nothing: ".profile" and "name." have no extension.
    // Otherwise the last dot counts, so "a.tar.gz" splits into "a.tar" and "gz".
    if (dot <= 0 || dot == name.size() - 1)
        return {name, {}};
    return {name.left(dot), name.mid(dot + 1)};
}

namespace {

// lstat looks at the entry itself, so a link whose target is gone still occupies its name.
bool exists(const QUrl &url) {
    struct stat info {};
    return ::lstat(encodedFileName(localPathOf(url)).constData(), &info) == 0;
}

} // namespace

// Finds a name not yet taken in `folder` but creates nothing. For "a.txt" it tries "a.txt", "a
// 2.txt", "a 3.txt"; as a copy it starts with "a copy.txt", then "a copy 2.txt", with the word for
// copy localized.
QUrl uniqueURL(const QString &name, const QUrl &folder, bool asCopy) {
    const NameParts parts = splitName(name);
    auto candidate = [&](const QString &base) {
        return appending(folder, parts.extension.isEmpty() ? base : base + u'.' + parts.extension);
    };
    if (!asCopy) {
        QUrl url = appending(folder, name);
        for (int number = 2; exists(url); ++number)
            url = candidate(parts.base + u' ' + QString::number(number));
        return url;
    }
    const QString copy = parts.base + u' ' + Tarsel::localized("copy");
    QUrl url = candidate(copy);
    for (int number = 2; exists(url); ++number)
        url = candidate(copy + u' ' + QString::number(number));
    return url;
}

// Made once, on first use, and never deleted. The first caller may be on any thread, so the object
// is moved to the application's thread, where its queued calls are then run.
FolderChanges &FolderChanges::shared() {
    static FolderChanges *instance = [] {
        auto *made = new FolderChanges;
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *instance;
}

void postFoldersChanged(const QList<QUrl> &folders) {
    QList<QUrl> unique;
    QSet<QString> seen;
    for (const QUrl &folder : folders) {
        const QString path = standardizedPath(folder);
        // Spellings of the same folder, such as "/a" and "/a/", are reported once, in the order of
        // their first appearance.
        if (!seen.contains(path)) {
            seen.insert(path);
            unique.append(fileURLOf(path));
        }
    }
    // Queued even when called on the receiving thread, so receivers run after this function has
    // returned. The list is captured by value because it must outlive the call.
    QMetaObject::invokeMethod(
        &FolderChanges::shared(), [unique] { emit FolderChanges::shared().foldersChanged(unique); },
        Qt::QueuedConnection);
}

} // namespace Tarsel
