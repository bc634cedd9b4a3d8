/*
 * Gives QML a thin layer over the drive rules and desktop services written in plain C++. Arguments
 * are turned into the types those functions take, such as a reason name into an enum value, and
 * results into types QML can read. No state is kept between calls.
 */
#include "App/Drives/DriveRules.h"

#include "Drives/DriveViewRules.h"
#include "Platform/Workspace/AppInfo.h"
#include "Setup/AppLanguage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

// The drive page shows the tools card of Tarsel.Tools: every program with these views has its
// module.
Q_IMPORT_QML_PLUGIN(Tarsel_ToolsPlugin)

namespace Tarsel {

// The name must match a case exactly; any other text, the empty one included, returns an empty map
// before `lock` is read.
QVariantMap DriveRules::lockBanner(const QString &reason) const {
    DriveLockReason lock;
    if (reason == QLatin1String("setupIncomplete"))
        lock = DriveLockReason::setupIncomplete;
    else if (reason == QLatin1String("finishingUpdate"))
        lock = DriveLockReason::finishingUpdate;
    else if (reason == QLatin1String("restartNeeded"))
        lock = DriveLockReason::restartNeeded;
    else
        return {};
    const LockBannerTexts texts = lockBannerTexts(lock);
    return {
        {"symbol", texts.symbol},
        {"title", texts.title},
        {"message", texts.message},
        {"button", texts.button},
        {"accentTint", texts.accentTint},
        {"primaryButton", texts.primaryButton},
        {"showsProgress", texts.showsProgress},
        {"buttonHelp", lock == DriveLockReason::setupIncomplete ? QString() : restartButtonHelp()}};
}

double DriveRules::updateProgressFraction(const QDateTime &restartStartedAt,
                                          const QDateTime &at) const {
    // The Tarsel:: prefix is needed: without it the name would find this member function instead
    // of the free one. An invalid date stands for no restart and becomes nullopt.
    return Tarsel::updateProgressFraction(
        restartStartedAt.isValid() ? std::optional(restartStartedAt) : std::nullopt, at);
}

QString DriveRules::updateProgressStage(double fraction) const {
    return Tarsel::updateProgressStage(fraction);
}

QString DriveRules::languageCode() const {
    return AppLanguage::current().code();
}

void DriveRules::showInFileManager(const QString &path) const {
    if (!path.isEmpty())
        Platform::Workspace::launchDefault(path.toStdString());
}

void DriveRules::copyText(const QString &text) const {
    // Without a mode argument this is the ordinary clipboard, not the X11 mouse selection.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace Tarsel
