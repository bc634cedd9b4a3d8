#include "Files/Transfers/CopyCheck.h"

#include "Files/Transfers/FileIO.h"
#include "Files/Transfers/TreeCopy.h"
#include "Platform/Dispatch/Dispatch.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tarsel::CopyCheck {

namespace {

using namespace std::chrono_literals;

constexpr size_t kBufferSize = 4u << 20;
constexpr size_t kAlignment = 4096;

std::string lastComponent(const std::filesystem::path &path) {
    std::filesystem::path p = path;
    if (!p.has_filename())
        p = p.parent_path();
    return p.filename().string();
}

struct Sha256 {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;

    void update(const void *data, size_t size) {
        ok = ok && EVP_DigestUpdate(context.get(), data, size) == 1;
    }
    Digest finish() {
        SHA256Digest digest{};
        unsigned length = 0;
        if (!ok || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 ||
            length != digest.size())
            return Digest::failed(ENOMEM);
        return Digest::done(digest);
    }
};

using Buffer = std::unique_ptr<char, void (*)(void *)>;
Buffer makeBuffer() {
    return Buffer(static_cast<char *>(std::aligned_alloc(kAlignment, kBufferSize)), std::free);
}

// Read buffers kept for reuse while one check runs: a fresh 4 MiB buffer per file costs more
// than reading a small file.
class Buffers {
public:
    // A buffer back to the pool when it goes away; null when memory ran out.
    class Lease {
    public:
        Lease(Buffers &pool, Buffer buffer) : pool_(&pool), buffer_(std::move(buffer)) {}
        Lease(Lease &&other) noexcept = default;
        Lease &operator=(Lease &&) = delete;
        ~Lease() {
            if (buffer_)
                pool_->giveBack(std::move(buffer_));
        }
        char *get() const { return buffer_.get(); }

    private:
        Buffers *pool_;
        Buffer buffer_;
    };

    Lease take() {
        {
            std::lock_guard guard(lock_);
            if (!free_.empty()) {
                Buffer buffer = std::move(free_.back());
                free_.pop_back();
                return Lease(*this, std::move(buffer));
            }
        }
        return Lease(*this, makeBuffer());
    }

private:
    void giveBack(Buffer buffer) {
        std::lock_guard guard(lock_);
        free_.push_back(std::move(buffer));
    }

    std::mutex lock_;
    std::vector<Buffer> free_;
};

// What ends a hash early: the job's stop, or the check having no more use for it.
struct Stops {
    const TransferControl &control;
    const std::atomic<bool> *abandoned = nullptr;

    // Waits out a pause; true when the hash must end.
    bool requested() const {
        return control.waitOutPause([this] { return isAbandoned(); }) || isAbandoned();
    }
    bool isAbandoned() const { return abandoned && abandoned->load(std::memory_order_relaxed); }
};

// Reads of a large copy kept this far ahead of its hashing, so that the drive is never idle
// while the digest is computed and several reads wait at the device at once.
constexpr int kReadsAhead = 2;
constexpr int kChunksAhead = kReadsAhead + 1;

// One file being hashed from the start. The copy side reads around the page cache: O_DIRECT
// where the file system takes it, else plain reads with the pages dropped behind each chunk.
class Hashing {
public:
    // `expected`: the size the file had when it was looked at.
    Hashing(const std::string &path, int64_t expected, bool copySide, const Stops &stops,
            const std::function<void(int64_t)> &onBytes)
        : path_(path), expected_(expected), copySide_(copySide), direct_(copySide), stops_(stops),
          onBytes_(onBytes) {}

    // 0, or the errno of the open.
    int open() {
        fd_ = FileDescriptor(fileIO().openat(AT_FDCWD, path_.c_str(), flags(), 0));
        if (!fd_.valid() && direct_ && errno == EINVAL) {
            direct_ = false;
            fd_ = FileDescriptor(fileIO().openat(AT_FDCWD, path_.c_str(), flags(), 0));
        }
        if (!fd_.valid())
            return errno;
        // Whatever of the copy is still cached is not looked at; dropped, it no longer takes
        // up memory either.
        if (copySide_)
            ::posix_fadvise(fd_.get(), 0, 0, POSIX_FADV_DONTNEED);
        return 0;
    }

