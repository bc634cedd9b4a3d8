// Every text the app shows goes through the one translation context "Tarsel", keyed by its English
// text; %1, %2 markers are filled in after the lookup. Qt-free code marks its texts for the app to
// look up where it shows them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace Tarsel {

inline QString localized(const char *english, const char *comment = nullptr) {
    return QCoreApplication::translate("Tarsel", english, comment);
}

inline std::string localizedString(const char *english, const char *comment = nullptr) {
    return localized(english, comment).toStdString();
}

} // namespace Tarsel
