/*
 * Keeps a small file system in memory and stores it on a block device as one image.
 * MemoryFileSystem probes and loads a device, which yields a MemoryVolume holding the image at
 * rest; activate moves that image into activeImage_, and the item calls work on its nodes until
 * deactivate writes it out and moves it back. Item objects carry an id rather than a node, so
 * nodeOf looks the node up again under the volume's lock_. Some mount options and attribute names
 * inject failures or expose counters, so that tests can steer and observe the host.
 */
#include "MemoryFileSystem.h"

#include "Platform/Dispatch/Dispatch.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace tarsel::test::memfs {

using namespace Platform::FSKit;

namespace {

// Given as the next cookie of the last entry in a listing. A call that comes back with it packs
// nothing, which ends the enumeration.
constexpr FSDirectoryCookie endCookie = 0x7FFFFFFFFFFFFFFFull;
// The first two names are answered by getXattr on the root from live counters. The other two are
// ordinary stored attributes whose mere presence on a node, whatever the value, makes calls on
// that node fail with EIO.
constexpr const char *itemsXattr = "testfs.items";
constexpr const char *hostXattr = "testfs.host";
constexpr const char *failAttributesXattr = "testfs.failattributes";
constexpr const char *failChangesXattr = "testfs.failchanges";

// Gives the text of a name that can be a directory entry, or nothing if it is not valid UTF-8, is
// empty, or holds a slash or a NUL. Length is not checked here; createItem does that itself.
std::optional<std::string> nameText(const FSFileName &name) {
    auto text = name.string();
    if (!text || text->empty() || text->find('/') != std::string::npos ||
        text->find('\0') != std::string::npos)
        return std::nullopt;
    return text;
}

// Collects the comma-separated parts of every "-o" value: {"-o", "ro,uid=5", "-o", "sigtermhook"}
// gives "ro", "uid=5" and "sigtermhook". Other arguments are skipped, and so is a final "-o" with
// no value after it.
std::vector<std::string> optionParts(const FSTaskOptions &options) {
    std::vector<std::string> parts;
    const auto &list = options.taskOptions;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i] != "-o")
            continue;
        const std::string &value = list[++i];
        size_t start = 0;
        for (;;) {
            size_t comma = value.find(',', start);
            // For the last part comma is npos, and npos - start is still larger than what remains,
            // so substr stops at the end of the value.
            parts.push_back(value.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return parts;
}

// Allocated once and never freed, so the signal handler on its queue cannot meet a destroyed list
// while the process exits. The weak pointers do not keep unloaded volumes alive; expired ones are
// skipped when the list is walked.
std::vector<std::weak_ptr<MemoryVolume>> &liveVolumes() {
    static auto *volumes = new std::vector<std::weak_ptr<MemoryVolume>>;
    return *volumes;
}
// Guards liveVolumes() between loadResource, which appends, and the signal handler, which reads.
std::mutex liveVolumesLock;

// Like a product volume: SIGTERM writes every volume out, then ends the process.
void installSigtermHook() {
    // Several volumes may ask for the hook, but the process needs just one signal source.
    static std::once_flag once;
    std::call_once(once, [] {
        // A dispatch source only observes a signal. Without this the default action would end the
        // process before the handler could write anything.
        signal(SIGTERM, SIG_IGN);
        static auto *source = new Platform::Dispatch::SignalSource(
            SIGTERM, Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated));
        source->setEventHandler([] {
            // Strong references are gathered first and liveVolumesLock is released before writing,
            // so waiting for a busy volume's own lock does not block loadResource.
            std::vector<std::shared_ptr<MemoryVolume>> volumes;
            {
                std::lock_guard guard(liveVolumesLock);
                for (auto &weak : liveVolumes())
                    if (auto volume = weak.lock())
                        volumes.push_back(volume);
            }
            for (auto &volume : volumes)
                volume->writeOutBeforeExit();
            // With the default action back in place, the raised signal ends the process, and its
            // parent sees a death by SIGTERM rather than a normal exit.
            signal(SIGTERM, SIG_DFL);
            raise(SIGTERM);
        });
        source->resume();
    });
}

timespec seconds(int64_t value) {
    return timespec{static_cast<time_t>(value), 0};
}

} // namespace

// The factory makes a new MemoryFileSystem on each call, so instances share nothing but the list
// of live volumes and the signal hook.
FSModule module() {
    return FSModule{"tarsel", [] { return std::make_shared<MemoryFileSystem>(); }};
}

// ---- Volume ---------------------------------------------------------------------------------

MemoryVolume::MemoryVolume(FSBlockDeviceResourcePtr device, std::optional<Image> image)
    : FSVolume(FSVolumeIdentifier(image ? image->uuid : FSUUID::random()),
               FSFileName::nameWithString(image ? image->label : "Unformatted")),
      device_(std::move(device)), image_(std::move(image)) {}

// The volume is active exactly while activeImage_ is set. startFormat uses this to refuse a volume
// in use, and unloadResource to decide whether a deactivate is still due.
bool MemoryVolume::isActive() const {
    std::lock_guard guard(lock_);
    return activeImage_ != nullptr;
}

