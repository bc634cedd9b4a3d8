// The extension's entry: the module the host serves, with the file-system type name "tarsel".
// Each file-system object the host asks for is a new TarselNTFSFileSystem.
#pragma once

#include "Platform/FSKit/FSUnaryFileSystem.h"

struct TarselFileSystemExtension {
    static Platform::FSKit::FSModule module();
};
