// The browser's user texts, looked up in the app's one translation context, keyed by English.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tarsel {

inline QString tarselText(const char *english, const char *comment = nullptr) {
    return QCoreApplication::translate("Tarsel", english, comment);
}

} // namespace Tarsel
