#include "Files/Transfers/CopyCheck.h"

#include "Files/Transfers/FileIO.h"
#include "Files/Transfers/TreeCopy.h"
#include "Platform/Dispatch/Dispatch.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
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

// Waits out a pause; true when the job was stopped.
bool stopRequested(const TransferControl &control) {
    while (control.paused() && !control.cancelled())
        std::this_thread::sleep_for(100ms);
    return control.cancelled();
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

// Hashes a file from the start. The copy side reads around the page cache: O_DIRECT where the
// file system takes it, else plain reads with the pages dropped behind each chunk.
Digest hash(const std::string &path, bool copySide, const TransferControl &control,
            const std::function<void(int64_t)> &onBytes) {
    bool direct = copySide;
    FileDescriptor fd(
        fileIO().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC | (direct ? O_DIRECT : 0), 0));
    if (!fd.valid() && direct && errno == EINVAL) {
        direct = false;
        fd = FileDescriptor(fileIO().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    }
    if (!fd.valid())
        return Digest::failed(errno);
    Buffer buffer = makeBuffer();
    if (!buffer)
        return Digest::failed(ENOMEM);
    Sha256 sha;
    off_t offset = 0;
    for (;;) {
        if (stopRequested(control))
            return Digest::cancelled();
        const ssize_t got = fileIO().pread(fd.get(), buffer.get(), kBufferSize, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (direct && errno == EINVAL) { // the server takes no direct reads after all
                direct = false;
                fd = FileDescriptor(
                    fileIO().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0));
                if (!fd.valid())
                    return Digest::failed(errno);
                continue;
            }
            return Digest::failed(errno);
        }
        if (got == 0)
            return sha.finish();
        sha.update(buffer.get(), static_cast<size_t>(got));
        if (copySide && !direct)
            ::posix_fadvise(fd.get(), offset, got, POSIX_FADV_DONTNEED);
        offset += got;
        if (onBytes)
            onBytes(offset);
    }
}

void dropPages(const std::string &path, bool push) {
    FileDescriptor fd(fileIO().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!fd.valid())
        return;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || info.st_size <= 0)
        return;
    if (push)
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
                 const TransferControl &control, int64_t base, const Progress &progress,
                 bool pushed) {
    struct stat sourceInfo {
    }, copyInfo{};
    const int64_t size = ::lstat(source.c_str(), &sourceInfo) == 0 ? sourceInfo.st_size : 0;
    if (::lstat(copy.c_str(), &copyInfo) != 0)
        return errno == ENOENT ? Result::mismatch(copy, name)
                               : Result::unreadable(copy, name, errno);
    if (copyInfo.st_size != size)
        return Result::mismatch(copy, name);
    dropPages(copy, !pushed);

    auto report = [&](int64_t bytes) {
        if (progress)
            progress(base + bytes);
    };
    if (size < kParallelSize) {
        const Digest original = hash(source, false, control, nullptr);
        if (original.kind != Digest::Kind::done)
            return combine(original, Digest::failed(EIO), copy, name);
        return combine(original, hash(copy, true, control, report), copy, name);
    }

    struct Shared {
        std::mutex lock;
        std::condition_variable finished;
        int64_t bytes = 0;
        Digest digest = Digest::failed(EIO);
        bool done = false;
    } shared;
    Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated)->async([&] {
        Digest digest = hash(source, false, control, [&](int64_t bytes) {
            std::lock_guard guard(shared.lock);
            shared.bytes = bytes;
        });
        std::lock_guard guard(shared.lock);
        shared.digest = digest;
        shared.done = true;
        shared.finished.notify_all();
    });
    const Digest copied = hash(copy, true, control, [&](int64_t bytes) {
        int64_t original;
        {
            std::lock_guard guard(shared.lock);
            original = shared.bytes;
        }
        report(std::min(bytes, original));
    });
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

struct FolderCheck {
    FolderCheck(const std::string &source, const std::string &copy,
                const std::set<std::string> &skip, const TransferControl &control,
                const Progress &progress)
        : source(source), copy(copy), skip(skip), control(control), progress(progress) {}

    const std::string &source;
    const std::string &copy;
    const std::set<std::string> &skip; // relative paths
    const TransferControl &control;
    const Progress &progress;
    int64_t base = 0;

    // The first result that ends the check, or match when the folder holds nothing that differs.
    Result walk(int dirFd, const std::string &relative) {
        std::vector<std::string> names;
        if (const int error = TreeCopy::listNames(dirFd, names); error != 0)
            return Result::unreadable(copy + "/" + relative, relative, error);
        for (const auto &name : names) {
            if (control.cancelled())
                return Result::cancelled();
            const std::string path = relative.empty() ? name : relative + "/" + name;
            struct stat info {};
            if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                return Result::unreadable(copy + "/" + path, path, errno);
            if (S_ISDIR(info.st_mode)) {
                FileDescriptor child(
                    ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!child.valid())
                    return Result::unreadable(copy + "/" + path, path, errno);
                Result inner = walk(child.get(), path);
                if (inner.kind != Result::Kind::match)
                    return inner;
                continue;
            }
            if (!S_ISREG(info.st_mode) || name.starts_with("._") || skip.contains(path))
                continue;
            Result result = checkPair(source + "/" + path, copy + "/" + path, path, control, base,
                                      progress, true);
            if (result.kind != Result::Kind::match)
                return result;
            base += info.st_size;
        }
        return Result::match();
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
    FolderCheck folder{sourcePath, copyPath, relativeSkip, control, progress};
    Result result = folder.walk(root.get(), "");
    if (result.kind == Result::Kind::match && control.cancelled())
        return Result::cancelled();
    return result;
}

Result checkFile(const std::string &source, const std::string &copy, const std::string &name,
                 const TransferControl &control, int64_t base, const Progress &progress) {
    return checkPair(source, copy, name, control, base, progress, false);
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
    dropPages(path, true);
}

} // namespace Tarsel::CopyCheck