FSVolumeSupportedCapabilities MemoryVolume::supportedVolumeCapabilities() {
    FSVolumeSupportedCapabilities capabilities;
    capabilities.supportsSymbolicLinks = true;
    capabilities.supportsHardLinks = true;
    capabilities.supportsPersistentObjectIDs = true;
    capabilities.caseFormat = FSVolumeCaseFormat::sensitive;
    return capabilities;
}

// Without an active image the result keeps its defaults. Otherwise each node costs its data
// rounded up to 4096-byte blocks plus one block for itself: 5000 bytes take 2 + 1 = 3 blocks, an
// empty directory takes 1.
FSStatFSResult MemoryVolume::volumeStatistics() {
    std::lock_guard guard(lock_);
    FSStatFSResult result("tarsel");
    if (!activeImage_)
        return result;
    uint64_t used = 0;
    for (const auto &[id, node] : activeImage_->nodes)
        used += (node.data.size() + 4095) / 4096 + 1;
    result.blockSize = 4096;
    result.ioSize = 1 << 20;
    result.totalBlocks = device_->blockCount() * device_->blockSize() / 4096;
    // The values are unsigned, so a tree larger than the device must be cut to zero here instead
    // of wrapping round. Deriving usedBlocks from freeBlocks keeps used plus free equal to the
    // total.
    result.freeBlocks = result.totalBlocks > used ? result.totalBlocks - used : 0;
    result.availableBlocks = result.freeBlocks;
    result.usedBlocks = result.totalBlocks - result.freeBlocks;
    result.totalFiles = 100000;
    result.freeFiles = result.totalFiles - activeImage_->nodes.size();
    return result;
}

// Applies the mount options, moves the image from image_ to activeImage_ and replies with the root
// item. A volume whose image could not be read gets EINVAL. A volume that is already active passes
// the first check, has the options applied again and gets the same root item. The lock is released
// before each reply, so the callback does not run under it.
void MemoryVolume::activate(const FSTaskOptions &options, FSItemReply reply) {
    std::unique_lock guard(lock_);
    if (!image_ && !activeImage_) {
        guard.unlock();
        return reply(nullptr, EINVAL);
    }
    bool fail = false;
    bool hook = false;
    for (const auto &part : optionParts(options)) {
        if (part == "ro" || part == "rdonly")
            readOnly_ = true;
        else if (part == "failactivate")
            fail = true;
        else if (part == "sigtermhook")
            hook = true;
        else if (part.rfind("uid=", 0) == 0)
            uid_ = static_cast<uint32_t>(std::strtoul(part.c_str() + 4, nullptr, 10));
        else if (part.rfind("gid=", 0) == 0)
            gid_ = static_cast<uint32_t>(std::strtoul(part.c_str() + 4, nullptr, 10));
    }
    // Comes before the image is moved, so after an injected failure the volume is still inactive
    // and a later activate can succeed.
    if (fail) {
        guard.unlock();
        return reply(nullptr, EIO);
    }
    // A device that cannot be written overrides the options: the volume is read-only even if "ro"
    // was not given.
    if (!device_->isWritable())
        readOnly_ = true;
    if (!activeImage_) {
        // image_ has to be reset as well, because a moved-from optional still counts as holding a
        // value.
        activeImage_ = std::make_unique<Image>(std::move(*image_));
        image_.reset();
    }
    // Must follow the move, since itemFor counts new items in activeImage_.
    auto root = itemFor(rootId);
    guard.unlock();
    if (hook)
        installSigtermHook();
    reply(root, 0);
}

// The reverse of activate. The write comes first because writeOut does nothing once activeImage_
// is gone; then the tree returns to image_, so the volume can be activated again without reading
// the device. Clearing items_ makes the next activation hand out new item objects. On an inactive
// volume this only replies.
void MemoryVolume::deactivate(FSDeactivateOptions, FSErrorReply reply) {
    std::unique_lock guard(lock_);
    if (activeImage_) {
        writeOut("deactivate");
        image_ = std::move(*activeImage_);
        activeImage_.reset();
        items_.clear();
    }
    guard.unlock();
    reply(0);
}

void MemoryVolume::mount(const FSTaskOptions &, FSErrorReply reply) {
    reply(0);
}

// Writes the tree but leaves the volume active, so a following deactivate writes once more. This
// reply carries no error code.
void MemoryVolume::unmount(std::function<void()> reply) {
    {
        std::lock_guard guard(lock_);
        if (activeImage_)
            writeOut("unmount");
    }
    reply();
}

// Passes the result of the device write to the caller. An inactive or read-only volume has nothing
// to write and reports success.
void MemoryVolume::synchronize(FSSyncFlags, FSErrorReply reply) {
    int error = 0;
    {
        std::lock_guard guard(lock_);
        if (activeImage_)
            error = writeOut("synchronize");
    }
    reply(error);
}

// Stores the whole active image on the device; callers hold lock_. The counter and the reason are
// set before writeImage, so the image passed to it already describes this very write. A read-only
// volume returns 0 without touching either. After a failed write dirty_ stays as it was.
int MemoryVolume::writeOut(const char *reason) {
    if (readOnly_ || !activeImage_)
        return 0;
    activeImage_->writeOuts++;
    activeImage_->lastWriteOut = reason;
    int error = writeImage(*device_, *activeImage_);
    if (error == 0)
        dirty_ = false;
    return error;
}

