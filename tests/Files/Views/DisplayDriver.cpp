/*
 * Plays a list of xdotool commands against the display, one process at a time, driven by a timer.
 * drive() stores the steps and starts the timer; each tick enters poll(), which first collects the
 * xdotool process of the step before, then asks ready() about the next step and launches it. next_
 * is the index of the step to launch and waited_ the ticks it has been held back. The end of the
 * list and fail() both stop the timer.
 */
#include "DisplayDriver.h"

#include "Files/Views/FileViews.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

namespace Tarsel::test {

DisplayDriver::DisplayDriver(QObject *parent) : QObject(parent) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &DisplayDriver::poll);
}

DisplayDriver::~DisplayDriver() {
    if (program_) {
        program_->kill();
        program_->waitForFinished(5000);
    }
}

bool DisplayDriver::available() const {
    return !QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty() &&
           QGuiApplication::platformName() == u"xcb";
}

void DisplayDriver::useWindowSystemKeys() {
    FileViews::queryKeyboardModifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
}

QString DisplayDriver::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

void DisplayDriver::drive(const QVariantList &steps) {
    steps_ = steps;
    next_ = 0;
    waited_ = 0;
    error_.clear();
    timer_.start();
    emit changed();
}

void DisplayDriver::startProgram(const QString &program, const QStringList &arguments) {
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(program_.get(), &QProcess::readyReadStandardOutput, this, [this] {
        // One signal may bring several lines or half of one; an unfinished line stays in the
        // process's buffer until its newline arrives.
        while (program_->canReadLine())
            output_.append(QString::fromUtf8(program_->readLine()).trimmed());
        emit changed();
    });
    // Lines of a program started earlier must not satisfy an "output" step meant for this one.
    output_.clear();
    program_->start(program, arguments);
}

bool DisplayDriver::ready(const QVariantMap &step) const {
    if (step.contains(u"drag"_qs))
        return (FileViews::activeDrags() > 0) == step.value(u"drag"_qs).toBool();
    if (step.contains(u"object"_qs)) {
        QObject *object = step.value(u"object"_qs).value<QObject *>();
        return object &&
               object->property(step.value(u"property"_qs).toString().toUtf8()) ==
                   step.value(u"value"_qs);
    }
    if (step.contains(u"output"_qs))
        return output_.contains(step.value(u"output"_qs).toString());
    return true;
}

void DisplayDriver::fail(const QString &error) {
    error_ = error;
    // With no steps left and no xdotool process, running() turns false, so whoever waits for the
    // run to end also sees a failed one end.
    steps_.clear();
    next_ = 0;
    timer_.stop();
    emit changed();
}

void DisplayDriver::poll() {
    if (xdotool_) {
        if (xdotool_->state() != QProcess::NotRunning)
            return;
        const bool failed = xdotool_->exitStatus() != QProcess::NormalExit ||
                            xdotool_->exitCode() != 0;
        const QString said = QString::fromUtf8(xdotool_->readAllStandardError());
        xdotool_->deleteLater();
        // Cleared by hand because deleteLater() deletes only later; the next step can then start
        // in this same tick.
        xdotool_ = nullptr;
        if (failed)
            return fail(u"xdotool failed: "_qs + said);
        emit changed();
    }
    if (next_ >= steps_.size()) {
        timer_.stop();
        emit changed();
        return;
    }
    const QVariantMap step = steps_.at(next_).toMap();
    if (!ready(step)) {
        // At 10 ms a tick, the 3001st tick in vain gives 30010 and ends the run.
        if (++waited_ * timer_.interval() > 30000)
            fail(u"step "_qs + QString::number(next_) + u" waited in vain"_qs);
        return;
    }
    waited_ = 0;
    ++next_;
    xdotool_ = new QProcess(this);
    xdotool_->start(u"xdotool"_qs, step.value(u"xdotool"_qs).toStringList());
}

} // namespace Tarsel::test
