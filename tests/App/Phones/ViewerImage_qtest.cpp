// The viewer's pictures: turned as their EXIF or irot says, at most the size asked, and nothing
// for a picture that claims more than 300 megapixels.
#include "App/Phones/ViewerImage.h"
#include "HEICFixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Tarsel;

class ViewerImageTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void anEXIFTurnedJPEGIsPortrait() {
        const QString path = dir_.filePath("turned.jpg");
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "JPEG"));
        QCOMPARE(QProcess::execute("exiv2", {"-M", "set Exif.Image.Orientation Short 6", path}), 0);
        const auto decoded = decodeViewerImage(path, 3000);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), QSize(60, 80));
        // Held to the size asked, turned all the same.
        QCOMPARE(decodeViewerImage(path, 40)->size(), QSize(30, 40));
    }

    void anIrotHEICIsPortrait() {
        const QString path = dir_.filePath("turned.heic");
        QVERIFY(tarsel::test::makeHEIC(path, 64, 48));
        const auto decoded = decodeViewerImage(path, 3000);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), QSize(48, 64));
        // The left half was red: turned a quarter right, the top is red.
        const QColor top = decoded->pixelColor(24, 4);
        QVERIFY2(top.red() > 150 && top.blue() < 100, qPrintable(top.name()));
    }

    void aJPEGClaimingAThousandMegapixelsGivesNothing() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir_.filePath("huge.jpg");
        QVERIFY(image.save(path, "JPEG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The frame header (SOF0): its height and width become 25,000 and 40,000.
        const qsizetype sof = bytes.indexOf("\xff\xc0");
        QVERIFY(sof > 0);
        bytes[sof + 5] = char(25000 >> 8);
        bytes[sof + 6] = char(25000 & 0xff);
        bytes[sof + 7] = char(40000 >> 8);
        bytes[sof + 8] = char(40000 & 0xff);
        file.seek(0);
        file.write(bytes);
        file.close();
        QVERIFY(!decodeViewerImage(path, 3000));
        QVERIFY(!decodeViewerImage(dir_.filePath("missing.jpg"), 3000));
        // A FIFO named as a picture gives nothing at once (reading it would wait for a writer).
        const QString fifo = dir_.filePath("pipe.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!decodeViewerImage(fifo, 3000));
    }
};

QTEST_MAIN(ViewerImageTest)
#include "ViewerImage_qtest.moc"
