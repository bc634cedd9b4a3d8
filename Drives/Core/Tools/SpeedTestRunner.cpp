/*
 * Measures a drive's speed by moving blocks of data between one page-aligned buffer and files,
 * with the page cache kept out of the way. The write test creates a file, times the writing up to
 * the flush and close, then reopens the file and times reading it back. The read test first walks
 * the folder for candidates and then reads them, largest first. Both passes poll the StopFlag
 * between blocks, ask the Throttle before reporting, and hand back either a result or a Failure
 * whose message() gives the text to show.
 */
#include "Drives/Core/Tools/SpeedTestRunner.h"

#include <fcntl.h>
#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace Tarsel {
namespace {

using Clock = std::chrono::steady_clock;
using Failure = SpeedTestRunner::Failure;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the error number as an argument, so that errno is picked up at the call, before any later
// system call or destructor can change it.
Failure ioFailure(const char *text, int error) {
    return {Failure::Kind::io, text, std::strerror(error)};
}

// Bypasses the page cache: O_DIRECT where the file system takes it.
bool bypassCache(int fd) {
    // F_SETFL replaces the whole set of status flags, so the present ones are read first and
    // O_DIRECT is added to them.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_DIRECT) == 0;
}

// Holds a descriptor until the end of its scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() { close(); }
    // Resetting fd to -1 makes a second call do nothing. The write test relies on this: it closes
    // early, and the destructor runs later all the same.
    void close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
};

std::string randomSuffix() {
    std::random_device random;
    // Eight hexadecimal digits hold a 32-bit value, and the ninth byte is for the terminating
    // zero.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", random());
    return text;
}

} // namespace

void StopFlag::stop() {
    std::lock_guard guard(lock_);
    stopped_ = true;
}

bool StopFlag::isStopped() const {
    std::lock_guard guard(lock_);
    return stopped_;
}

// The check and the update of last_ happen under one lock, so two threads can't both pass in the
// same interval. A refused call leaves last_ alone: the interval runs from the last report let
// through, not from the last attempt.
bool Throttle::ready() {
    std::lock_guard guard(lock_);
    const auto now = Clock::now();
    if (last_ && now - *last_ < interval_) {
        return false;
    }
    last_ = now;
    return true;
}

AlignedBuffer::AlignedBuffer(size_t size) {
    void *memory = nullptr;
    // On failure both members keep their null and zero defaults, which is what callers test for.
    // Memory from posix_memalign is released with plain free, and free accepts null.
    if (::posix_memalign(&memory, static_cast<size_t>(::getpagesize()), size) == 0) {
        pointer_ = memory;
        size_ = size;
    }
}

AlignedBuffer::~AlignedBuffer() {
    std::free(pointer_);
}

std::string SpeedTestRunner::Failure::message() const {
    switch (kind) {
    case Kind::io: {
        std::string filled = text;
        // Only the first %1 is replaced, and a text without one comes back unchanged. With the
        // cause "No space left on device", "Writing the test file failed (%1)." becomes "Writing
        // the test file failed (No space left on device)."
        if (const size_t at = filled.find("%1"); at != std::string::npos) {
            filled.replace(at, 2, cause);
        }
        return filled;
    }
    case Kind::cancelled:
        return TARSEL_TRANSLATE_NOOP("Tarsel", "Stopped.");
    case Kind::notEnoughData:
        return TARSEL_TRANSLATE_NOOP("Tarsel", "There aren't enough files on this drive to measure its read speed (at "
                          "least 32 MB is needed).");
    }
    return text;
}

// Custom settings should start from this value: a bare Settings has empty open and bypassCache
// functions, and calling an empty std::function throws.
SpeedTestRunner::Settings SpeedTestRunner::defaultSettings() {
    Settings settings;
    settings.open = [](const char *path, int flags, mode_t mode) {
        return ::open(path, flags, mode);
    };
    settings.bypassCache = bypassCache;
    return settings;
}

int64_t SpeedTestRunner::testSize(int64_t freeSpace, size_t blockSize) {
    const int64_t block = static_cast<int64_t>(blockSize);
    // 20 GiB free gives a tenth of 2 GiB, capped at 1 GiB. 1000 MiB free gives 100 MiB, which the
    // last line cuts to 96 MiB, or twelve blocks of 8 MiB. At exactly 640 MiB the tenth is 64 MiB,
    // so the two branches meet without a jump.
    int64_t size = freeSpace < (int64_t{640} << 20) ? (int64_t{64} << 20)
                                                    : std::min(freeSpace / 10, int64_t{1} << 30);
    return size - size % block;
}