    // Reads to the end one chunk at a time.
    Digest readRest(char *buffer) {
        if (!buffer)
            return Digest::failed(ENOMEM);
        for (;;) {
            if (stops_.requested())
                return Digest::cancelled();
            const ssize_t got = fileIO().pread(fd_.get(), buffer, wanted(), offset_);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                if (const int error = refusedDirect(errno); error != 0)
                    return Digest::failed(error);
                continue;
            }
            if (got == 0)
                return sha_.finish();
            const bool asked = static_cast<size_t>(got) == wanted();
            feed(buffer, got);
            // A short read that reaches the size the file had when it was looked at is its end;
            // one more read would only say so (a round trip to the server on FUSE).
            if (!asked && offset_ == expected_)
                return sha_.finish();
        }
    }

    // Reads to the end with reads running ahead on the global queue while this thread hashes.
    Digest readAhead(Buffers &buffers);

private:
    int flags() const { return O_RDONLY | O_CLOEXEC | (direct_ ? O_DIRECT : 0); }

    // Bytes to ask for next: no more than the expected rest in whole pages, since a direct read
    // pins every page of the buffer it is given (at least a page, to see the end).
    size_t wanted() const {
        const int64_t rest = expected_ - offset_;
        if (rest >= static_cast<int64_t>(kBufferSize))
            return kBufferSize;
        const int64_t pages = std::max<int64_t>(1, (rest + kAlignment - 1) / kAlignment);
        return static_cast<size_t>(pages) * kAlignment;
    }

    // After a read failed with `error`: 0 when the file was opened again for plain reads
    // because the server takes no direct reads after all, else the error that ends the hash.
    int refusedDirect(int error) {
        if (!direct_ || error != EINVAL)
            return error;
        direct_ = false;
        fd_ = FileDescriptor(fileIO().openat(AT_FDCWD, path_.c_str(), flags(), 0));
        return fd_.valid() ? 0 : errno;
    }

    void feed(const char *data, ssize_t got) {
        sha_.update(data, static_cast<size_t>(got));
        if (copySide_ && !direct_)
            ::posix_fadvise(fd_.get(), offset_, got, POSIX_FADV_DONTNEED);
        offset_ += got;
        if (onBytes_)
            onBytes_(offset_);
    }

    const std::string &path_;
    const int64_t expected_;
    const bool copySide_;
    bool direct_;
    const Stops &stops_;
    const std::function<void(int64_t)> &onBytes_;
    FileDescriptor fd_;
    Sha256 sha_;
    off_t offset_ = 0;
};