// Called by the signal handler just before the process ends. Other threads that need this volume's
// lock wait from here on, so no change can be acknowledged that the written image lacks.
void MemoryVolume::writeOutBeforeExit() {
    lock_.lock(); // kept: nothing may change the tree after this
    writeOut("signal");
}

int MemoryVolume::checkWritable() const {
    return readOnly_ ? EROFS : 0;
}

// Returns the one item object for an id, making it on first use. Two lookups of the same file give
// the same object and add 1 to itemsGiven; after a reclaim, the next lookup makes a new object and
// counts again. Callers hold lock_ and have checked that activeImage_ is set.
std::shared_ptr<MemoryItem> MemoryVolume::itemFor(uint64_t id) {
    auto &item = items_[id];
    if (!item) {
        item = std::make_shared<MemoryItem>(id);
        activeImage_->itemsGiven++;
    }
    return item;
}

// Finds the node behind an item, or returns null and sets error: EINVAL for a null or foreign
// item, ENXIO while the volume is inactive, ESTALE once the node has been removed. On success
// error is left alone, so callers start it at 0. The pointer leads into activeImage_->nodes, so
// use it only under lock_ and not after that node is erased.
Node *MemoryVolume::nodeOf(const FSItemPtr &item, int &error) {
    auto *memory = dynamic_cast<MemoryItem *>(item.get());
    if (!memory) {
        error = EINVAL;
        return nullptr;
    }
    if (!activeImage_) {
        error = ENXIO;
        return nullptr;
    }
    auto found = activeImage_->nodes.find(memory->id);
    if (found == activeImage_->nodes.end()) {
        error = ESTALE;
        return nullptr;
    }
    return &found->second;
}

// Adds ENOTDIR to the errors of nodeOf, so a null result always comes with an error set.
Node *MemoryVolume::directoryOf(const FSItemPtr &item, int &error) {
    Node *node = nodeOf(item, error);
    if (node && node->type != FSItemType::directory) {
        error = ENOTDIR;
        return nullptr;
    }
    return node;
}

// Records a change to a node's contents or entries. Both times get the same clock value.
void MemoryVolume::touch(Node &node) {
    node.modified = node.changed = time(nullptr);
    dirty_ = true;
}

// Builds the attributes from the node and the volume; callers hold lock_. Owner and group are the
// volume's, set by the uid= and gid= options, and the same for all nodes.
FSItemAttributes MemoryVolume::attributesOf(uint64_t id, const Node &node) const {
    FSItemAttributes attributes;
    attributes.setType(node.type);
    attributes.setMode(node.mode);
    attributes.setLinkCount(node.linkCount);
    attributes.setUid(uid_);
    attributes.setGid(gid_);
    attributes.setFlags(node.flags);
    uint64_t size = node.type == FSItemType::symlink ? node.target.size() : node.data.size();
    attributes.setSize(size);
    // Rounds up to whole 4096-byte blocks: 5000 gives 9095 / 4096 = 2 blocks, so 8192; 0 stays 0.
    attributes.setAllocSize((size + 4095) / 4096 * 4096);
    attributes.setFileID(id);
    // A file can have names in several directories and its node.parent is not updated by links or
    // renames, so the root is reported for everything but directories.
    attributes.setParentID(node.type == FSItemType::directory ? node.parent : rootId);
    attributes.setModifyTime(seconds(node.modified));
    attributes.setAccessTime(seconds(node.accessed));
    attributes.setChangeTime(seconds(node.changed));
    attributes.setBirthTime(seconds(node.changed));
    return attributes;
}

// A node marked with the failure attribute takes the same path as a missing one, with EIO. The
// attributes are built before the lock is released because the node pointer is not valid
// afterwards.
void MemoryVolume::getAttributes(const FSItemGetAttributesRequest &, const FSItemPtr &item,
                                 FSAttributesReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node && node->xattrs.count(failAttributesXattr))
        node = nullptr, error = EIO;
    if (!node) {
        guard.unlock();
        return reply({}, error);
    }
    FSItemAttributes attributes = attributesOf(static_cast<MemoryItem &>(*item).id, *node);
    guard.unlock();
    reply(attributes, 0);
}

