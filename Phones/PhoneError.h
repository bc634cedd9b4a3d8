// The errors of a phone download or import that ends early, the one-shot guard of a deletion and
// the meeting point of one download with whoever ends it first.
#pragma once

#include "Drives/Core/Expected.h"
#include "Platform/Concurrency/ContinuationGate.h"
#include "Platform/ImageCaptureCore/ImageCaptureCore.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <mutex>
#include <variant>

namespace Tarsel {

struct PhoneError {
    enum class Kind { disconnected, stopped };
    Kind kind = Kind::stopped;
    QString name; // the device's, for disconnected

    static PhoneError disconnected(QString name) { return {Kind::disconnected, std::move(name)}; }
    static PhoneError stopped() { return {Kind::stopped, {}}; }
    // "{name} was disconnected." or "Stopped.".
    QString localizedDescription() const;
    bool operator==(const PhoneError &) const = default;
};

// A download ends with a PhoneError or with what the device reported.
using DownloadError = std::variant<PhoneError, Platform::ImageCaptureCore::ICError>;
QString downloadErrorText(const DownloadError &error);

struct DownloadedFile {
    QUrl url;
    QByteArray sha256; // of the bytes the device sent
    qint64 byteCount = 0;
};
using DownloadResult = Expected<DownloadedFile, DownloadError>;

// One download in flight: the first outcome to arrive (the device's completion, a stop, the device
// going away) is the one the waiting download gets; later ones are ignored.
class DownloadWaiter {
public:
    // Returns whether this outcome was the first.
    bool finish(DownloadResult outcome) { return gate_->complete(std::move(outcome)); }
    bool isFinished() const { return gate_->isCompleted(); }
    auto wait() { return gate_->wait(); }
    // The download request's progress; main thread only.
    std::shared_ptr<Platform::ImageCaptureCore::ICProgress> progress;

private:
    std::shared_ptr<Platform::Concurrency::ContinuationGate<DownloadResult>> gate_ =
        Platform::Concurrency::ContinuationGate<DownloadResult>::make();
};

// Fires once: the first caller of fire() gets true, every later one false.
class Once {
public:
    bool fire() {
        std::lock_guard guard(lock);
        if (done)
            return false;
        done = true;
        return true;
    }
    std::mutex lock;
    bool done = false;
};

} // namespace Tarsel
