/*
 * Covers the items of a mounted volume: identifiers, attributes, names, links, listings and the
 * point at which an item turns stale. Items are shared pointers to TarselNTFSItem, and several
 * tests compare those pointers, since the volume answers a lookup with the item it already holds
 * for a file. The threaded tests depend on the volume's lock: they hold it, wait until another
 * thread queues for it, change the directory and then let go. Directory changes are followed
 * through the verifier that a listing returns.
 */
#include "VolumeFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <thread>

namespace FS = Platform::FSKit;
namespace Attr = Platform::FSKit::FSItemAttribute;
using namespace tarsel::test;

namespace {

using ItemsTest = VolumeTest;

TEST(NTFSItem, IdentifiersAndTypes) {
    EXPECT_EQ(TarselNTFSItem::itemIDForMFTNo(5), FS::FSItemIDRootDirectory);
    // Record 5 is the root and has the host's fixed root identifier. Other records get their
    // number plus 64, so 0 becomes 64 and 100 becomes 164.
    EXPECT_EQ(TarselNTFSItem::itemIDForMFTNo(0), 64u);
    EXPECT_EQ(TarselNTFSItem::itemIDForMFTNo(100), 164u);
    EXPECT_EQ(TarselNTFSItem::fsItemTypeForType(2), FS::FSItemType::directory);
    EXPECT_EQ(TarselNTFSItem::fsItemTypeForType(7), FS::FSItemType::socket);
    // 8 is past the types the function knows and must give `unknown`, not a value cast blindly.
    EXPECT_EQ(TarselNTFSItem::fsItemTypeForType(8), FS::FSItemType::unknown);
    EXPECT_EQ(TarselNTFSItem(42, 1).description(), "<TarselNTFSItem mft=42 type=1>");
}

TEST_F(ItemsTest, ModeOwnerAndGroupFollowTheOptionsAndTheReadOnlyFlag) {
    mount({"-o", "uid=501,gid=20,umask=022"});
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("notes.txt");
    ASSERT_EQ(error, 0);
    auto [attrs, e1] = attributes(file);
    ASSERT_EQ(e1, 0);
    // With umask 022 the permissions are 0777 less 022, which is 0755; 0100000 marks a regular
    // file.
    EXPECT_EQ(attrs.mode(), 0100755u);
    EXPECT_EQ(attrs.uid(), 501u);
    EXPECT_EQ(attrs.gid(), 20u);
    EXPECT_EQ(attrs.linkCount(), 1u);
    EXPECT_EQ(attrs.parentID(), FS::FSItemIDRootDirectory);
    EXPECT_EQ(attrs.fileID(), std::static_pointer_cast<TarselNTFSItem>(file)->itemID());

    struct Case {
        uint32_t mode;
        uint32_t shown;
    };
    // Only the presence of write permission survives, as the read-only flag. 0444 has none, so the
    // write bit goes and 0555 is shown. 0644 and 0600 both clear the flag and show 0755, though
    // 0600 asked for less. The order matters: the writable cases follow the read-only one and
    // prove that the flag can be taken back.
    for (const Case c : {Case{0444, 0100555}, Case{0644, 0100755}, Case{0600, 0100755}}) {
        FS::FSItemSetAttributesRequest request;
        request.setMode(c.mode);
        request.setUid(0);
        ASSERT_EQ(setAttributes(file, request), 0);
        // Consumed tells the host that the attribute was accepted, even where, as with the owner,
        // nothing is stored.
        EXPECT_TRUE(request.wasAttributeConsumed(Attr::mode | Attr::uid));
        auto [after, e2] = attributes(file);
        EXPECT_EQ(after.mode(), c.shown) << std::oct << c.mode;
        EXPECT_EQ(after.uid(), 501u) << "owner changes are accepted and have no effect";
    }

    FS::FSItemSetAttributesRequest link;
    FS::FSItemPtr symlink;
    volume->createSymbolicLink(name("link"), root, link, name("notes.txt"),
                               [&](FS::FSItemPtr item, FS::FSFileName, FS::FSErrno e) {
                                   EXPECT_EQ(e, 0);
                                   symlink = item;
                               });
    // A symbolic link shows full permissions: the umask doesn't apply to it, and 0120000 marks the
    // link type.
    EXPECT_EQ(attributes(symlink).first.mode(), 0120777u);
}

TEST_F(ItemsTest, SizeTimesAndHiddenFlagChangeTogether) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("grow.bin");
    ASSERT_EQ(error, 0);
    FS::FSItemSetAttributesRequest request;
    request.setSize(10000);
    // The nanoseconds are a multiple of 100, the unit in which NTFS stores times, so 500 comes
    // back exactly. Growing the file in the same request must not overwrite this time.
    request.setModifyTime({1'600'000'000, 500});
    request.setAccessTime({1'500'000'000, 0});
    request.setFlags(FS::FSItemFlagHidden);
    // An item's type can't be changed. The request as a whole succeeds, but this attribute must be
    // left unconsumed.
    request.setType(FS::FSItemType::directory);
    ASSERT_EQ(setAttributes(file, request), 0);
    EXPECT_TRUE(request.wasAttributeConsumed(Attr::size | Attr::modifyTime | Attr::accessTime |
                                             Attr::flags));
    EXPECT_FALSE(request.wasAttributeConsumed(Attr::type));
    auto [attrs, e] = attributes(file);
    EXPECT_EQ(attrs.size(), 10000u);
    EXPECT_EQ(attrs.modifyTime().tv_sec, 1'600'000'000);
    EXPECT_EQ(attrs.modifyTime().tv_nsec, 500);
    EXPECT_EQ(attrs.accessTime().tv_sec, 1'500'000'000);
    EXPECT_EQ(attrs.flags(), FS::FSItemFlagHidden);
    // The bytes gained by growing read as zeros, and a request for 20000 ends at the new size of
    // 10000.
    EXPECT_EQ(read(file, 20000).first, std::string(10000, '\0'));
}

TEST_F(ItemsTest, ARemovedItemTurnsStaleWhileAHardLinkKeepsItValid) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("one");
    ASSERT_EQ(error, 0);
    // Starts at -1 so that a reply that never comes is not taken for success.
    FS::FSErrno linkError = -1;
    volume->createLink(file, name("two"), root,
                       [&](FS::FSFileName, FS::FSErrno e) { linkError = e; });
    ASSERT_EQ(linkError, 0);
    EXPECT_EQ(attributes(file).first.linkCount(), 2u);

    ASSERT_EQ(remove(file, "one"), 0);
    EXPECT_EQ(attributes(file).second, 0) << "one link left";
    ASSERT_EQ(remove(file, "two"), 0);
    EXPECT_EQ(attributes(file).second, ESTALE);
    EXPECT_EQ(read(file, 1).second, ESTALE);
    EXPECT_EQ(lookup("one").second, ENOENT);

    auto [again, e2] = create("one");
    ASSERT_EQ(e2, 0);
    // `file` is still held here, so its address can't be used for the new item and the comparison
    // of pointers means what it says.
    EXPECT_NE(again, file) << "a reused record gets a fresh item";

    auto [folder, e3] = create("folder", FS::FSItemType::directory);
    ASSERT_EQ(e3, 0);
    // Hard links to directories are refused.
    volume->createLink(folder, name("alias"), root,
                       [&](FS::FSFileName, FS::FSErrno e) { EXPECT_EQ(e, EPERM); });
}

// A file removed or replaced while open keeps working with no link to its last close, which
// frees it and makes the item stale.
TEST_F(ItemsTest, AnOpenItemOutlivesItsLastNameToItsLastClose) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    // The same steps run for a plain removal and for a rename over the open file, since both take
    // its last name away.
    for (bool replaced : {false, true}) {
        auto [file, e1] = create("open.txt");
        auto [other, e2] = create("other.txt");
        ASSERT_EQ(e1 + e2, 0);
        ASSERT_EQ(open(file), 0);
        // Opened twice, so the first close below must leave the item valid and only the second
        // frees it.
        ASSERT_EQ(open(file), 0);
        ASSERT_EQ(write(file, "kept"), 0);
        if (replaced) {
            ASSERT_EQ(rename(other, "other.txt", "open.txt", file), 0);
        } else {
            ASSERT_EQ(remove(file, "open.txt"), 0);
        }
        ASSERT_EQ(write(file, "kept after"), 0);
        EXPECT_EQ(read(file, 100).first, "kept after");
        auto [attrs, e3] = attributes(file);
        EXPECT_EQ(e3, 0);
        EXPECT_EQ(attrs.linkCount(), 0u);
        // "kept after" has 4 + 1 + 5 = 10 characters and was written over the "kept" from before
        // the removal.
        EXPECT_EQ(attrs.size(), 10u);
        EXPECT_EQ(close(file), 0);
        EXPECT_EQ(attributes(file).second, 0) << "one open left";
        EXPECT_EQ(close(file), 0);
        EXPECT_EQ(attributes(file).second, ESTALE);
        EXPECT_EQ(lookup("open.txt").first, replaced ? other : nullptr);
        // Clears away the remaining file under whichever name it now has, so the second round can
        // create both names again.
        ASSERT_EQ(remove(other, replaced ? "open.txt" : "other.txt"), 0);
    }
}

// An operation that found its item valid and then waited for the lock while another removed the
// file must not reach the record, which a new file may already use.
TEST_F(ItemsTest, AnItemThatWentStaleWhileWaitingDoesNotReachANewFileInItsRecord) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [old, e1] = create("old.txt");
    ASSERT_EQ(e1, 0);
    std::pair<FS::FSItemAttributes, FS::FSErrno> result{{}, -1};
    // Declared outside the block that holds the lock. If an assertion leaves the block early, the
    // lock is released before this thread is joined; the other way round the join would wait
    // forever.
    std::jthread waiting;
    FS::FSItemPtr successor;
    {
        // The removal and the creation below run on this thread while it holds the lock, so the
        // lock must let its owner take it again.
        std::lock_guard hold(volume->lock());
        waiting = std::jthread([&] {
            FS::FSItemSetAttributesRequest request;
            // Cutting the size to 0 makes a wrong hit visible: had it reached the new file, "keep
            // me" would be gone.
            request.setSize(0);
            volume->setAttributes(request, old, [&](FS::FSItemAttributes a, FS::FSErrno e) {
                result = {a, e};
            });
        });
        while (volume->lock().waiters() == 0) // the attribute change has found its item
            std::this_thread::yield();
        ASSERT_EQ(remove(old, "old.txt"), 0);
        auto [created, e2] = create("new.txt");
        ASSERT_EQ(e2, 0);
        ASSERT_EQ(write(created, "keep me"), 0);
        successor = created;
    }
    // The thread writes `result`, so it may be read only after the join.
    waiting.join();
    EXPECT_EQ(result.second, ESTALE);
    EXPECT_EQ(read(successor, 100).first, "keep me");
}

// An open that found its item and then queued for the lock while the file was removed does not
// open the freed record.
TEST_F(ItemsTest, AnOpenQueuedBehindARemovalAnswersStale) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, e1] = create("gone.txt");
    ASSERT_EQ(e1, 0);
    FS::FSErrno opened = -1;
    std::jthread opening;
    // Declared after the thread, and so destroyed before it: an assertion that leaves the test
    // early releases the lock first, and the thread can then finish and be joined. A unique_lock
    // is used because the lock has to be let go in the middle of the test.
    std::unique_lock hold(volume->lock());
    opening = std::jthread([&] {
        volume->openItem(file, FS::FSVolumeOpenModesRead, [&](FS::FSErrno e) { opened = e; });
    });
    while (volume->lock().waiters() == 0)
        std::this_thread::yield();
    ASSERT_EQ(remove(file, "gone.txt"), 0);
    hold.unlock();
    opening.join();
    EXPECT_EQ(opened, ESTALE);
    auto *item = static_cast<TarselNTFSItem *>(file.get());
    // The refused open must leave no trace, neither a count nor a handle.
    EXPECT_EQ(item->openCount, 0u);
    EXPECT_EQ(item->file, nullptr);
}

// Attribute reads, opens and closes race removals of the same items: each answers for the item
// as it was when it held the lock (run under ThreadSanitizer to see the state is only touched
// under it).
TEST_F(ItemsTest, ReadsAndOpensRacingRemovalsAnswerValidOrStale) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<FS::FSItemPtr> files;
    for (int i = 0; i < 200; i++) {
        auto [file, error] = create("f" + std::to_string(i));
        ASSERT_EQ(error, 0);
        files.push_back(file);
    }
    std::atomic<bool> removing{true};
    std::atomic<int> unexpected{0};
    std::vector<std::jthread> readers;
    for (int t = 0; t < 3; t++) {
        readers.emplace_back([&, t] {
            while (removing.load()) {
                // Reader t visits files t, t + 3, t + 6 and so on, so no two readers share a file.
                // For 200 files that is 67, 67 and 66 of them. The race is between one reader and
                // the removals.
                for (size_t i = static_cast<size_t>(t); i < files.size(); i += 3) {
                    volume->getAttributes(FS::FSItemGetAttributesRequest(), files[i],
                                          [&](FS::FSItemAttributes, FS::FSErrno e) {
                                              if (e != 0 && e != ESTALE)
                                                  unexpected++;
                                          });
                    // An open may find the file present or already removed; both are right, and
                    // any other error is counted.
                    volume->openItem(files[i], FS::FSVolumeOpenModesRead, [&](FS::FSErrno e) {
                        if (e != 0 && e != ESTALE)
                            unexpected++;
                    });
                    // Follows the open even if that failed, as a close without an open changes
                    // nothing. It keeps the opens balanced, so a file removed while open is freed
                    // here.
                    volume->closeItem(files[i], FS::FSVolumeOpenModesRead, [](FS::FSErrno) {});
                }
            }
        });
    }
    for (size_t i = 0; i < files.size(); i++)
        ASSERT_EQ(remove(files[i], "f" + std::to_string(i)), 0);
    // Cleared before the vector, because destroying the threads joins them and they run until they
    // see this flag.
    removing = false;
    readers.clear();
    EXPECT_EQ(unexpected.load(), 0);
    // Needs the readers to be gone: an open item stays valid after its last name is removed, so
    // ESTALE is certain only once the closes are done.
    for (const FS::FSItemPtr &file : files)
        EXPECT_EQ(attributes(file).second, ESTALE);
}

