#include "App/Drives/DriveRules.h"

#include "Drives/DriveViewRules.h"

namespace Tarsel {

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
    return Tarsel::updateProgressFraction(
        restartStartedAt.isValid() ? std::optional(restartStartedAt) : std::nullopt, at);
}

QString DriveRules::updateProgressStage(double fraction) const {
    return Tarsel::updateProgressStage(fraction);
}

} // namespace Tarsel
