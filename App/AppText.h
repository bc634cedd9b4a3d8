// Every text the app shell shows goes through the one translation context "Tarsel", keyed by its
// English text; %1, %2 markers are filled in after the lookup.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tarsel::App {

inline QString text(const char *english, const char *comment = nullptr) {
    return QCoreApplication::translate("Tarsel", english, comment);
}

} // namespace Tarsel::App
