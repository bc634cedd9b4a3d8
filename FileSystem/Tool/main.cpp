// tarsel-ntfs: checks, repairs or formats one NTFS partition given as a device node.
#include "FileSystem/Tool/Arguments.h"
#include "FileSystem/Tool/Maintenance.h"
#include "FileSystem/Tool/MountTable.h"
#include "Platform/System/DeviceNames.h"

#include <csignal>
#include <cstdio>
#include <string_view>
#include <sys/prctl.h>
#include <vector>

int main(int argc, char **argv) {
    // It works on drives as root: nobody else may attach to it or read its memory.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // A reader that goes away must not end a repair or format halfway: lines that cannot be
    // written are lost, the work goes on.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> words(argv + 1, argv + argc);
    std::optional<Tool::Arguments> arguments = Tool::parseArguments(words);
    if (!arguments) {
        std::fputs(Tool::usageText.data(), stderr);
        return Tool::exitUsage;
    }
    std::unique_ptr<Platform::DeviceNames> names = Platform::linuxDeviceNames();
    std::optional<std::string> name = Tool::deviceName(*arguments, *names);
    if (!name) {
        std::fprintf(stderr, "tarsel-ntfs: %s isn't a drive's device.\n",
                     arguments->device.c_str());
        return Tool::exitUsage;
    }
    return Tool::runMaintenance(*arguments, *name, *names, Tool::isMountedSource);
}
