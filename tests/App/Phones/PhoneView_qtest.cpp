// The phone view's model and rules over FakeCamera: month sections, picking, the viewer, the copy
// bar's texts and the destinations.
#include "App/Phones/PhoneDrag.h"
#include "App/Phones/PhoneViewModel.h"
#include "App/Phones/PhoneViewRules.h"
#include "Files/FileMenu.h"
#include "Files/MediaViewer.h"
#include "Files/TransferCenter.h"
#include "Files/TransferJob.h"
#include "Phones/PhoneLibrary.h"
#include "Phones/PhoneViewer.h"
#include "Platform/ImageCaptureCore/FakeCamera.h"
#include "Platform/UserDefaults/UserDefaults.h"

#include <QDrag>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

namespace {

// Times are in UTC, noon unless given, so the tests' dates don't hang on the time zone of the
// machine.
QDateTime at(int y, int m, int d, int h = 12) {
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC);
}

// A fake camera with its files and the PhoneDevice over it. The files are listed before the
// catalog is reloaded, as the device takes its media from that listing.
struct Phone {
    std::shared_ptr<FakeCamera> camera = FakeCamera::make("P", "Kim's iPhone", "iPhone");
    std::shared_ptr<PhoneDevice> device;
    std::vector<std::shared_ptr<FakeCameraFile>> files;

    // Files named by their position, with the dates given (newest first), videos where flagged.
    explicit Phone(const std::vector<std::pair<QDateTime, bool>> &items) {
        for (size_t i = 0; i < items.size(); ++i) {
            FakeCameraFile::Facts facts;
            facts.name = QStringLiteral("F%1").arg(i);
            facts.uti = items[i].second ? "video/quicktime" : "image/jpeg";
            // An invalid date leaves creationDate unset, which is how a test asks for an item
            // without a date.
            if (items[i].first.isValid())
                facts.creationDate = items[i].first;
            // Sizes differ by position, F0 has 1000 bytes and F1 has 2000, so a size in a text
            // tells which item it came from.
            facts.size = 1000 * qint64(i + 1);
            files.push_back(std::make_shared<FakeCameraFile>(facts, camera));
        }
        camera->listFiles({files.begin(), files.end()});
        device = PhoneDevice::make(camera);
        device->reloadCatalog();
    }
    // Names in the order of pickedMedia(), so comparing the lists checks the order as well as the
    // choice.
    QStringList picked() const {
        QStringList names;
        for (const auto &item : device->pickedMedia())
            names << item->name();
        return names;
    }
};

// Day 28 and then backwards: up to 28 items stay within March 2024 and so make up a single month
// section.
std::vector<std::pair<QDateTime, bool>> photos(int count) {
    std::vector<std::pair<QDateTime, bool>> items;
    for (int i = 0; i < count; ++i)
        items.push_back({at(2024, 3, 28 - i), false});
    return items;
}

} // namespace

class PhoneViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    // Set before any test runs, so that settings written under the config folder land in a
    // temporary one that goes away with the test object.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

    // Month names follow the language, while Today, Yesterday and Unknown date stay in English in
    // each row.
    void monthSections_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("en") << "en" << QStringList{"Today",    "Yesterday", "June 2024",
                                                   "May 2024", "May 2023",  "Unknown date"};
        QTest::newRow("de") << "de" << QStringList{"Today",    "Yesterday", "Juni 2024",
                                                   "Mai 2024", "Mai 2023",  "Unknown date"};
        QTest::newRow("tr") << "tr" << QStringList{"Today",      "Yesterday",  "Haziran 2024",
                                                   "Mayıs 2024", "Mayıs 2023", "Unknown date"};
        QTest::newRow("pt") << "pt" << QStringList{"Today",        "Yesterday",    "junho de 2024",
                                                   "maio de 2024", "maio de 2023", "Unknown date"};
    }
    void monthSections() {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        // Now is 15 June 2024, 00:30 in Berlin: 14 June 22:30 UTC is today there.
        const QTimeZone berlin("Europe/Berlin");
        const QDateTime now(QDate(2024, 6, 15), QTime(0, 30), berlin);
        // 23:00 UTC on 14 June is already 01:00 on the 15th in Berlin and so Today; 21:00 UTC is
        // 23:00 on the 14th there and so Yesterday. Sorted by UTC days, both would fall on one
        // day. The last item has no date and ends up in the section at the bottom.
        Phone phone({{at(2024, 6, 14, 23), false},
                     {at(2024, 6, 14, 21), false},
                     {at(2024, 6, 2), false},
                     {at(2024, 5, 30), true},
                     {at(2024, 5, 1), false},
                     {at(2023, 5, 9), false},
                     {QDateTime(), false}});
        // The namespace has to be named, because the test's own slot monthSections hides the
        // function.
        const auto sections = Tarsel::monthSections(phone.device->media(), now, berlin, language);
        QStringList got;
        for (const auto &section : sections)
            got << section.title;
        QCOMPARE(got, titles);
        QCOMPARE(sections[3].items.size(), 2u); // May 2024: both, in list order
        QCOMPARE(sections[3].items[0]->name(), "F3");
    }

    // tap() takes the item's position, the number of the click and whether Shift is held. A plain
    // click toggles its item and becomes the start of the next Shift range.
    void pickingByClickShiftAndMonth() {
        Phone phone(photos(10));
        PhoneViewModel model;
        model.setDevice(phone.device);
        // Shift without an earlier click: the one item.
        model.tap(2, 1, true);
        QCOMPARE(phone.picked(), QStringList({"F2"}));
        // From 3 to 7, keeping other picks; backwards the same range.
        model.tap(3, 1, false);
        model.tap(7, 1, true);
        // The click on 3 set the start of the range, so Shift at 7 adds F3 to F7, while F2 from
        // before stays picked.
        QCOMPARE(phone.picked(), QStringList({"F2", "F3", "F4", "F5", "F6", "F7"}));
        phone.device->setSelection({});
        model.tap(7, 1, false);
        model.tap(3, 1, true);
        QCOMPARE(phone.picked(), QStringList({"F3", "F4", "F5", "F6", "F7"}));
        // A double click leaves the pick as it was and opens the viewer at the item.
        model.tap(9, 1, false);
        // The first click of the pair has already picked F9, so the second one has to take that
        // back before the viewer opens. That is why the pick below ends at F7.
        model.tap(9, 2, false);
        QCOMPARE(phone.picked(), QStringList({"F3", "F4", "F5", "F6", "F7"}));
        QVERIFY(MediaViewer::shared().isOpen());
        QCOMPARE(MediaViewer::shared().index(), 9);
        QCOMPARE(MediaViewer::shared().count(), 10);
        QVERIFY(MediaViewer::shared().isPhone());
        MediaViewer::shared().closeViewer();
        // The month: every item of March 2024.
        const QString march = model.rows().front().toMap().value("section").toString();
        QVERIFY(!model.sectionPicked(march));
        // All ten photos, 28 back to 19 March, lie in this one month, so picking the month picks
        // everything shown and turns the button to Deselect All.
        model.setSectionPicked(march, true);
        QVERIFY(model.sectionPicked(march));
        QCOMPARE(model.selectAllTitle(), "Deselect All");
        model.setSectionPicked(march, false);
        QCOMPARE(model.pickedCount(), 0);
        QCOMPARE(model.selectAllTitle(), "Select All");
    }

    void rowsHoldAsManyTilesAsFit() {
        Phone phone(photos(10));
        PhoneViewModel model;
        model.setDevice(phone.device);
        model.setColumns(4);
        const QVariantList rows = model.rows();
        // Ten items of one month at four to a row give 4 + 4 + 2, so three rows, the last one with
        // two items.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[2].toMap().value("items").toList().size(), 2);
    }

    void picksSurviveTheFilterAndSelectAllCountsTheShown() {
        Phone phone({{at(2024, 3, 9), true},
                     {at(2024, 3, 8), true},
                     {at(2024, 3, 7), true},
                     {at(2024, 3, 6), false},
                     {at(2024, 3, 5), false},
                     {at(2024, 3, 4), false}});
        PhoneViewModel model;
        model.setDevice(phone.device);
        model.setFilter("Videos");
        // Select All takes what the filter shows: the videos F0 to F2. They stay picked when the
        // filter hides them.
        model.selectAll();
        model.setFilter("Photos");
        QCOMPARE(model.shownCount(), 3);
        QCOMPARE(phone.picked(), QStringList({"F0", "F1", "F2"}));
        // Three hidden picks, three shown: the counts are equal.
        QCOMPARE(model.selectAllTitle(), "Deselect All");
        // The button does what its title says: it clears the whole pick, hidden videos included.
        // The next press finds nothing picked and takes only the photos shown.
        model.toggleSelectAll();
        QVERIFY(phone.picked().isEmpty());
        model.toggleSelectAll();
        QCOMPARE(phone.picked(), QStringList({"F3", "F4", "F5"}));
        // Space: the viewer at the first picked shown item; none picked: the first.
        model.openFirstPicked();
        // The position counts within the shown items: F3 is the fourth file on the phone but the
        // first under Photos.
        QCOMPARE(MediaViewer::shared().index(), 0);
        QCOMPARE(MediaViewer::shared().currentName(), "F3");
        phone.device->setSelection({});
        model.setFilter("All");
        model.openFirstPicked();
        QCOMPARE(MediaViewer::shared().currentName(), "F0");
        QCOMPARE(MediaViewer::shared().currentKind(), "video");
        MediaViewer::shared().closeViewer();
    }

    void theViewerStepsClosesAndReopens() {
        Phone phone(photos(3));
        MediaViewer &viewer = MediaViewer::shared();
        int steps = 0;
        openViewer(phone.device->media(), phone.device->media()[0]->id(), phone.device);
        // Set after opening, as a viewer that has just been opened has no onStep. Closing clears
        // it too, so the closure is gone before steps is.
        viewer.onStep = [&](const MediaViewer::Item &) { ++steps; };
        viewer.stepViewer(-1);
        QCOMPARE(viewer.index(), 0);
        // At the first item a step back does nothing, and onStep is not called for it.
        QCOMPARE(steps, 0);
        viewer.stepViewer(1);
        viewer.stepViewer(1);
        viewer.stepViewer(1);
        QCOMPARE(viewer.index(), 2);
        // Three steps from 0 among three items reach 1 and 2 and then stop, so only two of them
        // count.
        QCOMPARE(steps, 2);
        viewer.closeViewer();
        QVERIFY(!viewer.isOpen());
        QCOMPARE(viewer.count(), 0);
        QVERIFY(!viewer.onStep);
        // The index keeps its old value after closing although the list is empty, so hasCurrent()
        // is what tells whether there is an item to read.
        QCOMPARE(viewer.index(), 2);
        QVERIFY(!viewer.hasCurrent());
        openViewer(phone.device->media(), phone.device->media()[1]->id(), phone.device);
        QCOMPARE(viewer.index(), 1);
        QVERIFY(!viewer.onStep);
        viewer.closeViewer();
    }

    void viewerDetailsAndKinds() {
        // This text function is shared by the whole program. A simple one makes the sizes
        // predictable, and the nullptr at the end takes it away again for the tests that follow.
        TransferCenter::setByteCountText([](int64_t bytes) {
            return bytes == 1 ? QStringLiteral("1 byte") : QString::number(bytes / 1000) + " KB";
        });
        Phone phone({{QDateTime(), false}, {at(2024, 3, 1), true}});
        // The item without a date was given first but sorts last, since its date reads as the
        // distant past.
        auto undated = phone.device->media()[1];
        QCOMPARE(undated->date(), PhoneMedia::distantPast());
        // Without a date the detail is the size alone; with one, the size and the date are joined
        // by a dot.
        QCOMPARE(viewerItem(undated, phone.device).detail, "1 KB");
        const auto dated = viewerItem(phone.device->media()[0], phone.device);
        QVERIFY(dated.detail.startsWith("2 KB · "));
        QCOMPARE(dated.kind, MediaViewer::Kind::video);
        FileItem file;
        file.path = "/x/a.jpg";
        file.name = "a.jpg";
        file.size = 1;
        file.contentType = "image/jpeg";
        QCOMPARE(MediaViewer::Item::fromFile(file).detail, "1 byte");
        QCOMPARE(MediaViewer::Item::fromFile(file).kind, MediaViewer::Kind::image);
        FileItem folder;
        folder.path = "/x/b";
        folder.name = "b";
        folder.isFolder = true;
        // A folder has no size to show, so its detail is a dash, and the viewer has no kind for it
        // but other.
        QCOMPARE(MediaViewer::Item::fromFile(folder).detail, "—");
        QCOMPARE(MediaViewer::Item::fromFile(folder).kind, MediaViewer::Kind::other);
        TransferCenter::setByteCountText(nullptr);
    }

    // The viewer's pick finds its media by serial number: once that media is gone, a new one
    // (which may take its address) is never picked in its place.
    void aFreedMediaIsNeverPickedForAnother() {
        Phone phone(photos(1));
        openViewer(phone.device->media(), phone.device->media()[0]->id(), phone.device);
        QVERIFY(toggleViewerPick(MediaViewer::shared()));
        QCOMPARE(phone.device->selectionCount(), 1);
        QVERIFY(toggleViewerPick(MediaViewer::shared()));
        QCOMPARE(phone.device->selectionCount(), 0);
        // The file leaves the phone, another comes.
        phone.camera->listFiles({});
        // Reloading while the camera lists nothing gives the device a moment with no media at all,
        // so the old one can be freed before the new one is made.
        phone.device->reloadCatalog();
        FakeCameraFile::Facts facts;
        facts.name = "NEW.JPG";
        facts.size = 5;
        phone.camera->listFiles({std::make_shared<FakeCameraFile>(facts, phone.camera)});
        phone.device->reloadCatalog();
        // The viewer is still open on the old item, whose serial number no longer finds anything,
        // so the pick fails and the new file stays unpicked.
        QVERIFY(!toggleViewerPick(MediaViewer::shared()));
        QCOMPARE(phone.device->selectionCount(), 0);
        MediaViewer::shared().closeViewer();
    }

    void destinationLabels_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("label");
        QTest::newRow("a drive's folder") << "/media/USB DRIVE/Holiday"
                                          << "/media/USB DRIVE"
                                          << "Holiday · on USB DRIVE";
        // At the drive's root the label is the name alone, not "USB DRIVE · on USB DRIVE".
        QTest::newRow("a drive's root") << "/media/USB DRIVE"
                                        << "/media/USB DRIVE"
                                        << "USB DRIVE";
        QTest::newRow("inside home") << "/home/user/Pictures"
                                     << "/"
                                     << "Pictures";
        // /home/user2 begins with the same letters as the home /home/user but lies outside it, so
        // comparing the paths as plain text would get this row wrong.
        QTest::newRow("another home beside") << "/home/user2/x"
                                             << "/"
                                             << "x · on Root";
        QTest::newRow("outside home") << "/srv/photos"
                                      << "/"
                                      << "photos · on Root";
    }
    void destinationLabels() {
        QFETCH(QString, folder);
        QFETCH(QString, root);
        QFETCH(QString, label);
        VolumeFacts facts;
        facts.root = QUrl::fromLocalFile(root);
        facts.name = root == "/" ? "Root" : QFileInfo(root).fileName();
        QCOMPARE(destinationLabel(QUrl::fromLocalFile(folder), facts, "/home/user"), label);
        // When nothing is known about the volume, the label falls back to the folder's own name,
        // whatever drive it is on.
        QCOMPARE(destinationLabel(QUrl::fromLocalFile(folder), std::nullopt, "/home/user"),
                 QFileInfo(folder).fileName());
    }

    // The destination menu's "Drives": what the workspace offers when the menu opens, writable
    // drives only, never the places (they have their own section), each going to its mount point.
    void destinationMenuDrives_data() {
        QTest::addColumn<QList<FileDestination>>("offered");
        QTest::addColumn<QStringList>("listed");
        // Writable like the backup drive, so its absence from the lists below comes from its being
        // a place and not from the writable rule.
        const FileDestination desktop{"desktop", "Desktop", QUrl::fromLocalFile("/home/u/Desktop"),
                                      "", true, "On this computer"};
        const FileDestination backup{"sdb1", "Backup", QUrl::fromLocalFile("/media/u/Backup"), "",
                                     true, "ntfs · 12 GB free"};
        const FileDestination locked{"sdc1", "Old <b>Disk</b>", QUrl::fromLocalFile("/media/u/Old"),
                                     "", false, "Read-only"};
        QTest::newRow("a writable drive")
            << QList{backup, desktop} << QStringList{"sdb1|Backup · ntfs · 12 GB free|/media/u/Backup"};
        QTest::newRow("a read-only drive") << QList{locked, desktop} << QStringList{};
        QTest::newRow("both, in the workspace's order")
            << QList{locked, backup, desktop} << QStringList{"sdb1|Backup · ntfs · 12 GB free|/media/u/Backup"};
        QTest::newRow("no drive") << QList{desktop} << QStringList{};
        QTest::newRow("no workspace") << QList<FileDestination>{} << QStringList{};
    }
    void destinationMenuDrives() {
        QFETCH(QList<FileDestination>, offered);
        QFETCH(QStringList, listed);
        // The provider is shared by the whole program, so the one in place is kept and put back
        // after the model has been asked.
        const auto provider = FileMenu::destinationProvider;
        FileMenu::destinationProvider = [offered] { return offered; };
        PhoneViewModel model;
        QStringList got;
        for (const QVariant &entry : model.driveDestinations()) {
            const QVariantMap map = entry.toMap();
            got << map["id"].toString() + "|" + map["title"].toString() + "|" +
                       map["url"].toUrl().toLocalFile();
        }
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once.
        FileMenu::destinationProvider = provider;
        QCOMPARE(got, listed);
    }

    void recentsAndTexts() {
        QString recent;
        // Seven paths go in and six stay: the newest comes first and the oldest, /a, drops out.
        for (const char *path : {"/a", "/b", "/c", "/d", "/e", "/f", "/g"})
            recent = rememberedPaths(recent, path).join('\n');
        QCOMPARE(recent, "/g\n/f\n/e\n/d\n/c\n/b");
        // A path that is already known moves to the front instead of appearing twice, so nothing
        // else is pushed out.
        QCOMPARE(rememberedPaths(recent, "/d").join('\n'), "/d\n/g\n/f\n/e\n/c\n/b");
        // The expected texts group thousands with a comma, as in 1,204, which depends on the
        // default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(mediaCountText(1), "1 photo or video");
        QCOMPARE(mediaCountText(1204), "1,204 photos and videos");
        QCOMPARE(pickedSummary(0, 0), "Pick photos and videos to copy");
        QCOMPARE(copyButtonText(false, "Holiday", 0), "Copy");
        QCOMPARE(copyButtonText(false, "Holiday", 1), "Copy 1");
        QCOMPARE(copyButtonText(true, "Holiday", 0), "Copy to Holiday");
        QCOMPARE(copyButtonText(true, "Holiday", 1000), "Copy 1,000 to Holiday");
        // With no folder name to show, the text falls back to the short form, even though the
        // first argument asks for the name.
        QCOMPARE(copyButtonText(true, "", 2), "Copy 2");
        QCOMPARE(moveConfirmationTitle(1, "Holiday"), "Move 1 item to “Holiday”?");
        QCOMPARE(moveConfirmationTitle(1000, "Holiday"), "Move 1,000 items to “Holiday”?");
    }

    // 250 picks: a drag of 200 items whose URLs are the camera's files fetched on request; our own
    // drop imports all 250, also half a second after the drag ended, and nothing once it was
    // forgotten.
    void aDragCarries200AndDropsAll() {
        TransferCenter center;
        // Imports find their center through this installed pointer, so it has to be taken back
        // before the local center goes away.
        TransferCenter::install(&center);
        QTemporaryDir files;
        auto camera = FakeCamera::make("D", "Cam", "Camera");
        ICCameraFiles listed;
        // Real files on disk, each holding its own number, so that both the drag's URLs and the
        // import have something to fetch. Four digits keep the names in order, as in IMG_0007.JPG.
        for (int i = 0; i < 250; ++i) {
            QFile file(files.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar('0'))));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray::number(i));
            file.close();
            listed.push_back(camera->addFile(file.fileName()));
        }
        camera->listFiles(listed);
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();
        PhoneViewModel model;
        model.setDevice(device);
        model.selectAll();
        PhoneDragState &drags = PhoneDragState::shared();
        int carried = 0;
        bool ran = false;
        // The hook takes the place of the real drag, which would wait for a mouse. It sees the
        // same QDrag the app has built, so the checks inside it run while the drag is under way.
        drags.runDrag = [&](QDrag *drag) {
            QMimeData *data = drag->mimeData();
            carried = static_cast<PhoneMimeData *>(data)->itemCount();
            // A pile of five places, the pointer on the first.
            QCOMPARE(drag->pixmap().size(), QSize(88, 88));
            // A tile is 72 points wide, so (36, 36) is the middle of the first one; four more
            // places at 4 points each make 72 + 16 = 88.
            QCOMPARE(drag->hotSpot(), QPoint(36, 36));
            // What another app asks for: the files, fetched now.
            const QList<QUrl> urls = data->urls();
            QCOMPARE(urls.size(), 200);
            QFile first(urls.front().toLocalFile());
            QVERIFY(first.open(QIODevice::ReadOnly));
            // Set last, because a failed check above only leaves the closure. The flag then stays
            // false and the wait below fails too.
            ran = true;
        };
        // Remembered after the drag ended until its time is up (a long time here, so that a
        // busy machine's half second can't run past it).
        drags.forgetAfterMs = 60000;
        model.startDrag(3);
        // startDrag() marks the drag as running at once, but the hook is called later from the
        // event loop. That gap is where the second startDrag() falls.
        QVERIFY(drags.phoneDragInProgress);
        model.startDrag(4); // a second drag while one runs: nothing
        QTRY_VERIFY_WITH_TIMEOUT(ran, 60000);
        QCOMPARE(carried, 200);
        QVERIFY(!drags.phoneDragInProgress);
        QTest::qWait(500);
        // A drop may be handled after the drag has ended, so the pending picks have to outlive it.
        QVERIFY(PhoneDrags::shared().hasPendingDrag());
        QTemporaryDir into;
        QVERIFY(PhoneDrags::shared().dropPendingPhoneDrag(QUrl::fromLocalFile(into.path())));
        QCOMPARE(center.jobs().size(), 1u);
        // The limit of 200 is for the URLs handed out; our own drop goes by the remembered picks
        // and takes all 250.
        QCOMPARE(center.jobs().front()->itemCount(), 250);
        QTRY_VERIFY_WITH_TIMEOUT(!device->isImporting(), 20000);
        QCOMPARE(QDir(into.path()).entryList(QDir::Files).size(), 250);
        // Another drag, forgotten a second after it ended.
        drags.forgetAfterMs = 1000;
        ran = false;
        drags.runDrag = [&](QDrag *) { ran = true; };
        model.startDrag(0);
        QTRY_VERIFY_WITH_TIMEOUT(ran, 20000);
        // The drag is over as soon as the hook returns, so only the one-second limit can remove it
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(!PhoneDrags::shared().hasPendingDrag(), 5000);
        QVERIFY(!PhoneDrags::shared().dropPendingPhoneDrag(QUrl::fromLocalFile(into.path())));
        // The hook refers to locals of this test and the drag state is shared, so it must not stay
        // behind.
        drags.runDrag = nullptr;
        TransferCenter::install(nullptr);
    }

    // The drag's picture fans the items out by 4 points up to 16, the last item on top; an item
    // without a thumbnail shows the type's icon.
    void aDragPictureFansOut() {
        auto camera = FakeCamera::make("P", "Cam", "Camera");
        QTemporaryDir files;
        ICCameraFiles listed;
        for (int i = 0; i < 6; ++i) {
            QFile file(files.filePath(QStringLiteral("IMG_%1.JPG").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.close();
            listed.push_back(camera->addFile(file.fileName()));
        }
        camera->listFiles(listed);
        auto device = PhoneDevice::make(camera);
        device->reloadCatalog();
        const auto &media = device->media();
        QCOMPARE(media.size(), 6u);
        // One colour for each item, so a single pixel tells which item lies on top there. Black is
        // not used, as the item at 1 gets no thumbnail.
        const QList<QColor> colours = {Qt::red, Qt::black, Qt::green, Qt::blue, Qt::yellow,
                                       Qt::cyan};
        for (int i = 0; i < 6; ++i) {
            if (i == 1)
                continue; // no thumbnail
            QImage thumbnail(100, 60, QImage::Format_RGB32);
            thumbnail.fill(colours[i]);
            media[size_t(i)]->setThumbnail(thumbnail);
        }
        const QImage pile = phoneDragImage(media);
        QCOMPARE(pile.size(), QSize(88, 88));
        const auto at = [&](int x, int y) { return QColor(pile.pixel(x, y)); };
        // Place k covers 72 points from 4 × k on both axes. The pixel (1, 1) lies in the first
        // place alone.
        QCOMPARE(at(1, 1), colours[0]);
        // x = 9 lies in the places starting at 0, 4 and 8, and the topmost of them is item 2. At x
        // = 13 the place starting at 12 covers it as well, so item 3 shows.
        QCOMPARE(at(9, 40), colours[2]);
        QCOMPARE(at(13, 40), colours[3]);
        QCOMPARE(at(86, 86), colours[5]); // the fifth place: the last item, not the fifth
        // All five places overlap here, so this pixel shows that the last one is painted on top.
        QCOMPARE(at(20, 20), colours[5]);
        // Two items take one step of 4 points: 72 + 4 = 76. A single item keeps the plain 72.
        QCOMPARE(phoneDragImage({media[0], media[2]}).size(), QSize(76, 76));
        // Without a thumbnail: the icon, drawn somewhere in its square.
        const QImage icon = phoneDragImage({media[1]});
        QCOMPARE(icon.size(), QSize(72, 72));
        bool drawn = false;
        for (int y = 0; y < 72 && !drawn; ++y)
            for (int x = 0; x < 72 && !drawn; ++x)
                drawn = qAlpha(icon.pixel(x, y)) > 0;
        QVERIFY(drawn);
    }

    // Side by side with no folder on the right: the copy asks for a folder, and goes to the one
    // chosen, once.
    void aCopyWithoutAFolderGoesToTheOneChosen() {
        TransferCenter center;
        TransferCenter::install(&center);
        QTemporaryDir chosen;
        PhoneLibrary library;
        auto camera = FakeCamera::make("C", "Cam", "Camera");
        // The camera's folder lies beside the chosen one, not in it, so a file found in the chosen
        // folder can only have been copied there. Taking over the temporary folder's name keeps it
        // unique.
        const QString source = chosen.filePath("../src-" + QFileInfo(chosen.path()).fileName());
        QDir().mkpath(source);
        QFile file(source + "/IMG_1.JPG");
        file.open(QIODevice::WriteOnly);
        file.write("photo");
        file.close();
        camera->addFile(source + "/IMG_1.JPG");
        library.addDevice(camera);
        auto device = library.devices().front();
        // The library reads the camera's catalog in its own time. Selecting before the item has
        // arrived would pick nothing.
        QTRY_COMPARE_WITH_TIMEOUT(device->mediaCount(), 1, 20000);
        PhoneViewModel model;
        model.setDevice(device);
        model.setSideBySide(true);
        model.selectAll();
        QSignalSpy wanted(&model, &PhoneViewModel::folderWanted);
        model.startCopy(false);
        QCOMPARE(wanted.size(), 1);
        // Asking for a folder starts nothing yet: the job comes only once copyTo() names one.
        QVERIFY(center.jobs().empty());
        model.copyTo(QUrl::fromLocalFile(chosen.path()), false);
        // Still 1: the folder passed in is used for this copy, although the right side still has
        // none, and no second question is asked.
        QCOMPARE(wanted.size(), 1);
        QCOMPARE(center.jobs().size(), 1u);
        QCOMPARE(center.jobs().front()->destination(), QUrl::fromLocalFile(chosen.path()));
        QTRY_VERIFY_WITH_TIMEOUT(!device->isImporting(), 20000);
        QVERIFY(QFileInfo::exists(chosen.filePath("IMG_1.JPG")));
        // The pick is cleared once the import is through, so pressing copy again would not take
        // the same items twice.
        QCOMPARE(device->selectionCount(), 0);
        TransferCenter::install(nullptr);
        // This folder lies outside the temporary one, which would not remove it.
        QDir(source).removeRecursively();
    }
};

// Unlike the tests without a window this needs the full GUI application, as drags and pixmaps
// don't work without it.
QTEST_MAIN(PhoneViewTest)
#include "PhoneView_qtest.moc"
