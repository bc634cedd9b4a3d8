// The phone library and device over FakeCamera: every callback arrives from another thread, as a
// backend sends them, and downloads copy real files.
#include "AwaitTask.h"
#include "Files/Transfers/TransferControl.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/FakeCamera.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;
using tarsel::test::awaitTask;

namespace {

// Each test sets up a FakeCamera of its own with the answers it is to give, hands it to a
// PhoneLibrary or straight to PhoneDevice::make, and checks what the device makes of them. Under a
// library the camera is opened and its reports come in through the event loop, so their effects
// are awaited with QTRY macros. A device made directly has its catalog loaded by a call to
// reloadCatalog and can be checked at once. Held downloads let a test stop, unplug or ask twice
// while a request is under way. Only the cache folder and the folder of source files are shared
// between tests.
QString writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A catalog entry of facts alone, with no file on disk, for tests that list, sort, delete or ask
// for thumbnails. Where bytes are to be copied, the tests use the camera's addFile with a real
// path.
std::shared_ptr<FakeCameraFile> fakeFile(const std::shared_ptr<FakeCamera> &camera, QString name,
                                         std::optional<QDateTime> date, QString type = "image/jpeg",
                                         int64_t size = 10) {
    FakeCameraFile::Facts facts;
    facts.name = std::move(name);
    facts.uti = std::move(type);
    facts.creationDate = date;
    facts.size = size;
    return std::make_shared<FakeCameraFile>(facts, camera);
}

// Noon UTC on a day of March 2024, d from 1 to 31. The same d gives equal dates, which the catalog
// test uses for a tie.
QDateTime day(int d) {
    return QDateTime(QDate(2024, 3, d), QTime(12, 0), Qt::UTC);
}

QStringList names(const PhoneDevice &device) {
    QStringList list;
    for (const auto &item : device.media())
        list << item->name();
    return list;
}

} // namespace

class PhoneDeviceTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    QTemporaryDir files_;

