#include "Files/FilePreferences.h"

#include <QSettings>

namespace Tarsel {

FilePreferences &FilePreferences::shared() {
    static FilePreferences *instance = new FilePreferences;
    return *instance;
}

FilePreferences::FilePreferences() {
    reload();
}

void FilePreferences::reload() {
    QSettings settings;
    viewMode_ =
        settings.value(viewModeKey).toString() == u"icons" ? ViewMode::icons : ViewMode::list;
    showHidden_ = settings.value(showHiddenKey, false).toBool();
    checkCopies_ = settings.value(checkCopiesKey, false).toBool();
}

void FilePreferences::setViewMode(ViewMode mode) {
    QSettings().setValue(viewModeKey, mode == ViewMode::icons ? QStringLiteral("icons")
                                                              : QStringLiteral("list"));
    if (std::exchange(viewMode_, mode) != mode)
        emit viewModeChanged();
}

void FilePreferences::setShowHidden(bool show) {
    QSettings().setValue(showHiddenKey, show);
    if (std::exchange(showHidden_, show) != show)
        emit showHiddenChanged();
}

void FilePreferences::setCheckCopies(bool check) {
    QSettings().setValue(checkCopiesKey, check);
    if (std::exchange(checkCopies_, check) != check)
        emit checkCopiesChanged();
}

} // namespace Tarsel
