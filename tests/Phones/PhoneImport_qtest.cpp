// The import over FakeCamera into real folders, through the real transfer centre; HEIC photos
// made through libheif and checked with djpeg and exiv2.
#include "AwaitTask.h"
#include "Files/TransferCenter.h"
#include "Files/TransferJob.h"
#include "HEICFixture.h"
#include "Phones/PhoneImport.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/FakeCamera.h"
#include "Platform/ImageIO/ImageIO.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/xattr.h>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

namespace {

// Copies made-up photos from a FakeCamera into a temporary folder and checks what lands there,
// what the job reports and what the camera was asked to delete. init sets up a fresh folder,
// library and camera for a test, while the transfer centre and the source files last for the whole
// run. add puts a file on the camera, all waits until the device has listed it, and import starts
// the copy and runs the event loop to its end. Tests that must step in midway call startImport
// themselves and pick the moment through afterDownload. The conversion, folder scan and
// destination name are also tested directly.
QString write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A file that can't be opened reads as empty, so a comparison with the expected bytes fails at the
// caller.
QByteArray contents(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Blocks for up to 60 seconds and returns standard output alone. The exit code isn't looked at: a
// tool that can't start gives an empty string, and the caller's check on the text fails.
QString output(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Hidden entries are listed too, so a leftover under a dot name would break a comparison. Expected
// lists must be in name order: "IMG_7 2.MOV" comes before "IMG_7.MOV" because a space sorts before
// a dot.
QStringList entries(const QString &folder) {
    QStringList list =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return list;
}

QString tagOf(const QString &path) {
    char buffer[512];
    // getxattr returns -1 when the attribute is missing and also when it is longer than the 512
    // bytes of the buffer, so both come back as an empty string.
    const ssize_t length =
        getxattr(QFile::encodeName(path).constData(), sourceTagAttribute, buffer, sizeof buffer);
    return length > 0 ? QString::fromUtf8(buffer, int(length)) : QString();
}

// "width height" of a JPEG as djpeg reads it.
QSize jpegSize(const QString &path) {
    // The size is on the second line of a PNM header, such as "P6", "48 64", "255", which splits
    // into 48 and 64. When djpeg gives no output the split has one part, and the result is an
    // invalid QSize.
    const QString pnm = output("djpeg", {"-pnm", path});
    const QStringList header = pnm.section('\n', 1, 1).split(' ');
    return header.size() == 2 ? QSize(header[0].toInt(), header[1].toInt()) : QSize();
}

} // namespace

class PhoneImportTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    // Lives as long as the test object, so files of earlier tests are still in it. Paths used here
    // must differ between tests.
    QTemporaryDir sources_;
    // Shared by the tests, so jobs of an earlier test may still be in it. Tests read the job at
    // the front, or compare the number of jobs with one taken beforehand.
    std::unique_ptr<TransferCenter> center_;
    std::unique_ptr<PhoneLibrary> library_;
    std::shared_ptr<FakeCamera> camera_;
    std::shared_ptr<PhoneDevice> device_;
    std::unique_ptr<QTemporaryDir> into_;
    // Not reset between tests. It gives each added file a folder of its own, so two files of the
    // same name don't overwrite each other.
    int serial_ = 0;

    QString folder() const { return into_->path(); }

    std::shared_ptr<FakeCameraFile> add(const QString &name, const QByteArray &bytes,
                                        int64_t size = -1) {
        // The bytes go to a path such as "3/file", and the phone's name for the file is only in
        // the facts. That lets a test use a name like ".." without it touching the source path.
        const QString path = write(sources_.filePath(QString::number(++serial_) + "/file"), bytes);
        FakeCameraFile::Facts facts;
        facts.name = name;
        facts.path = path;
        // HEIC and JPEG files get an empty type, so the conversion tests run without any type from
        // the camera.
        facts.uti = name.endsWith(".MOV") ? "video/quicktime" : "";
        facts.creationDate = QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
        facts.size = size;
        return camera_->addFile(facts);
    }
    std::vector<std::shared_ptr<PhoneMedia>> all() {
        const ICCameraFiles files = camera_->mediaFiles().value_or(ICCameraFiles{});
        // The device fills its list while the event loop runs. Starting an import before the
        // counts agree would leave files out of it.
        const bool listed =
            QTest::qWaitFor([&] { return size_t(device_->mediaCount()) == files.size(); }, 10000);
        Q_ASSERT(listed);
        std::vector<std::shared_ptr<PhoneMedia>> items;
        // Items keep the camera's order, which the tests with a hold or an unplug count on: A.JPG
        // has to arrive before B.JPG.
        for (const auto &file : files)
            items.push_back(device_->mediaFor(file->identity()));
        return items;
    }
    // Runs an import of every listed item and waits for the job's end.
    std::shared_ptr<TransferJob> import(int options) {
        auto items = all();
        device_->startImport(items, QUrl::fromLocalFile(folder()), options);
        if (center_->jobs().empty())
            return nullptr;
        // The front job is taken to be the one just started, which matters once earlier tests have
        // left jobs behind.
        auto job = center_->jobs().front();
        // Null comes back when the centre holds no job, and also when the import is still running
        // after 20 seconds.
        const bool ended = QTest::qWaitFor([&] { return !device_->isImporting(); }, 20000);
        return ended ? job : nullptr;
    }

private slots:
    void initTestCase() {
        // Has to come before anything looks up the cache folder, so that the run writes to a
        // temporary one and not to the user's.
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        center_ = std::make_unique<TransferCenter>();
        // install gets a plain pointer while center_ keeps the ownership, so cleanupTestCase takes
        // it out again before the centre is destroyed.
        TransferCenter::install(center_.get());
    }
    void cleanupTestCase() { TransferCenter::install(nullptr); }

    // Also called by hand in the middle of the conversion test. Assigning into_ anew deletes the
    // previous folder with its files, so that test goes on with an empty folder and an empty
    // phone.
    void init() {
        into_ = std::make_unique<QTemporaryDir>();
        library_ = std::make_unique<PhoneLibrary>();
        // The name comes back in the notes and failure messages, such as "3 stayed on Kim's
        // iPhone".
        camera_ = FakeCamera::make("CAM", "Kim's iPhone", "iPhone");
        library_->addDevice(camera_);
        device_ = library_->devices().front();
        // The tests start imports at once, so the device has to be ready before they run.
        QTRY_COMPARE(device_->state(), PhoneDevice::State::ready);
    }
    void cleanup() {
        // The library goes first, while the device and the camera are still held here. into_ stays
        // until the next init replaces it.
        library_.reset();
        device_.reset();
        camera_.reset();
    }

    // ---- HEIC to JPEG ----

    void aTurnedHEICBecomesAnUprightJPEGWithItsMetadata() {
        // The dot inside the name is on purpose: only the last suffix may be replaced, giving
        // IMG.0001.jpg and not IMG.jpg.
        const QString heic = sources_.filePath("conv/IMG.0001.heic");
        QDir().mkpath(QFileInfo(heic).absolutePath());
        QVERIFY(tarsel::test::makeHEIC(heic, 64, 48));
        // An old date makes the later comparison of times mean something. Without it, both files
        // could match just by being written in the same moment.
        QProcess::execute("touch", {"-d", "2023-07-01 12:00:00 UTC", heic});
        const auto jpeg = Platform::ImageIO::convertHEICToJPEG(heic.toStdString());
        QVERIFY(jpeg);
        QCOMPARE(QString::fromStdString(*jpeg), sources_.filePath("conv/IMG.0001.jpg"));
        // The photo is made as 64 by 48 and comes out as 48 by 64, so the turn is in the pixels
        // themselves.
        QCOMPARE(jpegSize(QString::fromStdString(*jpeg)), QSize(48, 64));
        const QString tags = output("exiv2", {"-Pkv", QString::fromStdString(*jpeg)});
        // With the pixels already turned, the orientation must be 1, or a viewer would turn the
        // picture a second time.
        QVERIFY2(tags.contains(QRegularExpression("Exif.Image.Orientation\\s+1\\b")),
                 qPrintable(tags));
        QVERIFY2(tags.contains("2024:03:05 10:00:00"), qPrintable(tags));
        QCOMPARE(QFileInfo(QString::fromStdString(*jpeg)).lastModified(),
                 QFileInfo(heic).lastModified());
        QVERIFY(QFileInfo::exists(heic));
        // Again: the JPEG is there, and stays as it is.
        const QByteArray first = contents(QString::fromStdString(*jpeg));
        QVERIFY(!Platform::ImageIO::convertHEICToJPEG(heic.toStdString()));
        QCOMPARE(contents(QString::fromStdString(*jpeg)), first);
        // A damaged photo gives nothing and leaves nothing.
        const QString damaged = write(sources_.filePath("conv/BAD.HEIC"), "not a picture at all");
        QVERIFY(!Platform::ImageIO::convertHEICToJPEG(damaged.toStdString()));
        QVERIFY(!QFileInfo::exists(sources_.filePath("conv/BAD.jpg")));
    }

    // ---- what is already there ----

    void theScanFindsWhatIsThere_data() {
        // The first three columns describe the file in the folder, the next three the photo on the
        // phone. convert is the import's option and there is the expected answer.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("itemSize");
        QTest::addColumn<bool>("heic");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<bool>("there");
        QTest::newRow("same name, other case") << "IMG_0001.JPG" << 1000 << ""
                                               << "img_0001.jpg" << 1000 << false << false << true;
        // One byte of difference, 1000 against 1001, makes it another file.
        QTest::newRow("other size") << "IMG_0001.JPG" << 1000 << ""
                                    << "img_0001.jpg" << 1001 << false << false << false;
        // The JPEG's own 10 bytes say nothing about a HEIC of 2000. The match comes from the tag,
        // which holds the name and size of the photo it was made from.
        QTest::newRow("converted") << "img_0001.jpg" << 10 << "IMG_0001.HEIC|2000"
                                   << "IMG_0001.HEIC" << 2000 << true << true << true;
        QTest::newRow("tag of another size") << "img_0001.jpg" << 10 << "IMG_0001.HEIC|2001"
                                             << "IMG_0001.HEIC" << 2000 << true << true << false;
        // File names are compared without regard to case, but the tag has to match exactly.
        QTest::newRow("tag in other case") << "img_0001.jpg" << 10 << "img_0001.heic|2000"
                                           << "IMG_0001.HEIC" << 2000 << true << true << false;
        // Without conversion the import is after the HEIC itself, so a JPEG made from it doesn't
        // count.
        QTest::newRow("not converting") << "img_0001.jpg" << 10 << "IMG_0001.HEIC|2000"
                                        << "IMG_0001.HEIC" << 2000 << true << false << false;
        QTest::newRow("jpeg is not read") << "img_0001.jpeg" << 10 << "IMG_0001.HEIC|2000"
                                          << "IMG_0001.HEIC" << 2000 << true << true << false;
        QTest::newRow("hidden") << ".hidden" << 5 << ""
                                << ".HIDDEN" << 5 << false << false << true;
        // A decomposed é in the folder, a precomposed one on the phone.
        QTest::newRow("NFD against NFC")
            << QString::fromUtf8("Cafe\xcc\x81.JPG") << 7 << ""
            << QString::fromUtf8("CAF\xc3\x89.jpg") << 7 << false << false << true;
    }
    void theScanFindsWhatIsThere() {
        QFETCH(QString, file);
        // This local hides the function fileSize, which the next test calls.
        QFETCH(int, fileSize);
        QFETCH(QString, tag);
        QFETCH(QString, item);
        QFETCH(int, itemSize);
        QFETCH(bool, heic);
        QFETCH(bool, convert);
        QFETCH(bool, there);
        const QString path = write(folder() + "/" + file, QByteArray(fileSize, 'x'));
        if (!tag.isEmpty()) {
            const QByteArray value = tag.toUtf8();
            // Checked, so that a file system without user attributes fails here and doesn't look
            // like a scan that missed the tag. The value is stored without a closing zero.
            QCOMPARE(setxattr(QFile::encodeName(path).constData(), sourceTagAttribute,
                              value.constData(), size_t(value.size()), 0),
                     0);
        }
        QDir().mkpath(folder() + "/IMG_0002.JPG"); // a folder never counts
        const Existing existing = scanExisting(folder());
        QCOMPARE(isAlreadyThere(existing, item, itemSize, heic, convert), there);
        QVERIFY(!isAlreadyThere(existing, "IMG_0002.JPG", 4096, false, false));
    }

    void aLongTagAndAnUnlistableFolderCountForNothing() {
        const QString path = write(folder() + "/a.jpg", "x");
        // 600 bytes is far longer than a name and size need. The scan has to pass over such a tag
        // as if there were none.
        const QByteArray value(600, 'a');
        setxattr(QFile::encodeName(path).constData(), sourceTagAttribute, value.constData(),
                 size_t(value.size()), 0);
        QVERIFY(scanExisting(folder()).converted.isEmpty());
        QVERIFY(scanExisting(folder() + "/missing").sizes.isEmpty());
        // -1 keeps a missing file apart from an empty one, whose size is 0.
        QCOMPARE(fileSize(folder() + "/missing"), -1);
    }

    // ---- the import ----

    void whatIsAlreadyThereIsLeftOut() {
        add("IMG_1.JPG", "12345");
        // Both files have five bytes but different ones. Name and size decide that a photo is
        // there, and the contents aren't compared.
        write(folder() + "/img_1.jpg", "abcde");
        auto job = import(0);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        // Skipped files don't count towards the total, so a job with nothing to copy finishes at 0
        // of 0 bytes.
        QCOMPARE(job->totalBytes(), 0);
        QCOMPARE(job->doneBytes(), 0);
        QCOMPARE(job->noteText(), "1 was already there");
        QCOMPARE(entries(folder()), QStringList({"img_1.jpg"}));
        QCOMPARE(camera_->downloadRequests.load(), 0);
    }

    void aNameTakenWithAnotherSizeGetsANumber() {
        add("IMG_7.MOV", "new movie");
        add("IMG_8.JPG", "eight");
        // Three bytes against the phone's nine means another file of the same name. The old one
        // must stay untouched, and the new one gets " 2" before its suffix.
        write(folder() + "/IMG_7.MOV", "old");
        auto job = import(0);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(entries(folder()), QStringList({"IMG_7 2.MOV", "IMG_7.MOV", "IMG_8.JPG"}));
        QCOMPARE(contents(folder() + "/IMG_7 2.MOV"), "new movie");
        QCOMPARE(job->resultURLs().size(), 2);
        // 9 bytes of "new movie" and 5 of "eight" make 14.
        QCOMPARE(job->doneBytes(), 14);
        QCOMPARE(job->filesDone(), 2);
        QVERIFY(!job->note());
    }

    void namesFromTheDeviceStayInTheFolder() {
        add("../up.JPG", "a");
        add("..", "b");
        auto job = import(0);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        // The slash turns into a dash, so "../up.JPG" can't climb out of the folder. The name ".."
        // would be the parent folder itself and is replaced as a whole.
        QCOMPARE(entries(folder()), QStringList({"..-up.JPG", "Untitled"}));
    }

    // Five in delete mode: one fails to download, one arrives short, one arrives but reads back
    // other bytes than the phone sent. Only the two whose copies hold the phone's bytes go.
    void aMoveDeletesOnlyCopiesThatHoldTheDevicesBytes() {
        add("A.JPG", "aaaa");
        add("B.JPG", "bbbb");
        add("C.JPG", "cccc");
        add("D.JPG", "dddd");
        add("E.JPG", "eeee");
        camera_->downloadErrors["B.JPG"] = ICError{EACCES, "denied"};
        camera_->shortDownloads["C.JPG"] = 1;
        // The hook swaps four bytes for four others, so D.JPG has the right size and only a look
        // at its contents can tell. C.JPG is the one a size check would catch.
        camera_->afterDownload = [](const QString &path) {
            if (path.endsWith("D.JPG"))
                write(path, "DDDD"); // the drive holds other bytes than the ones sent
        };
        auto job = import(PhoneDevice::deleteFromPhone);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::failed);
        // C.JPG and D.JPG count as copied here, since they did arrive. The mismatch shows in the
        // note: five files less the two deleted leaves 3 on the phone.
        QVERIFY2(job->failureMessage().startsWith("Copied 4 of 5. Couldn't copy “B.JPG”: "),
                 qPrintable(job->failureMessage()));
        QCOMPARE(job->noteText(), "3 stayed on Kim's iPhone");
        std::vector<QString> deleted = camera_->deletedNames();
        // Sorted because the order of deletion isn't part of what is tested.
        std::sort(deleted.begin(), deleted.end());
        QCOMPARE(deleted, std::vector<QString>({"A.JPG", "E.JPG"}));
        QCOMPARE(entries(folder()), QStringList({"A.JPG", "C.JPG", "D.JPG", "E.JPG"}));
    }

