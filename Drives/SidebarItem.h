// The places of the sidebar's "On this computer" section, and what the sidebar has chosen: a drive,
// a place or a phone. Shared by the navigation state and the drive views' rules.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Tarsel {

enum class Place { desktop, documents, downloads };
inline constexpr Place allPlaces[] = {Place::desktop, Place::documents, Place::downloads};
QString rawValue(Place place);
std::optional<Place> placeFromRawValue(const QString &raw);
QString title(Place place);
// The user's folder; the home folder with "Desktop", "Documents" or "Downloads" appended when the
// desktop names none.
QUrl url(Place place);

// A selection of the sidebar: a drive by its BSD name, a place, or a phone by its identifier.
struct SidebarItem {
    enum class Kind { drive, place, device };
    Kind kind = Kind::drive;
    QString name = {}; // the drive's BSD name or the device's identifier
    Place place = Place::desktop;

    static SidebarItem drive(QString bsdName) { return {Kind::drive, std::move(bsdName)}; }
    static SidebarItem atPlace(Place place) { return {Kind::place, {}, place}; }
    static SidebarItem device(QString id) { return {Kind::device, std::move(id)}; }

    // "drive:sdb1", "place:desktop", "device:ID": the form QML reads and writes.
    QString key() const;
    static std::optional<SidebarItem> fromKey(const QString &key);

    bool operator==(const SidebarItem &other) const;
};
size_t qHash(const SidebarItem &item, size_t seed = 0);

} // namespace Tarsel
