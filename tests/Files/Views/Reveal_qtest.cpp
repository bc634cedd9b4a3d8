// Showing items in the file manager, on a session bus of the test's own (dbus-daemon) where a
// recorder answers org.freedesktop.FileManager1's ShowItems: Get Info's "Show in File Manager"
// (a click on the sheet's button) asks for the item, and a reveal of several items asks for all
// of them at once, each as a file URI that keeps a name's bytes (a space, a byte that isn't
// UTF-8).
#include "App/Design/Design.h"
#include "Files/FileItem.h"
#include "Files/FileWorkspace.h"
#include "Files/Views/FileViews.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarsel_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Tarsel_Files_ViewsPlugin)

using namespace Tarsel;

namespace {

// The file manager's side: each ShowItems call's URIs. Lives on a thread of its own, so it
// answers while the caller waits for the reply.
class Recorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> calls() {
        QMutexLocker locker(&lock_);
        return calls_;
    }

public slots:
    void ShowItems(const QStringList &uris, const QString &) {
        QMutexLocker locker(&lock_);
        calls_.append(uris);
    }

private:
    QMutex lock_;
    QList<QStringList> calls_;
};

} // namespace

class RevealTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(u"dbus-daemon"_qs).isEmpty())
            QSKIP("needs dbus-daemon");
        bus.setProcessChannelMode(QProcess::SeparateChannels);
        bus.start(u"dbus-daemon"_qs, {u"--session"_qs, u"--nofork"_qs, u"--print-address=1"_qs});
        QVERIFY(bus.waitForStarted());
        while (!bus.canReadLine())
            QVERIFY(bus.waitForReadyRead(10000));
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        // Before anything in this process opens the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        recorderThread.start();
        recorder.moveToThread(&recorderThread);
        QDBusConnection connection = QDBusConnection::connectToBus(address, u"fileManager"_qs);
        QVERIFY(connection.isConnected());
        QVERIFY(connection.registerObject(u"/org/freedesktop/FileManager1"_qs, &recorder,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(connection.registerService(u"org.freedesktop.FileManager1"_qs));
    }

    void cleanupTestCase() {
        recorderThread.quit();
        recorderThread.wait();
        bus.kill();
        bus.waitForFinished();
    }

    void getInfosButtonShowsTheItem() {
        const QString path = folder.filePath(u"Report 2024.pdf"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto item = FileItem::read(QUrl::fromLocalFile(path));
        QVERIFY(item);

        QQmlEngine engine;
        Design::addImportPath(engine);
        installFileViews(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tarsel.Files.Views\n"
                          "InfoSheet { property url shown; item: ({ url: shown, name: \"Report 2024.pdf\" }) }",
                          QUrl());
        QQuickWindow window;
        window.resize(600, 600);
        std::unique_ptr<QObject> sheet(component.create());
        QVERIFY2(sheet, qPrintable(component.errorString()));
        sheet->setProperty("shown", item->url());
        sheet->setParent(window.contentItem());
        sheet->setProperty("parent", QVariant::fromValue<QObject *>(window.contentItem()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMetaObject::invokeMethod(sheet.get(), "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        auto *button = window.contentItem()->findChild<QQuickItem *>(u"showInFileManager"_qs);
        QVERIFY(button);
        const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QTRY_COMPARE(recorder.calls().size(), 1);
        QCOMPARE(recorder.calls().last(),
                 QStringList{u"file://"_qs + folder.path() + u"/Report%202024.pdf"_qs});
        QVERIFY2(sheet->property("opened").toBool(), "the sheet stays open");
    }

    void severalItemsInOneCall() {
        // A name whose last byte isn't UTF-8, listed as the browser lists it.
        const QByteArray stray = QFile::encodeName(folder.path()) + "/caf\xe9";
        const int fd = ::open(stray.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const auto listing = FileItem::listFolder(QUrl::fromLocalFile(folder.path()), false);
        QVERIFY(listing);
        QList<QUrl> urls;
        for (const FileItem &entry : *listing)
            urls.append(entry.url());
        std::sort(urls.begin(), urls.end(),
                  [](const QUrl &a, const QUrl &b) { return a.toString() < b.toString(); });
        const int before = int(recorder.calls().size());
        FileWorkspace::shared().reveal(urls);
        QTRY_COMPARE(recorder.calls().size(), before + 1);
        const QString base = u"file://"_qs + folder.path();
        QCOMPARE(recorder.calls().last(),
                 (QStringList{base + u"/Report%202024.pdf"_qs, base + u"/caf%E9"_qs}));
    }

private:
    QProcess bus;
    QThread recorderThread;
    Recorder recorder;
    QTemporaryDir folder;
};

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    Design::install(app);
    RevealTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "Reveal_qtest.moc"