TEST_F(ItemsTest, InvalidItemsNamesAndTypesAreRefused) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    // An item of a class the volume didn't make. It has to be recognised and refused, not cast and
    // used.
    struct Foreign : FS::FSItem {};
    auto foreign = std::make_shared<Foreign>();
    EXPECT_EQ(attributes(foreign).second, EINVAL);
    EXPECT_EQ(lookup("x", foreign).second, EINVAL);
    // Devices have no place here, and a symbolic link needs a target, so it is made through
    // createSymbolicLink.
    for (auto type : {FS::FSItemType::charDevice, FS::FSItemType::blockDevice,
                      FS::FSItemType::symlink, FS::FSItemType::unknown})
        EXPECT_EQ(create("dev", type).second, EINVAL);
    std::pair<FS::FSItemPtr, FS::FSErrno> bad{nullptr, -1};
    // The bytes FF and FE can't occur in UTF-8, so the name can't be converted to the UTF-16 that
    // NTFS stores.
    volume->lookupItem(FS::FSFileName::nameWithData(std::string("\xff\xfe")), root,
                       [&](FS::FSItemPtr i, FS::FSFileName, FS::FSErrno e) {
                           bad = {i, e};
                       });
    EXPECT_EQ(bad.second, EINVAL);
    EXPECT_EQ(create("fifo", FS::FSItemType::fifo).second, 0);
    EXPECT_EQ(create("socket", FS::FSItemType::socket).second, 0);
    // NTFS uses the colon to separate a file name from a stream name.
    EXPECT_EQ(create("bad:name").second, EINVAL);
    // NTFS names hold at most 255 UTF-16 units, and this one has 256.
    EXPECT_EQ(create(std::string(256, 'n')).second, ENAMETOOLONG);
}