Digest Hashing::readAhead(Buffers &buffers) {
    struct Chunk {
        Buffers::Lease buffer;
        enum class State { free, reading, full } state = State::free;
        ssize_t got = 0;
        int error = 0; // ECANCELED: the reader saw a stop
    };
    struct Shared {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<Chunk> chunks;
        off_t next = 0; // offset of the next chunk a reader takes
        bool ended = false;
        int readers = 0;
    } shared;
    for (int i = 0; i < kChunksAhead; ++i) {
        shared.chunks.push_back(Chunk{buffers.take()});
        if (!shared.chunks.back().buffer.get())
            return Digest::failed(ENOMEM);
    }
    const int fd = fd_.get();
    auto slot = [](off_t offset) {
        return static_cast<size_t>(offset / static_cast<off_t>(kBufferSize)) % kChunksAhead;
    };
    // Chunk n goes into slot n mod kChunksAhead once the hash is done with chunk n - kChunksAhead.
    auto reader = [&] {
        std::unique_lock guard(shared.lock);
        for (;;) {
            shared.changed.wait(guard, [&] {
                return shared.ended || shared.chunks[slot(shared.next)].state == Chunk::State::free;
            });
            if (shared.ended)
                break;
            const off_t offset = shared.next;
            shared.next += static_cast<off_t>(kBufferSize);
            Chunk &chunk = shared.chunks[slot(offset)];
            chunk.state = Chunk::State::reading;
            char *data = chunk.buffer.get();
            guard.unlock();
            ssize_t got = -1;
            int error = ECANCELED;
            if (!stops_.requested()) {
                while ((got = fileIO().pread(fd, data, kBufferSize, offset)) < 0 && errno == EINTR)
                    ;
                error = got < 0 ? errno : 0;
            }
            guard.lock();
            chunk.got = got;
            chunk.error = error;
            chunk.state = Chunk::State::full;
            if (got != static_cast<ssize_t>(kBufferSize))
                shared.ended = true; // the end, or a failure: nothing after it is needed
            shared.changed.notify_all();
        }
        --shared.readers;
        shared.changed.notify_all();
    };
    shared.readers = kReadsAhead;
    for (int i = 0; i < kReadsAhead; ++i)
        Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated)->async(reader);
    // The readers use what lives on this frame: they are stopped and waited for on every way out.
    struct Join {
        Shared &shared;
        ~Join() {
            std::unique_lock guard(shared.lock);
            shared.ended = true;
            shared.changed.notify_all();
            shared.changed.wait(guard, [&] { return shared.readers == 0; });
        }
    } join{shared};

    for (;;) {
        Chunk *chunk;
        {
            std::unique_lock guard(shared.lock);
            chunk = &shared.chunks[slot(offset_)];
            shared.changed.wait(guard, [&] { return chunk->state == Chunk::State::full; });
        }
        if (chunk->got < 0) {
            if (chunk->error == ECANCELED)
                return Digest::cancelled();
            if (const int error = refusedDirect(chunk->error); error != 0)
                return Digest::failed(error);
            break; // the rest with plain reads
        }
        feed(chunk->buffer.get(), chunk->got);
        if (chunk->got != static_cast<ssize_t>(kBufferSize))
            break; // the end, or a short read the rest of the file follows
        std::lock_guard guard(shared.lock);
        chunk->state = Chunk::State::free;
        shared.changed.notify_all();
    }
    // Whatever follows the last chunk read ahead (as a rule only the end of the file).
    char *buffer = shared.chunks[slot(offset_)].buffer.get();
    {
        std::unique_lock guard(shared.lock);
        shared.ended = true;
        shared.changed.notify_all();
        shared.changed.wait(guard, [&] { return shared.readers == 0; });
    }
    return readRest(buffer);
}

// Hashes a file from the start, through one buffer or, for a large copy, with reads ahead.
Digest hash(const std::string &path, int64_t size, bool copySide, const Stops &stops,
            Buffers &buffers, const std::function<void(int64_t)> &onBytes, bool ahead = false) {
    Hashing hashing(path, size, copySide, stops, onBytes);
    if (const int error = hashing.open(); error != 0)
        return Digest::failed(error);
    if (ahead)
        return hashing.readAhead(buffers);
    return hashing.readRest(buffers.take().get());
}

void dropPages(const std::string &path) {
    FileDescriptor fd(fileIO().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!fd.valid())
        return;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || info.st_size <= 0)
        return;
    fileIO().fsync(fd.get());
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
}

Result combine(const Digest &source, const Digest &copy, const std::string &copyPath,
               const std::string &name) {
    if (source.kind == Digest::Kind::cancelled || copy.kind == Digest::Kind::cancelled)
        return Result::cancelled();
    if (source.kind == Digest::Kind::failed)
        return Result::unreadable(copyPath, name, source.code);
    if (copy.kind == Digest::Kind::failed)
        return Result::unreadable(copyPath, name, copy.code);
    return source.sha256 == copy.sha256 ? Result::match() : Result::mismatch(copyPath, name);
}

