// Runs the phone views' Qt Quick tests: each tst_*.qml builds a PhoneView (and the viewer's
// overlay) over phones that TestPhones makes: libgphoto2's folder camera over a folder of
// pictures, and FakeCamera for the trust and failure screens.
#include "App/Design/Design.h"
#include "App/Phones/QuickLookPreview.h"
#include "Files/FileIcons.h"
#include "Files/FileMenu.h"
#include "Files/MediaViewer.h"
#include "Phones/PhoneLibrary.h"
#include "Platform/ImageCaptureCore/FakeCamera.h"
#include "Platform/ImageCaptureCore/GPhoto2Camera.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <qcoro/qcorosignal.h>

#include <sys/stat.h>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

namespace {

void write(const QString &path, const QByteArray &bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The desktop of the tests: a recorder application, the default for plain text and for folders,
// that writes the path it was started with; thumbnailers for PDF (which copies a picture) and
// for ZIP (which never ends).
void makeDesktop(const QString &home) {
    const QString apps = home + "/.local/share/applications";
    const QString recorder = home + "/recorder";
    write(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.part\"\nmv \"$0.part\" \"$0.out\"\n",
          true);
    write(apps + "/recorder.desktop", "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" +
                                          recorder.toUtf8() +
                                          " %f\nMimeType=text/plain;inode/directory;\n");
    write(apps + "/mimeinfo.cache",
          "[MIME Cache]\ntext/plain=recorder.desktop;\ninode/directory=recorder.desktop;\n");
    write(home + "/.config/mimeapps.list", "[Default Applications]\ntext/plain=recorder.desktop\n"
                                          "inode/directory=recorder.desktop\n");
    const QString thumbnailers = home + "/.local/share/thumbnailers";
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    picture.save(home + "/page.png", "PNG");
    write(home + "/pdf-thumbnailer", "#!/bin/sh\ncp \"" + home.toUtf8() + "/page.png\" \"$2\"\n", true);
    write(thumbnailers + "/test-pdf.thumbnailer",
          "[Thumbnailer Entry]\nExec=" + home.toUtf8() + "/pdf-thumbnailer %i %o %s\n"
          "MimeType=application/pdf;\n");
    write(home + "/stuck-thumbnailer", "#!/bin/sh\nexec sleep 600\n", true);
    write(thumbnailers + "/test-zip.thumbnailer",
          "[Thumbnailer Entry]\nExec=" + home.toUtf8() + "/stuck-thumbnailer %i %o %s\n"
          "MimeType=application/zip;\n");
}

} // namespace

// QML must not collect what the library owns.
static QObject *held(QObject *object) {
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

class TestPhones : public QObject {
    Q_OBJECT

public:
    QTemporaryDir work;
    PhoneLibrary library;
    int serial = 0;

    QString picture(const QString &path, QColor colour, const QDateTime &date) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path, "JPEG");
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(date, QFileDevice::FileModificationTime);
        return path;
    }

