// The browser's shared objects as QML singletons of Tarsel.Files: the preferences and the
// clipboard watch, each the one shared instance (owned by C++).
#pragma once

#include "Files/FilePreferences.h"
#include "Files/PasteboardWatch.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

struct FilePreferencesSingleton {
    Q_GADGET
    QML_FOREIGN(Tarsel::FilePreferences)
    QML_NAMED_ELEMENT(FilePreferences)
    QML_SINGLETON
public:
    static FilePreferences *create(QQmlEngine *, QJSEngine *) {
        QQmlEngine::setObjectOwnership(&FilePreferences::shared(), QQmlEngine::CppOwnership);
        return &FilePreferences::shared();
    }
};

struct PasteboardWatchSingleton {
    Q_GADGET
    QML_FOREIGN(Tarsel::PasteboardWatch)
    QML_NAMED_ELEMENT(PasteboardWatch)
    QML_SINGLETON
public:
    static PasteboardWatch *create(QQmlEngine *, QJSEngine *) {
        QQmlEngine::setObjectOwnership(&PasteboardWatch::shared(), QQmlEngine::CppOwnership);
        return &PasteboardWatch::shared();
    }
};

} // namespace Tarsel