    void threeFailuresAndNothingArrived() {
        for (const char *name : {"A.JPG", "B.JPG", "C.JPG"}) {
            add(name, "x");
            camera_->downloadErrors[name] = ICError{-1, "The camera said no."};
        }
        auto job = import(0);
        // Two failures are named in full and the rest are counted, so three give "and 1 more". As
        // nothing arrived, the message has no "Copied … of …" in front.
        QCOMPARE(
            job->failureMessage(),
            "Couldn't copy “A.JPG”: The camera said no.; “B.JPG”: The camera said no. and 1 more.");
        QCOMPARE(entries(folder()), QStringList());
    }

    void aConvertedMoveKeepsTheHEICBesideTheTaggedJPEG() {
        const QString heic = sources_.filePath("h/IMG_0005.HEIC");
        QDir().mkpath(QFileInfo(heic).absolutePath());
        QVERIFY(tarsel::test::makeHEIC(heic, 64, 48));
        auto file = add("IMG_0005.HEIC", contents(heic));
        // Its download works and its conversion can't. That isn't a failure of the job: the HEIC
        // stays in the folder as it came and without a tag.
        add("BROKEN.HEIC", "not a picture");
        auto job = import(PhoneDevice::deleteFromPhone | PhoneDevice::convertHEIC);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(entries(folder()), QStringList({"BROKEN.HEIC", "IMG_0005.HEIC", "IMG_0005.jpg"}));
        QCOMPARE(tagOf(folder() + "/IMG_0005.jpg"),
                 "IMG_0005.HEIC|" + QString::number(QFileInfo(heic).size()));
        QCOMPARE(tagOf(folder() + "/BROKEN.HEIC"), QString());
        // Three files in the folder but two results: the JPEG stands for the HEIC it was made
        // from.
        QCOMPARE(job->resultURLs().size(), 2);
        QCOMPARE(job->resultURLs()[0].fileName(), "IMG_0005.jpg");
        std::vector<QString> deleted = camera_->deletedNames();
        std::sort(deleted.begin(), deleted.end());
        // BROKEN.HEIC may be deleted as well, because the folder holds the phone's own bytes even
        // though no JPEG came of them.
        QCOMPARE(deleted, std::vector<QString>({"BROKEN.HEIC", "IMG_0005.HEIC"}));

        // A later import with conversion knows the JPEG by its tag.
        init();
        add("IMG_0005.HEIC", contents(heic));
        // Four bytes and no HEIC beside them, so neither name nor size can match and the tag alone
        // has to.
        write(folder() + "/IMG_0005.jpg", "jpeg");
        const QByteArray tag =
            ("IMG_0005.HEIC|" + QString::number(QFileInfo(heic).size())).toUtf8();
        setxattr(QFile::encodeName(folder() + "/IMG_0005.jpg").constData(), sourceTagAttribute,
                 tag.constData(), size_t(tag.size()), 0);
        auto again = import(PhoneDevice::convertHEIC);
        QCOMPARE(again->noteText(), "1 was already there");
    }

