// fsck.tarsel: the host's fsck program for NTFS through the extension.
#include "Platform/FSKitHost/Host.h"
#include "TarselFileSystemExtension.h"

int main(int argc, char **argv) {
    return Platform::FSKitHost::checkMain(argc, argv, TarselFileSystemExtension::module());
}
