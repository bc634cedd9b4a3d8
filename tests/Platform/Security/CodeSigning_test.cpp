/*
 * Signs copies of small system programs with signProgram and checks what verify and
 * verifySignature say about them. The signature lies beside the program, in a file of the same
 * name with .sig added, while the checks take an open descriptor. Tests therefore sign first and
 * open afterwards, except where that order is itself under test. The key file and the team come
 * from build definitions, and the first test checks the signature of the running test program
 * itself.
 */
#include "Platform/Security/CodeSigning.h"
#include "Platform/Security/Signer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Platform::Security;

namespace {

const std::string buildKey = TARSEL_SIGNING_KEY_FILE;
const std::string team = TARSEL_TEST_TEAM_IDENTIFIER;

// Holds a read-only descriptor for the length of a scope. A failed open leaves -1, which get()
// passes on and the destructor does not close.
class Fd {
public:
    explicit Fd(const fs::path &path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

void writeFile(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Writes a new Ed25519 private key as PEM, without cipher or passphrase, and returns its path. It
// stands for a signer other than the build.
std::string otherKey(const fs::path &path) {
    EVP_PKEY *key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    FILE *file = std::fopen(path.c_str(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    EVP_PKEY_free(key);
    return path;
}

// Makes a result comparable with an expected code: nullopt means accepted. The error is read only
// after a failed verification.
std::optional<SecurityError::Code> failureOf(const Verification &verification) {
    if (verification) {
        return std::nullopt;
    }
    return verification.error->code;
}

} // namespace

TEST(CodeSigning, TheBuildSignsEachProgramWithItsIdentifierAndTeam) {
    const auto own = ownIdentity();
    ASSERT_TRUE(own) << own.error->description;
    EXPECT_EQ(own.identity->identifier, "com.tarsel.tests.security");
    EXPECT_EQ(own.identity->team, team);
    // This link opens the program that is running, so the hash is taken from the very file
    // ownIdentity describes.
    Fd self("/proc/self/exe");
    EXPECT_EQ(own.identity->sha256, sha256Hex(self.get()));
    EXPECT_TRUE(verify(self.get(), {"com.tarsel.tests.security", team}));
    // A requirement that names no team is met by a program that has one.
    EXPECT_TRUE(verify(self.get(), {"com.tarsel.tests.security"}));
}

TEST(CodeSigning, OnlyTheUnchangedProgramSignedByTheAnchorsKeyMeetsItsRequirement) {
    tarsel::test::TempDir dir;
    const fs::path program = dir / "tool";
    const std::string otherKeyPath = otherKey(dir / "other.pem");
    const CodeRequirement requirement{"com.tarsel.app", team};
    struct Case {
        const char *name;
        // Runs once a fresh, unsigned copy of the program is in place and before that copy is
        // opened.
        std::function<void()> prepare;
        std::optional<SecurityError::Code> expected;
        CodeRequirement requirement;
    };
    const auto sign = [&](const std::string &identifier, std::optional<std::string> signTeam,
                          const std::string &key) {
        // A failed ASSERT inside a lambda leaves only the lambda, so the case still goes on to its
        // verification.
        ASSERT_EQ(signProgram(program, identifier, signTeam, key), std::nullopt);
    };
    const std::vector<Case> cases = {
        {"signed", [&] { sign("com.tarsel.app", team, buildKey); }, std::nullopt, requirement},
        {"unsigned", [] {}, SecurityError::Code::notSigned, requirement},
        {"changed byte",
         [&] {
             sign("com.tarsel.app", team, buildKey);
             std::fstream file(program, std::ios::in | std::ios::out | std::ios::binary);
             // One byte is overwritten in place after signing, so the size stays the same and only
             // the content differs from what was signed.
             file.seekp(100);
             file.put('\x7f');
         },
         SecurityError::Code::modified, requirement},
        {"other identifier", [&] { sign("com.tarsel.other", team, buildKey); },
         SecurityError::Code::requirementNotMet, requirement},
        {"other team", [&] { sign("com.tarsel.app", "OTHERTEAM1", buildKey); },
         SecurityError::Code::requirementNotMet, requirement},
        {"no team", [&] { sign("com.tarsel.app", std::nullopt, buildKey); },
         SecurityError::Code::requirementNotMet, requirement},
        {"other key", [&] { sign("com.tarsel.app", team, otherKeyPath); },
         SecurityError::Code::invalidSignature, requirement},
        {"identity edited after signing",
         [&] {
             sign("com.tarsel.other", team, buildKey);
             auto text = tarsel::test::readFile(program.string() + ".sig").value();
             // com.tarsel.other has 16 characters; com.tarsel.app has 14, and two newlines fill
             // the gap. The text keeps its length and now names the required identifier, but the
             // signature was made over the other one, so the right key does not help.
             text.replace(text.find("com.tarsel.other"), 16, "com.tarsel.app\n\n");
             writeFile(program.string() + ".sig", text);
         },
         SecurityError::Code::invalidSignature, requirement},
        {"garbage signature", [&] { writeFile(program.string() + ".sig", "not a signature\n"); },
         SecurityError::Code::invalidSignature, requirement},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the unsigned case would find the signature left behind by the case before
        // it.
        fs::remove(program.string() + ".sig");
        fs::copy_file("/bin/true", program, fs::copy_options::overwrite_existing);
        c.prepare();
        Fd fd(program);
        EXPECT_EQ(failureOf(verify(fd.get(), c.requirement)), c.expected);
    }
}

TEST(CodeSigning, ChecksTheBytesOfTheOpenFileNotWhateverThePathNamesLater) {
    tarsel::test::TempDir dir;
    const fs::path program = dir / "tool";
    fs::copy_file("/bin/true", program);
    ASSERT_EQ(signProgram(program, "com.tarsel.app", team, buildKey), std::nullopt);
    Fd original(program);
    // A different file put in its place, signature and all, does not lend its identity to the
    // file already open.
    fs::copy_file("/bin/false", dir / "replacement");
    // The rename points the path at another file, while the open descriptor stays with the first
    // one. The path is then signed anew, so a check that went by path alone would accept the old
    // descriptor.
    fs::rename(dir / "replacement", program);
    ASSERT_EQ(signProgram(program, "com.tarsel.app", team, buildKey), std::nullopt);
    EXPECT_EQ(failureOf(verifySignature(original.get())), SecurityError::Code::notSigned);
    Fd replacement(program);
    EXPECT_TRUE(verifySignature(replacement.get()));
}

TEST(CodeSigning, TheSignerRefusesNamesThatCouldForgeLinesOfTheSignature) {
    tarsel::test::TempDir dir;
    const fs::path program = dir / "tool";
    fs::copy_file("/bin/true", program);
    // An empty name, one whose newline would add a team line, one with a space and one of 129
    // characters. Each is tried as identifier beside a valid team, then as team beside a valid
    // identifier, so a refusal can only be due to that name.
    for (const std::string &name :
         std::vector<std::string>{"", "com.tarsel.app\nteam: X", "a b", std::string(129, 'a')}) {
        EXPECT_NE(signProgram(program, name, team, buildKey), std::nullopt) << name;
        EXPECT_NE(signProgram(program, "com.tarsel.app", name, buildKey), std::nullopt) << name;
    }
    EXPECT_FALSE(fs::exists(program.string() + ".sig"));
}

TEST(CodeSigning, ProgramsOverTheSizeLimitAreRefusedUnreadAndUnchangedOnesAreHashedOnce) {
    tarsel::test::TempDir dir;
    const fs::path program = dir / "tool";
    fs::copy_file("/bin/true", program);
    ASSERT_EQ(signProgram(program, "com.tarsel.app", team, buildKey), std::nullopt);
    const CodeRequirement requirement{"com.tarsel.app", team};
    DigestCache cache;
    {
        // Two separate opens of one unchanged file: the second check has to be answered from the
        // cache, which is why the count of reads stays at 1.
        Fd first(program);
        Fd second(program);
        EXPECT_TRUE(verify(first.get(), requirement, &cache));
        EXPECT_TRUE(verify(second.get(), requirement, &cache));
    }
    EXPECT_EQ(cache.reads(), 1u);

    // One byte changed in place, the size kept: read again, and the change is seen.
    {
        // Opening for both input and output does not truncate the file. The stream closes at the
        // end of this block, so the byte is written out before the file is opened again.
        std::fstream file(program, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(300);
        file.put('\x5a');
    }
    Fd changed(program);
    EXPECT_EQ(failureOf(verify(changed.get(), requirement, &cache)), SecurityError::Code::modified);
    EXPECT_EQ(cache.reads(), 2u);

    // 200 GB, nearly all of it a hole: refused at once, without a byte hashed.
    fs::resize_file(program, 200ull << 30);
    Fd huge(program);
    EXPECT_EQ(failureOf(verify(huge.get(), requirement, &cache)), SecurityError::Code::unreadable);
    // The limit must hold without a cache too. The count below, still 2, shows that the cached
    // call did not read the file either.
    EXPECT_EQ(failureOf(verify(huge.get(), requirement)), SecurityError::Code::unreadable);
    EXPECT_EQ(cache.reads(), 2u);
}