// One pair; `pushed` when the copy's data has already reached the drive (one syncfs for a folder).
Result checkPair(const std::string &source, const std::string &copy, const std::string &name,
                 const Stops &stops, Buffers &buffers, int64_t base, const Progress &progress,
                 bool pushed) {
    struct stat sourceInfo {
    }, copyInfo{};
    const int64_t size = ::lstat(source.c_str(), &sourceInfo) == 0 ? sourceInfo.st_size : 0;
    if (::lstat(copy.c_str(), &copyInfo) != 0)
        return errno == ENOENT ? Result::mismatch(copy, name)
                               : Result::unreadable(copy, name, errno);
    if (copyInfo.st_size != size)
        return Result::mismatch(copy, name);
    if (!pushed)
        dropPages(copy);

    auto report = [&](int64_t bytes) {
        if (progress)
            progress(base + bytes);
    };
    if (size < kParallelSize) {
        const Digest original = hash(source, size, false, stops, buffers, nullptr);
        if (original.kind != Digest::Kind::done)
            return combine(original, Digest::failed(EIO), copy, name);
        return combine(original, hash(copy, size, true, stops, buffers, report), copy, name);
    }

    struct Shared {
        std::mutex lock;
        std::condition_variable finished;
        int64_t bytes = 0;
        Digest digest = Digest::failed(EIO);
        bool done = false;
    } shared;
    Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated)->async([&] {
        Digest digest = hash(source, size, false, stops, buffers, [&](int64_t bytes) {
            std::lock_guard guard(shared.lock);
            shared.bytes = bytes;
        });
        std::lock_guard guard(shared.lock);
        shared.digest = digest;
        shared.done = true;
        shared.finished.notify_all();
    });
    const Digest copied = hash(
        copy, size, true, stops, buffers,
        [&](int64_t bytes) {
            int64_t original;
            {
                std::lock_guard guard(shared.lock);
                original = shared.bytes;
            }
            report(std::min(bytes, original));
        },
        true);
    Digest original;
    {
        std::unique_lock guard(shared.lock);
        shared.finished.wait(guard, [&] { return shared.done; });
        original = shared.digest;
    }
    // The copy may have finished first: its last report counted only what both sides had read.
    if (original.kind == Digest::Kind::done && copied.kind == Digest::Kind::done)
        report(size);
    return combine(original, copied, copy, name);
}

// Small files are checked this many at a time: each waits on the drive for most of its check,
// so several keep it busy where one at a time leaves it idle between them. At most half the
// global queue's threads, so that the rest of the app still gets some.
const int kCheckers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 8);
// Files queued at most: enough that checkers never wait for a slow one before them, nor a copy
// for the push of the files it finished.
constexpr size_t kQueued = 4096;
// Files copied meanwhile are pushed together once there are this many or this many bytes (or
// the copy is done): each syncfs costs the drive a flush of its metadata.
constexpr size_t kPushFiles = 512;
constexpr int64_t kPushBytes = 32 << 20;

// The file pairs of one folder. Files below kParallelSize are checked several at a time by
// checkers on a queue of the check's own, larger ones on the calling thread once everything
// before them is in. Results are taken in the order the pairs came, so the outcome is the one of
// checking one file after the other: the first result that is not a match ends the check, and
// the checks behind it are abandoned at their next read. Progress is reported on the calling
// thread, as files are taken.
//
// Unless `pushed`, pairs come while their folder is still being copied: each waits for a syncfs
// of `pushFd` that began after it came, one syncfs for all that came meanwhile (without a
// descriptor each pair is pushed by itself).
//
// The checkers and the pusher are started together and live as long as the check, on a queue of
// its own: while they wait for work they hold no thread of the global queue.
class OrderedChecks {
public:
    OrderedChecks(const TransferControl &control, Progress progress, bool pushed, int pushFd = -1)
        : control_(control), progress_(std::move(progress)), pushed_(pushed), pushFd_(pushFd),
          queue_(Platform::Dispatch::makeConcurrentQueue("copy-check",
                                                         Platform::Dispatch::QoS::userInitiated)) {
        std::lock_guard guard(lock_);
        for (int i = 0; i < kCheckers; ++i)
            start([this] { checker(); });
        if (pushes())
            start([this] { pusher(); });
    }
    ~OrderedChecks() {
        std::unique_lock guard(lock_);
        abandoned_ = true;
        leaving_ = true;
        ready_.notify_all();
        pushable_.notify_all();
        done_.wait(guard, [&] { return tasks_ == 0; });
    }
    OrderedChecks(const OrderedChecks &) = delete;
    OrderedChecks &operator=(const OrderedChecks &) = delete;

