// The NVMe health parser on pages built byte by byte at the offsets of the SMART / Health
// Information log and the Identify Controller data, and the reading of them through the
// admin-command seam.
#include "Drives/Core/Tools/NVMeSMART.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <limits>
#include <unistd.h>
#include <vector>

#include "TestSupport.h"

#include <filesystem>

namespace {

using Tarsel::NVMeSMART;
namespace fs = std::filesystem;

// A log page, all zero but for the fields set at their offsets (little-endian).
struct Page {
    // The braces zero the page, so a field that no test sets reads as 0. 512 bytes is the one
    // length `parse` accepts.
    std::array<uint8_t, 512> bytes{};
    // Writes the lowest byte first: `set(1, 314, 2)` puts 0x3A at offset 1 and 0x01 at offset 2,
    // as 314 is 0x013A. `length` may be 8 at most, since a shift by 64 bits is undefined, and the
    // field must end within the page because the index is not checked. Returning the page lets
    // calls be chained.
    Page &set(size_t offset, uint64_t value, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return *this;
    }
};

// The healthy drive: 41 °C (314 K), nothing used, 98 % spare over a threshold of 10 %, 15 data
// units written, 408 hours on, one unsafe shutdown; the higher halves of the 128-bit counters
// hold garbage that must not be read.
Page healthyPage() {
    Page page;
    // The temperature starts at the odd offset 1, so it can't be read as an aligned 16-bit number.
    page.set(1, 314, 2).set(3, 98, 1).set(4, 10, 1).set(5, 0, 1);
    // Each counter takes 16 bytes: the lower half at 48 holds the value, the upper half at 56 the
    // garbage. A parser that took the upper half into account would fail the checks for written
    // bytes, hours and shutdowns.
    page.set(48, 15, 8).set(56, 0xFFFF'FFFF'FFFF'FFFF, 8);
    page.set(128, 408, 8).set(136, 0xDEAD, 8);
    page.set(144, 1, 8).set(152, 0xBEEF, 8);
    return page;
}

// Pads with spaces to the fixed 40 bytes and cuts longer text. The length comes from the view, so
// zero bytes inside the text are copied too.
std::array<uint8_t, 40> modelField(std::string_view text) {
    std::array<uint8_t, 40> field;
    field.fill(' ');
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
    return field;
}

TEST(NVMeSMART, ReadsEveryFieldAtItsOffset) {
    const Page page = healthyPage();
    const auto model = modelField("Fast NVMe SSD 1TB");
    // `parse` takes the model as an optional span, so the array is turned into a span explicitly;
    // `std::nullopt` in its place means that no Identify data was read.
    const auto log = NVMeSMART::parse(page.bytes, std::span<const uint8_t>(model));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->criticalWarning, 0);
    // Kelvin to Celsius in whole degrees: 314 - 273 = 41.
    EXPECT_EQ(log->temperatureCelsius, 41);
    EXPECT_EQ(log->availableSpare, 98);
    EXPECT_EQ(log->availableSpareThreshold, 10);
    EXPECT_EQ(log->percentageUsed, 0);
    // A data unit is 1000 blocks of 512 bytes, so 15 units are 7,680,000 bytes.
    EXPECT_EQ(log->bytesWritten, 15u * 512000u);
    EXPECT_EQ(log->powerOnHours, 408u);
    EXPECT_EQ(log->unsafeShutdowns, 1u);
    // `healthyPage` never sets this counter, so it shows the zero of the blank page.
    EXPECT_EQ(log->mediaErrors, 0u);
    EXPECT_EQ(log->model, "Fast NVMe SSD 1TB");
}

TEST(NVMeSMART, FieldsAtTheirLimits) {
    // Each case overwrites one field of the healthy page, and `check` looks at that field alone.
    struct Case {
        const char *what;
        size_t offset;
        uint64_t value;
        size_t length;
        std::function<void(const NVMeSMART::Log &)> check;
    };
    // 263 K is -10 °C. 0x0161 is 353 K and so 80 °C; the low byte alone would be 97 K. A byte
    // count beyond 64 bits stops at the maximum and does not wrap: 36,028,797,018,963 units of
    // 512,000 bytes still fit, one more would not. Wear above 100 % is passed on uncut.
    const std::vector<Case> cases{
        {"0 K is no temperature", 1, 0, 2, [](auto &l) { EXPECT_FALSE(l.temperatureCelsius); }},
        {"below freezing", 1, 263, 2, [](auto &l) { EXPECT_EQ(l.temperatureCelsius, -10); }},
        {"both temperature bytes", 1, 0x0161, 2,
         [](auto &l) { EXPECT_EQ(l.temperatureCelsius, 80); }},
        {"every warning bit", 0, 0xFF, 1, [](auto &l) { EXPECT_EQ(l.criticalWarning, 0xFF); }},
        {"used past 100", 5, 255, 1, [](auto &l) { EXPECT_EQ(l.percentageUsed, 255); }},
        {"units that overflow", 48, 0xFFFF'FFFF'FFFF'FFFF, 8,
         [](auto &l) { EXPECT_EQ(l.bytesWritten, std::numeric_limits<uint64_t>::max()); }},
        {"the last units that fit", 48, std::numeric_limits<uint64_t>::max() / 512000, 8,
         [](auto &l) {
             EXPECT_EQ(l.bytesWritten, std::numeric_limits<uint64_t>::max() / 512000 * 512000);
         }},
        {"media errors", 160, 0x0102030405060708, 8,
         [](auto &l) { EXPECT_EQ(l.mediaErrors, 0x0102030405060708u); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh page for every case, so no overwritten field carries over to the next one.
        Page page = healthyPage();
        page.set(c.offset, c.value, c.length);
        const auto log = NVMeSMART::parse(page.bytes, std::nullopt);
        ASSERT_TRUE(log);
        c.check(*log);
        // No Identify data was given, so the model must be absent, not empty.
        EXPECT_FALSE(log->model);
    }
}

TEST(NVMeSMART, ModelNumberIsTrimmedAndDecoded) {
    struct Case {
        // A `std::string` and not a C string, because one case contains zero bytes; its explicit
        // length of 7 keeps the three after "Disk".
        std::string bytes;
        std::optional<std::string> model;
    };
    // Spaces, zero bytes and control characters are removed at the ends, also when they are mixed,
    // as the padding of `modelField` follows the last control character. An invalid byte inside
    // the name becomes U+FFFD and the rest is kept. C1 controls take two bytes in UTF-8, so
    // trimming has to go by characters and not by bytes.
    const std::vector<Case> cases{
        {"  Fast SSD  ", "Fast SSD"},
        {"", std::nullopt}, // spaces only
        {std::string("Disk\0\0\0", 7), "Disk"},
        {"\t\r\nDisk\x7f\n", "Disk"},
        {"Dis\xFFk", "Dis\uFFFDk"},
        {"\xC2\x85 Disk \xC2\x9F", "Disk"}, // C1 controls at both ends
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto field = modelField(c.bytes);
        EXPECT_EQ(NVMeSMART::modelName(field), c.model);
    }
    // Zeros in place of spaces, as a blank field may hold, also give no name.
    std::vector<uint8_t> zeros(40, 0);
    EXPECT_FALSE(NVMeSMART::modelName(zeros));
}

TEST(NVMeSMART, RefusesPagesOfAnotherLength) {
    // One byte too few and one too many, so the length must match exactly.
    std::vector<uint8_t> shortPage(511, 0);
    std::vector<uint8_t> longPage(513, 0);
    EXPECT_FALSE(NVMeSMART::parse(shortPage, std::nullopt));
    EXPECT_FALSE(NVMeSMART::parse(longPage, std::nullopt));
    // The model number is the 40 bytes from offset 24, which end at 64; 63 bytes are one too few.
    std::vector<uint8_t> identify(63, 0);
    EXPECT_FALSE(NVMeSMART::modelNumberField(identify));
}

// ---- Reading through the source ----

// A sysfs tree with an NVMe controller's disk, a multipath namespace, a USB disk, a partition of
// the NVMe disk and a loop device; the nodes are plain files the seam opens.
class NVMeRead : public ::testing::Test {
protected:
    // The disks differ in where their `device` link leads and in the `subsystem` link found there.
    // Both NVMe kinds must be accepted: the controller under class/nvme and the multipath
    // subsystem under class/nvme-subsystem.
    void SetUp() override {
        const fs::path root = dir.path();
        fs::create_directories(root / "class/nvme");
        fs::create_directories(root / "class/nvme-subsystem");
        fs::create_directories(root / "bus/scsi");
        device("pci/nvme/nvme0", "class/nvme");
        device("virtual/nvme-subsystem/nvme-subsys1", "class/nvme-subsystem");
        device("pci/usb1/host0/target0:0:0/0:0:0:0", "bus/scsi");
        disk("nvme0n1", "pci/nvme/nvme0");
        disk("nvme1n1", "virtual/nvme-subsystem/nvme-subsys1");
        disk("sdb", "pci/usb1/host0/target0:0:0/0:0:0:0");
        // The partition has the same parent device as its disk, so only the `partition` file
        // written next tells them apart.
        disk("nvme0n1p1", "pci/nvme/nvme0");
        std::ofstream(root / "block/nvme0n1p1/partition") << "1\n";
        // A loop device has no `device` link at all.
        fs::create_directories(root / "block/loop0");
        fs::create_directories(root / "dev");
        // Disks that must be refused get a node as well, so a refusal comes from sysfs and not
        // from a node that can't be opened.
        for (const char *name : {"nvme0n1", "nvme1n1", "sdb", "nvme0n1p1", "loop0"}) {
            std::ofstream(root / "dev" / name);
        }
    }

    // Makes a device folder whose `subsystem` link leads to a class or bus folder, as sysfs does.
    void device(const std::string &path, const std::string &subsystem) {
        const fs::path at = fs::path(dir.path()) / "devices" / path;
        fs::create_directories(at);
        fs::create_directory_symlink(fs::path(dir.path()) / subsystem, at / "subsystem");
    }
    void disk(const std::string &name, const std::string &devicePath) {
        const fs::path at = fs::path(dir.path()) / "block" / name;
        fs::create_directories(at);
        fs::create_directory_symlink(fs::path(dir.path()) / "devices" / devicePath, at / "device");
    }

    // Both functions hold `this` and read the fixture's members when called, so a test can set an
    // error or a status at any time. Every source made in a test adds to the same `opened` and
    // `commands`, and none may outlive the fixture.
    Platform::IOKit::NVMeHealthSource source() {
        Platform::IOKit::NVMeHealthSource::Settings settings;
        settings.sysfsBlock = dir.path().string() + "/block";
        settings.deviceDirectory = dir.path().string() + "/dev";
        // Returns a descriptor, or a negative errno on failure. The path is noted first, so
        // `opened` lists attempts and not successes.
        settings.openNode = [this](const std::string &path) {
            opened.push_back(path);
            if (openError) {
                return -openError;
            }
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            return fd < 0 ? -errno : fd;
        };
        // The descriptor is ignored and the answer is written straight into the caller's buffer.
        // The recorded copy holds only a pointer to that buffer, so tests look at the other fields
        // once the read is over.
        settings.adminCommand = [this](int, Platform::IOKit::NVMeAdminCommand &command) {
            commands.push_back(command);
            // 0x02 is Get Log Page; anything else is answered as Identify.
            if (command.opcode == 0x02) {
                if (logStatus != 0) {
                    return logStatus;
                }
                // Never writes more than the command asked for, nor reads past the page.
                std::memcpy(command.data, page.bytes.data(),
                            std::min<size_t>(command.length, page.bytes.size()));
                return 0;
            }
            if (identifyStatus != 0) {
                return identifyStatus;
            }
            auto model = modelField("  Test Drive 9000");
            // The model number sits at offset 24 of the Identify data. Its leading spaces show
            // that the name is trimmed on this path too.
            std::memcpy(static_cast<uint8_t *>(command.data) + 24, model.data(), model.size());
            return 0;
        };
        return Platform::IOKit::NVMeHealthSource(settings);
    }

    tarsel::test::TempDir dir;
    Page page = healthyPage();
    // A positive errno that `openNode` negates. The two statuses below are returned as they are: 0
    // for success, a negative errno, or a positive NVMe status.
    int openError = 0;
    int logStatus = 0;
    int identifyStatus = 0;
    std::vector<std::string> opened;
    std::vector<Platform::IOKit::NVMeAdminCommand> commands;
};

TEST_F(NVMeRead, OnlyWholeNVMeDisksCount) {
    const auto nvme = source();
    // "../block/nvme0n1" leads to a real disk folder and is still refused: a name must be a plain
    // entry of the block folder.
    const std::vector<std::pair<std::string, bool>> cases{
        {"nvme0n1", true}, {"nvme1n1", true},  {"sdb", false}, {"nvme0n1p1", false},
        {"loop0", false},  {"missing", false}, {"..", false},  {"../block/nvme0n1", false},
    };
    for (const auto &[name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nvme.isNVMe(name), expected);
        EXPECT_EQ(NVMeSMART::read(name, nvme).has_value(), expected);
    }
    // Only the NVMe disks were opened.
    EXPECT_EQ(opened, (std::vector<std::string>{dir.path().string() + "/dev/nvme0n1",
                                                dir.path().string() + "/dev/nvme1n1"}));
}

// The fields of cdw10 follow the NVMe standard. In 0x007F0002 the low byte 0x02 is the SMART log
// page and the upper half 0x7F the number of dwords less one: 128 × 4 = 512 bytes. The namespace
// 0xFFFFFFFF asks for the whole controller. For Identify, 1 selects the controller's own data of
// 4096 bytes.
TEST_F(NVMeRead, AsksForTheLogPageAndTheController) {
    const auto log = NVMeSMART::read("nvme0n1", source());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->temperatureCelsius, 41);
    EXPECT_EQ(log->model, "Test Drive 9000");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].opcode, 0x02);
    EXPECT_EQ(commands[0].nsid, 0xFFFFFFFFu);
    EXPECT_EQ(commands[0].cdw10, 0x007F0002u);
    EXPECT_EQ(commands[0].length, 512u);
    EXPECT_EQ(commands[1].opcode, 0x06);
    EXPECT_EQ(commands[1].nsid, 0u);
    EXPECT_EQ(commands[1].cdw10, 1u);
    EXPECT_EQ(commands[1].length, 4096u);
}

