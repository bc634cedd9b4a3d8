// A memory card as libgphoto2 finds it: a tmpfs with a DCIM folder, autodetected as a "Mass
// Storage Camera", imported onto an ext4 volume on a loop device, then unplugged with umount -l.
// Needs root.
#include "AwaitTask.h"
#include "MountHelpers.h"
#include "Files/TransferCenter.h"
#include "Files/TransferJob.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/GPhoto2Browser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sched.h>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;
using tarsel::test::awaitTask;

namespace {

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

QString write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QStringList files(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class MountedCardTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_{QStringLiteral("/dev/shm/tarsel-card-XXXXXX")};
    QString card_, volume_;
    bool cardMounted_ = false, volumeMounted_ = false;
    std::unique_ptr<TransferCenter> center_;
    std::shared_ptr<GPhoto2Browser> browser_;
    std::unique_ptr<PhoneLibrary> library_;

    std::shared_ptr<PhoneDevice> device() const {
        const QString name = QFileInfo(card_).fileName();
        for (const auto &device : library_->devices())
            if (device->name() == name)
                return device;
        return nullptr;
    }
    std::shared_ptr<TransferJob> import(const std::vector<std::shared_ptr<PhoneMedia>> &items,
                                        const QString &folder, int options) {
        auto phone = device();
        phone->startImport(items, QUrl::fromLocalFile(folder), options);
        auto job = center_->jobs().front();
        const bool ended = QTest::qWaitFor([&] { return !phone->isImporting(); }, 30000);
        return ended ? job : nullptr;
    }
    std::vector<std::shared_ptr<PhoneMedia>> named(const QString &name) const {
        std::vector<std::shared_ptr<PhoneMedia>> items;
        for (const auto &item : device()->media())
            if (item->name() == name)
                items.push_back(item);
        return items;
    }

private slots:
    void initTestCase() {
        // A mount namespace of the test's own: its mounts are seen by nobody else, and other
        // programs' mounts don't reach the browser's mount table. It follows the system's where
        // mounts propagate (a slave) and holds no copy of other programs' device mounts, which
        // would keep their devices busy.
        QCOMPARE(::unshare(CLONE_NEWNS), 0);
        QVERIFY(run("mount", {"--make-rslave", "/"}));
        tarsel::test::detachCopiedDeviceMounts();
        qputenv("XDG_CACHE_HOME", work_.filePath("cache").toUtf8());
        // The card: its folder's name is this test's own, so that other cards don't count.
        card_ = work_.filePath("CARD-" + QUuid::createUuid().toString(QUuid::Id128).left(8));
        QDir().mkpath(card_);
        QVERIFY(run("mount", {"-t", "tmpfs", "-o", "size=64m", "tmpfs", card_}));
        cardMounted_ = true;
        write(card_ + "/DCIM/100TEST/IMG_0001.JPG", QByteArray(3000, 'a'));
        write(card_ + "/DCIM/101TEST/IMG_0001.JPG", QByteArray(4000, 'b'));
        QVERIFY(run("touch", {"-d", "2024-03-05 10:00 UTC", card_ + "/DCIM/100TEST/IMG_0001.JPG"}));
        QVERIFY(run("touch", {"-d", "2024-05-05 10:00 UTC", card_ + "/DCIM/101TEST/IMG_0001.JPG"}));
        write(card_ + "/DCIM/100TEST/MVI_0002.MOV", QByteArray(2 << 20, 'm'));
        // The destination: ext4 on a loop device.
        volume_ = work_.filePath("volume");
        QDir().mkpath(volume_);
        QVERIFY(run("truncate", {"-s", "64M", work_.filePath("ext4.img")}));
        QVERIFY(run("mkfs.ext4", {"-q", "-F", work_.filePath("ext4.img")}));
        QVERIFY(run("mount", {"-o", "loop", work_.filePath("ext4.img"), volume_}));
        volumeMounted_ = true;

        center_ = std::make_unique<TransferCenter>();
        TransferCenter::install(center_.get());
        browser_ = std::make_shared<GPhoto2Browser>(GPhoto2Browser::Options{});
        library_ = std::make_unique<PhoneLibrary>(browser_);
        library_->start();
        QTRY_VERIFY_WITH_TIMEOUT(device() && device()->state() == PhoneDevice::State::ready, 30000);
        QCOMPARE(device()->camera()->productKind(), "Mass Storage Camera");
        QTRY_COMPARE(device()->mediaCount(), 3);
    }

    void cleanupTestCase() {
        library_.reset();
        browser_.reset();
        TransferCenter::install(nullptr);
        if (volumeMounted_)
            run("umount", {volume_});
        if (cardMounted_)
            run("umount", {card_});
    }

    void twoPhotosOfOneNameBothArrive() {
        QDir().mkpath(volume_ + "/Photos");
        auto job = import(named("IMG_0001.JPG"), volume_ + "/Photos", 0);
        QVERIFY(job);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(files(volume_ + "/Photos"), QStringList({"IMG_0001 2.JPG", "IMG_0001.JPG"}));
        // Newest first: the 101TEST photo takes the name.
        QCOMPARE(QFileInfo(volume_ + "/Photos/IMG_0001.JPG").size(), 4000);
        QCOMPARE(job->destinationName(), "Photos on volume");
        QCOMPARE(job->volumes, QList<QUrl>({QUrl::fromLocalFile(volume_)}));
        // Again: the one under its own name is there; the one that took a number is not known by
        // it and comes once more.
        auto again = import(named("IMG_0001.JPG"), volume_ + "/Photos", 0);
        QCOMPARE(again->noteText(), "1 was already there");
        QCOMPARE(files(volume_ + "/Photos"),
                 QStringList({"IMG_0001 2.JPG", "IMG_0001 3.JPG", "IMG_0001.JPG"}));
    }

    void aMoveDeletesTheVerifiedOriginals() {
        auto job = import(named("IMG_0001.JPG"), volume_, PhoneDevice::deleteFromPhone);
        QCOMPARE(job->stateKind(), TransferJob::StateKind::finished);
        QCOMPARE(files(volume_), QStringList({"IMG_0001 2.JPG", "IMG_0001.JPG"}));
        QVERIFY(!QFileInfo::exists(card_ + "/DCIM/100TEST/IMG_0001.JPG"));
        QVERIFY(!QFileInfo::exists(card_ + "/DCIM/101TEST/IMG_0001.JPG"));
        QTRY_COMPARE(device()->mediaCount(), 1);
    }

    // Also while the mount table changes all the time, as where other programs mount and unmount
    // without a pause.
    void aCardUnmountedIsGone() {
        auto phone = device();
        const auto movie = named("MVI_0002.MOV").front();
        const QString churn = work_.filePath("churn");
        QDir().mkpath(churn);
        QProcess changes;
        changes.start("sh", {"-c",
                             "while :; do mount -t tmpfs churn \"$1\" && umount \"$1\"; "
                             "sleep 0.05; done",
                             "sh", churn});
        QVERIFY(changes.waitForStarted());
        QVERIFY(run("umount", {"-l", card_}));
        cardMounted_ = false;
        QTRY_VERIFY_WITH_TIMEOUT(phone->isGone(), 60000);
        QCOMPARE(changes.state(), QProcess::Running);
        changes.kill();
        changes.waitForFinished();
        run("umount", {"-l", churn});
        QVERIFY(!device());
        auto result = awaitTask(phone->download(movie->file(), work_.path(), "x.MOV", false));
        QCOMPARE(downloadErrorText(result.error()),
                 QFileInfo(card_).fileName() + " was disconnected.");
    }
};

QTEST_GUILESS_MAIN(MountedCardTest)
#include "MountedCard_system_qtest.moc"
