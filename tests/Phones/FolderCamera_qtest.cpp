// libgphoto2's folder camera ("Directory Browse" on a "disk:" port) through the browser, the
// library and the device: what it lists, its thumbnails, downloads, stops and deletions, and a
// camera that leaves. The files are checked against the folder they came from.
#include "AwaitTask.h"
#include "Files/Transfers/TransferControl.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/GPhoto2Browser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;
using tarsel::test::awaitTask;

namespace {

// The tests run in the order they are declared, over one camera folder that initTestCase builds
// with external tools, and each starts from what the last one left. The browser reports the folder
// as a camera, the library makes a device of it, and the tests ask that device and compare its
// answers with the files on disk. The listing needs all four items, the deletion takes one for
// good, and the last test renames the folder away, so a new test that needs the whole card belongs
// before the deletion.
void run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // False too for a program that could not be started. A failure here returns from this helper
    // only: the test counts as failed, but its caller goes on.
    QVERIFY2(process.waitForFinished(60000), qPrintable(program));
    QVERIFY2(process.exitCode() == 0, qPrintable(program + ": " + process.readAllStandardError()));
}

// A JPEG of width x height in one colour, made by cjpeg.
void makeJPEG(const QString &path, int width, int height) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A binary PPM: this header, then three bytes a pixel, so 64 x 48 gives 9216 bytes after it.
    QByteArray ppm = QStringLiteral("P6 %1 %2 255\n").arg(width).arg(height).toLatin1();
    for (int i = 0; i < width * height; ++i)
        ppm.append("\x20\xa0\x40", 3);
    QFile file(path + ".ppm");
    file.open(QIODevice::WriteOnly);
    file.write(ppm);
    // Closed first, so that the buffered bytes are on disk when cjpeg reads them.
    file.close();
    run("cjpeg", {"-outfile", path, path + ".ppm"});
    QFile::remove(path + ".ppm");
}

void touch(const QString &path, const QString &date) {
    run("touch", {"-d", date, path});
}

