/*
 * Gives places their raw values, titles and folders, and turns a sidebar selection into a text key
 * and back. key() writes a kind, a colon and a payload; fromKey() splits them again and looks
 * places up through rawValue(). Equality and hash look at the same fields, so a selection can
 * serve as a key in Qt's hash containers.
 */
#include "Drives/SidebarItem.h"

#include "Platform/Bundle/Localized.h"

#include <QDir>
#include <QHashFunctions>
#include <QStandardPaths>

namespace Tarsel {

QString rawValue(Place place) {
    switch (place) {
    case Place::desktop:
        return QStringLiteral("desktop");
    case Place::documents:
        return QStringLiteral("documents");
    case Place::downloads:
        return QStringLiteral("downloads");
    }
    return {};
}

std::optional<Place> placeFromRawValue(const QString &raw) {
    for (Place place : allPlaces)
        if (rawValue(place) == raw)
            return place;
    return std::nullopt;
}

QString title(Place place) {
    switch (place) {
    case Place::desktop:
        return Tarsel::localized("Desktop", "The Desktop folder");
    case Place::documents:
        return Tarsel::localized("Documents", "The Documents folder");
    case Place::downloads:
        return Tarsel::localized("Downloads", "The Downloads folder");
    }
    return {};
}

QUrl url(Place place) {
    const auto location = place == Place::desktop     ? QStandardPaths::DesktopLocation
                          : place == Place::documents ? QStandardPaths::DocumentsLocation
                                                      : QStandardPaths::DownloadLocation;
    const QString home = QDir::homePath();
    QString path = QStandardPaths::writableLocation(location);
    // Qt answers the home folder itself where the desktop names no such folder.
    if (path.isEmpty() || QDir::cleanPath(path) == QDir::cleanPath(home)) {
        // The raw value with a capital gives the folder's name: "desktop" becomes home +
        // "/Desktop".
        QString name = rawValue(place);
        name[0] = name[0].toUpper();
        path = home + '/' + name;
    }
    return QUrl::fromLocalFile(path);
}

QString SidebarItem::key() const {
    switch (kind) {
    case Kind::drive:
        return QStringLiteral("drive:") + name;
    case Kind::place:
        return QStringLiteral("place:") + rawValue(place);
    case Kind::device:
        return QStringLiteral("device:") + name;
    }
    return {};
}

std::optional<SidebarItem> SidebarItem::fromKey(const QString &key) {
    // Only the first colon separates, so a payload may hold more: "device:a:b" is the device
    // "a:b".
    const qsizetype colon = key.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QString kind = key.left(colon);
    const QString payload = key.mid(colon + 1);
    if (kind == QStringLiteral("drive"))
        return drive(payload);
    if (kind == QStringLiteral("device"))
        return device(payload);
    // An unknown place, such as "place:music", falls through to the empty result.
    if (kind == QStringLiteral("place"))
        if (auto place = placeFromRawValue(payload))
            return atPlace(*place);
    return std::nullopt;
}

// The field that the kind doesn't use is ignored.
bool SidebarItem::operator==(const SidebarItem &other) const {
    if (kind != other.kind)
        return false;
    return kind == Kind::place ? place == other.place : name == other.name;
}

// Has to hash just what operator== compares: equal items with different hashes would be missed in
// a lookup. The kind's hash seeds the second one.
size_t qHash(const SidebarItem &item, size_t seed) {
    // The :: is needed for the int: inside this namespace the overload for SidebarItem hides Qt's.
    const size_t kind = ::qHash(static_cast<int>(item.kind), seed);
    return item.kind == SidebarItem::Kind::place ? ::qHash(static_cast<int>(item.place), kind)
                                                 : ::qHash(item.name, kind);
}

} // namespace Tarsel
