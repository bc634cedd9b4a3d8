// Whether the clipboard holds file URLs, kept current for the Paste commands, and the reading and
// writing of file URLs (text/uri-list) there.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Tarsel {

class PasteboardWatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasFiles READ hasFiles NOTIFY hasFilesChanged)
public:
    // Made on first use, on the main thread (a QGuiApplication must exist).
    static PasteboardWatch &shared();

    bool hasFiles() const { return hasFiles_; }
    // The change count last looked at; -1 before the first look.
    int changeCount() const { return seenCount_; }
    // Looks at the clipboard again when it changed since the last look.
    void checkPasteboard();

    // The file URLs on the clipboard; text, images and other URLs are not file URLs.
    static QList<QUrl> fileURLs();
    // Clears the clipboard and puts `urls` on it as file URLs.
    static void writeFileURLs(const QList<QUrl> &urls);
    // Clears the clipboard and puts `text` on it as plain text.
    static void writeText(const QString &text);

signals:
    void hasFilesChanged();

private:
    PasteboardWatch();

    bool hasFiles_ = false;
    int seenCount_ = -1;
    int changeCount_ = 0; // bumped on every change of the clipboard
};

} // namespace Tarsel
