// Items (files, directories, links) as the file system hands them to the host, their attributes
// with validity masks, and the attribute requests the host makes.
#pragma once

#include "Platform/FSKit/FSTypes.h"

#include <ctime>
#include <memory>

namespace Platform::FSKit {

enum class FSItemType : int32_t {
    unknown = 0,
    file = 1,
    directory = 2,
    symlink = 3,
    fifo = 4,
    charDevice = 5,
    blockDevice = 6,
    socket = 7,
};

// An item of a volume. The file system derives its own item class; the host holds every item it
// was given (by lookup, creation or activation) until it hands it back with reclaimItem.
class FSItem {
public:
    virtual ~FSItem() = default;

protected:
    FSItem() = default;
};

using FSItemPtr = std::shared_ptr<FSItem>;

// One bit per attribute, for validity, wanted and consumed masks.
using FSItemAttributeMask = uint64_t;
namespace FSItemAttribute {
inline constexpr FSItemAttributeMask type = 1u << 0;
inline constexpr FSItemAttributeMask mode = 1u << 1;
inline constexpr FSItemAttributeMask linkCount = 1u << 2;
inline constexpr FSItemAttributeMask uid = 1u << 3;
inline constexpr FSItemAttributeMask gid = 1u << 4;
inline constexpr FSItemAttributeMask flags = 1u << 5;
inline constexpr FSItemAttributeMask size = 1u << 6;
inline constexpr FSItemAttributeMask allocSize = 1u << 7;
inline constexpr FSItemAttributeMask fileID = 1u << 8;
inline constexpr FSItemAttributeMask parentID = 1u << 9;
inline constexpr FSItemAttributeMask accessTime = 1u << 10;
inline constexpr FSItemAttributeMask modifyTime = 1u << 11;
inline constexpr FSItemAttributeMask changeTime = 1u << 12;
inline constexpr FSItemAttributeMask birthTime = 1u << 13;
inline constexpr FSItemAttributeMask backupTime = 1u << 14;
inline constexpr FSItemAttributeMask addedTime = 1u << 15;
inline constexpr FSItemAttributeMask supportsLimitedXAttrs = 1u << 16;
inline constexpr FSItemAttributeMask inhibitKernelOffloadedIO = 1u << 17;
} // namespace FSItemAttribute

// The BSD file flag for a hidden item.
inline constexpr uint32_t FSItemFlagHidden = 0x8000; // UF_HIDDEN

// A set of attribute values; each setter marks its attribute valid. Getters return the stored
// value whether or not it is valid: ask isValid first.
class FSItemAttributes {
public:
    void invalidateAllProperties() { valid_ = 0; }
    bool isValid(FSItemAttributeMask attribute) const { return (valid_ & attribute) == attribute; }
    FSItemAttributeMask validAttributes() const { return valid_; }

