// Runs the copy engine on one entry and prints what happened, one "key value" line each: the time,
// the number of progress reports, the peak resident memory, the outcome, and for a run stopped on
// purpose how long the stop took. Exit status: 0 copied, 1 failed, 2 usage, 3 stopped.
//
//   copy-driver [--verify] [--clone] [--stop-after BYTES] [--stop-in-check-after BYTES] SOURCE DEST
#include "Files/Transfers/CopyEngine.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace Tarsel;

namespace {

// Parses the flags and two paths, then makes one blocking CopyEngine::run call with a single
// entry. The progress callback counts reports and can cancel through the same TransferControl the
// engine was given. Clock readings around the call and the returned outcome supply the printed
// lines, and the outcome alone picks the exit status.
int usage() {
    std::fprintf(stderr, "usage: copy-driver [--verify] [--clone] [--stop-after BYTES] "
                         "[--stop-in-check-after BYTES] SOURCE DESTINATION\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    bool verify = false, clone = false;
    std::optional<long long> stopAfter, stopInCheckAfter;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A limit flag in last place has no value to read, so it fails the i + 1 < argc test and,
        // starting with "--", falls through to usage().
        if (arg == "--verify")
            verify = true;
        else if (arg == "--clone")
            clone = true;
        else if ((arg == "--stop-after" || arg == "--stop-in-check-after") && i + 1 < argc)
            (arg == "--stop-after" ? stopAfter : stopInCheckAfter) = std::atoll(argv[++i]);
        else if (!arg.starts_with("--"))
            paths.push_back(arg);
        else
            return usage();
    }
    if (paths.size() != 2)
        return usage();

    using Clock = std::chrono::steady_clock;
    TransferControl control;
    long reports = 0;
    std::optional<Clock::time_point> stopAsked;
    const CopyEngine::Entry entry{paths[0], paths[1], paths[1], false, 0};
    const auto start = Clock::now();
    const CopyEngine::Outcome outcome =
        CopyEngine::run({entry}, {}, clone, verify, control, [&](const CopyEngine::Progress &p) {
            ++reports;
            // Each limit counts in its own phase. With --stop-after 1000, a report of 900 copied
            // bytes passes and one of 1100 asks for the stop, while checking reports are ignored.
            const bool stop = (stopAfter && !p.checking && p.copied >= *stopAfter) ||
                              (stopInCheckAfter && p.checking && p.checked >= *stopInCheckAfter);
            // Later reports may still pass the limit; restamping the time on them would make the
            // stop look shorter than it was.
            if (stop && !stopAsked) {
                stopAsked = Clock::now();
                control.cancel();
            }
        });
    const auto end = Clock::now();
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);

    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::printf("seconds %.4f\n", seconds(end - start));
    std::printf("reports %ld\n", reports);
    std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
    std::printf("finished %zu\n", outcome.finished.size());
    std::printf("files %d\n", outcome.filesDone);
    // Skipped entries come grouped in lists, so lists of 2 and 3 print as 5.
    size_t skipped = 0;
    for (const auto &[index, list] : outcome.skipped)
        skipped += list.size();
    std::printf("skipped %zu\n", skipped);
    std::printf("cancelled %d\n", outcome.cancelled ? 1 : 0);
    if (outcome.error)
        std::printf("error %s\n", outcome.error->c_str());
    if (outcome.leftover)
        std::printf("leftover %s\n", outcome.leftover->c_str());
    if (stopAsked)
        std::printf("stop_seconds %.4f\n", seconds(end - *stopAsked));
    std::fflush(stdout);
    // Cancellation is tested before the error, so a run that has both exits with 3.
    if (outcome.cancelled)
        return 3;
    return outcome.error ? 1 : 0;
}
