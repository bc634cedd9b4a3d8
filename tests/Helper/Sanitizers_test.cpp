// Labels, mount-point names, volume paths and the reading of a failed mount's output.
#include "HelperTesting.h"

#include "Helper/NTFSTool.h"
#include "Helper/Remount.h"

namespace Tarsel::Helper::test {
namespace {

// The expected values fix an order of steps: outer blanks go first, then leading hyphens, and what
// follows the hyphens is not trimmed again. So "- x" keeps its space as " x", and " - -" becomes
// "- -" and then " -". A label with nothing left becomes "NTFS".
TEST(Sanitizers, LabelsForTheTool) {
    const std::string forty(40, 'a');
    // The limit is 32 characters, and blanks are trimmed again after the cut: 31 a's, a space and
    // "b..." are cut behind the space, which then goes too, leaving 31. A letter with its
    // combining accent counts as one, so the last case keeps 31 e's plus the accented one and
    // drops only the x.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"  --Backup  ", "Backup"},
        {"- x", " x"},
        {std::string(31, 'a') + " b" + std::string(7, 'c'), std::string(31, 'a')},
        {forty, std::string(32, 'a')},
        {" --\t", "NTFS"},
        {" - -", " -"},
        {"\x01\x1f\x7f", "NTFS"},
        {"Ca\xcc\x81"
         "f\xc3\xa9\xe2\x80\x8b",
         "Ca\xcc\x81"
         "f\xc3\xa9"}, // a zero-width space goes
        {std::string(31, 'e') + "e\xcc\x81x", std::string(31, 'e') + "e\xcc\x81"},
    };
    for (const auto &[label, expected] : cases) {
        EXPECT_EQ(sanitizeLabel(label), expected) << label;
    }
}

TEST(Sanitizers, MountPointNames) {
    // Slash and colon become hyphens and a comma becomes a space, hence the two spaces before
    // "backup". Leading dots are dropped, so "." and ".." style names can't survive and end in the
    // fallback. The NUL case passes its length, since the literal alone would end at "a".
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {"My/Drive:2024, backup", "My-Drive-2024  backup"},
        {"...", "NTFS disk4s1"},
        {std::nullopt, "NTFS disk4s1"},
        {"", "NTFS disk4s1"},
        {" \n.hidden", "hidden"},
        {std::string("a\0b", 3), "ab"},
        {std::string(70, 'x'), std::string(64, 'x')},
        {std::string(63, 'x') + " y", std::string(63, 'x')},
        {"..", "NTFS disk4s1"},
    };
    for (const auto &[name, expected] : cases) {
        EXPECT_EQ(sanitizeVolumeName(name, "NTFS disk4s1"), expected) << name.value_or("(none)");
    }
}

TEST(Sanitizers, VolumePathsAreStandardisedBeforeTheyAreTested) {
    FakeSystem fake;
    const auto system = fake.system();
    const std::string media = system->volumesRoot;
    // A volume lies one or two levels below the root, counted after "." and ".." are resolved:
    // "/u/x/../Backup" passes as two levels, "/u/Backup/Folder" is three. The last case shares the
    // root's leading text but not its folder, so a bare prefix comparison would wrongly accept it.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {media + "/Backup", media + "/Backup"},
        {media + "/u/Backup/", media + "/u/Backup"},
        {media + "/u/./Backup", media + "/u/Backup"},
        {media + "/u/x/../Backup", media + "/u/Backup"},
        {media + "/../boot", std::nullopt},
        {media + "/u/../../boot", std::nullopt},
        {media, std::nullopt},
        {media + "/", std::nullopt},
        {media + "/u/Backup/Folder", std::nullopt},
        {"relative/Backup", std::nullopt},
        {media + "x/Backup", std::nullopt},
    };
    for (const auto &[path, expected] : cases) {
        EXPECT_EQ(standardizedVolumePath(*system, path), expected) << path;
    }
}

TEST(Sanitizers, AFailedMountIsReadWithoutItsDeviceAndMountPoint) {
    // The mount point contains the word "Busy" on purpose: a search of the raw output would take
    // any failure that names it for a busy drive.
    const auto failure = [](std::string output, bool timedOut = false) {
        ExecResult result;
        result.exitCode = 32;
        result.stderr = std::move(output);
        result.timedOut = timedOut;
        return mountFailureError(result, "/dev/sdb1", "/media/u/Busy Bee");
    };
    using Code = HelperError::Code;
    struct Case {
        HelperError error;
        Code code;
        std::string message;
    };
    // The first two outputs both name "Busy Bee", but only the second says "busy" outside the
    // path, so only that one is deviceBusy.
    for (const auto &c : std::vector<Case>{
             {failure("mount: /media/u/Busy Bee: /dev/sdb1 wrong fs type"), Code::mountFailed,
              "Tarsel couldn't mount the drive."},
             {failure("mount: /media/u/Busy Bee: /dev/sdb1 already mounted or mount point busy."),
              Code::deviceBusy, "The drive is busy."},
             {failure("mount: /mnt: unknown filesystem type 'tarsel'."), Code::extensionDisabled,
              "The Tarsel file system extension isn't enabled."},
             {failure("Resource busy"), Code::deviceBusy, "The drive is busy."},
             {failure("slow", true), Code::timeout, "Mounting the drive took too long."},
             {failure(""), Code::mountFailed, "Tarsel couldn't mount the drive."},
         }) {
        EXPECT_EQ(c.error.code, c.code) << c.error.detail.value_or("");
        EXPECT_EQ(c.error.message, c.message);
    }
    // The detail is the whole output, as it was.
    EXPECT_EQ(failure("  mount: /media/u/Busy Bee: Failed \n").detail,
              "mount: /media/u/Busy Bee: Failed");
}

} // namespace
} // namespace Tarsel::Helper::test