    // Queues a pair of `size` bytes (the source's, as the walk saw it); false once the check has
    // ended.
    bool add(std::string source, std::string copy, std::string name, int64_t size) {
        if (size >= kParallelSize) {
            if (!drain())
                return false;
            Result result = checkPair(
                source, copy, name, Stops{control_}, buffers_, 0,
                [&](int64_t bytes) { report(bytes); }, pushed_);
            return settle(std::move(result), size);
        }
        std::unique_lock guard(lock_);
        // What is in is taken at once, so that a failure ends a copy that goes on meanwhile.
        while (!ended_ && !queued_.empty() && (queued_.front()->done || queued_.size() >= kQueued))
            takeFirst(guard);
        if (ended_)
            return false;
        auto pair = std::make_shared<Pair>(
            Pair{std::move(source), std::move(copy), std::move(name), size, false, {}});
        queued_.push_back(pair);
        if (pushes()) {
            unpushedBytes_ += pair->size;
            unpushed_.push_back(std::move(pair));
            if (pushDue())
                pushable_.notify_one();
        } else {
            waiting_.push_back(std::move(pair));
            ready_.notify_one();
        }
        return true;
    }

    // Takes the results that are in, in order, without waiting; false once the check has ended.
    bool poll() {
        std::unique_lock guard(lock_);
        while (!ended_ && !queued_.empty() && queued_.front()->done)
            takeFirst(guard);
        return !ended_;
    }

    // Ends the check with a result met in its place, after everything before it.
    void end(Result result) {
        if (drain())
            settle(std::move(result), 0);
    }

    // The first result that is not a match, else match; waits for everything queued.
    Result finish() {
        drain();
        std::lock_guard guard(lock_);
        return ended_ ? *ended_ : Result::match();
    }

private:
    struct Pair {
        std::string source, copy, name;
        int64_t size = 0;
        bool done = false;
        Result result;
    };

    bool pushes() const { return !pushed_ && pushFd_ >= 0; }

    void start(Platform::Dispatch::Work work) {
        ++tasks_;
        queue_->async(std::move(work));
    }

    bool pushDue() const {
        return !unpushed_.empty() &&
               (draining_ || unpushed_.size() >= kPushFiles || unpushedBytes_ >= kPushBytes);
    }

    // Pushes what came whenever a push is due, then hands it to the checkers.
    void pusher() {
        std::unique_lock guard(lock_);
        for (;;) {
            pushable_.wait(guard, [&] { return leaving_ || abandoned_ || pushDue(); });
            if (leaving_ || abandoned_)
                break;
            const size_t count = unpushed_.size();
            guard.unlock();
            ::syncfs(pushFd_);
            guard.lock();
            for (size_t i = 0; i < count; ++i) {
                unpushedBytes_ -= unpushed_.front()->size;
                waiting_.push_back(std::move(unpushed_.front()));
                unpushed_.pop_front();
            }
            ready_.notify_all();
        }
        --tasks_;
        done_.notify_all();
    }