TEST_F(ItemsTest, LookupIgnoresCaseAndAnswersWithTheAskedName) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("Report.TXT");
    ASSERT_EQ(error, 0);
    FS::FSFileName answered;
    FS::FSItemPtr found;
    volume->lookupItem(name("report.txt"), root,
                       [&](FS::FSItemPtr i, FS::FSFileName n, FS::FSErrno e) {
                           EXPECT_EQ(e, 0);
                           found = i;
                           answered = n;
                       });
    // Both spellings must lead to the same item object, or one file would have two separate
    // states.
    EXPECT_EQ(found, file);
    EXPECT_EQ(answered.data(), "report.txt");
    EXPECT_EQ(create("REPORT.txt").second, EEXIST);
}

TEST_F(ItemsTest, RenameOverAFileRetiresItAndRenameOverItselfDoesNot) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [a, e1] = create("a");
    auto [b, e2] = create("b");
    ASSERT_EQ(e1 + e2, 0);
    ASSERT_EQ(write(a, "contents of a"), 0);
    FS::FSDirectoryVerifier before = 0, after = 0;
    // Starts at cookie 0 with no limit on entries; the listing is made only for the verifier it
    // returns.
    list(root, true, 0, SIZE_MAX, &before);
    ASSERT_EQ(rename(a, "a", "b", b), 0);
    list(root, true, 0, SIZE_MAX, &after);
    // One name leaves the directory ("a") and one is put in place ("b"), which makes two. The old
    // "b" that is replaced isn't counted separately.
    EXPECT_EQ(after, before + 2);
    EXPECT_EQ(attributes(b).second, ESTALE);
    EXPECT_EQ(lookup("b").first, a);
    EXPECT_EQ(read(a, 100).first, "contents of a");
    EXPECT_EQ(lookup("a").second, ENOENT);

    // Source and target are the same file. Retiring the target, as in the rename above, would make
    // the file that is still there stale.
    ASSERT_EQ(rename(a, "b", "b", a), 0);
    EXPECT_EQ(attributes(a).second, 0);
}

