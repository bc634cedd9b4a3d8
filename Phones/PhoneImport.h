// What the phone import works with besides the device: the scan of a destination for what it
// already holds, the source tag of converted photos, and the placing of a downloaded file.
// Everything here touches only the file system and may run on any thread.
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tarsel {

// The extended attribute a JPEG made from a HEIC photo carries: "{name}|{size}" of the photo.
inline constexpr const char *sourceTagAttribute = "user.com.tarsel.source";
QString sourceTag(const QString &name, qint64 size);

// The folder's top level: each file's size by its lower-cased name (-1 when unreadable), and the
// source tag of each ".jpg" that carries one. Names are compared in NFC.
struct Existing {
    QHash<QString, qint64> sizes;
    QHash<QString, QString> converted;
};
Existing scanExisting(const QString &folder);
// The key a name has in Existing: lower-cased, NFC.
QString existingKey(const QString &name);
// A file's size in bytes; -1 when it can't be read.
qint64 fileSize(const QString &path);

// Whether the scan shows the item as already there: a converted JPEG of its base name whose tag
// is the item's own, when HEIC photos are converted; else a file of its name and size.
bool isAlreadyThere(const Existing &existing, const QString &name, qint64 size, bool isHEIC,
                    bool convertHEIC);

// Moves `from` into `folder` under `name`, or "name 2", "name 3", ... where a name is taken; never
// replaces a file. The new path, or nothing.
std::optional<QString> moveIntoPlace(const QString &from, const QString &folder,
                                     const QString &name);

struct PlacedFile {
    QString path;                    // the file placed in the folder (the JPEG when converted)
    std::optional<QString> original; // a converted photo's HEIC, placed beside its JPEG
    bool converted = false;
};
// Places a downloaded file from the staging folder into `folder`: converted to JPEG (tagged) when
// asked and possible, the HEIC beside it when `keepHEIC`; else as it is. Nothing when it can't be
// placed.
std::optional<PlacedFile> placeDownloadedFile(const QString &downloaded, const QString &name,
                                              const QString &tag, const QString &folder,
                                              bool convert, bool keepHEIC);

// Reads a placed file back from the drive (its cached pages dropped first): its size and SHA-256.
struct ReadBack {
    qint64 size = -1;
    QByteArray sha256;
};
ReadBack readBack(const QString &path);

} // namespace Tarsel
