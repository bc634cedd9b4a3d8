/*
 * Runs option lists through applyTaskOptions and compares the four resulting settings with a
 * table; a separate test starts from settings that are already read-only.
 */
#include "TarselMountOptions.h"

#include <gtest/gtest.h>

namespace {

struct GrammarCase {
    std::vector<std::string> options;
    TarselMountOptions expected;
};

// The defaults stand for fields that the options leave alone, so they must equal those of a fresh
// TarselMountOptions.
TarselMountOptions with(bool readOnly, uint32_t uid = 99, uint32_t gid = 99, uint32_t mode = 0777) {
    return {readOnly, uid, gid, mode};
}

TEST(MountOptions, GrammarTable) {
    // Some rows worth knowing: umask=022 takes its bits from 0777 and leaves 0755; mode 1777 keeps
    // only 0777; -1 wraps to 4294967295; "abc" reads as 0 and " +42x" as 42. After "-f" the "-o"
    // is taken as its value, so the rdonly behind it has no effect.
    const std::vector<GrammarCase> cases = {
        {{}, with(false)},
        {{"-o", "rdonly"}, with(true)},
        {{"-ordonly"}, with(true)},
        {{"-o", "nobrowse, ro"}, with(true)},
        {{"-o", "rw,rdonly"}, with(true)},
        {{"-o", "\tro\t"}, with(true)},
        {{"-o", "RDONLY"}, with(false)},
        {{"-o", "rdonlyx"}, with(false)},
        {{"-o", "umask=022"}, with(false, 99, 99, 0755)},
        {{"-m", "755"}, with(false, 99, 99, 0755)},
        {{"-m", "1777"}, with(false, 99, 99, 0777)},
        {{"-m755"}, with(false, 99, 99, 0755)},
        {{"-o", "uid=501,gid=20"}, with(false, 501, 20)},
        {{"-u", "abc"}, with(false, 0)},
        {{"-u", " +42x"}, with(false, 42)},
        {{"-g", "-1"}, with(false, 99, 4294967295u)},
        {{"-o", "uid=-1"}, with(false, 4294967295u)},
        {{"-f", "-o", "rdonly"}, with(false)},
        {{"-u", "7", "-o"}, with(false, 7)},
        {{"-", "rdonly", "ro"}, with(false)},
        {{"-x", "1", "-o", "ro"}, with(true)},
        {{"-o", "uid=1", "-o", "uid=2"}, with(false, 2)},
        {{"-o", ",,ro,,"}, with(true)},
    };
    for (const auto &c : cases) {
        // Fresh for each row, so no setting carries over.
        TarselMountOptions settings;
        applyTaskOptions(c.options, settings);
        std::string shown;
        for (const auto &o : c.options)
            shown += "[" + o + "]";
        EXPECT_EQ(settings.wantReadOnly, c.expected.wantReadOnly) << shown;
        EXPECT_EQ(settings.uid, c.expected.uid) << shown;
        EXPECT_EQ(settings.gid, c.expected.gid) << shown;
        EXPECT_EQ(settings.baseMode, c.expected.baseMode) << std::oct << shown;
    }
}

TEST(MountOptions, NoOptionClearsAnEarlierReadOnly) {
    TarselMountOptions settings;
    // Set beforehand to show that "rw" does not clear it: the value stays true.
    settings.wantReadOnly = true;
    applyTaskOptions({"-o", "rw"}, settings);
    EXPECT_TRUE(settings.wantReadOnly);
}

} // namespace
