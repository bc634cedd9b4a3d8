// Every text the app shows goes through the one translation context "Tarsel", keyed by its
// English text.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tarsel {

inline QString userText(const char *english) {
    return QCoreApplication::translate("Tarsel", english);
}

} // namespace Tarsel
