/*
 * Decides whether the program open on a descriptor carries a signature made by the anchor's key,
 * and whether its bytes still match it. The descriptor leads to a path, the path to the ".sig"
 * text, and the text to a parsed identity that counts only once its signature has verified. The
 * program's bytes are hashed last and compared with the signed digest. A digest cache, shared
 * between threads under a mutex, can stand in for the hashing. Each failure ends the chain with
 * its own error code.
 */
#include "Platform/Security/CodeSigning.h"

#include "Platform/Security/Anchor.h"
#include "Platform/Security/SignatureFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <list>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Security {
namespace {

// Owns one descriptor and closes it on every return path. Copying is deleted because two owners
// would close the same number twice. A negative value from a failed open may be held and is not
// closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Verification failure(SecurityError::Code code, std::string description) {
    return Verification{std::nullopt, SecurityError{code, std::move(description)}};
}

// The path the descriptor was opened by, as the kernel names it now; nothing for a file that was
// deleted or replaced since.
std::optional<std::string> pathOf(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, PATH_MAX> buffer{};
    // readlink adds no terminator, so the length it returns bounds the string built below.
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    // Pipes and sockets read as names like "pipe:[123]", with no leading slash, and have no file
    // beside them to look for.
    if (length <= 0 || buffer[0] != '/') {
        return std::nullopt;
    }
    std::string path(buffer.data(), static_cast<size_t>(length));
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted)) {
        return std::nullopt;
    }
    return path;
}

// On failure `error` holds an errno value. The caller tells ENOENT (no signature) from everything
// else (unreadable), so it must be set on each failing path.
std::optional<std::string> readSignatureFile(const std::string &path, int &error) {
    // O_NONBLOCK keeps the open from waiting on a FIFO of that name, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. The fstat below then refuses both.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = EINVAL;
        return std::nullopt;
    }
    // One byte more than the limit: a longer file fills all 1025 bytes and parseSignatureFile
    // refuses it for its size, instead of a cut-off text being parsed.
    std::string text(largestSignatureFile + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(fd.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = errno;
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    text.resize(filled);
    return text;
}

// Ed25519 signs the message itself, so no digest is named at initialisation and the text is
// verified in a single call. EVP_DigestVerify returns 0 for a mismatch and may return a negative
// value for other errors, hence the comparison with 1.
bool signatureIsAnchored(const SignatureFile &file) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, anchorPublicKey,
                                    sizeof anchorPublicKey),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), file.signature.data(), file.signature.size(),
                            reinterpret_cast<const unsigned char *>(file.signedText.data()),
                            file.signedText.size()) == 1;
}

} // namespace

std::optional<std::string> sha256Hex(int fd) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    std::array<unsigned char, 1 << 16> buffer;
    // The position is kept here, so the result doesn't depend on where earlier reads left the
    // descriptor.
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got)) != 1) {
            return std::nullopt;
        }
        offset += got;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        return std::nullopt;
    }
    return hexOf(digest.data(), length);
}

// `mutex` guards `entries` and `reads`. `capacity` is set in the constructor and not changed
// afterwards.
struct DigestCache::State {
    struct Key {
        dev_t device;
        ino_t inode;
        off_t size;
        // Seconds and nanoseconds in one number: 5 s and 20 ns give 5000000020.
        long long changed; // nanoseconds
        bool operator==(const Key &) const = default;
    };
    size_t capacity;
    mutable std::mutex mutex;
    std::list<std::pair<Key, std::string>> entries; // most recently used first
    // Counts each hashing after a miss, including one that failed or whose digest wasn't kept.
    size_t reads = 0;
};

DigestCache::DigestCache(size_t capacity) : state_(std::make_unique<State>()) {
    state_->capacity = std::max<size_t>(capacity, 1);
}

// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares that type.
DigestCache::~DigestCache() = default;