TEST_F(ItemsTest, ACaseOnlyRenameChangesTheStoredName) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("readme.md");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(write(file, "text"), 0);
    // The host looks the new name up first and finds the file itself.
    ASSERT_EQ(lookup("README.md").first, file);
    // The file is passed as its own replaced item, as the host would after that lookup. It must be
    // renamed and not removed.
    ASSERT_EQ(rename(file, "readme.md", "README.md", file), 0);
    std::vector<std::string> names;
    // Only a listing shows the stored spelling: a lookup ignores case and answers with the name it
    // was asked for.
    for (const Entry &entry : list(root))
        names.push_back(entry.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "README.md"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "readme.md"), names.end());
    EXPECT_EQ(read(file, 10).first, "text");
    EXPECT_EQ(attributes(file).first.linkCount(), 1u);
}

TEST_F(ItemsTest, ListingsPageWithCookiesAndCountChanges) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [folder, error] = create("many", FS::FSItemType::directory);
    ASSERT_EQ(error, 0);
    FS::FSDirectoryVerifier verifier = 0;
    list(folder, false, 0, SIZE_MAX, &verifier);
    // A new directory starts at 1, and the 50 files below bring it to 51.
    EXPECT_EQ(verifier, 1u);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(create("file" + std::to_string(i), FS::FSItemType::file, folder).second, 0);
    list(folder, false, 0, SIZE_MAX, &verifier);
    EXPECT_EQ(verifier, 51u);

    std::set<std::string> seen;
    FS::FSDirectoryCookie cookie = 0;
    int pages = 0;
    while (true) {
        // Seven entries a page: seven full pages carry 49 names and the eighth carries the last
        // one, hence 8 pages below.
        const auto page = list(folder, false, cookie, 7);
        if (page.empty())
            break;
        ++pages;
        for (const Entry &entry : page) {
            EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " came twice";
            EXPECT_TRUE(entry.hasAttributes);
            EXPECT_EQ(entry.type, FS::FSItemType::file);
        }
        // The cookie of the last entry marks where the next page starts. INT64_MAX stands for the
        // end of the directory, and an empty page ends the loop as well.
        cookie = page.back().nextCookie;
        if (cookie == static_cast<FS::FSDirectoryCookie>(INT64_MAX))
            break;
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(pages, 8);
    EXPECT_TRUE(list(folder, false, cookie).empty()) << "the end cookie packs nothing";

    std::set<std::string> plain;
    // A listing without attributes also contains "." and "..", so 50 files give 52 names.
    for (const Entry &entry : list(folder, true)) {
        plain.insert(entry.name);
        EXPECT_FALSE(entry.hasAttributes);
    }
    EXPECT_EQ(plain.count("."), 1u);
    EXPECT_EQ(plain.count(".."), 1u);
    EXPECT_EQ(plain.size(), 52u);
}

