// Name normalisation: composed into ntfs-3g, the host's chosen form out of it.
#include <gtest/gtest.h>

extern "C" {
#include "bridge_internal.h"
}

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Names returned by the bridge are released with free(), not delete. A unique_ptr skips its
// deleter on null, so a failed conversion can be wrapped too.
struct FreeDeleter {
    void operator()(char *p) const { std::free(p); }
};
using Owned = std::unique_ptr<char, FreeDeleter>;

// The bytes are escaped so that saving the source cannot change their form. A hex escape takes in
// every hex digit after it, so a letter from a to f must not directly follow one.
const std::string kComposed = "Caf\xC3\xA9 \xC3\x85ngstr\xC3\xB6m";      // Café Ångström
const std::string kDecomposed = "Cafe\xCC\x81 A\xCC\x8Angstro\xCC\x88m"; // the same, NFD
const std::string kHangulComposed = "\xED\x95\x9C";                      // 한
const std::string kHangulDecomposed = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB";

class Names : public ::testing::Test {
protected:
    // The form is global to the process and outlives a test; ComeOutInTheHostsForm expects to
    // start from the stored one.
    void TearDown() override { ntfsb_set_name_form(NTFSB_NAME_FORM_STORED); }
    static std::string toLibrary(const std::string &name) {
        Owned out(ntfsb_name_to_library(name.c_str()));
        EXPECT_NE(out, nullptr);
        // Null becomes "", which would pass for the empty name, so the check above is what tells a
        // failure apart.
        return out ? out.get() : "";
    }
    static std::string toHost(const std::string &name) {
        Owned out(ntfsb_name_to_host(name.c_str()));
        EXPECT_NE(out, nullptr);
        return out ? out.get() : "";
    }
};

TEST_F(Names, GoIntoTheLibraryComposed) {
    // The element type is deduced from the first entry alone, so whichever entry comes first must
    // spell out std::pair.
    for (const auto &[in, out] : {std::pair{kDecomposed, kComposed},
                                  {kComposed, kComposed},
                                  {kHangulDecomposed, kHangulComposed},
                                  {std::string("plain ASCII.txt"), std::string("plain ASCII.txt")},
                                  {std::string(), std::string()}})
        EXPECT_EQ(toLibrary(in), out);
}

TEST_F(Names, ComeOutInTheHostsForm) {
    EXPECT_EQ(ntfsb_get_name_form(), NTFSB_NAME_FORM_STORED);
    EXPECT_EQ(toHost(kComposed), kComposed);
    EXPECT_EQ(toHost(kDecomposed), kDecomposed) << "as stored, whatever the form";

    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    EXPECT_EQ(ntfsb_get_name_form(), NTFSB_NAME_FORM_DECOMPOSED);
    EXPECT_EQ(toHost(kComposed), kDecomposed);
    EXPECT_EQ(toHost(kHangulComposed), kHangulDecomposed);
    EXPECT_EQ(toHost("ascii"), "ascii");
}

TEST_F(Names, RefuseInvalidInput) {
    ntfsb_set_name_form(NTFSB_NAME_FORM_DECOMPOSED);
    // In turn: a byte UTF-8 never uses, a two-byte sequence cut after its lead byte, and the
    // encoded surrogate U+D800.
    for (const char *bad : {"bad\xFF", "cut \xC3", "\xED\xA0\x80 surrogate"}) {
        errno = 0;
        EXPECT_EQ(ntfsb_name_to_library(bad), nullptr) << bad;
        EXPECT_EQ(errno, EILSEQ);
        // Cleared again, or the EILSEQ left by the first call would satisfy the second check.
        errno = 0;
        EXPECT_EQ(ntfsb_name_to_host(bad), nullptr) << bad;
        EXPECT_EQ(errno, EILSEQ);
    }
    errno = 0;
    EXPECT_EQ(ntfsb_name_to_library(nullptr), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(ntfsb_name_to_host(nullptr), nullptr);
}

} // namespace

namespace {

// Looks for the library's path among the process's mappings; an unreadable maps file also gives
// false.
bool icuMapped() {
    FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[4096];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps))
        found = std::strstr(line, "libicuuc") != nullptr;
    std::fclose(maps);
    return found;
}

// ICU is loaded by the first name outside ASCII, not when the process starts.
TEST(NamesLoading, IcuIsLoadedByTheFirstNameThatNeedsIt) {
    // A loaded library stays visible to later tests, so this checks something only if no earlier
    // test converted a non-ASCII name.
    if (icuMapped())
        GTEST_SKIP() << "an earlier test in this process loaded ICU";
    Owned ascii(ntfsb_name_to_library("plain name.txt"));
    ASSERT_NE(ascii, nullptr);
    EXPECT_FALSE(icuMapped());
    Owned composed(ntfsb_name_to_library(kDecomposed.c_str()));
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed.get(), kComposed);
    EXPECT_TRUE(icuMapped());
}

} // namespace