// Looks up under the lock, hashes without it, then takes it again to record the result, so a large
// file being read doesn't hold up lookups on other threads.
std::optional<std::string> DigestCache::digestOf(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    const State::Key key{info.st_dev, info.st_ino, info.st_size,
                         info.st_ctim.tv_sec * 1000000000ll + info.st_ctim.tv_nsec};
    {
        std::lock_guard lock(state_->mutex);
        for (auto entry = state_->entries.begin(); entry != state_->entries.end(); ++entry) {
            if (entry->first == key) {
                // Moves the entry to the front without copying it, which keeps the list in order
                // of use. The iterator stays valid, so it can still be read below.
                state_->entries.splice(state_->entries.begin(), state_->entries, entry);
                return entry->second;
            }
        }
    }
    auto digest = sha256Hex(fd);
    struct stat after;
    // A file written while it was read has a new change time: its digest is not remembered.
    if (!digest || ::fstat(fd, &after) != 0 || after.st_ctim.tv_sec != info.st_ctim.tv_sec ||
        after.st_ctim.tv_nsec != info.st_ctim.tv_nsec || after.st_size != info.st_size) {
        // The caller still gets whatever digest was read. Storing it under the old key could tie
        // that key to bytes from both before and after the write.
        std::lock_guard lock(state_->mutex);
        ++state_->reads;
        return digest;
    }
    std::lock_guard lock(state_->mutex);
    ++state_->reads;
    state_->entries.emplace_front(key, *digest);
    // One entry is added at a time, so dropping one is enough: with a capacity of 64, the 65th
    // entry pushes out the least recently used.
    if (state_->entries.size() > state_->capacity) {
        state_->entries.pop_back();
    }
    return digest;
}

size_t DigestCache::reads() const {
    std::lock_guard lock(state_->mutex);
    return state_->reads;
}

// The cheap checks come first, and the program is hashed only after its signature has verified, so
// an unsigned or badly signed program costs no read of its contents.
Verification verifySignature(int fd, DigestCache *cache) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return failure(SecurityError::Code::unreadable, "The program is not a readable file.");
    }
    // A file of exactly 268435456 bytes still passes.
    if (info.st_size > largestProgram) {
        return failure(SecurityError::Code::unreadable,
                       "The program is larger than 256 MiB, so it isn't checked.");
    }
    const auto path = pathOf(fd);
    if (!path) {
        return failure(SecurityError::Code::notSigned,
                       "The program's file is gone, so its signature can't be found.");
    }
    int error = 0;
    const auto text = readSignatureFile(*path + ".sig", error);
    if (!text) {
        if (error == ENOENT) {
            return failure(SecurityError::Code::notSigned, *path + " is not signed.");
        }
        return failure(SecurityError::Code::unreadable,
                       "Couldn't read the signature of " + *path + ": " + std::strerror(error));
    }
    const auto file = parseSignatureFile(*text);
    // The parsed identity is only a claim until the anchor's key has verified the text it came
    // from, so this test must precede any use of it.
    if (!file || !signatureIsAnchored(*file)) {
        return failure(SecurityError::Code::invalidSignature,
                       "The signature of " + *path + " is not valid.");
    }
    const auto digest = cache ? cache->digestOf(fd) : sha256Hex(fd);
    if (!digest) {
        return failure(SecurityError::Code::unreadable, "Couldn't read " + *path + ".");
    }
    // Plain string comparison works because both sides are lower-case hex: the parser accepts no
    // other form and hexOf writes no other.
    if (*digest != file->identity.sha256) {
        return failure(SecurityError::Code::modified, *path + " was changed after it was signed.");
    }
    return Verification{file->identity, std::nullopt};
}

Verification verify(int fd, const CodeRequirement &requirement, DigestCache *cache) {
    Verification verification = verifySignature(fd, cache);
    // Earlier errors pass through unchanged, so requirementNotMet is reported only for a program
    // whose signature and digest were right.
    if (!verification) {
        return verification;
    }
    const CodeIdentity &identity = *verification.identity;
    // A requirement without a team accepts any team, or none. With team "red" required, a program
    // signed without a team fails, since an empty optional differs from "red".
    if (identity.identifier != requirement.identifier ||
        (requirement.team && identity.team != requirement.team)) {
        return failure(SecurityError::Code::requirementNotMet,
                       "The program is signed as " + identity.identifier + " (team " +
                           identity.team.value_or("none") + "), not as required.");
    }
    return verification;
}

Verification ownIdentity() {
    // The link opens the file being executed. verifySignature then asks for that descriptor's
    // path, so the ".sig" is looked for beside the real program, not under /proc.
    FileDescriptor fd(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failure(SecurityError::Code::unreadable, "Couldn't open the program's own file.");
    }
    return verifySignature(fd.get());
}

} // namespace Platform::Security