// Each name added to or taken from a directory raises its verifier by one; a failed change
// leaves it.
TEST_F(ItemsTest, NameChangesRaiseTheVerifiersOfTheDirectoriesTheyTouch) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [from, e1] = create("from", FS::FSItemType::directory);
    auto [to, e2] = create("to", FS::FSItemType::directory);
    ASSERT_EQ(e1 + e2, 0);
    // Reads the current verifier through a listing, which doesn't change it.
    auto verifier = [&](const FS::FSItemPtr &directory) {
        FS::FSDirectoryVerifier value = 0;
        list(directory, true, 0, SIZE_MAX, &value);
        return value;
    };
    auto [file, e3] = create("file", FS::FSItemType::file, from);
    ASSERT_EQ(e3, 0);
    // 1 for the new directory and 1 for the file. The failed creation below clashes with that
    // file, as names are compared without case.
    EXPECT_EQ(verifier(from), 2u);
    EXPECT_EQ(create("FILE", FS::FSItemType::file, from).second, EEXIST);
    EXPECT_EQ(verifier(from), 2u);

    FS::FSErrno linked = -1;
    volume->createLink(file, name("link"), to, [&](FS::FSFileName, FS::FSErrno e) { linked = e; });
    ASSERT_EQ(linked, 0);
    FS::FSItemSetAttributesRequest request;
    volume->createSymbolicLink(
        name("symlink"), to, request, name("file"),
        [](FS::FSItemPtr, FS::FSFileName, FS::FSErrno e) { EXPECT_EQ(e, 0); });
    // 1 for the new directory, 1 for the hard link and 1 for the symbolic link.
    EXPECT_EQ(verifier(to), 3u);

    FS::FSErrno renamed = -1;
    volume->renameItem(file, from, name("file"), name("moved"), to, nullptr,
                       [&](FS::FSFileName, FS::FSErrno e) { renamed = e; });
    ASSERT_EQ(renamed, 0);
    // A move between directories counts once on each side: `from` goes from 2 to 3 and `to` from 3
    // to 4.
    EXPECT_EQ(verifier(from), 3u);
    EXPECT_EQ(verifier(to), 4u);

    // Takes away only the hard link; the file lives on as "moved". The second attempt finds no
    // such name and must leave the count at 5.
    ASSERT_EQ(remove(file, "link", to), 0);
    EXPECT_EQ(verifier(to), 5u);
    EXPECT_EQ(remove(file, "link", to), ENOENT);
    EXPECT_EQ(verifier(to), 5u);
}

