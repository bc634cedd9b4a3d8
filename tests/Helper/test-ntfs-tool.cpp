// Stands in for tarsel-ntfs in the helper's tests. What it does is read from the file "behaviour"
// beside it, since the helper runs it with a fixed environment:
//   (none)      prints "args:" and its arguments, one line
//   exit N      the same, then exits with N
//   print N     prints N digits (0123456789 over and over) and nothing else
//   hold FIFO   reads FIFO to its end (the test holds the other end open), then as (none)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits.h>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
    char self[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        return 70;
    }
    std::string folder(self);
    folder.erase(folder.rfind('/'));
    std::ifstream behaviour(folder + "/behaviour");
    std::string word;
    std::string value;
    behaviour >> word >> value;
    if (word == "print") {
        const long count = std::atol(value.c_str());
        for (long i = 0; i < count; ++i) {
            std::putchar('0' + static_cast<int>(i % 10));
        }
        return 0;
    }
    if (word == "hold") {
        std::FILE *fifo = std::fopen(value.c_str(), "r");
        while (fifo && std::fgetc(fifo) != EOF) {
        }
        if (fifo) {
            std::fclose(fifo);
        }
    }
    std::printf("args:");
    for (int i = 1; i < argc; ++i) {
        std::printf(" %s", argv[i]);
    }
    std::printf("\n");
    return word == "exit" ? std::atoi(value.c_str()) : 0;
}
