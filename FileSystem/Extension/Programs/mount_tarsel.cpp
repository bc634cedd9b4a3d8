// mount.tarsel: the host's mount program for NTFS through the extension.
#include "Platform/FSKitHost/Host.h"
#include "TarselFileSystemExtension.h"

int main(int argc, char **argv) {
    return Platform::FSKitHost::mountMain(argc, argv, TarselFileSystemExtension::module());
}