// Applies the valid attributes that the volume supports and records them as consumed, so the
// caller can tell what was ignored. Replies with the node's attributes after the change.
void MemoryVolume::setAttributes(FSItemSetAttributesRequest &request, const FSItemPtr &item,
                                 FSAttributesReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node)
        error = checkWritable();
    if (!node || error) {
        guard.unlock();
        return reply({}, error);
    }
    FSItemAttributeMask consumed = 0;
    // Size is handled first because it is the one attribute that can be refused; at this point
    // nothing has been changed yet, so the refusal leaves the node as it was.
    if (request.isValid(FSItemAttribute::size)) {
        if (node->type != FSItemType::file) {
            guard.unlock();
            return reply({}, node->type == FSItemType::directory ? EISDIR : EINVAL);
        }
        node->data.resize(request.size());
        consumed |= FSItemAttribute::size;
    }
    if (request.isValid(FSItemAttribute::mode)) {
        // The mask keeps the permission, set-id and sticky bits and drops file type bits: 0100644
        // becomes 0644.
        node->mode = request.mode() & 07777;
        consumed |= FSItemAttribute::mode;
    }
    if (request.isValid(FSItemAttribute::modifyTime)) {
        node->modified = request.modifyTime().tv_sec;
        consumed |= FSItemAttribute::modifyTime;
    }
    if (request.isValid(FSItemAttribute::accessTime)) {
        node->accessed = request.accessTime().tv_sec;
        consumed |= FSItemAttribute::accessTime;
    }
    // A change time is accepted as consumed, but its value is not used: the node gets the current
    // time below.
    if (request.isValid(FSItemAttribute::changeTime))
        consumed |= FSItemAttribute::changeTime;
    node->changed = time(nullptr);
    dirty_ = true;
    request.setConsumedAttributes(consumed); // owners stay the volume's: not consumed
    // The injected failure comes after the change and after the consumed mask is set: the caller
    // sees EIO although the node has been modified.
    if (node->xattrs.count(failChangesXattr)) {
        guard.unlock();
        return reply({}, EIO);
    }
    FSItemAttributes attributes = attributesOf(static_cast<MemoryItem &>(*item).id, *node);
    guard.unlock();
    reply(attributes, 0);
}

// Finds one entry of a directory. An error of the directory itself wins over a bad name; a name
// that cannot exist gives EINVAL and a missing one ENOENT. Names are compared exactly, so the
// requested name is also the one to reply with.
void MemoryVolume::lookupItem(const FSFileName &name, const FSItemPtr &directory,
                              FSItemNameReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *parent = directoryOf(directory, error);
    auto text = nameText(name);
    if (!parent || !text) {
        guard.unlock();
        return reply(nullptr, {}, parent ? EINVAL : error);
    }
    auto found = parent->children.find(*text);
    if (found == parent->children.end()) {
        guard.unlock();
        return reply(nullptr, {}, ENOENT);
    }
    auto item = itemFor(found->second);
    guard.unlock();
    reply(item, name, 0);
}

// Forgets an item the host no longer needs; the node itself stays. Always replies 0, even for an
// unknown item.
void MemoryVolume::reclaimItem(const FSItemPtr &item, FSErrorReply reply) {
    {
        std::lock_guard guard(lock_);
        auto *memory = dynamic_cast<MemoryItem *>(item.get());
        if (memory) {
            auto found = items_.find(memory->id);
            // Comparing the object as well as the id matters after a deactivate: an item from the
            // earlier activation may share its id with a newer one, which must stay in items_.
            if (found != items_.end() && found->second == item) {
                items_.erase(found);
                if (activeImage_)
                    activeImage_->itemsReclaimed++;
            }
        }
    }
    reply(0);
}

void MemoryVolume::readSymbolicLink(const FSItemPtr &item, FSNameReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node && node->type != FSItemType::symlink)
        node = nullptr, error = EINVAL;
    if (!node) {
        guard.unlock();
        return reply({}, error);
    }
    FSFileName target = FSFileName::nameWithData(node->target);
    guard.unlock();
    reply(target, 0);
}

// Checks run in a fixed order: directory, name, length in bytes, type, read-only, then an existing
// entry. Nothing is changed until all have passed. Of the requested attributes only the mode is
// used and marked as consumed.
void MemoryVolume::createItem(const FSFileName &name, FSItemType type, const FSItemPtr &directory,
                              FSItemSetAttributesRequest &attributes, FSItemNameReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *parent = directoryOf(directory, error);
    auto text = nameText(name);
    if (parent && !text)
        error = EINVAL;
    else if (parent && text->size() > 255)
        error = ENAMETOOLONG;
    else if (parent && type != FSItemType::file && type != FSItemType::directory &&
             type != FSItemType::fifo && type != FSItemType::socket && type != FSItemType::symlink)
        error = EINVAL;
    else if (parent)
        error = checkWritable();
    if (!error && parent && parent->children.count(*text))
        error = EEXIST;
    if (!parent || error) {
        guard.unlock();
        return reply(nullptr, {}, error);
    }
    Node node;
    node.type = type;
    node.mode = attributes.isValid(FSItemAttribute::mode) ? attributes.mode() & 07777
                : type == FSItemType::directory           ? 0755
                                                          : 0644;
    // A directory starts with two links, its name and its own "."; the ".." inside it is what adds
    // one to the parent's count further down.
    node.linkCount = type == FSItemType::directory ? 2 : 1;
    node.parent = static_cast<MemoryItem &>(*directory).id;
    node.modified = node.accessed = node.changed = time(nullptr);
    // Ids only go up here and are not reused, so an item whose node was removed gets ESTALE
    // instead of reaching a newer file.
    uint64_t id = activeImage_->nextId++;
    activeImage_->nodes[id] = node;
    parent->children[*text] = id;
    if (type == FSItemType::directory)
        parent->linkCount++;
    parent->generation++;
    touch(*parent);
    attributes.setConsumedAttributes(attributes.validAttributes() & FSItemAttribute::mode);
    auto item = itemFor(id);
    guard.unlock();
    reply(item, name, 0);
}

