/*
 * Pairs the volume's type name with a factory for file systems.
 */
#include "TarselFileSystemExtension.h"

#include "TarselNTFSFileSystem.h"

Platform::FSKit::FSModule TarselFileSystemExtension::module() {
    return {TarselNTFSVolume::typeName, [] { return std::make_shared<TarselNTFSFileSystem>(); }};
}
