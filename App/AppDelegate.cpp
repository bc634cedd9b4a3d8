/*
 * Decides what a second launch and a quit request do. A quit runs the callback at once, or sets a
 * flag and starts a coroutine that awaits the update's preparation and then runs the callback.
 */
#include "App/AppDelegate.h"

#include "App/UpdateController.h"

#include <QCoreApplication>

namespace Tarsel {

AppDelegate::AppDelegate(std::function<void()> quit, QObject *parent)
    : QObject(parent), quit_(quit ? std::move(quit) : [] { QCoreApplication::quit(); }) {}

bool AppDelegate::reopen() {
    // A minimized window doesn't count as shown, and every window is checked before one is
    // restored.
    for (const QPointer<QWindow> &window : windows_)
        if (window && window->isVisible() && window->windowState() != Qt::WindowMinimized)
            return true;
    for (const QPointer<QWindow> &window : windows_) {
        if (!window)
            continue;
        if (window->windowState() == Qt::WindowMinimized)
            window->setWindowState(Qt::WindowNoState);
        window->show();
        window->raise();
        window->requestActivate();
        return false;
    }
    return true;
}

AppDelegate::TerminateReply AppDelegate::terminate() {
    if (preparing_)
        return TerminateReply::later;
    UpdateController *updates = UpdateController::current();
    if (!updates || !updates->installsOnQuit()) {
        quit_();
        return TerminateReply::now;
    }
    // Set before the coroutine starts: it runs at once up to its first suspension and may already
    // clear the flag itself.
    preparing_ = true;
    prepareThenQuit();
    return TerminateReply::later;
}

QCoro::Task<> AppDelegate::prepareThenQuit() {
    QPointer<AppDelegate> self(this);
    if (UpdateController *updates = UpdateController::current();
        updates && updates->prepareForInstall()) {
        UpdateController::PrepareForInstall prepare = updates->prepareForInstall();
        auto preparing = prepare();
        co_await preparing;
    }
    // The delegate may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self)
        co_return;
    // A failed or refused preparation delays the quit but never cancels it.
    preparing_ = false;
    quit_();
}

} // namespace Tarsel
