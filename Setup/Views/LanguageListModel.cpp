/*
 * Keeps the optional pick beside two languages read once at construction, the running one and the
 * system's. target() resolves the pick, with the system's language standing in when there is none,
 * and hasChange(), the footer and the reopen title all follow from it. select() moves the pick and
 * reopen() acts on it.
 */
#include "Setup/Views/LanguageListModel.h"

#include "Platform/Bundle/Localized.h"

#include <QVariantMap>

namespace Tarsel {

namespace {

// One hook for the whole process, not one per model; while it is empty, reopen() does the real
// relaunch.
std::function<void()> relaunchForTesting;

} // namespace

LanguageListModel::LanguageListModel(QObject *parent)
    : QObject(parent), pick_(AppLanguage::chosen()), current_(AppLanguage::current()),
      mac_(AppLanguage::mac()) {}

QString LanguageListModel::pick() const {
    return pick_ ? pick_->code() : QString();
}

void LanguageListModel::setCopiesRunning(bool running) {
    if (running == copiesRunning_)
        return;
    copiesRunning_ = running;
    emit copiesRunningChanged();
    // footerMessage() depends on this flag as well as on the pick, so select() emits the same
    // signal.
    emit footerChanged();
}

bool LanguageListModel::hasChange() const {
    return target() != current_;
}

QVariantList LanguageListModel::languages() const {
    QVariantList rows;
    for (const AppLanguage &language : AppLanguage::all())
        rows.append(QVariantMap{{QStringLiteral("code"), language.code()},
                                {QStringLiteral("nativeName"), language.nativeName()},
                                {QStringLiteral("flag"), language.flag()},
                                {QStringLiteral("subtitle"), language.translatedName()}});
    return rows;
}

QString LanguageListModel::systemSubtitle() const {
    return mac_.flag() + u' ' + mac_.nativeName();
}

QString LanguageListModel::footerMessage() const {
    if (copiesRunning_)
        return Tarsel::localized(
            "Wait until the copies finish: Tarsel closes and opens again to change language.");
    return Tarsel::localized("Tarsel closes and opens again in %1.")
        .arg(target().nameInCurrentLanguage());
}

QString LanguageListModel::reopenTitle() const {
    // Marked apart from the call: lupdate reads every localizedString( as a translation call.
    static const char *const key = QT_TRANSLATE_NOOP("Tarsel", "Reopen in English");
    return AppLanguage::localizedString(key, target().code());
}

void LanguageListModel::select(const QString &code) {
    std::optional<AppLanguage> picked;
    if (!code.isEmpty())
        picked = AppLanguage(code);
    const bool footerMoves = picked != pick_;
    pick_ = picked;
    // With the system and the running language both German, selecting the empty code gives a
    // target equal to current_: no restart is due, so the empty choice is stored here.
    if (target() == current_)
        AppLanguage::setChosen(pick_);
    emit pickChanged();
    if (footerMoves)
        emit footerChanged();
}

bool LanguageListModel::reopen() {
    if (copiesRunning_)
        return false;
    // Stored before the relaunch, because a newly built model reads its pick from
    // AppLanguage::chosen().
    AppLanguage::setChosen(pick_);
    if (relaunchForTesting)
        relaunchForTesting();
    else
        AppLanguage::relaunch();
    return true;
}

void LanguageListModel::setRelaunchForTesting(std::function<void()> relaunch) {
    relaunchForTesting = std::move(relaunch);
}

} // namespace Tarsel