    void aStopDuringADownloadKeepsWhatArrivedAndDeletesNothing() {
        add("A.JPG", "aaaa");
        add("B.JPG", QByteArray(1000, 'b'));
        // The hold begins once A.JPG has arrived, so B.JPG is sure to be caught midway when the
        // stop comes.
        camera_->afterDownload = [this](const QString &path) {
            if (path.endsWith("A.JPG"))
                camera_->holdDownloads = true;
        };
        // The import helper would wait for the end, and this test has to act before it.
        auto items = all();
        device_->startImport(items, QUrl::fromLocalFile(folder()), PhoneDevice::deleteFromPhone);
        auto job = center_->jobs().front();
        QTRY_COMPARE(camera_->heldDownloads(), 1);
        center_->stop(job.get());
        QTRY_VERIFY_WITH_TIMEOUT(!device_->isImporting(), 10000);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::cancelled);
        QCOMPARE(entries(folder()), QStringList({"A.JPG"}));
        QVERIFY(camera_->deletedNames().empty());
        // Comes after the checks, so that the held download can't change what they look at.
        camera_->releaseDownloads();
    }

    // The stop comes as the last file arrives: it is kept, and nothing is deleted.
    void aStopInTheLastFileDeletesNothing() {
        add("A.JPG", "aaaa");
        add("B.JPG", "bbbb");
        std::shared_ptr<TransferControl> control;
        // The hook refers to a local, so the import must have ended before the test returns. It
        // may also run before control is set below, hence the test for null.
        camera_->afterDownload = [&control](const QString &path) {
            if (path.endsWith("B.JPG") && control)
                control->cancel();
        };
        auto items = all();
        device_->startImport(items, QUrl::fromLocalFile(folder()), PhoneDevice::deleteFromPhone);
        auto job = center_->jobs().front();
        control = job->control();
        QTRY_VERIFY_WITH_TIMEOUT(!device_->isImporting(), 10000);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::cancelled);
        QCOMPARE(entries(folder()), QStringList({"A.JPG", "B.JPG"}));
        QVERIFY(camera_->deletedNames().empty());
        // The empty list of names could also come from a refused request. This shows that none was
        // made.
        QCOMPARE(camera_->deleteRequests.load(), 0);
    }

    void anUnplugAfterTwoOfFive() {
        for (const char *name : {"A.JPG", "B.JPG", "C.JPG", "D.JPG", "E.JPG"})
            add(name, "x");
        int downloaded = 0;
        camera_->afterDownload = [this, &downloaded](const QString &) {
            // The hold set after the second file catches the third, so exactly two have arrived
            // when the phone is unplugged.
            if (++downloaded == 2)
                camera_->holdDownloads = true;
        };
        auto items = all();
        device_->startImport(items, QUrl::fromLocalFile(folder()), PhoneDevice::deleteFromPhone);
        auto job = center_->jobs().front();
        QTRY_COMPARE(camera_->heldDownloads(), 1);
        library_->removeDevice(camera_);
        // The held download hasn't answered, so the import has to end because of the unplugging
        // alone.
        QTRY_VERIFY_WITH_TIMEOUT(!device_->isImporting(), 10000);
        QCOMPARE(job->failureMessage(), "Kim's iPhone was disconnected. 2 of 5 were copied.");
        QCOMPARE(entries(folder()), QStringList({"A.JPG", "B.JPG"}));
        // A.JPG and B.JPG were copied in delete mode and still stay on the phone, as deletion
        // doesn't start while files are left to copy.
        QVERIFY(camera_->deletedNames().empty());
        camera_->releaseDownloads();
    }

    void aRefusedDeletionEndsTheImport() {
        add("A.JPG", "aaaa");
        camera_->refuseDeletes = true;
        auto job = import(PhoneDevice::deleteFromPhone);
        // The copy itself worked, so a refused deletion leads to a note and not to a failed job.
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(job->noteText(), "1 stayed on Kim's iPhone");
    }

    void refusalsStartNoJob() {
        add("A.JPG", "a");
        const size_t jobs = center_->jobs().size();
        // The list holds a proper photo, so the missing folder is the one reason to refuse.
        device_->startImport(all(), QUrl::fromLocalFile(folder() + "/gone"), 0);
        QCOMPARE(center_->jobs().size(), jobs);
        // The prompt may come a little later. Until then prompt() is null, and the empty string
        // keeps the wait going.
        QTRY_COMPARE(center_->prompt() ? center_->prompt()->title : QString(),
                     "“gone” isn't there any more");
        QCOMPARE(center_->prompt()->message, "Choose another folder and try again.");
        // The centre is shared, so an open prompt would still be there for the next test.
        center_->resolve(center_->prompt()->id, 0);
        device_->startImport({}, QUrl::fromLocalFile(folder()), 0);
        QCOMPARE(center_->jobs().size(), jobs);
    }

    void theJobsDestinationName() {
        VolumeFacts facts;
        facts.root = QUrl::fromLocalFile("/media/Data");
        facts.name = "Data";
        QCOMPARE(PhoneDevice::destinationName(QUrl::fromLocalFile("/media/Data/Photos"), facts),
                 "Photos on Data");
        // At the root of the volume its name stands alone, with no "Data on Data", and the closing
        // slash makes no difference.
        QCOMPARE(PhoneDevice::destinationName(QUrl::fromLocalFile("/media/Data/"), facts), "Data");
        QCOMPARE(
            PhoneDevice::destinationName(QUrl::fromLocalFile("/home/kim/Pictures"), std::nullopt),
            "Pictures");
    }
};

QTEST_GUILESS_MAIN(PhoneImportTest)
#include "PhoneImport_qtest.moc"
