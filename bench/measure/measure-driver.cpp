// Measures the items given, as a copy's preflight does, and prints "key value" lines: the time
// taken, the total bytes, and the files too big or unreadable folders met.
//
//   measure-driver PATH...
#include "Files/Transfers/TransferSupport.h"

#include <chrono>
#include <cstdio>
#include <vector>

using namespace Tarsel;

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure-driver PATH...\n");
        return 2;
    }
    std::vector<std::filesystem::path> items(argv + 1, argv + argc);
    const auto start = std::chrono::steady_clock::now();
    const TransferSupport::Preflight measured = TransferSupport::measureItems(items, std::nullopt);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seconds %.4f\ntotal_bytes %lld\nunreadable_folders %d\npartly_read_folders %d\n",
                seconds, static_cast<long long>(measured.totalBytes), measured.unreadableFolders,
                measured.partlyReadFolders);
    return 0;
}
