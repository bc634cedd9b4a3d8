/*
 * Turns browser state and drive or item maps into the strings and colours that QML shows. The
 * methods keep no state: each reads its argument, and sizes go through one byte-count formatter so
 * that they read alike everywhere. A missing map key is an ordinary case, answered with an empty
 * text, a dash or the most cautious wording.
 */
#include "Files/Views/PaneTexts.h"

#include "Files/FileBrowserModel.h"
#include "Files/FileWorkspace.h"
#include "Files/Views/FileViews.h"
#include "Platform/Bundle/Localized.h"

#include <QDateTime>
#include <QKeySequence>
#include <QLocale>

namespace Tarsel {

QString PaneTexts::summary(QObject *browser) const {
    // A null object or one of another class gives a null pointer here, and so an empty summary.
    auto *model = qobject_cast<FileBrowserModel *>(browser);
    return model ? summary(*model) : QString();
}

QString PaneTexts::summary(const FileBrowserModel &browser) {
    // A query that has no results yet already counts as searching, so the count is then that of
    // the displayed rows and not the folder's.
    const bool searching = browser.hasSearchResults() || !browser.query().isEmpty();
    const qint64 count = searching ? browser.displayed().size() : browser.folderCount();
    const QList<FileItem> items = browser.selectedItems();
    if (items.isEmpty())
        return countText(count, QStringLiteral("item"));
    QString text = Tarsel::localized("%1 of %2 selected")
                       .arg(QString::number(items.size()), QLocale().toString(count));
    qint64 size = 0;
    for (const FileItem &item : items)
        size += item.size.value_or(0);
    if (size >= 1)
        text += u" · "_qs + FileViews::byteCountText(size);
    return text;
}

QString PaneTexts::resultsText(int count) const {
    return countText(count, QStringLiteral("result"));
}

QString PaneTexts::accessText(const QVariantMap &drive) const {
    const QString access = drive.value(u"access"_qs).toString();
    // Native drives are settled first and never reach the switching or displayedAccess tests. With
    // format "exFAT", a writable one reads "exFAT" and any other "exFAT · Read-only".
    if (access == u"native") {
        const QString format = drive.value(u"format"_qs).toString();
        if (drive.value(u"nativeWritable"_qs).toBool())
            return format;
        return Tarsel::localized("%1 · Read-only").arg(format);
    }
    // Tested before displayedAccess, so a switch in progress hides whichever access the map still
    // carries.
    if (drive.value(u"isSwitching"_qs).toBool())
        return Tarsel::localized("Switching…");
    if (drive.value(u"displayedAccess"_qs).toString() == u"readWrite")
        return Tarsel::localized("Read & Write");
    return Tarsel::localized("Read-only");
}

QColor PaneTexts::dotColor(const QVariantMap &drive) const {
    if (drive.value(u"access"_qs).toString() == u"native")
        return QColor(0xC7, 0xC7, 0xCC);
    if (drive.value(u"displayedAccess"_qs).toString() == u"readWrite")
        return QColor(0xFF, 0x5A, 0x1F);
    // Whatever is neither native nor readWrite lands here, a drive with no access keys included;
    // isSwitching has no influence on the colour.
    return QColor(0x8E, 0x8E, 0x93);
}

QString PaneTexts::freeText(const QVariantMap &drive) const {
    if (!drive.contains(u"freeSpace"_qs))
        return {};
    return Tarsel::localized("%1 free of %2")
        .arg(FileViews::byteCountText(qint64(drive.value(u"freeSpace"_qs).toDouble())),
             FileViews::byteCountText(qint64(drive.value(u"totalSize"_qs).toDouble())));
}

QString PaneTexts::sizeText(const QVariantMap &item) const {
    // Tests for the key and not for the value, so an empty file with size 0 still shows its size
    // instead of the dash.
    if (!item.contains(u"size"_qs))
        return u"—"_qs;
    const qint64 size = item.value(u"size"_qs).toLongLong();
    return Tarsel::localized("%1 (%2 bytes)").arg(FileViews::byteCountText(size), QLocale().toString(size));
}

QString PaneTexts::dateText(const QVariant &date) const {
    const QDateTime value = date.toDateTime();
    // A variant that holds no date converts to an invalid QDateTime, which gives the dash.
    return value.isValid() ? fileDateFormatter().string(value) : u"—"_qs;
}

QString PaneTexts::byteCount(double bytes) const {
    return FileViews::byteCountText(qint64(bytes));
}

QString PaneTexts::keyText(const QString &portable) const {
    return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

void PaneTexts::reveal(const QUrl &url) const {
    FileWorkspace::shared().reveal({url});
}

} // namespace Tarsel
