#include "FileSystem/Tool/Maintenance.h"

#include "FileSystem/Tool/RawDevice.h"
#include "ntfs_bridge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Tool {

namespace {

// What a run ends with: the exit code and the one result line.
struct Outcome {
    int exitCode;
    const char *line;
};

constexpr const char *hibernatedLine =
    "Windows is hibernated. Shut Windows down completely (not Sleep or Hibernate), then try again.";
constexpr const char *checkFailedLine = "Tarsel couldn't read this volume's structure.";
constexpr const char *repairFailedLine = "Tarsel couldn't repair this volume.";
constexpr const char *formatFailedLine = "Tarsel couldn't format this volume as NTFS.";

// Lines go out at once, so that a parent reading the pipe sees progress as it happens.
void printLine(const std::string &line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printBridgeLine(void *, bool, const char *line) {
    printLine(line);
}

// What ntfs-3g logs outside a maintenance run (the probe's complaints about a volume) is not part
// of the tool's output: the run itself reports the same. Standard error stays for usage errors.
void dropLogLine(bool, const char *) {}

Outcome fix(bool repair, const ntfsb_device_callbacks &callbacks, const std::string &device) {
    bool problems = false;
    int result = ntfsb_fix_device(&callbacks, device.c_str(), repair, false, printBridgeLine,
                                  nullptr, &problems);
    if (result == EBUSY) {
        return {EBUSY, hibernatedLine};
    }
    if (result != 0) {
        return {result, repair ? repairFailedLine : checkFailedLine};
    }
    if (!repair && problems) {
        return {exitProblemsFound, "Problems found. A repair can fix them."};
    }
    return {0, repair ? "The NTFS volume was repaired." : "The NTFS volume passed the check"};
}

Outcome format(const Arguments &arguments, const ntfsb_device_callbacks &callbacks) {
    const char *label = arguments.label ? arguments.label->c_str() : nullptr;
    int64_t start = arguments.partitionStart.value_or(-1);
    int result =
        ntfsb_format(&callbacks, label, start, !arguments.fullFormat, printBridgeLine, nullptr);
    return result ? Outcome{result, formatFailedLine} : Outcome{0, "Formatted as NTFS."};
}

// A repair or format is only done once the device has its data: a failed last flush turns
// success into failure.
Outcome flushWrites(const Platform::DeviceFile &device, Command command, Outcome outcome) {
    if (device.flush() == 0 || outcome.exitCode != 0) {
        return outcome;
    }
    return {EIO, command == Command::format ? formatFailedLine : repairFailedLine};
}

} // namespace

int runMaintenance(const Arguments &arguments, const std::string &name,
                   const Platform::DeviceNames &names, const MountedCheck &isMounted) {
    if (isMounted(names.nodePath(name))) {
        printLine("The volume is still mounted. Eject it first.");
        return EBUSY;
    }
    std::string rawPath = names.rawNodePath(name);
    bool writes = arguments.command != Command::check;
    // A write-protected device is refused here (EROFS) rather than failing part-way through.
    auto opened = Platform::DeviceFile::open(rawPath, {.writable = writes, .exclusive = true});
    if (!opened.file) {
        printLine("Couldn't open " + rawPath + ": " + std::strerror(opened.error));
        return opened.error;
    }
    const Platform::DeviceFile &device = *opened.file;
    Platform::DeviceFile::Sizes sizes = device.sizes();
    if (sizes.error == 0 && (sizes.sectorSize == 0 || sizes.bytes / sizes.sectorSize == 0)) {
        sizes.error = EIO;
    }
    if (sizes.error != 0) {
        printLine("Couldn't read the size of " + rawPath + ": " + std::strerror(sizes.error));
        return sizes.error;
    }
    ntfsb_device_callbacks callbacks = deviceCallbacks(
        device, static_cast<uint32_t>(sizes.sectorSize), sizes.bytes / sizes.sectorSize);
    ntfsb_set_log_sink(dropLogLine);
    ntfsb_global_init();
    Outcome outcome = arguments.command == Command::format
                          ? format(arguments, callbacks)
                          : fix(arguments.command == Command::repair, callbacks, names.nodePath(name));
    if (writes) {
        outcome = flushWrites(device, arguments.command, outcome);
    }
    opened.file.reset();
    printLine(outcome.line);
    return outcome.exitCode;
}

} // namespace Tool
