// fsck.tarsel and mkfs.tarsel as programs on image files; ntfs-3g's tools judge the result.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

using namespace tarsel::test;

namespace {

const std::string bin = TARSEL_BIN_DIR;

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

TEST(Programs, FormatThenCheckAndRepair) {
    TempDir dir;
    const std::string image = (dir / "disk.img").string();
    // The stream is a temporary, closed at the end of the statement, so all 33554432 zero bytes
    // are in the file before mkfs.tarsel opens it.
    std::ofstream(image, std::ios::binary) << std::string(32 << 20, '\0');

    const CommandResult formatted = runCommand({bin + "/mkfs.tarsel", "-L", "Made Here", image});
    ASSERT_EQ(formatted.exitCode, 0) << formatted.output;
    EXPECT_TRUE(contains(formatted.output, "Formatted as NTFS.")) << formatted.output;
    EXPECT_TRUE(contains(runCommand({"ntfslabel", "--no-action", image}).output, "Made Here"));
    EXPECT_EQ(runCommand({"ntfsfix", "-n", image}).exitCode, 0);

    const CommandResult checked = runCommand({bin + "/fsck.tarsel", "-n", image});
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_TRUE(contains(checked.output, "The NTFS volume passed the check")) << checked.output;

    // A zeroed backup boot sector: found by a check, mended by a repair.
    {
        const int fd = ::open(image.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string zeros(512, '\0');
        // NTFS keeps a copy of its boot sector in the volume's last sector, here the 512 bytes
        // from offset 33553920.
        ASSERT_EQ(::pwrite(fd, zeros.data(), zeros.size(), (32 << 20) - 512), 512);
        ::close(fd);
    }
    // With -n the check only reports, so the damage is still there for the repair that follows.
    const CommandResult found = runCommand({bin + "/fsck.tarsel", "-n", image});
    // The program passes the errno value on as its exit code, which sets found damage apart from
    // other failures.
    EXPECT_EQ(found.exitCode, EILSEQ) << found.output;
    EXPECT_TRUE(contains(found.output, "Problems found. A repair can fix them.")) << found.output;
    const CommandResult repaired = runCommand({bin + "/fsck.tarsel", "-y", image});
    EXPECT_EQ(repaired.exitCode, 0) << repaired.output;
    EXPECT_TRUE(contains(repaired.output, "The NTFS volume was repaired.")) << repaired.output;
    // Confirms the repair with a foreign tool, not just with the program's own message.
    EXPECT_EQ(runCommand({"ntfsfix", "-n", image}).exitCode, 0);
}

} // namespace
