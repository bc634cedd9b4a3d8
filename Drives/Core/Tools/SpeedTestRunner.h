// The speed test's two procedures: the write test (a temporary file of up to 1 GiB in the volume's
// root, flushed to the medium, read back and deleted) and the read-only test over the largest
// files already on the volume. Both run on a worker thread, move 8 MiB blocks through one
// page-aligned buffer past the page cache (O_DIRECT, else buffered I/O with the file's pages
// dropped before it is read), end each pass after 15 seconds, and report progress through a
// callback. Qt-free: the app's model drives them from a detached task.
//
// Also the cancellation flag and the rate limiter of the long drive tools.
#pragma once

#include "Platform/Bundle/TranslateNoop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace Tarsel {

// Marks texts for the app to translate where it shows them.

// A run's cancellation: made false, only ever set to true, never reset (a new run gets a new one).
class StopFlag {
public:
    void stop();
    bool isStopped() const;

private:
    mutable std::mutex lock_;
    bool stopped_ = false;
};

// Lets one report through per interval, the first at once.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;
    explicit Throttle(std::chrono::duration<double> interval) : interval_(interval) {}
    bool ready();

private:
    std::mutex lock_;
    std::chrono::duration<double> interval_;
    std::optional<Clock::time_point> last_;
};

// A block of memory on a page boundary.
class AlignedBuffer {
public:
    explicit AlignedBuffer(size_t size); // pointer() is null when it could not be had
    ~AlignedBuffer();
    AlignedBuffer(const AlignedBuffer &) = delete;
    AlignedBuffer &operator=(const AlignedBuffer &) = delete;
    void *pointer() const { return pointer_; }
    size_t size() const { return size_; }

private:
    void *pointer_ = nullptr;
    size_t size_ = 0;
};

struct SpeedTestResult {
    std::optional<double> writeSpeed; // bytes per second; none for a read-only test
    std::optional<double> readSpeed;
    int64_t bytesTested = 0;
    bool readFromExistingFiles = false;
    bool operator==(const SpeedTestResult &) const = default;
};

class SpeedTestRunner {
public:
    struct Failure {
        enum class Kind { io, cancelled, notEnoughData };
        Kind kind = Kind::io;
        // io: the English sentence (marked with SPEED_TEXT), with %1 for `cause` when it has one
        std::string text = {};
        std::string cause = {}; // the system's text of the error number
        // The English text, the cause filled in: io's own, "Stopped." or the not-enough-files
        // sentence.
        std::string message() const;
        bool operator==(const Failure &) const = default;
    };
    template <class T> using Outcome = std::variant<T, Failure>;

    enum class Pass { writing, reading };
    // Called on the worker for the passes' progress (0 to 1) and speed in bytes per second.
    using Report = std::function<void(Pass pass, double progress, double speed)>;

    // What a run measures; only tests and the benchmark choose other values.
    struct Settings {
        size_t blockSize = size_t{8} << 20;
        std::chrono::duration<double> timeLimit{15.0};
        int64_t minimumFile = int64_t{4} << 20; // the read test's smallest file
        int64_t enoughData = int64_t{32} << 20; // the least the read test must read
        int64_t largestTest = int64_t{1} << 30; // the most either test moves
        int maximumEntries = 20000;             // the read test's walk
        // Opens a file; the system's open(2) by default.
        std::function<int(const char *path, int flags, mode_t mode)> open;
        // Puts an open file past the page cache (O_DIRECT); false where the file system refuses.
        std::function<bool(int fd)> bypassCache;
    };
    static Settings defaultSettings();

    // The size of the write test for `freeSpace` bytes: 64 MiB below 640 MiB free, else a tenth
    // of it, at most 1 GiB, in whole blocks.
    static int64_t testSize(int64_t freeSpace, size_t blockSize = size_t{8} << 20);

    // Writes the test file into `folder`, flushes it, reads it back, deletes it.
    static Outcome<SpeedTestResult> writeTest(const std::string &folder, int64_t freeSpace,
                                              const StopFlag &stop, Throttle &throttle,
                                              const Report &report,
                                              const Settings &settings = defaultSettings());
    // Reads the largest regular files of the volume at `folder`: not hidden ones, not through
    // links, never on another volume mounted inside.
    static Outcome<SpeedTestResult> readTest(const std::string &folder, const StopFlag &stop,
                                             Throttle &throttle, const Report &report,
                                             const Settings &settings = defaultSettings());
};

} // namespace Tarsel
