// The phone view's decisions that hold no view: month sections, the texts of the header and the
// copy bar, destination names and the list of recent destinations.
#pragma once

#include "Files/FileDestination.h"
#include "Files/VolumeFacts.h"
#include "Phones/PhoneMedia.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace Tarsel {

struct MonthSection {
    QString title;
    std::vector<std::shared_ptr<PhoneMedia>> items;
};

// "Today", "Yesterday", the month and year ("March 2024"), "Unknown date" for media without a
// date; sections in the order they first appear, items in list order. `now` and `zone` decide
// which day is today; `language` the month's form.
std::vector<MonthSection> monthSections(const std::vector<std::shared_ptr<PhoneMedia>> &list,
                                        const QDateTime &now, const QTimeZone &zone,
                                        const QString &language);
// The month and year of `date` in the language's best form of "MMMMyyyy" (ICU).
QString monthTitle(const QDate &date, const QString &language);

// The name a destination folder is shown by: its own name inside the home folder or without
// volume facts, the volume's name for a volume's root, else "{folder} · on {volume}".
QString destinationLabel(const QUrl &folder, const std::optional<VolumeFacts> &facts,
                         const QString &home);
// The destination menu's drives: the writable ones among the workspace's destinations, in their
// order, each titled with its name and note ("Backup · ntfs · 12 GB free"). The places of this
// computer have their own section; drives that cannot be written are left out.
QList<FileDestination> driveDestinations(const QList<FileDestination> &destinations);
// Whether `path` is `folder` or lies below it, compared by whole components.
bool isPathInside(const QString &path, const QString &folder);

// The recent destinations after `path` was chosen: it first, no duplicates, at most six.
QStringList rememberedPaths(const QString &recent, const QString &path);

QString mediaCountText(int count);
QString pickedSummary(int count, qint64 bytes);
QString copyButtonText(bool sideBySide, const QString &folder, int picked);
QString moveConfirmationTitle(int count, const QString &folder);
QString moveConfirmationMessage(const QString &device);

} // namespace Tarsel