// Creates the node through createItem and then fills in the target. lock_ is held throughout, so
// no other thread can see the link without its target. createItem locks it again on the same
// thread, which requires a recursive mutex.
void MemoryVolume::createSymbolicLink(const FSFileName &name, const FSItemPtr &directory,
                                      FSItemSetAttributesRequest &attributes,
                                      const FSFileName &contents, FSItemNameReply reply) {
    std::lock_guard guard(lock_);
    FSItemPtr created;
    int error = 0;
    // createItem replies before it returns, so capturing locals by reference works and both are
    // set on the next line. An asynchronous reply would break this.
    createItem(name, FSItemType::symlink, directory, attributes,
               [&](FSItemPtr item, FSFileName, FSErrno e) { created = item, error = e; });
    if (created)
        activeImage_->nodes[static_cast<MemoryItem &>(*created).id].target = contents.data();
    reply(created, created ? name : FSFileName{}, error);
}

// Gives an existing node a second name. Directories are refused with EPERM: a directory node
// stores a single parent, which renameItem and attributesOf rely on.
void MemoryVolume::createLink(const FSItemPtr &item, const FSFileName &name,
                              const FSItemPtr &directory, FSNameReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    Node *parent = node ? directoryOf(directory, error) : nullptr;
    auto text = nameText(name);
    if (parent && node->type == FSItemType::directory)
        error = EPERM;
    else if (parent && !text)
        error = EINVAL;
    else if (parent)
        error = checkWritable();
    if (!error && parent && parent->children.count(*text))
        error = EEXIST;
    if (!parent || error) {
        guard.unlock();
        return reply({}, error);
    }
    parent->children[*text] = static_cast<MemoryItem &>(*item).id;
    parent->generation++;
    touch(*parent);
    // Has to match the entry just added, because unlinkNode erases the node when this count
    // reaches 0.
    node->linkCount++;
    node->changed = time(nullptr);
    guard.unlock();
    reply(name, 0);
}

// Takes a name out of a directory without touching the node it led to; unlinkNode does that part.
// The new generation becomes the verifier of later listings.
void MemoryVolume::dropName(Node &directory, const std::string &name) {
    directory.children.erase(name);
    directory.generation++;
    touch(directory);
}

// Drops one link of a node after its name is gone. A directory goes at once, since callers have
// checked that it is empty, and its parent loses the link held by "..". Any other node goes with
// its last link: with two names, the first removal leaves linkCount at 1 and the data in place.
// Pointers to an erased node must not be used afterwards.
void MemoryVolume::unlinkNode(uint64_t id) {
    Node &node = activeImage_->nodes[id];
    if (node.type == FSItemType::directory) {
        activeImage_->nodes[node.parent].linkCount--;
        activeImage_->nodes.erase(id);
        return;
    }
    if (--node.linkCount == 0)
        activeImage_->nodes.erase(id); // its items are stale from now on
}

// Removes a name and one link of its node. The name must still lead to the given item, so a file
// that has meanwhile been replaced under that name gives ENOENT instead of being deleted.
// Directories must be empty.
void MemoryVolume::removeItem(const FSItemPtr &item, const FSFileName &name,
                              const FSItemPtr &directory, FSErrorReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    Node *parent = node ? directoryOf(directory, error) : nullptr;
    auto text = nameText(name);
    uint64_t id = node ? static_cast<MemoryItem &>(*item).id : 0;
    if (parent && !text)
        error = EINVAL;
    else if (parent)
        error = checkWritable();
    if (!error && parent) {
        auto found = parent->children.find(*text);
        if (found == parent->children.end() || found->second != id)
            error = ENOENT;
        else if (node->type == FSItemType::directory && !node->children.empty())
            error = ENOTEMPTY;
    }
    if (!parent || error) {
        guard.unlock();
        return reply(error);
    }
    dropName(*parent, *text);
    unlinkNode(id);
    guard.unlock();
    reply(0);
}

