// A mounted volume over an NTFS image made by ntfs-3g's mkntfs, driven through the volume's own
// interface, with the replies turned into plain values.
#pragma once

#include "ImageResource.h"
#include "LogCapture.h"
#include "TarselNTFSFileSystem.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarsel::test {

namespace FS = Platform::FSKit;

// One listed entry in plain values. Of the attributes only their presence is kept, enough to tell
// a names-only listing from a full one.
struct Entry {
    std::string name;
    FS::FSItemType type;
    FS::FSItemID id;
    FS::FSDirectoryCookie nextCookie;
    bool hasAttributes;
};

// Takes up to `room` entries, then refuses.
class ListingPacker : public FS::FSDirectoryEntryPacker {
public:
    explicit ListingPacker(size_t room = SIZE_MAX) : room_(room) {}
    bool packEntry(const FS::FSFileName &name, FS::FSItemType type, FS::FSItemID id,
                   FS::FSDirectoryCookie nextCookie,
                   const FS::FSItemAttributes *attributes) override {
        // The check comes before the push, so a refused entry is not stored: with room 2 the third
        // offer returns false and entries holds two. Room 0 refuses the first offer.
        if (entries.size() >= room_)
            return false;
        entries.push_back({name.data(), type, id, nextCookie, attributes != nullptr});
        return true;
    }
    std::vector<Entry> entries;

private:
    size_t room_;
};

// Offsets and length are in bytes: logical counts from the start of the file, physical from the
// start of the disk.
struct PackedExtent {
    FS::FSExtentType type;
    off_t logical;
    off_t physical;
    size_t length;
};

// Accepts every extent. The two vectors grow together, so resources[i] belongs to extents[i].
class ExtentCollector : public FS::FSExtentPacker {
public:
    bool packExtent(const FS::FSBlockDeviceResourcePtr &resource, FS::FSExtentType type,
                    off_t logical, off_t physical, size_t length) override {
        resources.push_back(resource);
        extents.push_back({type, logical, physical, length});
        return true;
    }
    std::vector<FS::FSBlockDeviceResourcePtr> resources;
    std::vector<PackedExtent> extents;
};

// Each helper turns a callback reply into a return value. The lambdas write to locals by
// reference, so this works only while the volume replies before its call returns. An error starts
// at -1 and stays there if no reply comes. Call load, then activate (or mount for both), before
// the other helpers.
class VolumeTest : public ::testing::Test {
protected:
    // An image of `bytes` with `label`, loaded as disk5s1; not activated.
    void load(uint64_t bytes = 32ull << 20, const std::string &label = "TESTVOL") {
        ASSERT_TRUE(makeNtfsImage(image(), bytes, label));
        resource = ImageResource::open(image(), "disk5s1");
        ASSERT_NE(resource, nullptr);
        fileSystem = std::make_shared<TarselNTFSFileSystem>();
        FS::FSErrno error = -1;
        fileSystem->loadResource(resource, {}, [&](FS::FSVolumePtr v, FS::FSErrno e) {
            // The cast gives null if the file system returns some other kind of volume; the
            // assertion below catches that.
            volume = std::dynamic_pointer_cast<TarselNTFSVolume>(v);
            error = e;
        });
        ASSERT_EQ(error, 0);
        ASSERT_NE(volume, nullptr);
    }

    // Loads and activates with `options`.
    void mount(std::vector<std::string> options = {}) {
        load();
        // A failed ASSERT leaves only the function it stands in, so load returns here normally.
        // Without this check activate would go on with a null volume. Tests check HasFatalFailure
        // after mount for the same reason.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(activate(std::move(options)), 0);
    }

    FS::FSErrno activate(std::vector<std::string> options = {}) {
        FS::FSErrno error = -1;
        volume->activate(FS::FSTaskOptions{std::move(options)},
                         [&](FS::FSItemPtr item, FS::FSErrno e) {
                             // Replaces root on every activation, and the helpers use it as the
                             // default directory.
                             root = item;
                             error = e;
                         });
        return error;
    }

