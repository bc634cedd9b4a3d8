/*
 * Words the end of a download for the user: a lost device by name, a stop in general terms, a
 * device error as the device described it.
 */
#include "Phones/PhoneError.h"

#include "Platform/Bundle/Localized.h"

namespace Tarsel {

QString PhoneError::localizedDescription() const {
    if (kind == Kind::disconnected)
        return Tarsel::localized("%1 was disconnected.").arg(name);
    return Tarsel::localized("Stopped.");
}

QString downloadErrorText(const DownloadError &error) {
    if (const auto *phone = std::get_if<PhoneError>(&error))
        return phone->localizedDescription();
    return std::get<Platform::ImageCaptureCore::ICError>(error).localizedDescription;
}

} // namespace Tarsel
