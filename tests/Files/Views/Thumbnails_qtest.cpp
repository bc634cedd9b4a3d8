// Thumbnails through the shared queue and FileIcons, with the freedesktop thumbnailers of a test
// XDG_DATA_DIRS: a PNG's own pixels, a test thumbnailer's picture, a hanging thumbnailer (the
// request ends with nothing once its time is up), and a FIFO named like an image, never opened.
#include "Files/FileIcons.h"
#include "Files/Views/ThumbnailQueue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Tarsel;

namespace {

QTemporaryDir *data = nullptr;

void writeScript(const QString &path, const QByteArray &body) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The result of one queued request, waited for.
std::optional<QImage> thumbnailOf(const QString &path, int seconds = 5) {
    bool done = false;
    std::optional<QImage> result;
    ThumbnailQueue::shared().request(QUrl::fromLocalFile(path), 18,
                                     [&](const std::optional<QImage> &image) {
                                         result = image;
                                         done = true;
                                     });
    if (!QTest::qWaitFor([&] { return done; }, seconds * 1000))
        qWarning("no answer within %d s", seconds);
    return result;
}

} // namespace

class ThumbnailsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A thumbnailer for PDF documents that draws a blue square, and one for PostScript that
        // never ends.
        const QString folder = data->filePath(u"share/thumbnailers"_qs);
        QVERIFY(QDir().mkpath(folder));
        writeScript(data->filePath(u"blue"_qs),
                    "exec python3 -c 'import sys; from struct import pack\n"
                    "import zlib\n"
                    "w=h=int(sys.argv[3])\n"
                    "raw=b\"\".join(b\"\\x00\"+b\"\\x00\\x00\\xff\"*w for _ in range(h))\n"
                    "def chunk(t,d): return pack(\">I\",len(d))+t+d+pack(\">I\",zlib.crc32(t+d))\n"
                    "open(sys.argv[2],\"wb\").write(b\"\\x89PNG\\r\\n\\x1a\\n\"+chunk(b\"IHDR\",pack(\">IIBBBBB\",w,h,8,2,0,0,0))+chunk(b\"IDAT\",zlib.compress(raw))+chunk(b\"IEND\",b\"\"))' \"$1\" \"$2\" \"$3\"\n");
        writeScript(data->filePath(u"hang"_qs), "exec sleep 60\n");
        QFile blue(folder + u"/blue.thumbnailer"_qs);
        QVERIFY(blue.open(QIODevice::WriteOnly));
        blue.write(("[Thumbnailer Entry]\nExec=" + data->filePath(u"blue"_qs) +
                    " %i %o %s\nMimeType=application/pdf;\n")
                       .toUtf8());
        blue.close();
        QFile hang(folder + u"/hang.thumbnailer"_qs);
        QVERIFY(hang.open(QIODevice::WriteOnly));
        hang.write(("[Thumbnailer Entry]\nExec=" + data->filePath(u"hang"_qs) +
                    " %i %o %s\nMimeType=application/postscript;\n")
                       .toUtf8());
        hang.close();
    }

    void pngPixels() {
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString path = data->filePath(u"red.png"_qs);
        QVERIFY(red.save(path));
        const auto image = thumbnailOf(path);
        QVERIFY(image);
        QCOMPARE(QColor(image->pixel(image->width() / 2, image->height() / 2)), QColor(Qt::red));
        QVERIFY(FileIcons::shared().cache.contains(FileIcons::thumbnailKey(QUrl::fromLocalFile(path), 18)));
    }

    void testThumbnailer() {
        const QString path = data->filePath(u"doc.pdf"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        const auto image = thumbnailOf(path);
        QVERIFY(image);
        QCOMPARE(QColor(image->pixel(1, 1)), QColor(Qt::blue));
    }

    void hangingThumbnailerEnds() {
        const QString path = data->filePath(u"page.ps"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%!PS\n");
        file.close();
        QVERIFY(!thumbnailOf(path, 30)); // the type icon stays
        QCOMPARE(ThumbnailQueue::shared().running(), 0);
    }

    void fifoIsNeverOpened() {
        const QString path = data->filePath(u"pipe.png"_qs);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(!thumbnailOf(path)); // a reader would block here until a writer came
    }
};

int main(int argc, char **argv) {
    QTemporaryDir folder;
    data = &folder;
    // Ours first, then the system's (its MIME database names the types).
    qputenv("XDG_DATA_DIRS", (folder.filePath(u"share"_qs) + u":/usr/share"_qs).toUtf8());
    qputenv("XDG_DATA_HOME", folder.filePath(u"none"_qs).toUtf8());
    QGuiApplication app(argc, argv);
    ThumbnailsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "Thumbnails_qtest.moc"