// Moves a name, replacing an existing target where the types allow it. The three lookups are
// chained, so a non-null "to" means that node and from are valid too. All checks come before the
// first change, so a refused rename leaves the tree as it was.
void MemoryVolume::renameItem(const FSItemPtr &item, const FSItemPtr &sourceDirectory,
                              const FSFileName &sourceName, const FSFileName &destinationName,
                              const FSItemPtr &destinationDirectory, const FSItemPtr &overItem,
                              FSNameReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    Node *from = node ? directoryOf(sourceDirectory, error) : nullptr;
    Node *to = from ? directoryOf(destinationDirectory, error) : nullptr;
    auto oldName = nameText(sourceName);
    auto newName = nameText(destinationName);
    uint64_t id = node ? static_cast<MemoryItem &>(*item).id : 0;
    uint64_t toId = to ? static_cast<MemoryItem &>(*destinationDirectory).id : 0;
    if (to && (!oldName || !newName))
        error = EINVAL;
    else if (to)
        error = checkWritable();
    // count runs before operator[], which would otherwise insert an empty entry for a missing
    // name.
    if (!error && to && (!from->children.count(*oldName) || from->children[*oldName] != id))
        error = ENOENT;
    // A directory cannot move below itself.
    for (uint64_t up = toId; !error && to && node->type == FSItemType::directory;) {
        // Walks from the destination up to the root and fails if it meets the moved directory.
        // Moving 5 into 9, where 9 is in 7 and 7 is in 5, visits 9, 7, 5 and stops with EINVAL.
        if (up == id)
            error = EINVAL;
        if (up == rootId)
            break;
        up = activeImage_->nodes[up].parent;
    }
    uint64_t replaced = 0;
    // The target is found by name under the lock, and overItem is not consulted. In replaced, 0
    // stands for nothing to remove. These checks also protect "from": moving /a/b/x over /a/b
    // would name "from" as the target, but it still holds x, so the rename ends with ENOTEMPTY, or
    // EISDIR if x is no directory.
    if (!error && to && to->children.count(*newName)) {
        replaced = to->children[*newName];
        Node &target = activeImage_->nodes[replaced];
        if (replaced == id)
            replaced = 0; // a rename onto itself
        else if (target.type == FSItemType::directory && node->type != FSItemType::directory)
            error = EISDIR;
        else if (target.type != FSItemType::directory && node->type == FSItemType::directory)
            error = ENOTDIR;
        else if (target.type == FSItemType::directory && !target.children.empty())
            error = ENOTEMPTY;
    }
    (void)overItem;
    if (!to || error) {
        guard.unlock();
        return reply({}, error);
    }
    // The old target must go before its name is given to the moved node; later, dropName would
    // remove the new entry.
    if (replaced) {
        dropName(*to, *newName);
        unlinkNode(replaced);
    }
    // Erase first, then insert: if both directories and names are the same, the other order would
    // delete the entry just written.
    dropName(*from, *oldName);
    to->children[*newName] = id;
    to->generation++;
    touch(*to);
    // The ".." of a moved directory now counts for the new parent. Within one directory the link
    // counts do not change.
    if (node->type == FSItemType::directory && from != to) {
        from->linkCount--;
        to->linkCount++;
        node->parent = toId;
    }
    guard.unlock();
    reply(destinationName, 0);
}

// Lists a directory from a position on. A cookie is an index into the entries built below, so it
// fits only an unchanged directory and the same kind of request. The reply carries the directory's
// generation, by which a caller can notice changes; the verifier passed in is not checked.
void MemoryVolume::enumerateDirectory(const FSItemPtr &directory, FSDirectoryCookie cookie,
                                      FSDirectoryVerifier, const FSItemGetAttributesRequest *wanted,
                                      FSDirectoryEntryPacker &packer, FSVerifierReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = directoryOf(directory, error);
    if (!node) {
        guard.unlock();
        return reply(0, error);
    }
    struct Entry {
        std::string name;
        uint64_t id;
    };
    std::vector<Entry> entries;
    uint64_t self = static_cast<MemoryItem &>(*directory).id;
    // The dot entries are listed only when no attributes are wanted. With three children that
    // makes five entries, and cookie 2 is the first child; with attributes, cookie 0 is.
    if (!wanted) {
        entries.push_back({".", self});
        entries.push_back({"..", node->parent});
    }
    for (const auto &[name, id] : node->children)
        entries.push_back({name, id});
    for (size_t i = cookie; cookie < endCookie && i < entries.size(); ++i) {
        const Node &entry = activeImage_->nodes[entries[i].id];
        // Each entry carries the cookie of the one after it. Five entries give 1, 2, 3, 4 and
        // endCookie.
        FSDirectoryCookie next = i + 1 == entries.size() ? endCookie : i + 1;
        FSItemAttributes attributes;
        if (wanted)
            attributes = attributesOf(entries[i].id, entry);
        // A false result ends this call early but is no error; the reply still reports success.
        if (!packer.packEntry(FSFileName::nameWithString(entries[i].name), entry.type,
                              entries[i].id, next, wanted ? &attributes : nullptr))
            break;
    }
    FSDirectoryVerifier verifier = node->generation;
    guard.unlock();
    reply(verifier, 0);
}

// Opening keeps no state, so closeItem has nothing to undo. The modes matter only on a read-only
// volume, where opening for writing gives EROFS.
void MemoryVolume::openItem(const FSItemPtr &item, FSVolumeOpenModes modes, FSErrorReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node && (modes & FSVolumeOpenModesWrite))
        error = checkWritable();
    guard.unlock();
    reply(error);
}

void MemoryVolume::closeItem(const FSItemPtr &, FSVolumeOpenModes, FSErrorReply reply) {
    reply(0);
}

// Copies file data into the caller's buffer. Any node that is not a regular file gives EISDIR, and
// a negative offset EINVAL.
void MemoryVolume::readFromFile(const FSItemPtr &item, off_t offset, size_t length,
                                FSMutableFileDataBuffer &buffer, FSByteCountReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node && node->type != FSItemType::file)
        node = nullptr, error = EISDIR;
    if (!node || offset < 0) {
        guard.unlock();
        return reply(0, node ? EINVAL : error);
    }
    size_t count = 0;
    // At or past the end the reply is 0 bytes without error, which means end of file. The test
    // also keeps the subtraction below from wrapping: size 10, offset 8 and length 100 give
    // min(100, buffer, 2), so 2 bytes at most.
    if (static_cast<uint64_t>(offset) < node->data.size()) {
        count =
            std::min({length, buffer.length(), node->data.size() - static_cast<size_t>(offset)});
        std::memcpy(buffer.mutableBytes(), node->data.data() + offset, count);
    }
    guard.unlock();
    reply(count, 0);
}

