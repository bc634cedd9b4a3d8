// Runs the speed test's write test (FREE_BYTES free) or its read-only test (--read) on FOLDER, as
// the app's model does, and prints what it measured:
//   write_mbps W      (write test only)
//   read_mbps R
//   bytes N
//   write_seconds / read_seconds (the write test's passes, from its speeds)
//
//   speedtest-driver FOLDER FREE_BYTES | speedtest-driver --read FOLDER
#include "Drives/Core/Tools/SpeedTestRunner.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    const bool reading = argc == 3 && std::string(argv[1]) == "--read";
    if (!reading && argc != 3) {
        std::fprintf(stderr, "usage: speedtest-driver FOLDER FREE_BYTES | --read FOLDER\n");
        return 2;
    }
    Tarsel::StopFlag stop;
    Tarsel::Throttle throttle(std::chrono::milliseconds(100));
    auto ignore = [](Tarsel::SpeedTestRunner::Pass, double, double) {};
    auto outcome =
        reading ? Tarsel::SpeedTestRunner::readTest(argv[2], stop, throttle, ignore)
                : Tarsel::SpeedTestRunner::writeTest(argv[1], std::atoll(argv[2]), stop, throttle,
                                                     ignore);
    if (auto *failure = std::get_if<Tarsel::SpeedTestRunner::Failure>(&outcome)) {
        std::printf("error %s\n", failure->message().c_str());
        return 1;
    }
    const auto &result = std::get<Tarsel::SpeedTestResult>(outcome);
    if (result.writeSpeed) {
        std::printf("write_mbps %.1f\n", *result.writeSpeed / 1e6);
    }
    std::printf("read_mbps %.1f\nbytes %lld\n", result.readSpeed.value_or(0) / 1e6,
                static_cast<long long>(result.bytesTested));
    return 0;
}