    Q_INVOKABLE QObject *folderPhone() {
        const QString card = work.filePath(QStringLiteral("card%1").arg(++serial));
        picture(card + "/DCIM/100TEST/IMG_0001.JPG", Qt::red,
                QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        picture(card + "/DCIM/100TEST/IMG_0002.JPG", Qt::green,
                QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
        picture(card + "/DCIM/101TEST/IMG_0003.JPG", Qt::blue,
                QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        auto camera = GPhoto2Camera::make(
            {"Directory Browse", "disk:" + card, "", QStringLiteral("Card %1").arg(serial), ""});
        library.addDevice(camera);
        return held(library.devices().back().get());
    }
    Q_INVOKABLE QObject *trustPhone() {
        auto camera = FakeCamera::make("T", "", "iPhone");
        camera->setAccessRestricted(true);
        library.addDevice(camera);
        return held(library.devices().back().get());
    }
    Q_INVOKABLE QObject *failedPhone() {
        auto camera = FakeCamera::make("F", "Cam", "Camera");
        camera->openError =
            ICError{-53, "Another app is using Cam. Quit it, then plug it in again."};
        library.addDevice(camera);
        return held(library.devices().back().get());
    }
    Q_INVOKABLE QString newFolder() {
        const QString folder = work.filePath(QStringLiteral("dest%1").arg(++serial));
        QDir().mkpath(folder);
        return folder;
    }
    // A three-second test clip (MJPEG in QuickTime), made by GStreamer.
    Q_INVOKABLE QUrl testClip() {
        const QString path = work.filePath(QStringLiteral("clip.mov"));
        if (!QFileInfo::exists(path))
            QProcess::execute(QStringLiteral("gst-launch-1.0"),
                              {"-q", "videotestsrc", "num-buffers=90", "!",
                               "video/x-raw,width=160,height=120", "!", "jpegenc", "!", "qtmux",
                               "!", "filesink", "location=" + path});
        return QUrl::fromLocalFile(path);
    }
    // What the files workspace offers as destinations: maps of id, title, path, isWritable, note.
    Q_INVOKABLE void offerDestinations(const QVariantList &offered) {
        QList<FileDestination> list;
        for (const QVariant &entry : offered) {
            const QVariantMap map = entry.toMap();
            list.append({map["id"].toString(), map["title"].toString(),
                         QUrl::fromLocalFile(map["path"].toString()), QString(),
                         map["isWritable"].toBool(), map["note"].toString()});
        }
        FileMenu::destinationProvider = [list] { return list; };
    }
    Q_INVOKABLE QStringList filesIn(const QString &folder) const {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // A file under the work folder with these bytes; its path.
    Q_INVOKABLE QString file(const QString &name, const QByteArray &bytes) {
        const QString path = work.filePath(name);
        write(path, bytes);
        return path;
    }
    // A FIFO under the work folder (no writer ever opens it); its path.
    Q_INVOKABLE QString fifo(const QString &name) {
        const QString path = work.filePath(name);
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }
    Q_INVOKABLE QString folder(const QString &name) {
        const QString path = work.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // A JPEG of `width` × `height` under the work folder.
    Q_INVOKABLE QString jpeg(const QString &name, int width, int height) {
        const QString path = work.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "JPEG");
        return path;
    }
    // A black and white checkerboard of 4-pixel squares as the browser's cached thumbnail.
    Q_INVOKABLE void cacheThumbnail(const QString &path) {
        QImage image(512, 512, QImage::Format_RGB32);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                image.setPixel(x, y, ((x / 4 + y / 4) % 2) ? 0xffffffff : 0xff000000);
        FileIcons::shared().cache.insert(FileIcons::thumbnailKey(QUrl::fromLocalFile(path), 120),
                                         new QImage(image));
    }
    // The viewer opened as the file browser opens it, on these files at `index`.
    Q_INVOKABLE void openFiles(const QStringList &paths, int index) {
        QList<MediaViewer::Item> items;
        for (const QString &path : paths)
            if (auto item = FileItem::read(QUrl::fromLocalFile(path)))
                items.append(MediaViewer::Item::fromFile(*item));
        MediaViewer &viewer = MediaViewer::shared();
        viewer.setItems(items);
        viewer.setIndex(index);
        viewer.source = MediaViewer::Source::files;
        viewer.device.reset();
        viewer.onStep = nullptr;
        viewer.setOpen(true);
    }
    // The viewer on one item whose file comes only once release() is called; with `phone`
    // the phone source (without a device).
    Q_INVOKABLE void openPending(bool phone) {
        MediaViewer::Item item;
        item.id = QStringLiteral("pending");
        item.name = QStringLiteral("IMG_0009.JPG");
        item.kind = MediaViewer::Kind::image;
        item.load = [this]() -> QCoro::Task<std::optional<QUrl>> {
            co_await qCoro(this, &TestPhones::released);
            co_return std::nullopt;
        };
        MediaViewer &viewer = MediaViewer::shared();
        viewer.setItems({item});
        viewer.setIndex(0);
        viewer.source = phone ? MediaViewer::Source::phone : MediaViewer::Source::files;
        viewer.device.reset();
        viewer.onStep = nullptr;
        viewer.setOpen(true);
    }
    Q_INVOKABLE void release() { emit released(); }
    Q_INVOKABLE void setPreviewTimeLimit(double seconds) { QuickLookPreview::timeLimit = seconds; }
    // What the recorder application was started with, once it was; empty until then.
    Q_INVOKABLE QString recorded() const {
        QFile file(qEnvironmentVariable("HOME") + "/recorder.out");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).trimmed();
    }
    Q_INVOKABLE void forgetRecorded() const {
        QFile::remove(qEnvironmentVariable("HOME") + "/recorder.out");
    }

signals:
    void released();
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        Tarsel::Design::install(*qGuiApp);
        static QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
        qputenv("XDG_DATA_DIRS", "/usr/share");
        // No session bus: the file manager is asked for nothing, its folder opens instead.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        makeDesktop(home.path());
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        static TestPhones phones;
        qmlRegisterSingletonInstance("Tarsel.Phones.Testing", 1, 0, "TestPhones", &phones);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(phones, Setup)

#include "QuickTestMain.moc"
