/*
 * Finds out what a folder already holds, puts downloaded files into it and reads them back for
 * comparison. A scan fills two tables keyed by normalized name, against which each item is then
 * looked up. A converted photo is tagged with its source before it is moved in, and a later scan
 * reads that tag to recognise it. The functions share no state, and they report failure by -1 or
 * an empty result.
 */
#include "Phones/PhoneImport.h"

#include "Files/FileNames.h"
#include "Phones/PhoneDevice.h"
#include "Platform/ImageIO/ImageIO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Tarsel {

// "IMG_1.HEIC" of 2048 bytes gives "IMG_1.HEIC|2048". The tag is needed because a converted JPEG
// has neither the name nor the size of its photo.
QString sourceTag(const QString &name, qint64 size) {
    return name + u'|' + QString::number(size);
}

// NFC makes an accented letter match whether it is stored as one code point or two, and
// lower-casing makes "IMG_1.JPG" and "img_1.jpg" one key. Insertions and lookups must both go
// through here.
QString existingKey(const QString &name) {
    return name.normalized(QString::NormalizationForm_C).toLower();
}

Existing scanExisting(const QString &folder) {
    Existing existing;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            continue;
        const QString key = existingKey(entry.fileName());
        // A dangling link is listed but doesn't exist; its -1 matches no item's size. Where two
        // names differ only in case, the one listed last takes the key.
        existing.sizes.insert(key, entry.exists() ? entry.size() : -1);
        if (!key.endsWith(QLatin1String(".jpg")))
            continue;
        char buffer[512] = {};
        const QByteArray path = QFile::encodeName(entry.filePath());
        // The value has no terminator, so the returned length bounds it. A missing attribute or
        // one over 512 bytes gives -1, and the file counts as untagged.
        const ssize_t length =
            ::getxattr(path.constData(), sourceTagAttribute, buffer, sizeof buffer);
        if (length >= 1)
            existing.converted.insert(key,
                                      QString::fromUtf8(buffer, static_cast<qsizetype>(length)));
    }
    return existing;
}

qint64 fileSize(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.st_size);
}

bool isAlreadyThere(const Existing &existing, const QString &name, qint64 size, bool isHEIC,
                    bool convertHEIC) {
    if (convertHEIC && isHEIC) {
        const NameParts parts = splitName(name);
        const QString jpeg = existingKey(parts.base + QStringLiteral(".jpg"));
        const auto tag = existing.converted.find(jpeg);
        if (tag != existing.converted.end() &&
            tag->normalized(QString::NormalizationForm_C) ==
                sourceTag(name, size).normalized(QString::NormalizationForm_C))
            return true;
    }
    // Also reached when conversion is on but no tag matched, so a HEIC copied unconverted by an
    // earlier import still counts as there.
    const auto found = existing.sizes.find(existingKey(name));
    return found != existing.sizes.end() && *found == size;
}

std::optional<QString> moveIntoPlace(const QString &from, const QString &folder,
                                     const QString &name) {
    const QByteArray source = QFile::encodeName(from);
    const QUrl folderURL = QUrl::fromLocalFile(folder);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString target = uniqueURL(name, folderURL, false).toLocalFile();
        const QByteArray path = QFile::encodeName(target);
        // The kernel tests and renames in one step, so a file created under this name after
        // uniqueURL looked is not overwritten.
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, path.constData(),
                        RENAME_NOREPLACE) == 0)
            return target;
        // EEXIST: the name was taken between the test and the move; the next free one is tried.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<PlacedFile> placeDownloadedFile(const QString &downloaded, const QString &name,
                                              const QString &tag, const QString &folder,
                                              bool convert, bool keepHEIC) {
    const QString safeName = PhoneDevice::safeFileName(name);
    if (convert) {
        // When conversion yields nothing, control falls through to the end and the file is placed
        // as downloaded, with converted false.
        if (auto jpeg =
                Platform::ImageIO::convertHEICToJPEG(QFile::encodeName(downloaded).toStdString())) {
            const QString jpegPath = QFile::decodeName(QByteArray::fromStdString(*jpeg));
            // The tag is set while the JPEG is still in staging; the attribute moves along with
            // the rename, so the file appears in the folder already carrying it.
            const QByteArray value = tag.toUtf8();
            ::setxattr(QFile::encodeName(jpegPath).constData(), sourceTagAttribute,
                       value.constData(), static_cast<size_t>(value.size()), 0);
            auto placed = moveIntoPlace(jpegPath, folder, QFileInfo(jpegPath).fileName());
            if (!placed) {
                QFile::remove(jpegPath);
                return std::nullopt;
            }
            // If the HEIC can't be moved, original stays empty but the JPEG is kept. Without
            // keepHEIC the photo is left in staging for the caller to remove.
            PlacedFile result{*placed, std::nullopt, true};
            if (keepHEIC)
                result.original = moveIntoPlace(downloaded, folder, safeName);
            return result;
        }
    }
    auto placed = moveIntoPlace(downloaded, folder, safeName);
    if (!placed)
        return std::nullopt;
    return PlacedFile{*placed, std::nullopt, false};
}

ReadBack readBack(const QString &path) {
    ReadBack result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return result;
    // The pages were written out (syncfs) before this: dropping them makes the read come from the
    // drive.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    // Read in pieces of 1 MiB, so memory use doesn't grow with the size of a video.
    std::vector<char> buffer(1 << 20);
    qint64 total = 0;
    bool failed = false;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failed = true;
            break;
        }
        if (got == 0)
            break;
        EVP_DigestUpdate(context, buffer.data(), static_cast<size_t>(got));
        total += got;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    // The digest is finished and its context freed even after a read error; the caller then gets
    // size -1 rather than the hash of a part.
    if (failed)
        return result;
    result.size = total;
    result.sha256 = QByteArray(reinterpret_cast<const char *>(digest), int(length));
    return result;
}

} // namespace Tarsel