QByteArray sha256(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class FolderCameraTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    QTemporaryDir root_;
    QString card_;
    std::shared_ptr<GPhoto2Browser> browser_;
    std::unique_ptr<PhoneLibrary> library_;

    // Null until the library has heard of the camera and again once it is gone. The front one is
    // enough, as the options give the browser a single folder.
    std::shared_ptr<PhoneDevice> device() const {
        return library_->devices().empty() ? nullptr : library_->devices().front();
    }
    // The card holds two photos named IMG_0001.JPG, and the date tells them apart. Without a date
    // the first match in catalog order is returned. There must be a device.
    std::shared_ptr<PhoneMedia> item(const QString &name, const QDateTime &date = {}) const {
        for (const auto &media : device()->media())
            if (media->name() == name && (!date.isValid() || media->date() == date))
                return media;
        return nullptr;
    }

private slots:
    void initTestCase() {
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        card_ = root_.filePath("CARD");
        makeJPEG(card_ + "/DCIM/100TEST/IMG_0001.JPG", 64, 48);
        touch(card_ + "/DCIM/100TEST/IMG_0001.JPG", "2024-03-05 10:00:00 UTC");
        makeJPEG(card_ + "/DCIM/101TEST/IMG_0001.JPG", 80, 60);
        touch(card_ + "/DCIM/101TEST/IMG_0001.JPG", "2024-05-01 08:00:00 UTC");
        // A photo with an EXIF thumbnail of its own.
        makeJPEG(card_ + "/DCIM/100TEST/IMG_0002.JPG", 320, 240);
        // exiv2 -it takes the thumbnail from a file named after the photo with "-thumb.jpg" at its
        // end, so this name is fixed.
        makeJPEG(card_ + "/DCIM/100TEST/IMG_0002-thumb.jpg", 32, 24);
        run("exiv2", {"-it", card_ + "/DCIM/100TEST/IMG_0002.JPG"});
        QFile::remove(card_ + "/DCIM/100TEST/IMG_0002-thumb.jpg");
        // Dated last, since exiv2 rewrites the photo and with it the modification time.
        touch(card_ + "/DCIM/100TEST/IMG_0002.JPG", "2024-04-01 09:00:00 UTC");
        // A movie of 50 MB, and files the catalog leaves out.
        QFile movie(card_ + "/DCIM/100TEST/CLIP0001.MOV");
        movie.open(QIODevice::WriteOnly);
        const QByteArray block(1 << 20, 'm');
        for (int i = 0; i < 50; ++i)
            movie.write(block);
        movie.close();
        touch(card_ + "/DCIM/100TEST/CLIP0001.MOV", "2024-01-01 00:00:00 UTC");
        QFile notes(card_ + "/DCIM/100TEST/NOTES.TXT");
        notes.open(QIODevice::WriteOnly);
        notes.write("notes");

        GPhoto2Browser::Options options;
        // Without autodetection a camera plugged into the test machine can't become the front
        // device.
        options.autodetect = false;
        options.extraFolders = {card_};
        browser_ = std::make_shared<GPhoto2Browser>(options);
        library_ = std::make_unique<PhoneLibrary>(browser_);
        library_->start();
        QTRY_VERIFY_WITH_TIMEOUT(device() && device()->state() == PhoneDevice::State::ready, 30000);
    }

    void itListsTheFolderNewestFirst() {
        auto phone = device();
        QCOMPARE(phone->name(), "CARD");
        QCOMPARE(phone->deviceSymbol(), "camera");
        QTRY_COMPARE(phone->mediaCount(), 4);
        QStringList names;
        // In UTC, so that the expected text holds in any time zone.
        for (const auto &media : phone->media())
            names << media->name() + "@" + media->date().toUTC().toString(Qt::ISODate);
        QCOMPARE(names,
                 QStringList(
                     {"IMG_0001.JPG@2024-05-01T08:00:00Z", "IMG_0002.JPG@2024-04-01T09:00:00Z",
                      "IMG_0001.JPG@2024-03-05T10:00:00Z", "CLIP0001.MOV@2024-01-01T00:00:00Z"}));
        QVERIFY(phone->media()[3]->isVideo());
        QVERIFY(!phone->media()[0]->isVideo());
        // 50 blocks of 1 << 20 bytes: 52428800.
        QCOMPARE(phone->media()[3]->size(), 50 << 20);
        QCOMPARE(phone->media()[0]->size(), QFileInfo(card_ + "/DCIM/101TEST/IMG_0001.JPG").size());
        QVERIFY(phone->camera()->capabilities() & ICCameraDeviceCanDeleteOneFile);
    }

    void itGivesTheEXIFThumbnail() {
        auto photo = item("IMG_0002.JPG");
        photo->loadThumbnail();
        // requested() also falls back to false when no picture came, so hasThumbnail() is checked
        // on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!photo->requested(), 10000);
        QVERIFY(photo->hasThumbnail());
        // The photo is 320 x 240; this size can only be that of the small picture put into its
        // EXIF.
        QCOMPARE(photo->thumbnail().size(), QSize(32, 24));
    }

    void downloadsAreTheCamerasBytesWithItsDate() {
        QTemporaryDir into;
        const auto photo =
            item("IMG_0001.JPG", QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
        auto saved =
            awaitTask(device()->download(photo->file(), into.path(), photo->name(), false));
        QVERIFY(saved.hasValue());
        const QString path = saved->url.toLocalFile();
        QCOMPARE(sha256(path), sha256(card_ + "/DCIM/100TEST/IMG_0001.JPG"));
        QCOMPARE(saved->sha256, sha256(path));
        QCOMPARE(QFileInfo(path).lastModified(), photo->date());
        // The same name again: a free name of its own, nothing replaced.
        auto again =
            awaitTask(device()->download(photo->file(), into.path(), photo->name(), false));
        QCOMPARE(again->url.fileName(), "IMG_0001 2.JPG");
    }

    // The request's progress is cancelled as it starts (a stop seen by the download's watcher
    // does this): the camera ends the 50 MB transfer and leaves nothing in the folder.
    void aCancelledRequestEndsTheMovieWithoutAPartialFile() {
        QTemporaryDir into;
        // Atomic because the callback may run on another thread. It sets error before done, so
        // error may be read once done is seen.
        std::atomic<bool> done{false};
        std::optional<ICError> error;
        ICCameraFile::DownloadOptions options{into.path(), "CLIP0001.MOV", false, false};
        auto progress =
            item("CLIP0001.MOV")
                ->file()
                ->requestDownload(options, [&](std::optional<ICCameraFile::Downloaded> saved,
                                               std::optional<ICError> e) {
                    // A finished download leaves error empty, and the check below then fails: the
                    // cancel has to win.
                    error = saved ? std::nullopt : e;
                    done = true;
                });
        progress->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        QVERIFY(error.has_value());
        // Hidden files count too, so a temporary file under a dotted name would be found.
        QCOMPARE(QDir(into.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void aDeletionUnlinksAndTheCatalogFollows() {
        const QString path = card_ + "/DCIM/101TEST/IMG_0001.JPG";
        auto photo = item("IMG_0001.JPG", QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
        // The result is the number of items that were not deleted.
        QCOMPARE(awaitTask(device()->deleteItems({photo->file()})), 0);
        QVERIFY(!QFileInfo::exists(path));
        QTRY_COMPARE(device()->mediaCount(), 3);
    }

    void aFolderThatGoesTakesTheCameraAway() {
        // Held here because the library lets go of the device, and device() is null from then on.
        auto phone = device();
        QVERIFY(QDir().rename(card_, card_ + ".gone"));
        browser_->rescan();
        QTRY_VERIFY_WITH_TIMEOUT(library_->devices().empty(), 10000);
        QVERIFY(phone->isGone());
        QVERIFY(QDir().rename(card_ + ".gone", card_));
    }

    void cleanupTestCase() {
        // The library goes before the browser it was built over, and both before the temporary
        // folders, which are removed with the test object.
        library_.reset();
        browser_.reset();
    }
};

QTEST_GUILESS_MAIN(FolderCameraTest)
#include "FolderCamera_qtest.moc"