private slots:
    // Set before any test asks for the preview folder: starting a library empties that folder,
    // which must not be the one of the user running the tests.
    void initTestCase() { qputenv("XDG_CACHE_HOME", cache_.path().toUtf8()); }

    void theLibraryListsEachCameraOnceAndDropsItWithItsWork() {
        auto browser = std::make_shared<FakeDeviceBrowser>();
        PhoneLibrary library(browser);
        // Stands for a preview left by an earlier run; start() has to clear it away.
        writeFile(PhoneDevice::previewCacheFolder() + "/old/file", "x");
        library.start();
        library.start();
        QVERIFY(browser->started());
        QCOMPARE(browser->mask(), 0x101u);
        QTRY_VERIFY(!QFileInfo::exists(PhoneDevice::previewCacheFolder()));

        auto camera = FakeCamera::make("CAM-1", "Kim's camera", "Camera");
        // The download stays unanswered in the camera until releaseDownloads, which leaves time to
        // unplug it in the middle.
        camera->holdDownloads = true;
        const QString photo = writeFile(files_.filePath("a/IMG_1.JPG"), QByteArray(100, 'a'));
        camera->listFiles({});
        camera->addFile(photo);
        browser->sendAdd(camera);
        browser->sendAdd(camera);
        // A device that is no camera: it must not be listed, so the count stays 1.
        browser->sendAdd(std::make_shared<FakeScanner>());
        QTRY_COMPARE(library.devices().size(), 1u);
        // The count is already 1 after the first report. The second add and the scanner may still
        // be on their way, so the loop runs on and the count is checked again.
        QTest::qWait(0); // every report handled
        QCoreApplication::processEvents();
        QCOMPARE(library.devices().size(), 1u);
        // A shared pointer keeps the device alive after the library has dropped it, so that
        // isGone() can still be asked.
        auto device = library.sharedDevice("CAM-1");
        QVERIFY(device);
        QTRY_COMPARE(device->state(), PhoneDevice::State::ready);
        QCOMPARE(device->mediaCount(), 1);

        // A download waits in the camera; a preview is on disk.
        writeFile(PhoneDevice::previewFolder("CAM-1") + "/x", "x");
        std::optional<DownloadResult> result;
        // A coroutine and not awaitTask, since the test must go on while the download waits. The
        // captures live in the lambda object, so run and the locals it refers to must outlast the
        // task.
        auto run = [&]() -> QCoro::Task<> {
            auto going =
                device->download(device->media()[0]->file(), files_.path(), "IMG_1.JPG", false);
            result = co_await going;
        };
        auto task = run();
        // Unplugging before the request has reached the camera would test a download that never
        // started.
        QTRY_COMPARE(camera->heldDownloads(), 1);
        browser->sendRemove(camera);
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->hasValue());
        QCOMPARE(downloadErrorText(result->error()), "Kim's camera was disconnected.");
        QVERIFY(device->isGone());
        QVERIFY(!library.device("CAM-1"));
        QTRY_VERIFY(!QFileInfo::exists(PhoneDevice::previewFolder("CAM-1")));
        // Nothing the camera still says reaches the device.
        camera->sendCloseSession();
        QCoreApplication::processEvents();
        // Still the one request from the start: a device in use answers a closed session by
        // opening it again, which would make this 2.
        QCOMPARE(camera->openRequests.load(), 1);
        camera->releaseDownloads();
    }

    void aPhoneThatHasNotTrustedWaitsUntilItDoes() {
        PhoneLibrary library;
        auto phone = FakeCamera::make("", "", "iPhone");
        // Restricted before it is added, so that the device begins by waiting and the open error
        // below is not taken for a failure.
        phone->setAccessRestricted(true);
        phone->openError = ICError{1, "locked"};
        library.addDevice(phone);
        auto device = library.devices().front();
        // Waiting before the open request went out; no UUID: a new one; no name: "iPhone".
        QCOMPARE(device->state(), PhoneDevice::State::waitingForTrust);
        QCOMPARE(phone->openRequests.load(), 1);
        QCOMPARE(device->name(), "iPhone");
        // A UUID without braces: 32 hex digits and 4 hyphens.
        QCOMPARE(device->id().size(), 36);
        QCoreApplication::processEvents();
        QCOMPARE(device->state(), PhoneDevice::State::waitingForTrust);
        // Nothing listed and 0 percent done: once the restriction is lifted this means loading,
        // where an empty catalog at 100 percent would be ready.
        phone->setPercentCompleted(0);
        phone->listFiles({});
        phone->sendRemoveAccessRestriction();
        QTRY_COMPARE(device->state(), PhoneDevice::State::loading);
        phone->addFile(writeFile(files_.filePath("t/IMG_2.JPG"), "abc"));
        // One file is enough to be ready, though the test leaves the percentage at 0.
        QTRY_COMPARE(device->state(), PhoneDevice::State::ready);
        phone->sendEnableAccessRestriction();
        QTRY_COMPARE(device->state(), PhoneDevice::State::waitingForTrust);
    }

    void anOpenErrorOfAnUnlockedCameraFailsIt() {
        PhoneLibrary library;
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        camera->openError =
            ICError{-53, "Another app is using Cam. Quit it, then plug it in again."};
        library.addDevice(camera);
        auto device = library.devices().front();
        // With no access restriction an open error is final, and the camera's own text becomes the
        // failure message. In the test above the same kind of error left the device waiting.
        QTRY_COMPARE(device->state(), PhoneDevice::State::failed);
        QCOMPARE(device->failureMessage(),
                 "Another app is using Cam. Quit it, then plug it in again.");
        // Ready on a failed device changes nothing.
        camera->sendReady();
        QCoreApplication::processEvents();
        QCOMPARE(device->state(), PhoneDevice::State::failed);
    }

    void closedSessionsAreReopenedThreeTimesThenFail() {
        PhoneLibrary library;
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        camera->answerOpen = false;
        library.addDevice(camera);
        auto device = library.devices().front();
        for (int close = 1; close <= 3; ++close) {
            camera->sendCloseSession();
            // Adding the camera made the first open request and each close makes one more: after
            // the second close there are 3.
            QTRY_COMPARE(camera->openRequests.load(), 1 + close);
            QCOMPARE(device->state(), PhoneDevice::State::connecting);
        }
        // A ready in between starts the count again.
        camera->sendReady();
        // Awaited before the next close, which would otherwise be counted with the first three and
        // fail the device.
        QTRY_COMPARE(device->reopenAttempts(), 0);
        for (int close = 1; close <= 3; ++close) {
            camera->sendCloseSession();
            // Starts from the 4 requests made so far, one open and three reopens, and so ends at
            // 7.
            QTRY_COMPARE(camera->openRequests.load(), 4 + close);
        }
        // The fourth close in a row is one too many: the device fails, and the count below stays
        // at 7.
        camera->sendCloseSession();
        QTRY_COMPARE(device->state(), PhoneDevice::State::failed);
        QCOMPARE(device->failureMessage(),
                 "The connection to Cam closed. Unplug it and plug it in again.");
        QCOMPARE(camera->openRequests.load(), 7);
    }

    void theCatalogIsNewestFirstKeepsItsObjectsAndPrunesPicks() {
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        // No name and no date, and first in the camera's list: it must end up last, as "Untitled"
        // in the distant past.
        auto untitled = fakeFile(camera, "", std::nullopt);
        auto a = fakeFile(camera, "A.JPG", day(2));
        auto b = fakeFile(camera, "B.JPG", day(2));
        auto c = fakeFile(camera, "C.MOV", day(5), "video/quicktime");
        // The type is left empty, so that only the name's ending can tell that this is a HEIC
        // photo.
        auto h = fakeFile(camera, "IMG_1.HEIC", day(1), "");
        camera->listFiles({untitled, a, b, c, h});
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();
        QCOMPARE(names(*device),
                 QStringList({"C.MOV", "A.JPG", "B.JPG", "IMG_1.HEIC", "Untitled"}));
        QCOMPARE(device->state(), PhoneDevice::State::ready);
        QVERIFY(device->media()[0]->isVideo());
        QVERIFY(!device->media()[1]->isVideo());
        QVERIFY(device->media()[3]->isHEIC());
        QCOMPARE(device->media()[4]->date(), PhoneMedia::distantPast());

        // A copy of the list keeps the old objects alive, so the pointer comparison below can't be
        // met by a new object at a reused address.
        const auto first = device->media();
        device->setSelection({a->identity(), b->identity(), c->identity()});
        // B is no longer on the camera, so a reload must take it out of the selection and leave A
        // and C picked.
        camera->listFiles({untitled, a, c, h});
        device->reloadCatalog();
        // The same object and not an equal one: what an item holds, such as its thumbnail, lasts
        // through a reload.
        QCOMPARE(device->media()[0], first[0]);
        QCOMPARE(device->selection(), QSet<MediaID>({a->identity(), c->identity()}));
        QCOMPARE(device->pickedMedia().size(), 2u);
        // Picks come in catalog order, newest first, though the selection is an unordered set.
        QCOMPARE(device->pickedMedia()[0]->name(), "C.MOV");
    }

    void anEmptyCatalogIsLoadingUntilComplete() {
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        camera->listFiles({});
        // With no files the percentage decides: at 40 more may come, at 100 the camera is simply
        // empty, which is a ready state.
        camera->setPercentCompleted(40);
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();
        QCOMPARE(device->state(), PhoneDevice::State::loading);
        camera->setPercentCompleted(100);
        device->reloadCatalog();
        QCOMPARE(device->state(), PhoneDevice::State::ready);
    }

    void aBurstOfChangesCostsOneReload() {
        PhoneLibrary library;
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        camera->autoReady = false;
        library.addDevice(camera);
        auto device = library.devices().front();
        QTRY_COMPARE(device->state(), PhoneDevice::State::ready);
        // Read once the device is ready, so that the first load is not counted with the burst.
        const int before = camera->catalogReads.load();
        for (int i = 0; i < 50; ++i)
            camera->sendAddItems({});
        // Both waits are needed: before the burst arrives nothing is queued either, and the second
        // wait alone would pass too early.
        QTRY_VERIFY(device->catalogQueued());
        QTRY_VERIFY(!device->catalogQueued());
        QCOMPARE(camera->catalogReads.load(), before + 1);
    }

    void symbolsAndDurations() {
        // The kind is looked at first. In the third row it is empty and the name decides, in lower
        // case here, so case must not matter.
        const struct {
            const char *kind, *name, *symbol;
        } devices[] = {{"Apple iPad", "iPad Pro", "ipad"},
                       {"iPod", "Music", "iphone"},
                       {"", "Kim's iphone", "iphone"},
                       {"Canon EOS", "Camera", "camera"}};
        for (const auto &row : devices)
            QCOMPARE(PhoneDevice::make(FakeCamera::make("x", row.name, row.kind))->deviceSymbol(),
                     row.symbol);
        // Seconds are rounded before they are split: 59.5 becomes 60 and so "1:00", never "0:60".
        // Hours show from 3600 on, 3725 is 3600 + 2 * 60 + 5, and a duration that is not a number
        // reads as zero.
        const struct {
            double seconds;
            const char *text;
        } durations[] = {{0, "0:00"},       {59.4, "0:59"},    {59.5, "1:00"},   {3599.4, "59:59"},
                         {3600, "1:00:00"}, {3725, "1:02:05"}, {qQNaN(), "0:00"}};
        for (const auto &row : durations)
            QCOMPARE(durationText(row.seconds), row.text);
    }

    void thumbnailsAreAskedOnceAndCapped() {
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        {
            // The inner block closes the buffer before png is handed out.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        ICCameraFiles files;
        // All 502 share one date and are named by their number. The steps below count on
        // media()[i] being the file named i, as the camera finds its thumbnails by name.
        for (int i = 0; i < 502; ++i)
            files.push_back(fakeFile(camera, QString::number(i), day(1)));
        camera->listFiles(files);
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();

        // No data: nothing, and the next call asks again.
        auto &first = *device->media()[0];
        first.loadThumbnail();
        // The first request is still out, so this call adds none and the count stays at 1.
        first.loadThumbnail();
        QCOMPARE(camera->thumbnailRequests.load(), 1);
        // An empty answer clears requested() as well; otherwise the item could never ask again.
        // The next call makes the second request.
        QTRY_VERIFY(!first.requested());
        QVERIFY(!first.hasThumbnail());
        camera->thumbnails["0"] = png;
        first.loadThumbnail();
        QTRY_VERIFY(first.hasThumbnail());
        QCOMPARE(camera->thumbnailRequests.load(), 2);

        // 501 held, none wanted: the 101 oldest go.
        for (int i = 1; i < 501; ++i) {
            camera->thumbnails[QString::number(i)] = png;
            device->media()[size_t(i)]->loadThumbnail();
        }
        // The loop adds 500 to the one that first holds, and 501 - 101 leaves 400. The oldest are
        // those loaded earliest, so first is among the dropped and the last one loaded stays.
        QTRY_COMPARE(device->thumbnails().size(), 400u);
        QVERIFY(!first.hasThumbnail());
        QVERIFY(device->thumbnails().back()->hasThumbnail());

        // The thumbnail question on the main thread: unknown yes, wanted yes, else no.
        QVERIFY(device->shouldFetchThumbnail(424242));
        device->media()[501]->setWanted(true);
        QVERIFY(device->shouldFetchThumbnail(device->media()[501]->id()));
        // Requested but not wanted: the answer is no, and it takes the request back, so that the
        // item can ask again when it is next shown.
        device->media()[500]->setRequested(true);
        QVERIFY(!device->shouldFetchThumbnail(device->media()[500]->id()));
        QVERIFY(!device->media()[500]->requested());
    }

    void downloadsStopAreRenamedAndRefusedOnAGoneDevice() {
        PhoneLibrary library;
        auto camera = FakeCamera::make("C", "Cam/1", "Camera");
        library.addDevice(camera);
        auto device = library.devices().front();
        const QString source = writeFile(files_.filePath("d/IMG_9.JPG"), QByteArray(5000, 'z'));
        // A download takes the camera's file and not a catalog item, so there is no need to wait
        // for the catalog.
        auto file = camera->addFile(source);
        QTemporaryDir into;

        // A silent rename: the URL carries the name the camera used.
        camera->renameNextDownload = "IMG_9 (1).JPG";
        auto renamed = awaitTask(device->download(file, into.path(), "IMG_9.JPG", false));
        QVERIFY(renamed.hasValue());
        QCOMPARE(renamed->url.fileName(), "IMG_9 (1).JPG");
        QCOMPARE(renamed->byteCount, 5000);
        // A taken name gives the next free one; the bytes are the camera's.
        auto second = awaitTask(device->download(file, into.path(), "IMG_9 (1).JPG", false));
        // The number goes before the extension and starts at 2.
        QCOMPARE(second->url.fileName(), "IMG_9 (1) 2.JPG");
        QFile copy(second->url.toLocalFile());
        copy.open(QIODevice::ReadOnly);
        QCOMPARE(copy.readAll(), QByteArray(5000, 'z'));
        // A name that is a path stays one component in the folder.
        auto dotted = awaitTask(device->download(file, into.path(), "../../x", false));
        // Used as a path, "../../x" would land two levels above the folder.
        QCOMPARE(QFileInfo(dotted->url.toLocalFile()).absolutePath(), into.path());
        auto dots = awaitTask(device->download(file, into.path(), "..", false));
        QCOMPARE(dots->url.fileName(), "Untitled");

        // A stop ends a held download with "Stopped.", and its late completion changes nothing.
        camera->holdDownloads = true;
        auto control = std::make_shared<TransferControl>();
        std::optional<DownloadResult> stopped;
        auto run = [&]() -> QCoro::Task<> {
            auto going = device->download(file, into.path(), "late.JPG", false, control);
            stopped = co_await going;
        };
        auto task = run();
        // Makes sure the stop meets a request that is already in the camera.
        QTRY_COMPARE(camera->heldDownloads(), 1);
        control->cancel();
        QTRY_VERIFY(stopped.has_value());
        QCOMPARE(downloadErrorText(stopped->error()), "Stopped.");
        // The stop has to reach the camera's own progress and not just end the wait here, or the
        // transfer would go on unseen.
        QVERIFY(camera->downloadProgress().back()->isCancelled());
        // No waiter may be left behind for the late completion to find.
        QCOMPARE(device->waiterCount(), 0);
        camera->releaseDownloads();
        QTRY_VERIFY(!QFileInfo::exists(into.filePath("late.JPG")));

        // Gone: no request at all.
        const int requests = camera->downloadRequests.load();
        // Called directly on this thread, so the device is gone when the next line asks for a
        // download.
        library.removeDevice(camera);
        auto gone = awaitTask(device->download(file, into.path(), "x.JPG", false));
        QCOMPARE(downloadErrorText(gone.error()), "Cam/1 was disconnected.");
        QCOMPARE(camera->downloadRequests.load(), requests);
    }

    void deletionsCountWhatStayed() {
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        // These files exist only as catalog entries, so there is nothing on disk to unlink.
        camera->deleteUnlinksFiles = false;
        auto device = PhoneDevice::make(camera);
        const ICCameraFiles three{fakeFile(camera, "1", day(1)), fakeFile(camera, "2", day(1)),
                                  fakeFile(camera, "3", day(1))};
        // The result counts the items still on the camera. The settings below add up: first none
        // stays, then only "2", and then an error for the whole request counts all three.
        QCOMPARE(awaitTask(device->deleteItems(three)), 0);
        camera->failDeletesOf = {"2"};
        QCOMPARE(awaitTask(device->deleteItems(three)), 1);
        camera->deleteError = ICError{5, "I/O"};
        QCOMPARE(awaitTask(device->deleteItems(three)), 3);
        // Refused while the device is still here: every item stayed, and the call returns.
        camera->refuseDeletes = true;
        QCOMPARE(awaitTask(device->deleteItems(three)), 3);
    }

    void previewsAreFetchedOnceAndShared() {
        PhoneLibrary library;
        auto camera = FakeCamera::make("dev/../x", "Cam", "Camera");
        library.addDevice(camera);
        auto device = library.devices().front();
        auto file =
            camera->addFile(writeFile(files_.filePath("p/IMG_5.JPG"), QByteArray(300, 'p')));
        QTRY_COMPARE(device->mediaCount(), 1);
        const auto item = device->media()[0];
        // The id's "/" become "-": a folder directly inside the cache.
        QCOMPARE(QFileInfo(PhoneDevice::previewFolder(device->id())).absolutePath(),
                 PhoneDevice::previewCacheFolder());
        // Each "/" becomes "-", so the ".." is only part of a longer name and leads nowhere.
        QCOMPARE(QFileInfo(PhoneDevice::previewFolder(device->id())).fileName(), "dev-..-x");
        QCOMPARE(QFileInfo(PhoneDevice::previewFolder("..")).fileName(), "Untitled");

        camera->holdDownloads = true;
        std::optional<QUrl> one, two;
        // Each call writes to its own result through a reference, so two requests for one item can
        // be under way at once.
        auto ask = [&](std::optional<QUrl> &out) -> QCoro::Task<> {
            auto asking = device->previewURL(item);
            out = co_await asking;
        };
        auto first = ask(one);
        auto second = ask(two);
        // Two callers, one download: the second waits for the first one's file. That no other
        // request followed shows in the count of 1 after both have their answer.
        QTRY_COMPARE(camera->heldDownloads(), 1);
        camera->releaseDownloads();
        QTRY_VERIFY(one && two);
        QVERIFY(one->isValid());
        QCOMPARE(*one, *two);
        QCOMPARE(QFileInfo(one->toLocalFile()).size(), 300);
        QCOMPARE(camera->downloadRequests.load(), 1);
        // Again: the cached file, no download.
        camera->holdDownloads = false;
        // Downloads are no longer held, so a missed cache would show as a second request instead
        // of a test that hangs.
        QCOMPARE(awaitTask(device->previewURL(item)), one);
        QCOMPARE(camera->downloadRequests.load(), 1);
        // Unplugged: none.
        library.removeDevice(camera);
        // Previews go with the camera. The item is still held here, but a gone device gives no URL
        // for it.
        QTRY_VERIFY(!QFileInfo::exists(one->toLocalFile()));
        QCOMPARE(awaitTask(device->previewURL(item)), std::nullopt);
    }
};

// A QCoreApplication is enough: the event loop runs, and QImage needs no display.
QTEST_GUILESS_MAIN(PhoneDeviceTest)
#include "PhoneDevice_qtest.moc"
