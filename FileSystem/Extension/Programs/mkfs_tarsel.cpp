// mkfs.tarsel: the host's mkfs program for NTFS through the extension.
#include "Platform/FSKitHost/Host.h"
#include "TarselFileSystemExtension.h"

int main(int argc, char **argv) {
    return Platform::FSKitHost::formatMain(argc, argv, TarselFileSystemExtension::module());
}
