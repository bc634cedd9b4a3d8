/*
 * Works out the phone view's texts and lists from the values it is given: section titles and
 * grouping by date, destination names and menu entries, the recent folders, and the wording of
 * buttons and confirmations. The functions keep no state between calls. PhoneViewModel passes in
 * the current time, the time zone, the language and the stored paths, so the date and path rules
 * can be run with fixed values.
 */
#include "App/Phones/PhoneViewRules.h"

#include "Files/FileItem.h"
#include "Files/FileNames.h"
#include "Files/TransferCenter.h"
#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace Tarsel {

QString monthTitle(const QDate &date, const QString &language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return QLocale().toString(date, QStringLiteral("MMMM yyyy"));
    // The pattern names only the fields wanted; ICU puts them in the language's own order, such as
    // "March 2024" in English.
    const icu::UnicodeString pattern = generator->getBestPattern(u"MMMMyyyy", status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return QLocale().toString(date, QStringLiteral("MMMM yyyy"));
    // The time zone and the noon time below belong together: both are in UTC, so the month can't
    // shift. Midnight UTC on 1 March shown in New York time would read February.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const UDate when = double(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    icu::UnicodeString text;
    format.format(when, text);
    // ICU and Qt both hold UTF-16, so the text is copied unit by unit, with its length given
    // because the buffer need not end in a null.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

std::vector<MonthSection> monthSections(const std::vector<std::shared_ptr<PhoneMedia>> &list,
                                        const QDateTime &now, const QTimeZone &zone,
                                        const QString &language) {
    // Today and each item's day are taken in the same zone: a photo from 23:30 UTC on 4 May
    // belongs to 5 May at UTC+2.
    const QDate today = now.toTimeZone(zone).date();
    QHash<int, QString> titles;
    std::vector<MonthSection> sections;
    QHash<QString, size_t> positions;
    for (const auto &item : list) {
        QString title;
        const QDate day = item->date().toTimeZone(zone).date();
        // Tested first, because this date marks an item without one and would otherwise get a
        // month title of its own.
        if (item->date() == PhoneMedia::distantPast()) {
            title = Tarsel::localized("Unknown date");
        } else if (day == today) {
            title = Tarsel::localized("Today");
        } else if (day == today.addDays(-1)) {
            title = Tarsel::localized("Yesterday");
        } else {
            // One number per month, such as 202403 for March 2024, so monthTitle() builds its ICU
            // objects once per month and not once per item.
            const int key = day.year() * 100 + day.month();
            auto cached = titles.find(key);
            if (cached == titles.end())
                cached = titles.insert(key, monthTitle(day, language));
            title = *cached;
        }
        auto position = positions.find(title);
        if (position == positions.end()) {
            // Stores an index, which stays valid when the vector grows. Sections keep the order in
            // which their first items appear, and a later item with the same title joins its
            // section even if others came between.
            position = positions.insert(title, sections.size());
            sections.push_back({title, {}});
        }
        sections[*position].items.push_back(item);
    }
    return sections;
}

bool isPathInside(const QString &path, const QString &folder) {
    const QString cleanPath = QDir::cleanPath(path);
    const QString cleanFolder = QDir::cleanPath(folder);
    if (cleanPath == cleanFolder)
        return true;
    // The slash keeps "/data/photos2" from counting as inside "/data/photos". The root folder
    // already ends in one and gets no second.
    return cleanPath.startsWith(cleanFolder.endsWith(u'/') ? cleanFolder : cleanFolder + u'/');
}

QList<FileDestination> driveDestinations(const QList<FileDestination> &destinations) {
    QList<FileDestination> drives;
    // Taken by value, because the title is changed below and the caller's list must stay as it is.
    for (FileDestination destination : destinations) {
        // The three places are left out because placeFolder() provides them.
        if (!destination.isWritable || destination.id == u"desktop" ||
            destination.id == u"documents" || destination.id == u"downloads")
            continue;
        if (!destination.note.isEmpty())
            destination.title += QStringLiteral(" · ") + destination.note;
        drives.append(destination);
    }
    return drives;
}

QString destinationLabel(const QUrl &folder, const std::optional<VolumeFacts> &facts,
                         const QString &home) {
    const QString path = standardizedPath(folder);
    // A root such as "/" has no last component, so the whole path is its name.
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    if (!facts || isPathInside(path, home))
        return name;
    // The root of a drive shows the drive's name alone, not the same name twice around "on".
    if (isSameItem(folder, facts->root))
        return facts->name;
    return Tarsel::localized("%1 · on %2", "A folder on a drive: “Holiday · on USB DRIVE”")
        .arg(name, facts->name);
}

QStringList rememberedPaths(const QString &recent, const QString &path) {
    QStringList paths = recent.split(u'\n', Qt::SkipEmptyParts);
    // Removing the path first moves a known folder to the front without listing it twice: a, b, c
    // with c chosen again becomes c, a, b. A seventh path drops off the end.
    paths.removeAll(path);
    paths.prepend(path);
    return paths.mid(0, 6);
}

QString mediaCountText(int count) {
    if (count == 1)
        return Tarsel::localized("1 photo or video");
    return Tarsel::localized("%1 photos and videos").arg(QLocale().toString(count));
}

QString pickedSummary(int count, qint64 bytes) {
    if (count == 0)
        return Tarsel::localized("Pick photos and videos to copy");
    return Tarsel::localized("%1 picked · %2")
        .arg(QLocale().toString(count), TransferCenter::byteCount(bytes));
}

QString copyButtonText(bool sideBySide, const QString &folder, int picked) {
    const QString n = QLocale().toString(picked);
    // The folder is named only side by side; otherwise the button reads "Copy 3", or just "Copy"
    // with nothing picked.
    if (sideBySide && !folder.isEmpty())
        return picked > 0 ? Tarsel::localized("Copy %1 to %2").arg(n, folder)
                          : Tarsel::localized("Copy to %1").arg(folder);
    return picked > 0 ? Tarsel::localized("Copy %1").arg(n) : Tarsel::localized("Copy");
}

QString moveConfirmationTitle(int count, const QString &folder) {
    // Both values go in with one arg() call, so a folder name that itself contains "%1" or "%2"
    // isn't filled in again.
    return Tarsel::localized("Move %1 to “%2”?").arg(countText(count, QStringLiteral("item")), folder);
}

QString moveConfirmationMessage(const QString &device) {
    // One arg() call replaces both places where %1 stands.
    return Tarsel::localized("Tarsel copies them, checks each copy, then deletes them from %1. Anything "
                     "that's already there, or whose copy can't be checked, stays on %1.")
        .arg(device);
}

} // namespace Tarsel
