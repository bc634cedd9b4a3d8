// The drive services' user texts, looked up in the app's one translation context, keyed by their
// English text.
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
