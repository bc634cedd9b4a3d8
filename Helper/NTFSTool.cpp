/*
 * Checks, repairs and formats partitions by running the separate NTFS tool. checkVolume and
 * formatVolume first have the partition validated, then build the arguments from the device node
 * that validation returned. runNTFSTool opens and examines the tool anew for each run and turns
 * the outcome into a ToolResult or a HelperError.
 */
#include "Helper/NTFSTool.h"

#include "Helper/HelperText.h"
#include "Helper/PartitionChecks.h"
#include "Platform/Security/CodeSigning.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarsel::Helper {

namespace {

HelperError toolMissing() {
    return HelperError{HelperError::Code::internalError,
                       TARSEL_TRANSLATE_NOOP("Tarsel", "Tarsel's NTFS tool is missing or damaged. Reinstall Tarsel, "
                                   "then try again.")};
}

// An open file that closes itself.
class OpenFile {
public:
    // Takes over the descriptor; a negative one is allowed and is not closed.
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The tool, opened without following a link: a regular file that only its trusted owner may
// change, signed as Tarsel's NTFS tool by the helper's own team. -1 otherwise.
int openTrustedTool(const HelperSystem &system, const std::string &path) {
    const auto team = system.teamIdentifier();
    if (!team) {
        return -1;
    }
    // O_NOFOLLOW makes open fail if the last part of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    // The checks look at the open descriptor, not at the path, so they all concern the same file.
    // 022 covers the write bits of group and others: mode 0755 passes, 0775 leaves 020 and fails.
    // The signature is verified last, only when the rest holds.
    const bool trusted = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         status.st_uid == system.trustedOwner && (status.st_mode & 022) == 0 &&
                         Platform::Security::verify(fd, {ntfsToolIdentifier, *team});
    if (!trusted) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

Expected<ToolResult, HelperError> runNTFSTool(const HelperSystem &system,
                                              const std::vector<std::string> &arguments) {
    const auto path = system.ntfsToolPath();
    if (!path) {
        return unexpected(toolMissing());
    }
    // Must stay open until ExecTask::run has returned, as the options carry its descriptor.
    OpenFile tool(openTrustedTool(system, *path));
    if (tool.get() < 0) {
        return unexpected(toolMissing());
    }
    ExecOptions options;
    options.environment = childEnvironment();
    options.timeout = system.toolTimeout;
    options.executableFd = tool.get();
    auto run = ExecTask::run(*path, arguments, options);
    if (!run) {
        return unexpected(HelperError{HelperError::Code::internalError,
                                      TARSEL_TRANSLATE_NOOP("Tarsel", "Couldn't run Tarsel's NTFS tool."),
                                      run.error().description()});
    }
    // The message names an hour, which matches the default toolTimeout of 3600; change them
    // together.
    if (run->timedOut) {
        return unexpected(HelperError{HelperError::Code::timeout,
                                      TARSEL_TRANSLATE_NOOP("Tarsel", "The NTFS tool didn't finish within an hour.")});
    }
    // A non-zero exit code is still a value here, so the receiver has to look at exitCode. Of long
    // output the end is kept.
    return ToolResult{run->exitCode, lastCharacters(run->combinedOutput(), toolOutputCharacters)};
}

Expected<ToolResult, HelperError> checkVolume(const HelperSystem &system,
                                              const std::string &bsdName, bool repair) {
    auto info = validatePartition(system, bsdName);
    if (!info) {
        return unexpected(info.error());
    }
    // Only a definite no refuses the request; any other result of the test leaves the decision to
    // the tool.
    if (hasNTFSBootSector(info->deviceNode) == BootSectorTest::no) {
        return unexpected(
            HelperError{HelperError::Code::notNTFS,
                        displayName(*info, bsdName) + TARSEL_TRANSLATE_NOOP("Tarsel", " isn't formatted as NTFS.")});
    }
    return runNTFSTool(system, {repair ? "repair" : "check", info->deviceNode});
}

Expected<ToolResult, HelperError> formatVolume(const HelperSystem &system,
                                               const FormatRequest &request) {
    auto info = validatePartition(system, request.bsdName);
    if (!info) {
        return unexpected(info.error());
    }
    // With the label "Data", an offset of 1048576 and the node /dev/sdb1 the tool gets: format -L
    // Data -p 1048576 /dev/sdb1. Without an offset -p is left out; zero is passed on, a negative
    // one refused.
    std::vector<std::string> arguments{"format", "-L", sanitizeLabel(request.label)};
    if (request.partitionOffset) {
        if (*request.partitionOffset < 0) {
            return unexpected(HelperError{HelperError::Code::invalidRequest,
                                          TARSEL_TRANSLATE_NOOP("Tarsel", "The partition's start isn't valid.")});
        }
        arguments.push_back("-p");
        arguments.push_back(std::to_string(*request.partitionOffset));
    }
    arguments.push_back(info->deviceNode);
    return runNTFSTool(system, arguments);
}

std::string sanitizeLabel(const std::string &label) {
    std::string text;
    // Removes tabs and line feeds even inside the label, so "My", a tab and "Disk" become
    // "MyDisk". Zero-width joiners go too, which splits joined emoji before the characters are
    // counted.
    forEachScalar(label, [&](char32_t scalar) {
        if (!isControlCharacter(scalar)) {
            appendScalar(text, scalar);
        }
    });
    text = trimmingBlanks(text);
    // "--Data" becomes "Data"; a label of hyphens alone becomes empty and so ends as "NTFS".
    const size_t hyphens = text.find_first_not_of('-');
    text.erase(0, hyphens == std::string::npos ? text.size() : hyphens);
    // The cut can leave a blank at the end, so the text is trimmed again: if the 32nd character is
    // a blank, at most 31 remain.
    if (characterCount(text) > 32) {
        text = trimmingBlanks(firstCharacters(text, 32));
    }
    return text.empty() ? "NTFS" : text;
}

} // namespace Tarsel::Helper
