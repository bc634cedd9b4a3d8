/*
 * Keeps the browser's preferences in memory and mirrors them in UserDefaults. Values are loaded
 * once at construction, and the getters read only the members. Each setter stores the value first
 * and signals only on a real change, whereas reload() replaces the members without any signal.
 */
#include "Files/FilePreferences.h"

#include "Platform/UserDefaults/UserDefaults.h"

namespace Tarsel {

FilePreferences &FilePreferences::shared() {
    // Never deleted, so the reference stays valid while other statics are destroyed at exit.
    static FilePreferences *instance = new FilePreferences;
    return *instance;
}

FilePreferences::FilePreferences() {
    reload();
}

void FilePreferences::reload() {
    UserDefaults &defaults = UserDefaults::standard();
    // Any stored text but "icons", or none at all, means the list.
    viewMode_ = defaults.string(QString::fromLatin1(viewModeKey)) == u"icons" ? ViewMode::icons
                                                                             : ViewMode::list;
    showHidden_ = defaults.boolValue(QString::fromLatin1(showHiddenKey));
    checkCopies_ = defaults.boolValue(QString::fromLatin1(checkCopiesKey));
}

void FilePreferences::setViewMode(ViewMode mode) {
    UserDefaults::standard().setValue(QString::fromLatin1(viewModeKey),
                                      mode == ViewMode::icons ? QStringLiteral("icons")
                                                              : QStringLiteral("list"));
    // The member is already updated when the signal goes out, so slots read the new value.
    if (std::exchange(viewMode_, mode) != mode)
        emit viewModeChanged();
}

void FilePreferences::setShowHidden(bool show) {
    UserDefaults::standard().setValue(QString::fromLatin1(showHiddenKey), show);
    if (std::exchange(showHidden_, show) != show)
        emit showHiddenChanged();
}

void FilePreferences::setCheckCopies(bool check) {
    UserDefaults::standard().setValue(QString::fromLatin1(checkCopiesKey), check);
    if (std::exchange(checkCopies_, check) != check)
        emit checkCopiesChanged();
}

} // namespace Tarsel