TEST_F(NVMeRead, FailuresGiveNoLogButAnIdentifyFailureOnlyLosesTheModel) {
    openError = EACCES; // the node is root:disk 0660
    // Read from the source directly, because `NVMeSMART::read` gives only an empty result and not
    // the reason.
    auto read = source().read("nvme0n1");
    EXPECT_FALSE(read.pages);
    EXPECT_EQ(read.error, EACCES);
    EXPECT_FALSE(NVMeSMART::read("nvme0n1", source()));
    // Neither failed open may lead to a command.
    EXPECT_TRUE(commands.empty());

    openError = 0;
    // The seam returns a negative errno, and `error` must hold it as a positive one.
    logStatus = -EACCES; // the ioctl needs CAP_SYS_ADMIN
    read = source().read("nvme0n1");
    EXPECT_FALSE(read.pages);
    EXPECT_EQ(read.error, EACCES);
    EXPECT_EQ(commands.size(), 1u); // Identify is not asked after a failed log

    // A positive status is no errno, so it is reported as EIO and not as the number itself.
    logStatus = 0x4002; // an NVMe status: the controller refused the command
    EXPECT_EQ(source().read("nvme0n1").error, EIO);

    logStatus = 0;
    // The log was already read when Identify fails, so its values are kept and only the model is
    // absent.
    identifyStatus = -EIO;
    const auto log = NVMeSMART::read("nvme0n1", source());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->powerOnHours, 408u);
    EXPECT_FALSE(log->model);
}

} // namespace