SpeedTestRunner::Outcome<SpeedTestResult>
SpeedTestRunner::writeTest(const std::string &folder, int64_t freeSpace, const StopFlag &stop,
                           Throttle &throttle, const Report &report, const Settings &settings) {
    const size_t block = settings.blockSize;
    // Both sides are already whole blocks, so the smaller one is too, and the loop below can write
    // full blocks and land exactly on size.
    const int64_t size =
        std::min(testSize(freeSpace, block),
                 settings.largestTest - settings.largestTest % static_cast<int64_t>(block));
    const std::string path = folder + "/.Tarsel speed test " + randomSuffix() + ".tmp";
    // Only the file this run made goes at the end: a name that was taken is someone else's.
    bool created = false;
    // Declared before the descriptors, so it is destroyed after them: every return below first
    // closes the file and then deletes it. It holds a reference to created and therefore sees the
    // later change to true.
    struct Remove {
        const std::string &path;
        const bool &created;
        ~Remove() {
            if (created) {
                ::unlink(path.c_str());
            }
        }
    } remove{path, created};

    // O_DIRECT transfers need aligned memory. Allocating before the file is created means that a
    // failure here leaves nothing on the drive.
    AlignedBuffer buffer(block);
    if (!buffer.pointer()) {
        return Failure{Failure::Kind::io, TARSEL_TRANSLATE_NOOP("Tarsel", "Not enough memory for the speed test.")};
    }
    ::arc4random_buf(buffer.pointer(), block);

    // O_EXCL makes the open fail when the name exists, even as a symbolic link, so created stays
    // false and the existing entry is left in place.
    Descriptor file(settings.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.fd < 0) {
        return ioFailure(TARSEL_TRANSLATE_NOOP("Tarsel", "Tarsel couldn't create a test file on this drive (%1)."),
                         errno);
    }
    created = true;
    const bool direct = settings.bypassCache(file.fd);
    const auto t0 = Clock::now();
    int64_t written = 0;
    while (written < size) {
        if (stop.isStopped()) {
            return Failure{Failure::Kind::cancelled};
        }
        const ssize_t wrote = ::write(file.fd, buffer.pointer(), block);
        // A short write counts as a failure as well. It sets no errno, so a full disk is given as
        // the cause.
        if (wrote != static_cast<ssize_t>(block)) {
            return ioFailure(TARSEL_TRANSLATE_NOOP("Tarsel", "Writing the test file failed (%1)."),
                             wrote < 0 ? errno : ENOSPC);
        }
        written += static_cast<int64_t>(block);
        const double elapsed = secondsSince(t0);
        if (throttle.ready()) {
            report(Pass::writing, double(written) / double(size),
                   double(written) / std::max(elapsed, 0.001));
        }
        // Running out of time is not an error: the file just ends up shorter, and written becomes
        // the length that the read pass aims for. The check follows the write, so at least one
        // block is in the file by then.
        if (elapsed > settings.timeLimit.count()) {
            break;
        }
    }
    ::fsync(file.fd);
    // The flush has to come first, because the advice does not discard pages that are still dirty.
    if (!direct) {
        // Buffered writes: what the read-back reads must come from the drive, not from memory.
        ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    file.close();
    // Taken after the flush and the close, so data that was still buffered when the loop ended
    // counts towards the time. The final speed can therefore be lower than the last one reported.
    const double writeTime = secondsSince(t0);

    Descriptor again(settings.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (again.fd < 0) {
        return ioFailure(TARSEL_TRANSLATE_NOOP("Tarsel", "Tarsel couldn't open its test file again (%1)."), errno);
    }
    if (!settings.bypassCache(again.fd)) {
        ::posix_fadvise(again.fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    const auto t1 = Clock::now();
    int64_t readBytes = 0;
    while (readBytes < written) {
        if (stop.isStopped()) {
            return Failure{Failure::Kind::cancelled};
        }
        const ssize_t got = ::read(again.fd, buffer.pointer(), block);
        // An early end of file just ends the pass; the speed is worked out from the bytes that
        // were really read.
        if (got == 0) {
            break;
        }
        if (got < 0) {
            return ioFailure(TARSEL_TRANSLATE_NOOP("Tarsel", "Reading the test file failed (%1)."), errno);
        }
        readBytes += got;
        const double elapsed = secondsSince(t1);
        if (throttle.ready()) {
            report(Pass::reading, double(readBytes) / double(written),
                   double(readBytes) / std::max(elapsed, 0.001));
        }
        if (elapsed > settings.timeLimit.count()) {
            break;
        }
    }
    const double readTime = secondsSince(t1);
    again.close();
    // The size reported is what was written, even if the read pass stopped sooner. The floor of
    // one millisecond keeps the divisions away from zero.
    return SpeedTestResult{double(written) / std::max(writeTime, 0.001),
                           double(readBytes) / std::max(readTime, 0.001), written, false};
}

SpeedTestRunner::Outcome<SpeedTestResult>
SpeedTestRunner::readTest(const std::string &folder, const StopFlag &stop, Throttle &throttle,
                          const Report &report, const Settings &settings) {
    struct Candidate {
        std::string path;
        int64_t size;
    };
    std::vector<Candidate> candidates;
    int64_t listed = 0;
    {
        char *roots[] = {const_cast<char *>(folder.c_str()), nullptr};
        // FTS_PHYSICAL doesn't follow links and FTS_XDEV stays on the starting volume. FTS_NOCHDIR
        // matters on a worker thread, since the working directory belongs to the whole process.
        FTS *walk = ::fts_open(roots, FTS_PHYSICAL | FTS_XDEV | FTS_NOCHDIR, nullptr);
        if (!walk) {
            return Failure{Failure::Kind::notEnoughData};
        }
        int entries = 0;
        for (FTSENT *entry = ::fts_read(walk); entry; entry = ::fts_read(walk)) {
            if (stop.isStopped()) {
                ::fts_close(walk);
                return Failure{Failure::Kind::cancelled};
            }
            // A directory is visited again after its contents; skipping that second visit keeps it
            // from being counted twice.
            if (entry->fts_info == FTS_DP) {
                continue;
            }
            // Skipping a hidden directory prunes everything beneath it. The level test exempts the
            // starting folder, whose own name may begin with a dot.
            if (entry->fts_level > 0 && entry->fts_name[0] == '.') {
                ::fts_set(walk, entry, FTS_SKIP);
                continue;
            }
            if (entry->fts_level == 0) {
                continue;
            }
            // Bounds the walk on huge volumes: with the defaults it stops at the 20,001st counted
            // entry, or once 1 GiB of candidates is listed. The sort below ranks only what was
            // collected by then.
            if (++entries > settings.maximumEntries || listed >= settings.largestTest) {
                break;
            }
            if (entry->fts_info == FTS_F && entry->fts_statp &&
                entry->fts_statp->st_size >= settings.minimumFile) {
                candidates.push_back({entry->fts_path, entry->fts_statp->st_size});
                listed += entry->fts_statp->st_size;
            }
        }
        ::fts_close(walk);
    }
    if (listed < settings.enoughData) {
        return Failure{Failure::Kind::notEnoughData};
    }
    const int64_t target = std::min(listed, settings.largestTest);
    AlignedBuffer buffer(settings.blockSize);
    if (!buffer.pointer()) {
        return Failure{Failure::Kind::io, TARSEL_TRANSLATE_NOOP("Tarsel", "Not enough memory for the speed test.")};
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.size > b.size; });
    // Started after the walk and the sort, so neither lowers the measured speed.
    const auto t0 = Clock::now();
    int64_t readBytes = 0;
    bool done = false;
    for (const Candidate &candidate : candidates) {
        if (done) {
            break;
        }
        // What the walk saw as a regular file may be something else by now (a FIFO would block
        // the worker for good): only a regular file is read, and no link is followed.
        Descriptor file(settings.open(candidate.path.c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        struct stat facts {};
        // The check is made on the open descriptor, so it concerns the very file that will be
        // read, whatever the path names by now. A candidate that fails is passed over without
        // ending the test.
        if (file.fd < 0 || ::fstat(file.fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
            continue;
        }
        if (!settings.bypassCache(file.fd)) {
            ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_DONTNEED);
        }
        for (;;) {
            if (readBytes >= target) {
                done = true;
                break;
            }
            if (stop.isStopped()) {
                return Failure{Failure::Kind::cancelled};
            }
            const ssize_t got = ::read(file.fd, buffer.pointer(), settings.blockSize);
            // End of file and a read error both move on to the next candidate, and the bytes
            // already read still count.
            if (got <= 0) {
                break;
            }
            readBytes += got;
            const double elapsed = secondsSince(t0);
            if (throttle.ready()) {
                report(Pass::reading, double(readBytes) / double(target),
                       double(readBytes) / std::max(elapsed, 0.001));
            }
            if (elapsed > settings.timeLimit.count()) {
                done = true;
                break;
            }
        }
    }
    // Checked again because the listed sizes are no guarantee: files may have been skipped,
    // shortened or unreadable since the walk.
    if (readBytes < settings.enoughData) {
        return Failure{Failure::Kind::notEnoughData};
    }
    return SpeedTestResult{std::nullopt, double(readBytes) / std::max(secondsSince(t0), 0.001),
                           readBytes, true};
}

} // namespace Tarsel