// Writes all the bytes or none. The size limit is checked before the data grows, so EFBIG leaves
// the file unchanged.
void MemoryVolume::writeContents(std::span<const uint8_t> contents, const FSItemPtr &item,
                                 off_t offset, FSByteCountReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node && node->type != FSItemType::file)
        node = nullptr, error = EISDIR;
    if (node)
        error = checkWritable();
    if (!node || error || offset < 0) {
        guard.unlock();
        return reply(0, error ? error : EINVAL);
    }
    size_t end = static_cast<size_t>(offset) + contents.size();
    if (end > maximumFileSize()) {
        guard.unlock();
        return reply(0, EFBIG);
    }
    // A write past the end fills the gap with zeros: 4 bytes at offset 20 of a 10-byte file make
    // 24 bytes, with 10 to 19 zero. A write inside the file does not shorten it.
    if (node->data.size() < end)
        node->data.resize(end);
    largestWrite_ = std::max(largestWrite_, contents.size());
    std::copy(contents.begin(), contents.end(), node->data.begin() + offset);
    touch(*node);
    // Read while the lock still protects the node. The injected EIO reports 0 bytes although the
    // data has been stored, like a failure noticed late.
    const bool fails = node->xattrs.count(failChangesXattr) != 0;
    guard.unlock();
    reply(fails ? 0 : contents.size(), fails ? EIO : 0);
}

// Answers the two counter names on the root first, so they hide stored attributes of the same name
// there; on other nodes they are ordinary names. The failure attributes have no effect on this
// call.
void MemoryVolume::getXattr(const FSFileName &name, const FSItemPtr &item, FSDataReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (!node) {
        guard.unlock();
        return reply({}, error);
    }
    if (static_cast<MemoryItem &>(*item).id == rootId && name.data() == hostXattr) {
        // Gives text such as "maxwrite=65536 requested=0", where the first number is the largest
        // single write accepted so far.
        std::string facts = "maxwrite=" + std::to_string(largestWrite_) +
                            " requested=" + std::to_string(requestedMountOptions());
        guard.unlock();
        return reply(FSData(facts.begin(), facts.end()), 0);
    }
    if (static_cast<MemoryItem &>(*item).id == rootId && name.data() == itemsXattr) {
        // Three numbers: items made, items reclaimed and items held now. A test can compare them
        // to see whether the host gives its items back.
        std::string counts = std::to_string(activeImage_->itemsGiven) + " " +
                             std::to_string(activeImage_->itemsReclaimed) + " " +
                             std::to_string(items_.size());
        guard.unlock();
        return reply(FSData(counts.begin(), counts.end()), 0);
    }
    auto found = node->xattrs.find(name.data());
    if (found == node->xattrs.end()) {
        guard.unlock();
        return reply({}, ENODATA);
    }
    FSData value = found->second;
    guard.unlock();
    reply(value, 0);
}

// Creates, replaces or deletes an attribute according to the policy. The failure attributes are
// not consulted here, so a test can always take them off a node again.
void MemoryVolume::setXattr(const FSFileName &name, const std::optional<FSData> &value,
                            const FSItemPtr &item, FSSetXattrPolicy policy, FSErrorReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (node)
        error = checkWritable();
    if (!error && node && (name.data().empty() || name.data().size() > 255))
        error = EINVAL;
    if (!error && node) {
        bool exists = node->xattrs.count(name.data()) > 0;
        // A missing value means deletion under any policy. Testing this first is what allows the
        // branches below to dereference value.
        if (policy == FSSetXattrPolicy::deleteXattr || !value) {
            if (!exists)
                error = ENODATA;
            else
                node->xattrs.erase(name.data());
        } else if (policy == FSSetXattrPolicy::mustCreate && exists) {
            error = EEXIST;
        } else if (policy == FSSetXattrPolicy::mustReplace && !exists) {
            error = ENODATA;
        } else if (value->size() > static_cast<size_t>(maximumXattrSize())) {
            error = E2BIG;
        } else {
            node->xattrs[name.data()] = *value;
        }
        if (!error)
            touch(*node);
    }
    guard.unlock();
    reply(node ? error : (error ? error : EINVAL));
}

// Lists only what is stored on the node; getXattr's computed root values do not appear unless
// someone has stored those names.
void MemoryVolume::listXattrs(const FSItemPtr &item, FSNamesReply reply) {
    std::unique_lock guard(lock_);
    int error = 0;
    Node *node = nodeOf(item, error);
    if (!node) {
        guard.unlock();
        return reply({}, error);
    }
    std::vector<FSFileName> names;
    for (const auto &[name, value] : node->xattrs)
        names.push_back(FSFileName::nameWithData(name));
    guard.unlock();
    reply(names, 0);
}

// ---- File system ----------------------------------------------------------------------------

MemoryFileSystem::MemoryFileSystem() {
    setContainerStatus(FSContainerStatus::ready());
}

