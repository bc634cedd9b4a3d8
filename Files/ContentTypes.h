// Content types by file name alone (files are never opened), with their localized descriptions
// and sort keys, cached by the name's suffix: a MIME lookup by name costs far more than listing
// the entry. Safe from any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Tarsel::ContentTypes {

struct Type {
    QString name;        // the MIME type; empty when no type matches the name
    QString description; // its localized comment, begun with a capital; empty with no type
    QByteArray descriptionKey;
    QString iconName;
    QString genericIconName;
};

// The type of a file named `fileName`; application/octet-stream counts as no type.
const Type &forFileName(QStringView fileName);
// The type of a MIME name as given (a folder's "inode/directory", ...).
const Type &named(const QString &mimeName);

// Whether `contentType` is `ancestor` or one of its kinds ("image/png" inherits "image/*"
// through a trailing "/*").
bool conformsTo(const QString &contentType, const QString &ancestor);

} // namespace Tarsel::ContentTypes
