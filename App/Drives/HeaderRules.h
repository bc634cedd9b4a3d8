// What the main window's title band shows on its trailing side, and the help pill's address.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class HeaderRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The title band's control, the first rule that holds winning: "needHelp" while the setup
    // flow fills the window, "viewer" while the media viewer is open, "none" in the settings,
    // then by the sidebar item in effect (its key, empty for none): "phoneSwitch" for a phone
    // or camera, "writeOnConnect" for none or a drive's Overview tab, else "fileToolbar" (a
    // drive's Files tab, a place).
    Q_INVOKABLE static QString control(bool showsMainWindow, bool viewerOpen, bool showsSettings,
                                       const QString &effectiveItem, const QString &driveTab);
    // The setup guide on the web site, in the interface language.
    Q_INVOKABLE static QUrl helpURL();
    // "Open the setup guide on <domain>".
    Q_INVOKABLE static QString helpText();
    // Opens `url` in the default browser.
    Q_INVOKABLE static void open(const QUrl &url);
};

} // namespace Tarsel