    // Checks waiting pairs until the check ends.
    void checker() {
        const Stops stops{control_, &abandoned_};
        std::unique_lock guard(lock_);
        for (;;) {
            ready_.wait(guard, [&] { return leaving_ || abandoned_ || !waiting_.empty(); });
            if (leaving_ || abandoned_)
                break;
            const std::shared_ptr<Pair> pair = std::move(waiting_.front());
            waiting_.pop_front();
            guard.unlock();
            Result result = checkPair(pair->source, pair->copy, pair->name, stops, buffers_, 0, {},
                                      pushed_ || pushes());
            guard.lock();
            pair->result = std::move(result);
            pair->done = true;
            if (!queued_.empty() && queued_.front() == pair)
                done_.notify_all();
        }
        --tasks_;
        done_.notify_all();
    }

    // Takes the results of everything queued, in order; false once the check has ended.
    bool drain() {
        std::unique_lock guard(lock_);
        draining_ = true; // whatever came is pushed
        pushable_.notify_one();
        while (!ended_ && !queued_.empty())
            takeFirst(guard);
        draining_ = false;
        return !ended_;
    }

    void takeFirst(std::unique_lock<std::mutex> &guard) {
        const std::shared_ptr<Pair> first = queued_.front();
        done_.wait(guard, [&] { return first->done; });
        queued_.pop_front();
        guard.unlock();
        settle(std::move(first->result), first->size);
        guard.lock();
    }

    // Counts in a result taken in order; false when it ends the check.
    bool settle(Result result, int64_t size) {
        if (result.kind != Result::Kind::match) {
            std::lock_guard guard(lock_);
            ended_ = std::move(result);
            abandoned_ = true;
            ready_.notify_all();
            pushable_.notify_all();
            return false;
        }
        base_ += size;
        report(0);
        return true;
    }

    // Bytes checked: those of the files taken so far and `more`; never less than reported before.
    void report(int64_t more) {
        if (base_ + more <= reported_)
            return;
        reported_ = base_ + more;
        if (progress_)
            progress_(reported_);
    }

    const TransferControl &control_;
    const Progress progress_;
    const bool pushed_;
    const int pushFd_;
    const Platform::Dispatch::QueuePtr queue_;
    Buffers buffers_;
    int64_t base_ = 0;      // bytes of the files taken in order; calling thread only
    int64_t reported_ = -1; // calling thread only
    std::mutex lock_;
    std::condition_variable ready_;              // a pair waits to be checked, or the check ends
    std::condition_variable pushable_;           // a push is due, or the check ends
    std::condition_variable done_;               // the first queued pair is done, or a task ended
    std::deque<std::shared_ptr<Pair>> queued_;   // in the order they came, until taken
    std::deque<std::shared_ptr<Pair>> unpushed_; // waiting for a syncfs
    std::deque<std::shared_ptr<Pair>> waiting_;  // pushed, not yet started
    int64_t unpushedBytes_ = 0;
    std::optional<Result> ended_;
    std::atomic<bool> abandoned_{false};
    bool draining_ = false;
    bool leaving_ = false;
    int tasks_ = 0; // checkers and the pusher
};

struct FolderCheck {
    const std::string &source;
    const std::string &copy;
    const std::set<std::string> &skip; // relative paths
    const TransferControl &control;
    OrderedChecks &checks;

    // Queues every pair of the folder in walk order; false once the check has ended.
    bool walk(int dirFd, const std::string &relative) {
        std::vector<std::string> names;
        if (const int error = TreeCopy::listNames(dirFd, names); error != 0)
            return stop(Result::unreadable(copy + "/" + relative, relative, error));
        for (const auto &name : names) {
            if (control.cancelled())
                return stop(Result::cancelled());
            const std::string path = relative.empty() ? name : relative + "/" + name;
            struct stat info {};
            if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                return stop(Result::unreadable(copy + "/" + path, path, errno));
            if (S_ISDIR(info.st_mode)) {
                FileDescriptor child(
                    ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!child.valid())
                    return stop(Result::unreadable(copy + "/" + path, path, errno));
                if (!walk(child.get(), path))
                    return false;
                continue;
            }
            if (!S_ISREG(info.st_mode) || name.starts_with("._") || skip.contains(path))
                continue;
            if (!checks.add(source + "/" + path, copy + "/" + path, path, info.st_size))
                return false;
        }
        return true;
    }

