// The application's delegate: the app keeps running when its last window closes (the tray and the
// background work go on), a reopen (a second launch) brings the main window back, and a quit
// waits while an update that is ready to install puts the drives away. Every quit (Ctrl+Q, the
// tray's Quit, SIGTERM, SIGINT) comes through terminate(); one that comes while the drives are
// being put away is ignored. Main thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>

namespace Tarsel {

class AppDelegate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made once by the app")

public:
    enum class TerminateReply { now, later };

    // `quit` ends the application (QCoreApplication::quit by default).
    explicit AppDelegate(std::function<void()> quit = {}, QObject *parent = nullptr);

    // The windows reopen() considers, in order; the first visible one counts as shown.
    void setWindows(QList<QPointer<QWindow>> windows) { windows_ = std::move(windows); }
    // Whether the app stays when its last window closes: always, unless nothing hosts the tray.
    bool shouldTerminateAfterLastWindowClosed() const { return !trayHosted_; }
    void setTrayHosted(bool hosted) { trayHosted_ = hosted; }

    // Shows the main window again when no window is visible. True when the platform's default
    // handling (nothing) stands.
    Q_INVOKABLE bool reopen();
    // Quits now, or once the ready update's preparation has run.
    Q_INVOKABLE TerminateReply terminate();
    bool isPreparingToQuit() const { return preparing_; }

private:
    QCoro::Task<> prepareThenQuit();

    std::function<void()> quit_;
    QList<QPointer<QWindow>> windows_;
    bool trayHosted_ = true;
    bool preparing_ = false;
};

} // namespace Tarsel
