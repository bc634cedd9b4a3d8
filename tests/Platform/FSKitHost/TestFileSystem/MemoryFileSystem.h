// A small file system written against Platform/FSKit for testing the host: the tree is held in
// memory and stored on the block device as one CBOR record (MemoryImage.h).
//
// Activation options ("-o" parts) of its own: "failactivate" makes activation fail with EIO;
// "sigtermhook" makes the volume take SIGTERM itself, as a product volume does (write out, then
// end the process with SIGTERM's default action). The root answers the extended attribute
// "testfs.items" with "GIVEN RECLAIMED HELD": items handed to the host, items the host reclaimed,
// and items it holds now; "testfs.host" answers "maxwrite=N requested=M": the largest write the
// host passed on and the requested mount options it set. An item with the extended attribute
// "testfs.failattributes" fails every attribute read with EIO; one with "testfs.failchanges" makes
// every write and attribute change apply, then answer EIO (a change that failed part-way).
#pragma once

#include "MemoryImage.h"
#include "Platform/FSKit/FSKit.h"

#include <memory>
#include <mutex>

namespace tarsel::test::memfs {

namespace fskit = Platform::FSKit;

fskit::FSModule module();

class MemoryItem final : public fskit::FSItem {
public:
    explicit MemoryItem(uint64_t id) : id(id) {}
    const uint64_t id;
};

class MemoryVolume final : public fskit::FSVolume,
                           public fskit::FSVolumeOperations,
                           public fskit::FSVolumePathConfOperations,
                           public fskit::FSVolumeOpenCloseOperations,
                           public fskit::FSVolumeReadWriteOperations,
                           public fskit::FSVolumeXattrOperations {
public:
    MemoryVolume(fskit::FSBlockDeviceResourcePtr device, std::optional<Image> image);

    bool isUnformatted() const { return !image_.has_value() && !activeImage_; }
    bool isActive() const;

    // FSVolumeOperations
    fskit::FSVolumeSupportedCapabilities supportedVolumeCapabilities() override;
    fskit::FSStatFSResult volumeStatistics() override;
    void activate(const fskit::FSTaskOptions &options, fskit::FSItemReply reply) override;
    void deactivate(fskit::FSDeactivateOptions options, fskit::FSErrorReply reply) override;
    void mount(const fskit::FSTaskOptions &options, fskit::FSErrorReply reply) override;
    void unmount(std::function<void()> reply) override;
    void synchronize(fskit::FSSyncFlags flags, fskit::FSErrorReply reply) override;
    void getAttributes(const fskit::FSItemGetAttributesRequest &request,
                       const fskit::FSItemPtr &item, fskit::FSAttributesReply reply) override;
    void setAttributes(fskit::FSItemSetAttributesRequest &request, const fskit::FSItemPtr &item,
                       fskit::FSAttributesReply reply) override;
    void lookupItem(const fskit::FSFileName &name, const fskit::FSItemPtr &directory,
                    fskit::FSItemNameReply reply) override;
    void reclaimItem(const fskit::FSItemPtr &item, fskit::FSErrorReply reply) override;
    void readSymbolicLink(const fskit::FSItemPtr &item, fskit::FSNameReply reply) override;
    void createItem(const fskit::FSFileName &name, fskit::FSItemType type,
                    const fskit::FSItemPtr &directory,
                    fskit::FSItemSetAttributesRequest &attributes,
                    fskit::FSItemNameReply reply) override;
    void createSymbolicLink(const fskit::FSFileName &name, const fskit::FSItemPtr &directory,
                            fskit::FSItemSetAttributesRequest &attributes,
                            const fskit::FSFileName &contents,
                            fskit::FSItemNameReply reply) override;
    void createLink(const fskit::FSItemPtr &item, const fskit::FSFileName &name,
                    const fskit::FSItemPtr &directory, fskit::FSNameReply reply) override;
    void removeItem(const fskit::FSItemPtr &item, const fskit::FSFileName &name,
                    const fskit::FSItemPtr &directory, fskit::FSErrorReply reply) override;
    void renameItem(const fskit::FSItemPtr &item, const fskit::FSItemPtr &sourceDirectory,
                    const fskit::FSFileName &sourceName, const fskit::FSFileName &destinationName,
                    const fskit::FSItemPtr &destinationDirectory, const fskit::FSItemPtr &overItem,
                    fskit::FSNameReply reply) override;
    void enumerateDirectory(const fskit::FSItemPtr &directory, fskit::FSDirectoryCookie cookie,
                            fskit::FSDirectoryVerifier verifier,
                            const fskit::FSItemGetAttributesRequest *attributes,
                            fskit::FSDirectoryEntryPacker &packer,
                            fskit::FSVerifierReply reply) override;

    // FSVolumePathConfOperations
    int64_t maximumLinkCount() const override { return 1000; }
    int64_t maximumNameLength() const override { return 255; }
    bool restrictsOwnershipChanges() const override { return false; }
    bool truncatesLongNames() const override { return false; }
    int64_t maximumXattrSize() const override { return 65536; }
    uint64_t maximumFileSize() const override { return 1ull << 30; }

    // FSVolumeOpenCloseOperations
    void openItem(const fskit::FSItemPtr &item, fskit::FSVolumeOpenModes modes,
                  fskit::FSErrorReply reply) override;
    void closeItem(const fskit::FSItemPtr &item, fskit::FSVolumeOpenModes keepingModes,
                   fskit::FSErrorReply reply) override;

    // FSVolumeReadWriteOperations
    void readFromFile(const fskit::FSItemPtr &item, off_t offset, size_t length,
                      fskit::FSMutableFileDataBuffer &buffer,
                      fskit::FSByteCountReply reply) override;
    void writeContents(std::span<const uint8_t> contents, const fskit::FSItemPtr &item,
                       off_t offset, fskit::FSByteCountReply reply) override;

    // FSVolumeXattrOperations
    void getXattr(const fskit::FSFileName &name, const fskit::FSItemPtr &item,
                  fskit::FSDataReply reply) override;
    void setXattr(const fskit::FSFileName &name, const std::optional<fskit::FSData> &value,
                  const fskit::FSItemPtr &item, fskit::FSSetXattrPolicy policy,
                  fskit::FSErrorReply reply) override;
    void listXattrs(const fskit::FSItemPtr &item, fskit::FSNamesReply reply) override;

    // Writes the tree out and keeps the volume's lock for good; for the SIGTERM hook.
    void writeOutBeforeExit();

private:
    Node *nodeOf(const fskit::FSItemPtr &item, int &error);
    Node *directoryOf(const fskit::FSItemPtr &item, int &error);
    std::shared_ptr<MemoryItem> itemFor(uint64_t id);
    fskit::FSItemAttributes attributesOf(uint64_t id, const Node &node) const;
    int writeOut(const char *reason);
    int checkWritable() const;
    void touch(Node &node);
    void dropName(Node &directory, const std::string &name);
    void unlinkNode(uint64_t id);

    mutable std::recursive_mutex lock_;
    fskit::FSBlockDeviceResourcePtr device_;
    std::optional<Image> image_; // as loaded; moved into activeImage_ by activation
    std::unique_ptr<Image> activeImage_;
    std::map<uint64_t, std::shared_ptr<MemoryItem>> items_;
    bool readOnly_ = false;
    bool dirty_ = false;
    uint32_t uid_ = 0;
    uint32_t gid_ = 0;
    size_t largestWrite_ = 0;
};

class MemoryFileSystem final : public fskit::FSUnaryFileSystem,
                               public fskit::FSUnaryFileSystemOperations,
                               public fskit::FSManageableResourceMaintenanceOperations {
public:
    MemoryFileSystem();

    void probeResource(const fskit::FSResourcePtr &resource,
                       std::function<void(fskit::FSProbeResult, fskit::FSErrno)> reply) override;
    void loadResource(const fskit::FSResourcePtr &resource, const fskit::FSTaskOptions &options,
                      std::function<void(fskit::FSVolumePtr, fskit::FSErrno)> reply) override;
    void unloadResource(const fskit::FSResourcePtr &resource, const fskit::FSTaskOptions &options,
                        fskit::FSErrorReply reply) override;

    fskit::FSTaskStart startCheck(const fskit::FSTaskPtr &task,
                                  const fskit::FSTaskOptions &options) override;
    fskit::FSTaskStart startFormat(const fskit::FSTaskPtr &task,
                                   const fskit::FSTaskOptions &options) override;

private:
    std::mutex lock_;
    fskit::FSBlockDeviceResourcePtr lastResource_;
    std::shared_ptr<MemoryVolume> volume_;
};

} // namespace tarsel::test::memfs
