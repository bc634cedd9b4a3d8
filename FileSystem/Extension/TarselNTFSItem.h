// A file, directory or link of a mounted volume, named by its MFT record number. Its mutable
// state belongs to the volume and is read and changed only under the volume's lock.
#pragma once

#include "Platform/FSKit/FSItem.h"
#include "ntfs_bridge.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TarselNTFSItem : public Platform::FSKit::FSItem {
public:
    TarselNTFSItem(uint64_t mftNo, int32_t type) : mftNo_(mftNo), type(type) {}

    uint64_t mftNo() const { return mftNo_; }
    Platform::FSKit::FSItemID itemID() const { return itemIDForMFTNo(mftNo_); }
    std::string description() const;

    // The root directory (record 5) is the host's root identifier; every other record is its
    // number plus 64, clear of the host's reserved identifiers.
    static Platform::FSKit::FSItemID itemIDForMFTNo(uint64_t mftNo);
    // The bridge's type codes 1 to 7 are the host's item types; anything else is unknown.
    static Platform::FSKit::FSItemType fsItemTypeForType(int32_t type);

private:
    const uint64_t mftNo_;

public:
    int32_t type;               // the bridge's type code, refreshed by lookups and attribute reads
    uint64_t openCount = 0;     // opens the host has not closed yet
    ntfsb_file *file = nullptr; // the handle shared by all opens of a regular file
    uint64_t generation = 1;    // a directory's enumeration verifier
    bool stale = false;         // the record behind the item was freed
    // A directory removed while the kernel still held it (an open descriptor, a working
    // directory): what it was, with no link left, answered until the kernel lets it go.
    std::optional<Platform::FSKit::FSItemAttributes> removedDirectory;
};

using TarselNTFSItemPtr = std::shared_ptr<TarselNTFSItem>;
