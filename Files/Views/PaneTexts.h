// The files pane's texts and rules that hold no view: the status bar's summary, the drive's
// access text and dot colour, and Get Info's values. A drive is the drive list's map of it
// (access, displayedAccess, isSwitching, nativeWritable, format, freeSpace, totalSize).
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class FileBrowserModel;

class PaneTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PaneTexts(QObject *parent = nullptr) : QObject(parent) {}

    // "12 items", or "3 of 1,204 selected", with " · " and the selected size when it is 1 byte
    // or more; the count is the results' while the browser searches, else the folder's.
    Q_INVOKABLE QString summary(QObject *browser) const;
    static QString summary(const FileBrowserModel &browser);
    // "Read & Write", "Read-only", "Switching…", a native drive's format.
    // "1 result", "12 results".
    Q_INVOKABLE QString resultsText(int count) const;
    Q_INVOKABLE QString accessText(const QVariantMap &drive) const;
    Q_INVOKABLE QColor dotColor(const QVariantMap &drive) const;
    // "%1 free of %2"; empty when the free space is unknown.
    Q_INVOKABLE QString freeText(const QVariantMap &drive) const;

    // Get Info: a file's size ("1.2 MB (1,234,567 bytes)", "—" without one); a date or "—".
    Q_INVOKABLE QString sizeText(const QVariantMap &item) const;
    Q_INVOKABLE QString dateText(const QVariant &date) const;
    Q_INVOKABLE QString byteCount(double bytes) const;
    Q_INVOKABLE QString path(const QUrl &url) const { return url.toLocalFile(); }
    // A shortcut ("Ctrl+\\") as the desktop writes it in the running language ("Strg+\\").
    Q_INVOKABLE QString keyText(const QString &portable) const;
    // Shows the item selected in the desktop's file manager.
    Q_INVOKABLE void reveal(const QUrl &url) const;
};

} // namespace Tarsel
