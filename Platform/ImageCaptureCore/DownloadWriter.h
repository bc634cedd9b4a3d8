// The one way a device's file reaches a folder: written as it arrives, hashed on the way, and
// made visible only whole. Without overwrite the file is created anew (a name taken meanwhile
// gives the next free "name 2.ext"); with overwrite a hidden temporary file replaces the target
// once complete. A file that ends short, fails or is cancelled leaves nothing behind.
#pragma once

#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QString>

#include <memory>
#include <optional>

namespace Platform::ImageCaptureCore {

class DownloadWriter {
public:
    DownloadWriter(const ICCameraFile::DownloadOptions &options, int64_t expectedSize,
                   std::optional<QDateTime> modified);
    ~DownloadWriter();
    DownloadWriter(const DownloadWriter &) = delete;
    DownloadWriter &operator=(const DownloadWriter &) = delete;

    // Creates the file; an errno on failure.
    int open();
    // Appends bytes; an errno on failure.
    int write(const void *data, size_t length);
    int64_t written() const { return written_; }
    // Checks the length against the expected size, sets the modification date and puts the file
    // in place. EIO when fewer bytes came than the device listed.
    std::optional<ICCameraFile::Downloaded> finish(int *error);
    // Removes whatever was written.
    void discard();

private:
    struct Hash;
    ICCameraFile::DownloadOptions options_;
    int64_t expected_;
    std::optional<QDateTime> modified_;
    int fd_ = -1;
    QString path_;      // what is being written
    QString savedName_; // the name it gets in the folder
    int64_t written_ = 0;
    std::unique_ptr<Hash> hash_;
};

// The text of an errno as a device error.
ICError errnoError(int error);

} // namespace Platform::ImageCaptureCore