// A listing goes on from the directory as it was when the listing began; a name removed since
// then is left out rather than listed without attributes.
TEST_F(ItemsTest, ANameRemovedDuringAListingIsLeftOut) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [folder, error] = create("shrinking", FS::FSItemType::directory);
    ASSERT_EQ(error, 0);
    FS::FSItemPtr b;
    for (const char *file : {"a", "b", "c"}) {
        auto [item, e] = create(file, FS::FSItemType::file, folder);
        ASSERT_EQ(e, 0);
        if (std::string(file) == "b")
            b = item;
    }
    // A limit of one entry stops the listing after "a", so that "b" can be removed before the
    // listing goes on.
    const auto first = list(folder, false, 0, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].name, "a");
    ASSERT_EQ(remove(b, "b", folder), 0);
    // Continues from the cookie of "a". The entry for "b" is passed over, and "c" still comes with
    // its attributes.
    const auto rest = list(folder, false, first[0].nextCookie);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].name, "c");
    EXPECT_TRUE(rest[0].hasAttributes);
}

TEST_F(ItemsTest, LongSymbolicLinkTargetsComeBackWhole) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    // Targets are stored as at most 1,024 UTF-16 units; in UTF-8 that can be three times as long.
    const std::vector<std::pair<std::string, int>> pieces = {
        {"a", 1024}, {"\xc3\xa9", 600}, {"\xe6\x97\xa5", 1000}};
    // The three targets take 1024, 1200 and 3000 bytes in UTF-8 but 1024, 600 and 1000 units in
    // UTF-16. The first sits exactly on the limit. The others would come back cut short if the
    // buffer were sized by units and not by bytes.
    for (const auto &[piece, count] : pieces) {
        std::string target;
        for (int i = 0; i < count; ++i)
            target += piece;
        const size_t length = target.size();
        FS::FSItemSetAttributesRequest request;
        FS::FSItemPtr link;
        // The byte lengths differ, so each round gets a link name of its own.
        const std::string linkName = "link" + std::to_string(length);
        volume->createSymbolicLink(name(linkName), root, request, name(target),
                                   [&](FS::FSItemPtr item, FS::FSFileName, FS::FSErrno e) {
                                       ASSERT_EQ(e, 0);
                                       link = item;
                                   });
        ASSERT_NE(link, nullptr);
        volume->readSymbolicLink(link, [&](FS::FSFileName contents, FS::FSErrno e) {
            EXPECT_EQ(e, 0);
            EXPECT_EQ(contents.data(), target) << length;
        });
    }
}

