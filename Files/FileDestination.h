// A folder offered as a copy or move destination by the item menus; the workspace of the two
// browsers makes them.
#pragma once

#include <QString>
#include <QUrl>

namespace Tarsel {

struct FileDestination {
    QString id;
    QString title;
    QUrl url;
    QString symbol;
    bool isWritable = true;
    QString note;
    bool operator==(const FileDestination &) const = default;
};

} // namespace Tarsel