    FSItemType type() const { return type_; }
    void setType(FSItemType v) { type_ = v, valid_ |= FSItemAttribute::type; }
    uint32_t mode() const { return mode_; } // permission bits and file-type bits (S_IFMT)
    void setMode(uint32_t v) { mode_ = v, valid_ |= FSItemAttribute::mode; }
    uint32_t linkCount() const { return linkCount_; }
    void setLinkCount(uint32_t v) { linkCount_ = v, valid_ |= FSItemAttribute::linkCount; }
    uint32_t uid() const { return uid_; }
    void setUid(uint32_t v) { uid_ = v, valid_ |= FSItemAttribute::uid; }
    uint32_t gid() const { return gid_; }
    void setGid(uint32_t v) { gid_ = v, valid_ |= FSItemAttribute::gid; }
    uint32_t flags() const { return flags_; }
    void setFlags(uint32_t v) { flags_ = v, valid_ |= FSItemAttribute::flags; }
    uint64_t size() const { return size_; }
    void setSize(uint64_t v) { size_ = v, valid_ |= FSItemAttribute::size; }
    uint64_t allocSize() const { return allocSize_; }
    void setAllocSize(uint64_t v) { allocSize_ = v, valid_ |= FSItemAttribute::allocSize; }
    FSItemID fileID() const { return fileID_; }
    void setFileID(FSItemID v) { fileID_ = v, valid_ |= FSItemAttribute::fileID; }
    FSItemID parentID() const { return parentID_; }
    void setParentID(FSItemID v) { parentID_ = v, valid_ |= FSItemAttribute::parentID; }
    timespec accessTime() const { return accessTime_; }
    void setAccessTime(timespec v) { accessTime_ = v, valid_ |= FSItemAttribute::accessTime; }
    timespec modifyTime() const { return modifyTime_; }
    void setModifyTime(timespec v) { modifyTime_ = v, valid_ |= FSItemAttribute::modifyTime; }
    timespec changeTime() const { return changeTime_; }
    void setChangeTime(timespec v) { changeTime_ = v, valid_ |= FSItemAttribute::changeTime; }
    timespec birthTime() const { return birthTime_; }
    void setBirthTime(timespec v) { birthTime_ = v, valid_ |= FSItemAttribute::birthTime; }
    timespec backupTime() const { return backupTime_; }
    void setBackupTime(timespec v) { backupTime_ = v, valid_ |= FSItemAttribute::backupTime; }
    timespec addedTime() const { return addedTime_; }
    void setAddedTime(timespec v) { addedTime_ = v, valid_ |= FSItemAttribute::addedTime; }
    bool supportsLimitedXAttrs() const { return supportsLimitedXAttrs_; }
    void setSupportsLimitedXAttrs(bool v) {
        supportsLimitedXAttrs_ = v, valid_ |= FSItemAttribute::supportsLimitedXAttrs;
    }
    bool inhibitKernelOffloadedIO() const { return inhibitKernelOffloadedIO_; }
    void setInhibitKernelOffloadedIO(bool v) {
        inhibitKernelOffloadedIO_ = v, valid_ |= FSItemAttribute::inhibitKernelOffloadedIO;
    }

private:
    FSItemAttributeMask valid_ = 0;
    FSItemType type_ = FSItemType::unknown;
    uint32_t mode_ = 0;
    uint32_t linkCount_ = 0;
    uint32_t uid_ = 0;
    uint32_t gid_ = 0;
    uint32_t flags_ = 0;
    uint64_t size_ = 0;
    uint64_t allocSize_ = 0;
    FSItemID fileID_ = FSItemIDInvalid;
    FSItemID parentID_ = FSItemIDInvalid;
    timespec accessTime_{};
    timespec modifyTime_{};
    timespec changeTime_{};
    timespec birthTime_{};
    timespec backupTime_{};
    timespec addedTime_{};
    bool supportsLimitedXAttrs_ = false;
    bool inhibitKernelOffloadedIO_ = false;
};

// The attributes the host wants from getAttributes or a directory enumeration.
class FSItemGetAttributesRequest {
public:
    FSItemGetAttributesRequest() = default;
    explicit FSItemGetAttributesRequest(FSItemAttributeMask wanted) : wanted_(wanted) {}
    FSItemAttributeMask wantedAttributes() const { return wanted_; }
    void setWantedAttributes(FSItemAttributeMask wanted) { wanted_ = wanted; }
    bool isAttributeWanted(FSItemAttributeMask attribute) const {
        return (wanted_ & attribute) == attribute;
    }

private:
    FSItemAttributeMask wanted_ = 0;
};

// The attributes to change (the valid ones). The file system marks the ones it handled as
// consumed; the host treats the others as not applied.
class FSItemSetAttributesRequest : public FSItemAttributes {
public:
    FSItemAttributeMask consumedAttributes() const { return consumed_; }
    void setConsumedAttributes(FSItemAttributeMask consumed) { consumed_ = consumed; }
    bool wasAttributeConsumed(FSItemAttributeMask attribute) const {
        return (consumed_ & attribute) == attribute;
    }

private:
    FSItemAttributeMask consumed_ = 0;
};

} // namespace Platform::FSKit
