/*
 * Chooses the title band's control by testing conditions in a fixed order, and builds the setup
 * guide's address, its label and the call that opens it. Nothing is stored: results come from the
 * arguments or from AppConfig.
 */
#include "App/Drives/HeaderRules.h"

#include "Drives/AppConfig.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Workspace/Open.h"

namespace Tarsel {

QString HeaderRules::control(bool showsMainWindow, bool viewerOpen, bool showsSettings,
                             const QString &effectiveItem, const QString &driveTab) {
    if (!showsMainWindow)
        return QStringLiteral("needHelp");
    if (viewerOpen)
        return QStringLiteral("viewer");
    if (showsSettings)
        return QStringLiteral("none");
    if (effectiveItem.startsWith(QLatin1String("device:")))
        return QStringLiteral("phoneSwitch");
    if (effectiveItem.isEmpty())
        return QStringLiteral("writeOnConnect");
    // Another tab of a drive falls through to the file toolbar, as does a place key such as
    // "place:desktop".
    if (effectiveItem.startsWith(QLatin1String("drive:")) && driveTab == QLatin1String("overview"))
        return QStringLiteral("writeOnConnect");
    return QStringLiteral("fileToolbar");
}

QUrl HeaderRules::helpURL() {
    return AppConfig::main().webURL(QStringLiteral("/support/?ref=app"));
}

QString HeaderRules::helpText() {
    return Tarsel::localized("Open the setup guide on %1").arg(QUrl(AppConfig::siteRoot()).host());
}

void HeaderRules::open(const QUrl &url) {
    // An invalid or empty address is dropped without a word to the caller.
    if (url.isValid())
        Platform::Workspace::open(url);
}

} // namespace Tarsel