// Tells three cases apart, always with error 0: no device, a short read or no magic is not
// recognized; magic without a readable image is recognized under a random identifier; a readable
// image is usable with its own label and identifier.
void MemoryFileSystem::probeResource(const FSResourcePtr &resource,
                                     std::function<void(FSProbeResult, FSErrno)> reply) {
    auto device = std::dynamic_pointer_cast<FSBlockDeviceResource>(resource);
    if (!device)
        return reply(FSProbeResult::notRecognizedProbeResult(), 0);
    std::string header(payloadOffset, '\0');
    auto read = device->readInto(header.data(), 0, header.size());
    if (read.error || read.count < 16 || !hasMagic(header))
        return reply(FSProbeResult::notRecognizedProbeResult(), 0);
    auto image = readImage(*device);
    if (!image)
        return reply(
            FSProbeResult::recognizedProbeResult("", FSContainerIdentifier(FSUUID::random())), 0);
    reply(FSProbeResult::usableProbeResult(image->label, FSContainerIdentifier(image->uuid)), 0);
}

// A device without a readable image still gets a volume, which then refuses to activate. Loading
// must succeed in that case, because startFormat and startCheck work on the device remembered
// here.
void MemoryFileSystem::loadResource(const FSResourcePtr &resource, const FSTaskOptions &,
                                    std::function<void(FSVolumePtr, FSErrno)> reply) {
    auto device = std::dynamic_pointer_cast<FSBlockDeviceResource>(resource);
    if (!device)
        return reply(nullptr, EINVAL);
    auto volume = std::make_shared<MemoryVolume>(device, readImage(*device));
    {
        std::lock_guard guard(lock_);
        lastResource_ = device;
        volume_ = volume;
    }
    {
        std::lock_guard guard(liveVolumesLock);
        liveVolumes().push_back(volume);
    }
    reply(volume, 0);
}

// Takes the volume out under the lock and deactivates it after releasing it, so writing to the
// device does not block other calls. Once the device is forgotten, a check or a format needs a new
// load.
void MemoryFileSystem::unloadResource(const FSResourcePtr &, const FSTaskOptions &,
                                      FSErrorReply reply) {
    std::shared_ptr<MemoryVolume> volume;
    {
        std::lock_guard guard(lock_);
        volume = std::move(volume_);
        lastResource_.reset();
    }
    if (volume && volume->isActive())
        volume->deactivate(0, [](FSErrno) {});
    reply(0);
}

// Starts the check on a queue and returns at once. With nothing loaded the task still starts and
// then completes with ENXIO, unlike startFormat, which refuses to start. "-y" changes only the
// message; the check itself is whether the image can be read.
FSTaskStart MemoryFileSystem::startCheck(const FSTaskPtr &task, const FSTaskOptions &options) {
    FSBlockDeviceResourcePtr device;
    {
        std::lock_guard guard(lock_);
        device = lastResource_;
    }
    auto progress = std::make_shared<FSProgress>(1);
    bool repair = std::find(options.taskOptions.begin(), options.taskOptions.end(), "-y") !=
                  options.taskOptions.end();
    // Capturing by value copies the shared pointers, which keeps task, device and progress alive
    // until the block has run, even after an unload.
    Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::utility)->async([=] {
        int error = 0;
        if (!device) {
            task->logMessage("Nothing has been loaded, so nothing can be checked");
            error = ENXIO;
        } else {
            task->logMessage(std::string(repair ? "Repairing " : "Checking ") + device->BSDName());
            if (!readImage(*device)) {
                task->logMessage("Unable to read the volume");
                error = EINVAL;
            } else {
                task->logMessage("The volume passed the check");
            }
        }
        progress->setCompletedUnitCount(1);
        task->didCompleteWithError(error);
    });
    return {progress, 0};
}

// Writes a fresh image to the loaded device. Problems known beforehand come back as the start
// error; a failed write is reported through the task. A volume object that is already loaded keeps
// the image it read, so the new one shows after the next load.
FSTaskStart MemoryFileSystem::startFormat(const FSTaskPtr &task, const FSTaskOptions &options) {
    FSBlockDeviceResourcePtr device;
    {
        std::lock_guard guard(lock_);
        device = lastResource_;
        if (!device)
            return {nullptr, ENXIO};
        // Takes the volume's lock while holding this one. The volume's methods do not take the
        // file system's lock, so the order cannot reverse.
        if (volume_ && volume_->isActive())
            return {nullptr, EBUSY};
    }
    std::string label;
    bool full = false;
    const auto &list = options.taskOptions;
    for (size_t i = 0; i < list.size(); ++i) {
        // The extra step skips the label, so a label of "-F" is not read as a flag. A final "-L"
        // without a value is ignored.
        if (list[i] == "-L" && i + 1 < list.size())
            label = list[++i];
        else if (list[i] == "-F")
            full = true;
    }
    auto progress = std::make_shared<FSProgress>(1);
    Platform::Dispatch::globalQueue(Platform::Dispatch::QoS::userInitiated)->async([=] {
        // "-F" shows up only in this message; the same image is written either way.
        task->logMessage("Formatting " + device->BSDName() + " (quick=" + (full ? "0" : "1") + ")");
        int error = writeImage(*device, freshImage(label));
        task->logMessage(error ? "Formatting failed" : "Formatted.");
        progress->setCompletedUnitCount(1);
        task->didCompleteWithError(error);
    });
    return {progress, 0};
}

} // namespace tarsel::test::memfs
