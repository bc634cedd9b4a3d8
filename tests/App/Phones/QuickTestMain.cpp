// Runs the phone views' Qt Quick tests: each tst_*.qml builds a PhoneView (and the viewer's
// overlay) over phones that TestPhones makes: libgphoto2's folder camera over a folder of
// pictures, and FakeCamera for the trust and failure screens.
#include "App/Design/Design.h"
#include "Files/FileMenu.h"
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

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_PhonesPlugin)

using namespace Tarsel;
using namespace Platform::ImageCaptureCore;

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
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        Tarsel::Design::addImportPath(*engine);
        static TestPhones phones;
        qmlRegisterSingletonInstance("Tarsel.Phones.Testing", 1, 0, "TestPhones", &phones);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(phones, Setup)

#include "QuickTestMain.moc"
