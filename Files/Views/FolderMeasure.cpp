/*
 * Measures a folder's size off the GUI thread and posts the outcome back as text and a byte count.
 * Setting a URL ends the previous walk, publishes the interim state and starts a detached thread;
 * the thread touches no member and queues its result on the application object. The stop source
 * held in stop_ doubles as the walk's identity: a result is taken only while the object still
 * holds the source that walk began with.
 */
#include "Files/Views/FolderMeasure.h"
#include "Files/FileNames.h"

#include "Files/Transfers/TransferSupport.h"
#include "Files/Views/FileViews.h"
#include "Platform/Bundle/Localized.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace Tarsel {

FolderMeasure::~FolderMeasure() {
    stop();
}

void FolderMeasure::stop() {
    if (stop_)
        stop_->request_stop();
    // Letting go of the source also disowns a result that is already queued: the posted lambda
    // then finds a different pointer and returns.
    stop_.reset();
    if (running_) {
        running_ = false;
        emit resultChanged();
    }
}

void FolderMeasure::setUrl(const QUrl &url) {
    if (url == url_)
        return;
    stop();
    url_ = url;
    emit urlChanged();
    if (url.isEmpty())
        return;
    running_ = true;
    text_ = Tarsel::localized("Calculating…");
    totalBytes_ = 0;
    emit resultChanged();
    auto source = std::make_shared<std::stop_source>();
    stop_ = source;
    QPointer<FolderMeasure> self(this);
    const TransferSupport::Path path(encodedFileName(localPathOf(url)).toStdString());
    std::thread([self, source, path] {
        // Opened only to learn whether the folder can be read at all, which a total of 0 couldn't
        // tell from an empty folder.
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool readable = folder >= 0;
        if (folder >= 0)
            ::close(folder);
        const TransferSupport::Preflight measured =
            readable ? TransferSupport::measureItems({path}, std::nullopt, source->get_token())
                     : TransferSupport::Preflight{};
        if (measured.stopped || source->stop_requested())
            return;
        QMetaObject::invokeMethod(
            qApp, [self, source, measured, readable] {
                // Runs on the application object's thread, so self can't vanish between this test
                // and the writes below.
                if (!self || self->stop_ != source)
                    return;
                self->stop_.reset();
                self->running_ = false;
                self->totalBytes_ = measured.totalBytes;
                if (!readable)
                    self->text_ = u"—"_qs;
                else if (measured.unreadableFolders > 0 || measured.partlyReadFolders > 0)
                    self->text_ = Tarsel::localized("%1 (some items couldn't be read)")
                                      .arg(FileViews::byteCountText(measured.totalBytes));
                else
                    self->text_ = FileViews::byteCountText(measured.totalBytes);
                emit self->resultChanged();
            },
            Qt::QueuedConnection);
    }).detach();
}

} // namespace Tarsel
