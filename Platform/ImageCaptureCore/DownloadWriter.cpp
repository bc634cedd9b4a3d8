/*
 * Writes one download to disk through open, write and finish, in that order, with the descriptor,
 * the path being written, the byte count and a running SHA-256 as shared state. A non-empty path_
 * means an unfinished file that discard, also run by the destructor, will unlink. finish clears
 * path_ once the file stands under its final name, which is what lets it outlive the writer.
 */
#include "Platform/ImageCaptureCore/DownloadWriter.h"

#include <QFileInfo>
#include <QUuid>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::ImageCaptureCore {

struct DownloadWriter::Hash {
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    Hash() { EVP_DigestInit_ex(context, EVP_sha256(), nullptr); }
    ~Hash() { EVP_MD_CTX_free(context); }
};

ICError errnoError(int error) {
    return {error, QString::fromLocal8Bit(std::strerror(error))};
}

DownloadWriter::DownloadWriter(const ICCameraFile::DownloadOptions &options, int64_t expectedSize,
                               std::optional<QDateTime> modified)
    : options_(options), expected_(expectedSize), modified_(std::move(modified)),
      hash_(std::make_unique<Hash>()) {}

DownloadWriter::~DownloadWriter() {
    discard();
}

static QString joined(const QString &folder, const QString &name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// "IMG_1.JPG" as "IMG_1 2.JPG", "IMG_1 3.JPG", ...; a name whose only dot leads keeps it whole.
static QString numberedName(const QString &name, int number) {
    // The number goes before the last dot, so "a.tar.gz" becomes "a.tar 2.gz". ".hidden" (dot at
    // 0) and "name." (dot at the end) have no usable extension and get it appended: ".hidden 2",
    // "name. 2".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return name + u' ' + QString::number(number);
    return name.left(dot) + u' ' + QString::number(number) + name.mid(dot);
}

int DownloadWriter::open() {
    const QString name = options_.saveAsFilename;
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        return EINVAL;
    if (options_.overwrite) {
        savedName_ = name;
        // The temporary file lives in the target's own folder, so the rename in finish stays
        // within one file system and replaces the target in one step.
        path_ =
            joined(options_.downloadsDirectory,
                   QStringLiteral(".%1.download").arg(QUuid::createUuid().toString(QUuid::Id128)));
        fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     0644);
        return fd_ < 0 ? errno : 0;
    }
    // O_EXCL makes the check for a free name and its creation a single step, so two writers can't
    // claim the same name. Number 1 is the plain name, then 2 to 9999 are tried; only EEXIST moves
    // on to the next.
    for (int number = 1; number < 10000; ++number) {
        const QString candidate = number == 1 ? name : numberedName(name, number);
        const QString path = joined(options_.downloadsDirectory, candidate);
        fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     0644);
        if (fd_ >= 0) {
            path_ = path;
            savedName_ = candidate;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int DownloadWriter::write(const void *data, size_t length) {
    if (fd_ < 0)
        return EBADF;
    const char *bytes = static_cast<const char *>(data);
    size_t left = length;
    // The system may take fewer bytes than offered, so the loop advances until all are written; an
    // interrupted call is simply repeated.
    while (left > 0) {
        const ssize_t done = ::write(fd_, bytes, left);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += done;
        left -= static_cast<size_t>(done);
    }
    // Hash and count advance only after the whole block is in the file, so both cover the same
    // bytes.
    EVP_DigestUpdate(hash_->context, data, length);
    written_ += static_cast<int64_t>(length);
    return 0;
}

std::optional<ICCameraFile::Downloaded> DownloadWriter::finish(int *error) {
    *error = 0;
    if (fd_ < 0) {
        *error = EBADF;
        return std::nullopt;
    }
    // A negative expected size switches this check off, and surplus bytes are accepted.
    if (expected_ >= 0 && written_ < expected_) {
        *error = EIO;
        discard();
        return std::nullopt;
    }
    if (modified_ && modified_->isValid()) {
        const qint64 ms = modified_->toMSecsSinceEpoch();
        timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = static_cast<time_t>(ms / 1000);
        times[1].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
        // Times before 1970 leave a negative remainder, but tv_nsec must lie in 0 to 999999999.
        // For -1500 ms the division gives -1 s and -500000000 ns, which becomes -2 s and 500000000
        // ns.
        if (times[1].tv_nsec < 0) {
            times[1].tv_sec -= 1;
            times[1].tv_nsec += 1000000000;
        }
        futimens(fd_, times);
    }
    if (::close(fd_) != 0) {
        // Cleared before discard, which would otherwise close the same descriptor again.
        fd_ = -1;
        *error = errno;
        discard();
        return std::nullopt;
    }
    fd_ = -1;
    if (options_.overwrite) {
        const QString target = joined(options_.downloadsDirectory, savedName_);
        if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) !=
            0) {
            *error = errno;
            discard();
            return std::nullopt;
        }
    }
    // From here the file belongs to the folder: with path_ still set, the destructor would delete
    // it.
    path_.clear();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(hash_->context, digest, &length);
    return ICCameraFile::Downloaded{
        savedName_,
        QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length)),
        written_};
}

void DownloadWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!path_.isEmpty()) {
        ::unlink(QFile::encodeName(path_).constData());
        path_.clear();
    }
}

} // namespace Platform::ImageCaptureCore