    FS::FSErrno deactivate() {
        FS::FSErrno error = -1;
        // Leaves root and all items the test holds untouched, so they can still be passed in to
        // see how an unmounted volume answers.
        volume->deactivate(0, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    std::filesystem::path image() const { return dir / "ntfs.img"; }

    static FS::FSFileName name(const std::string &text) {
        return FS::FSFileName::nameWithString(text);
    }

    std::pair<FS::FSItemPtr, FS::FSErrno> create(const std::string &file,
                                                 FS::FSItemType type = FS::FSItemType::file,
                                                 FS::FSItemPtr in = nullptr) {
        FS::FSItemSetAttributesRequest request;
        std::pair<FS::FSItemPtr, FS::FSErrno> result{nullptr, -1};
        // Without a directory in `in`, the item is created in the root.
        volume->createItem(name(file), type, in ? in : root, request,
                           [&](FS::FSItemPtr item, FS::FSFileName, FS::FSErrno e) {
                               result = {item, e};
                           });
        return result;
    }

    std::pair<FS::FSItemPtr, FS::FSErrno> lookup(const std::string &file,
                                                 FS::FSItemPtr in = nullptr) {
        std::pair<FS::FSItemPtr, FS::FSErrno> result{nullptr, -1};
        volume->lookupItem(name(file), in ? in : root,
                           [&](FS::FSItemPtr item, FS::FSFileName, FS::FSErrno e) {
                               result = {item, e};
                           });
        return result;
    }

    FS::FSErrno write(const FS::FSItemPtr &item, const std::string &data, off_t offset = 0) {
        FS::FSErrno error = -1;
        volume->writeContents(
            std::span(reinterpret_cast<const uint8_t *>(data.data()), data.size()), item, offset,
            [&](size_t count, FS::FSErrno e) {
                error = e;
                // A short write must not pass as success: with error 0 the count has to equal the
                // full size, while with an error any count is accepted.
                EXPECT_TRUE(e != 0 || count == data.size());
            });
        return error;
    }

    // Length comes before offset: read(file, 4096, 8192) asks for 4096 bytes from offset 8192. A
    // bufferLength other than 0 makes the buffer smaller or larger than the request, so read(file,
    // 10, 0, 4) offers 4 bytes of room for 10.
    std::pair<std::string, FS::FSErrno> read(const FS::FSItemPtr &item, size_t length,
                                             off_t offset = 0, size_t bufferLength = 0) {
        std::string data(bufferLength != 0 ? bufferLength : length, '\0');
        FS::FSMutableFileDataBuffer buffer(data.data(), data.size());
        std::pair<std::string, FS::FSErrno> result{"", -1};
        volume->readFromFile(item, offset, length, buffer, [&](size_t count, FS::FSErrno e) {
            // Cuts the buffer to the reported count, so a read at the end of the file gives a
            // shorter string without trailing zeros.
            result = {data.substr(0, count), e};
        });
        return result;
    }

    std::pair<FS::FSItemAttributes, FS::FSErrno> attributes(const FS::FSItemPtr &item) {
        std::pair<FS::FSItemAttributes, FS::FSErrno> result{{}, -1};
        // All bits set asks for every attribute.
        volume->getAttributes(FS::FSItemGetAttributesRequest(~0ull), item,
                              [&](FS::FSItemAttributes a, FS::FSErrno e) {
                                  result = {a, e};
                              });
        return result;
    }

    FS::FSErrno setAttributes(const FS::FSItemPtr &item, FS::FSItemSetAttributesRequest &request) {
        FS::FSErrno error = -1;
        volume->setAttributes(request, item,
                              [&](FS::FSItemAttributes, FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSErrno remove(const FS::FSItemPtr &item, const std::string &file,
                       FS::FSItemPtr in = nullptr) {
        FS::FSErrno error = -1;
        volume->removeItem(item, name(file), in ? in : root, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSErrno rename(const FS::FSItemPtr &item, const std::string &from, const std::string &to,
                       const FS::FSItemPtr &over = nullptr) {
        FS::FSErrno error = -1;
        // The root is both source and target directory, so this helper renames only within it.
        // `over` is the existing item that the new name would replace, null if there is none.
        volume->renameItem(item, root, name(from), name(to), root, over,
                           [&](FS::FSFileName, FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSErrno open(const FS::FSItemPtr &item, FS::FSVolumeOpenModes modes = 3) {
        FS::FSErrno error = -1;
        volume->openItem(item, modes, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSErrno close(const FS::FSItemPtr &item) {
        FS::FSErrno error = -1;
        volume->closeItem(item, 0, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    FS::FSErrno sync() {
        FS::FSErrno error = -1;
        volume->synchronize(0, [&](FS::FSErrno e) { error = e; });
        return error;
    }

    // Every entry of the root from `cookie` in one call, with attributes unless namesOnly.
    std::vector<Entry> list(const FS::FSItemPtr &directory, bool namesOnly = false,
                            FS::FSDirectoryCookie cookie = 0, size_t room = SIZE_MAX,
                            FS::FSDirectoryVerifier *verifier = nullptr) {
        ListingPacker packer(room);
        FS::FSItemGetAttributesRequest request(~0ull);
        FS::FSErrno error = -1;
        // A null request asks for names only. To continue a listing that ran out of room, pass the
        // nextCookie of the last entry received as `cookie`.
        volume->enumerateDirectory(directory, cookie, 0, namesOnly ? nullptr : &request, packer,
                                   [&](FS::FSDirectoryVerifier v, FS::FSErrno e) {
                                       error = e;
                                       if (verifier)
                                           *verifier = v;
                                   });
        // A packer that refuses for lack of room must not turn into an error, so even a cut-off
        // listing has to answer 0.
        EXPECT_EQ(error, 0);
        return packer.entries;
    }

    // Members are destroyed in reverse order, so the root item, volume, file system and resource
    // go before the directory that holds the image. Keep `dir` first.
    TempDir dir;
    std::shared_ptr<ImageResource> resource;
    std::shared_ptr<TarselNTFSFileSystem> fileSystem;
    std::shared_ptr<TarselNTFSVolume> volume;
    FS::FSItemPtr root;
};

// Runs an ntfs-3g tool on the image (after the volume let go of it).
inline CommandResult ntfsTool(const std::vector<std::string> &argv) {
    // The arguments pass through unchanged, so the caller has to put the image path among them.
    return runCommand(argv);
}

} // namespace tarsel::test
