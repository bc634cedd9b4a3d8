// Relaunches a program through the language's relaunch, as the app does when the language
// changes: tarsel-test-relauncher PROGRAM SHELL. Exits 0 after the quit the relaunch asked for, 3
// when the relaunch did not start (and asked for no quit). The program inherits
// RELAUNCHED_FROM, this process's number.
#include "Setup/AppLanguage.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    qputenv("RELAUNCHED_FROM", QByteArray::number(QCoreApplication::applicationPid()));
    bool quitAsked = false;
    Tarsel::AppLanguage::setQuitHandler([&] {
        quitAsked = true;
        QCoreApplication::quit();
    });
    bool started = false;
    QTimer::singleShot(0, [&] {
        started = Tarsel::AppLanguage::relaunch(arguments[1], arguments[2]);
        if (!started)
            QCoreApplication::exit(3);
    });
    const int code = app.exec();
    if (started != quitAsked)
        return 4;
    return code;
}
