// mount.tarsel-test: the host's mount program around the in-memory test file system.
#include "MemoryFileSystem.h"
#include "Platform/FSKitHost/Host.h"

int main(int argc, char **argv) {
    return Platform::FSKitHost::mountMain(argc, argv, tarsel::test::memfs::module());
}
