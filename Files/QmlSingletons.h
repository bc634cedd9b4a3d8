// The browser's shared objects as QML singletons of Tarsel.Files: the preferences and the
// clipboard watch and the transfer centre (Transfers), each the one shared instance (owned by
// C++).
#pragma once

#include "Files/FilePreferences.h"
#include "Files/PasteboardWatch.h"
#include "Files/TransferCenter.h"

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

struct TransfersSingleton {
    Q_GADGET
    QML_FOREIGN(Tarsel::TransferCenter)
    QML_NAMED_ELEMENT(Transfers)
    QML_SINGLETON
public:
    static TransferCenter *create(QQmlEngine *, QJSEngine *) {
        QQmlEngine::setObjectOwnership(&TransferCenter::shared(), QQmlEngine::CppOwnership);
        return &TransferCenter::shared();
    }
};

} // namespace Tarsel