    bool stop(Result result) {
        checks.end(std::move(result));
        return false;
    }
};

} // namespace

Result check(const std::filesystem::path &source, const std::filesystem::path &copy,
             const std::set<std::string> &skip, const TransferControl &control,
             const Progress &progress) {
    const std::string sourcePath = source.string();
    const std::string copyPath = copy.string();
    const std::string name = lastComponent(source);
    struct stat info {};
    if (::lstat(sourcePath.c_str(), &info) != 0)
        return Result::unreadable(copyPath, name, errno);
    if (S_ISREG(info.st_mode))
        return checkFile(sourcePath, copyPath, name, control, 0, progress);
    if (!S_ISDIR(info.st_mode))
        return Result::match();

    FileDescriptor root(
        ::open(sourcePath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid())
        return Result::unreadable(copyPath, name, EIO);
    // One push of the whole drive's written data instead of an fsync per file.
    if (FileDescriptor copyRoot(::open(copyPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        copyRoot.valid())
        ::syncfs(copyRoot.get());
    const std::set<std::string> relativeSkip = relativeSkips(skip, source);
    OrderedChecks checks(control, progress, true);
    FolderCheck folder{sourcePath, copyPath, relativeSkip, control, checks};
    folder.walk(root.get(), "");
    Result result = checks.finish();
    if (result.kind == Result::Kind::match && control.cancelled())
        return Result::cancelled();
    return result;
}

Result checkFile(const std::string &source, const std::string &copy, const std::string &name,
                 const TransferControl &control, int64_t base, const Progress &progress) {
    Buffers buffers;
    return checkPair(source, copy, name, Stops{control}, buffers, base, progress, false);
}

struct FolderChecks::State {
    State(FileDescriptor root, const TransferControl &control, Progress progress)
        : root(std::move(root)), checks(control, std::move(progress), false, this->root.get()),
          control(control) {}
    FileDescriptor root;
    OrderedChecks checks;
    const TransferControl &control;
};

FolderChecks::FolderChecks(const std::filesystem::path &copy, const TransferControl &control,
                           Progress progress)
    : state_(std::make_unique<State>(
          FileDescriptor(::open(copy.parent_path().empty() ? "." : copy.parent_path().c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          control, std::move(progress))) {}

FolderChecks::~FolderChecks() = default;

bool FolderChecks::add(std::string source, std::string copy, std::string name, int64_t size) {
    return state_->checks.add(std::move(source), std::move(copy), std::move(name), size);
}

bool FolderChecks::poll() {
    return state_->checks.poll();
}

Result FolderChecks::finish() {
    Result result = state_->checks.finish();
    if (result.kind == Result::Kind::match && state_->control.cancelled())
        return Result::cancelled();
    return result;
}

std::set<std::string> relativeSkips(const std::set<std::string> &paths,
                                    const std::filesystem::path &folder) {
    std::set<std::string> roots;
    auto addRoot = [&](std::string root) {
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        if (root != "/")
            root += "/";
        roots.insert(root);
    };
    std::error_code ignored;
    addRoot(folder.string());
    addRoot(folder.lexically_normal().string());
    addRoot(std::filesystem::weakly_canonical(folder, ignored).string());
    auto relative = [&](const std::string &path) -> std::optional<std::string> {
        for (const auto &root : roots)
            if (path.size() > root.size() && path.starts_with(root))
                return path.substr(root.size());
        return std::nullopt;
    };
    std::set<std::string> result;
    for (const auto &path : paths) {
        auto inside = relative(std::filesystem::path(path).lexically_normal().string());
        if (!inside)
            inside = relative(std::filesystem::weakly_canonical(path, ignored).string());
        if (inside)
            result.insert(*inside);
    }
    return result;
}

void dropCachedPages(const std::string &path) {
    dropPages(path);
}

} // namespace Tarsel::CopyCheck
