// The drive views' rules that hold no drive, for QML: `DriveRules.lockBanner(reason)`, the
// update progress bar's fraction and stage, and the desktop services the drive views call.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class DriveRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // symbol, title, message, button, accentTint, primaryButton, showsProgress and buttonHelp
    // for a lock reason's case name; empty for none.
    Q_INVOKABLE QVariantMap lockBanner(const QString &reason) const;
    // The helper's restart start (invalid: none) and the moment drawn.
    Q_INVOKABLE double updateProgressFraction(const QDateTime &restartStartedAt,
                                              const QDateTime &at) const;
    Q_INVOKABLE QString updateProgressStage(double fraction) const;
    // The interface language's code ("en", "tr", ...), for the drive page's capitals.
    Q_INVOKABLE QString languageCode() const;
    // Opens the folder at `path` in the desktop's file manager.
    Q_INVOKABLE void showInFileManager(const QString &path) const;
    // Puts `text` on the clipboard as plain text, replacing what was there.
    Q_INVOKABLE void copyText(const QString &text) const;
};

} // namespace Tarsel
