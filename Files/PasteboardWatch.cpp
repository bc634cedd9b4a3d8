/*
 * Keeps a flag for file URLs on the clipboard by counting the clipboard's change signals. Each
 * signal raises changeCount_, and checkPasteboard() reads the clipboard only when that differs
 * from seenCount_. The write methods leave the counters alone and rely on the same signal.
 */
#include "Files/PasteboardWatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Tarsel {

PasteboardWatch &PasteboardWatch::shared() {
    static PasteboardWatch *instance = new PasteboardWatch;
    return *instance;
}

PasteboardWatch::PasteboardWatch() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        ++changeCount_;
        checkPasteboard();
    });
    // The counts start at 0 and -1, so this first look goes ahead and finds what was copied before
    // this object existed.
    checkPasteboard();
}

void PasteboardWatch::checkPasteboard() {
    if (changeCount_ == seenCount_)
        return;
    seenCount_ = changeCount_;
    const bool has = !fileURLs().isEmpty();
    if (has != hasFiles_) {
        hasFiles_ = has;
        emit hasFilesChanged();
    }
}

QList<QUrl> PasteboardWatch::fileURLs() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QList<QUrl> files;
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files.append(url);
    return files;
}

void PasteboardWatch::writeFileURLs(const QList<QUrl> &urls) {
    auto *data = new QMimeData;
    data->setUrls(urls);
    QGuiApplication::clipboard()->clear();
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void PasteboardWatch::writeText(const QString &text) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

} // namespace Tarsel
