// A process that holds a file system object until its standard input closes:
//   tarsel-test-holder open FILE   keeps FILE open
//   tarsel-test-holder map FILE    maps FILE and closes its descriptor
//   tarsel-test-holder cwd FOLDER  works in FOLDER, with no file open there
// It writes "ready" on standard output once it holds the object.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc != 3)
        return 2;
    const char *mode = argv[1];
    const char *path = argv[2];
    int fd = -1;
    void *mapped = MAP_FAILED;
    if (std::strcmp(mode, "open") == 0) {
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 1;
    } else if (std::strcmp(mode, "map") == 0) {
        const int file = ::open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return 1;
        mapped = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file, 0);
        ::close(file);
        if (mapped == MAP_FAILED)
            return 1;
    } else if (std::strcmp(mode, "cwd") == 0) {
        if (::chdir(path) != 0)
            return 1;
    } else {
        return 2;
    }
    std::puts("ready");
    std::fflush(stdout);
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {
    }
    if (mapped != MAP_FAILED)
        ::munmap(mapped, 4096);
    if (fd >= 0)
        ::close(fd);
    return 0;
}