TEST_F(ItemsTest, ReclaimClosesAnOpenHandleAndForgetsTheItem) {
    mount();
    ASSERT_FALSE(HasFatalFailure());
    auto [file, error] = create("open.txt");
    ASSERT_EQ(error, 0);
    ASSERT_EQ(open(file), 0);
    auto *ntfs = static_cast<TarselNTFSItem *>(file.get());
    EXPECT_NE(ntfs->file, nullptr);
    // Taken after the open and before the reclaim, so the difference below is the one item that
    // was dropped.
    const size_t items = volume->itemCount();
    volume->reclaimItem(file, [](FS::FSErrno e) { EXPECT_EQ(e, 0); });
    // The test still holds the item, so it can look inside after the volume has forgotten it. The
    // handle is closed although no closeItem call was made.
    EXPECT_EQ(ntfs->file, nullptr);
    EXPECT_EQ(ntfs->openCount, 0u);
    EXPECT_EQ(volume->itemCount(), items - 1);
    // The file itself is still on the disk, so a lookup succeeds in making a new item for it.
    EXPECT_NE(lookup("open.txt").first, file);
    // Reclaiming the root reports success but must not drop it, as lookups by name start from
    // there.
    volume->reclaimItem(root, [](FS::FSErrno e) { EXPECT_EQ(e, 0); });
    EXPECT_EQ(lookup("open.txt").second, 0) << "the root stays in the table";
}

} // namespace
