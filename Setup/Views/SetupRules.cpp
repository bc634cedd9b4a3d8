/*
 * Turns plain state names, flags and numbers into the localized texts, button lists and maps that
 * QML shows. The names form a chain: helperStateName() yields the strings that footerButtons() and
 * helperDetail() compare, and stepState() yields those stepLabel() reads. Comparisons are exact,
 * and a name that matches no branch falls through to a default result. No function keeps changing
 * state between calls; a few reach outside, to the app's configuration, the running language, the
 * clock, a file or the desktop.
 */
#include "Setup/Views/SetupRules.h"

#include "Drives/AppConfig.h"
#include "Platform/Bundle/Localized.h"
#include "Platform/Workspace/Open.h"
#include "Setup/AppLanguage.h"

#include <QFile>
#include <QLocale>
#include <QTimeZone>

#include <unicode/reldatefmt.h>
#include <unicode/locid.h>

#include <cmath>

namespace Tarsel {

namespace {

// The id stays the same in every language while the title is translated, so code that tells
// buttons apart has to use the id.
QVariantMap button(const char *id, const QString &title, bool enabled, bool primary = true) {
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("title"), title},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("primary"), primary}};
}

// One stretch of a note in a single style; a note is a list of these, read in order as one text.
QVariantMap noteRun(const QString &text, bool emphasised = false) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("emphasised"), emphasised}};
}

// The settings path shown by both permissionTexts() and permissionOnTexts(), kept in one place so
// that the two pages name the same route.
const QStringList approvalsPath() {
    return {Tarsel::localized("Tarsel"), Tarsel::localized("Settings"), Tarsel::localized("System")};
}

} // namespace

QString SetupRules::helperStateName(int state) {
    // The order is the numbering: a state is its position here, so 2 gives "requiresApproval".
    // Inserting a name in the middle would shift the ones after it.
    static const QStringList names{QStringLiteral("unknown"), QStringLiteral("notRegistered"),
                                   QStringLiteral("requiresApproval"), QStringLiteral("enabled"),
                                   QStringLiteral("notFound")};
    // value() takes a number outside the list, negative ones included, and returns the fallback,
    // here "unknown" at the front.
    return names.value(state, names.front());
}

QString SetupRules::fileSystemStateName(int kind) {
    static const QStringList names{QStringLiteral("error"), QStringLiteral("unknown"),
                                   QStringLiteral("notFound"), QStringLiteral("disabled"),
                                   QStringLiteral("enabled")};
    // The fallback is spelled out because position 0 is "error" in this list: 7 must give
    // "unknown", not the first name.
    return names.value(kind, QStringLiteral("unknown"));
}

int SetupRules::pageIndex(const QString &phase) {
    if (phase == u"welcome")
        return 0;
    if (phase == u"requirements")
        return 1;
    // Not only the plug-in phase: "finished" and any unrecognised phase land on the last page too.
    return 2;
}

QString SetupRules::stepState(int step, int current) {
    // With page 1 showing, step 0 is "done", step 1 "current" and step 2 "upcoming".
    if (step < current)
        return QStringLiteral("done");
    return step == current ? QStringLiteral("current") : QStringLiteral("upcoming");
}

QVariantList SetupRules::steps() {
    auto step = [](const char *phase, const QString &title, const QString &subtitle,
                   const char *symbol) {
        return QVariantMap{{QStringLiteral("phase"), QString::fromLatin1(phase)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("subtitle"), subtitle},
                           {QStringLiteral("symbol"), QString::fromLatin1(symbol)}};
    };
    // The positions must agree with pageIndex(), since stepState() compares a step's place with
    // the page's number: "requirements" is second here and 1 there. A further step would also need
    // the "of 3" in stepLabel()'s texts changed.
    return {step("welcome", Tarsel::localized("Welcome"), Tarsel::localized("What Tarsel does"),
                 "sparkles"),
            step("requirements", Tarsel::localized("Turn on Tarsel File System"),
                 Tarsel::localized("Once per computer"), "switch.2"),
            step("plugIn", Tarsel::localized("Plug in a drive"), Tarsel::localized("And you're done"),
                 "externaldrive")};
}

QString SetupRules::stepLabel(int step, const QString &title, const QString &state) {
    // Steps count from 0 in code and from 1 for the reader.
    const QString number = QString::number(step + 1);
    // Each state has a whole sentence of its own, so translators can place the state where their
    // language wants it. Number and title go in through a single arg() call, which does not
    // substitute again inside a title that itself contains "%1".
    if (state == u"done")
        return Tarsel::localized("Step %1 of 3: %2, done").arg(number, title);
    if (state == u"current")
        return Tarsel::localized("Step %1 of 3: %2, current step").arg(number, title);
    return Tarsel::localized("Step %1 of 3: %2").arg(number, title);
}

QVariantList SetupRules::footerButtons(const QString &phase, bool allSatisfied,
                                       const QString &selected, const QString &status,
                                       const QString &activeSetup, bool waitsForRestart,
                                       const QString &helperState, bool checking) {
    // The cases run from the widest to the narrowest: the pages with one fixed button leave first,
    // then a requirements page with nothing left to do. Only after that do the selected
    // requirement and its state matter.
    if (phase == u"welcome")
        return {button("getStarted", Tarsel::localized("Get started"), true)};
    if (phase != u"requirements")
        return {button("done", Tarsel::localized("Done"), true)};
    if (allSatisfied)
        return {button("continue", Tarsel::localized("Continue"), true)};
    // Leads the list and is never primary. While a check runs it stays in place, disabled and
    // retitled, so the row keeps the same number of buttons.
    QVariantList buttons{button("checkAgain",
                                checking ? Tarsel::localized("Checking…")
                                         : Tarsel::localized("Check again"),
                                !checking, false)};
    const bool helper = selected == u"helper";
    // A setup may be running for the selected requirement or for the other one. The first changes
    // which button shows; the second leaves the button as it is but disables it through anySetup.
    // With "helper" selected and "fileSystemExtension" being set up, the result is a disabled
    // "Allow Helper".
    const bool settingUpSelected = activeSetup == selected;
    const bool anySetup = !activeSetup.isEmpty();
    // Order decides here. A pending restart wins over a failed status, so the user is offered the
    // restart and not another try. A failed status in turn counts only while the selected
    // requirement is not being set up; during a new attempt the branches further down apply.
    if (waitsForRestart)
        buttons << button("restart", Tarsel::localized("Restart Now"), true);
    else if (!settingUpSelected && status == u"failed")
        buttons << button("tryAgain", Tarsel::localized("Try Again"), !anySetup);
    else if (!settingUpSelected && helper)
        buttons << button("allowHelper", Tarsel::localized("Allow Helper"), !anySetup);
    else if (!settingUpSelected)
        buttons << button("turnOn", Tarsel::localized("Turn On"), !anySetup);
    else if (helper)
        buttons << button("openLoginItems", Tarsel::localized("Open Login Items"),
                          helperState == u"requiresApproval");
    else
        // The administrator's prompt or the install runs: nothing to open meanwhile.
        buttons << button("turnOn", Tarsel::localized("Turn On"), false);
    // Two buttons at this point: "checkAgain" and exactly one action from the chain.
    return buttons;
}

QVariantMap SetupRules::permissionTexts(const QString &requirement, bool needsRestart,
                                        const QString &helperExplanation) {
    QVariantMap texts;
    // Any requirement other than "helper" gets the file system's texts.
    const bool helper = requirement == u"helper";
    texts[QStringLiteral("path")] = approvalsPath();
    texts[QStringLiteral("section")] = Tarsel::localized("Approvals");
    // The restart title is common to both requirements. Each branch below sets its own title only
    // when no restart is needed, so the key is filled on every path and the restart title is not
    // overwritten.
    if (needsRestart)
        texts[QStringLiteral("title")] = Tarsel::localized("Restart your computer to finish the update");
    if (!helper) {
        if (!needsRestart)
            texts[QStringLiteral("title")] = Tarsel::localized("Turn on Tarsel File System");
        texts[QStringLiteral("lead")] =
            needsRestart
                ? Tarsel::localized("Tarsel was updated. Your computer starts using the new Tarsel "
                                    "File System after a restart. Save your work, then restart "
                                    "your computer.")
                : Tarsel::localized("Linux lets only an administrator switch on a new file system. "
                                    "It's one password, once per computer.");
        if (needsRestart)
            texts[QStringLiteral("note")] = QVariantList{noteRun(Tarsel::localized(
                "Until then Tarsel File System can show as missing. That's expected, and nothing "
                "needs changing."))};
        else
            texts[QStringLiteral("note")] =
                QVariantList{noteRun(Tarsel::localized("No password prompt? Choose ")),
                             noteRun(Tarsel::localized("Turn On"), true),
                             noteRun(Tarsel::localized(" again, or ask an administrator to install ")),
                             noteRun(QStringLiteral("/sbin/mount.tarsel"), true),
                             noteRun(Tarsel::localized("."))};
        texts[QStringLiteral("rowTitle")] = QStringLiteral("Tarsel File System");
        texts[QStringLiteral("rowSubtitle")] = Tarsel::localized("Reads and writes NTFS drives");
        return texts;
    }
    if (!needsRestart)
        texts[QStringLiteral("title")] = Tarsel::localized("Allow the background helper");
    // helperExplanation is used only here, and only without a pending restart; the file system's
    // texts ignore it.
    texts[QStringLiteral("lead")] =
        needsRestart ? Tarsel::localized("Tarsel was updated, but the previous version's helper is "
                                         "still running. A restart swaps it for the new one. Save "
                                         "your work, then restart your computer.")
                     : helperExplanation;
    texts[QStringLiteral("note")] = QVariantList{noteRun(
        needsRestart ? Tarsel::localized("Until then drives open read-only. Nothing in your settings "
                                         "needs changing.")
                     : Tarsel::localized("Your computer asks for your password to confirm. That's "
                                         "your computer, not Tarsel."))};
    texts[QStringLiteral("rowTitle")] = QStringLiteral("Tarsel");
    texts[QStringLiteral("rowSubtitle")] = Tarsel::localized("Hands NTFS drives over to Tarsel");
    return texts;
}

QVariantMap SetupRules::permissionOnTexts(bool both) {
    // These keys are close to those of permissionTexts(), but there is no "note": the closing
    // remark is a plain string under "footnote", not a list of runs.
    return {{QStringLiteral("title"),
             both ? Tarsel::localized("Tarsel File System and its helper are on")
                  : Tarsel::localized("Tarsel File System is on")},
            {QStringLiteral("lead"),
             Tarsel::localized("Your computer now hands your NTFS drives to Tarsel. You won't need "
                               "to do this again on this computer.")},
            {QStringLiteral("path"), approvalsPath()},
            {QStringLiteral("section"), Tarsel::localized("Approvals")},
            {QStringLiteral("rowTitle"), QStringLiteral("Tarsel File System")},
            //: A switch's state
            {QStringLiteral("rowSubtitle"), Tarsel::localized("On", "A switch's state")},
            {QStringLiteral("footnote"),
             Tarsel::localized("Changed your mind later? An administrator can remove "
                               "/sbin/mount.tarsel.")}};
}

QString SetupRules::approvalCaption(const QStringList &requirements, const QString &selected) {
    // indexOf() gives -1 for a requirement that is not listed, which the next test turns into an
    // empty caption. Otherwise the position is raised by one: "helper" at position 1 of two reads
    // as approval 2 of 2. A single requirement gets no caption, as there is nothing to count.
    const qsizetype position = requirements.indexOf(selected);
    if (requirements.size() < 2 || position < 0)
        return {};
    return Tarsel::localized("Approval %1 of %2")
        .arg(QString::number(position + 1), QString::number(requirements.size()));
}

QVariantMap SetupRules::watchingStrip(const QString &status, const QString &message,
                                      bool needsRestart) {
    auto strip = [](const char *mark, const QString &text, bool amber) {
        return QVariantMap{{QStringLiteral("mark"), QString::fromLatin1(mark)},
                           {QStringLiteral("text"), text},
                           {QStringLiteral("amber"), amber}};
    };
    // message is shown only for "working", and needsRestart matters only for "failed", where it
    // picks the milder text about waiting for a restart. "failed" is also the one amber case.
    if (status == u"working")
        return strip("spinner", message, false);
    if (status == u"failed")
        return strip("dot",
                     needsRestart ? Tarsel::localized("Waiting for a restart")
                                  : Tarsel::localized("Not turned on yet"),
                     true);
    if (status == u"checking")
        return strip("spinner", Tarsel::localized("Checking…"), false);
    // The remaining statuses, such as "actionRequired" or "missing", mean the switch is still
    // being waited for.
    return strip("spinner", Tarsel::localized("Watching for the switch…"), false);
}

QString SetupRules::mockCardLabel(const QStringList &path, const QString &section,
                                  const QString &rowTitle, bool isOn) {
    // Once on, the label needs only the row's title; path and section are read out only as
    // directions for finding the switch.
    if (isOn)
        return Tarsel::localized("%1 is on in Tarsel's settings.").arg(rowTitle);
    return Tarsel::localized("In %1, %2: turn on %3.").arg(path.join(QStringLiteral(", ")), section, rowTitle);
}

double SetupRules::sweepX(double seconds, double width) {
    // Subtracting the floor leaves the fraction of the current 1.8 s round, from 0 up to but not
    // including 1. At 4.5 s the quotient is 2.5 and the progress 0.5.
    const double progress = seconds / 1.8 - std::floor(seconds / 1.8);
    const double light = 0.28 * width;
    // The light is 28% of the width and travels the width plus its own length, so it is fully
    // outside the strip at both ends and the jump back is not seen. With a width of 100 it starts
    // at -28, is at 36 halfway and nears 100 at the end.
    return progress * (width + light) - light;
}

double SetupRules::sweepClock() {
    // Built once and fixed in UTC, like the current time it is compared with, so a daylight saving
    // change does not shift the count.
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // Dividing by a double keeps the milliseconds; whole seconds would make the sweep move in
    // jumps.
    return reference.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
}

QVariantMap SetupRules::statusIndicator(const QString &status) {
    auto indicator = [](const char *mark, const char *colour, const QString &text) {
        return QVariantMap{{QStringLiteral("mark"), QString::fromLatin1(mark)},
                           {QStringLiteral("colour"), QString::fromLatin1(colour)},
                           {QStringLiteral("text"), text}};
    };
    if (status == u"satisfied")
        return indicator("dot", "green", Tarsel::localized("On"));
    if (status == u"failed")
        return indicator("dot", "red", Tarsel::localized("Problem"));
    // The spinner carries neither colour nor text, so a reader of this map must accept both as
    // empty.
    if (status == u"working" || status == u"checking")
        return indicator("spinner", "", QString());
    // Whatever is left, an unknown or missing requirement included, is shown as off.
    return indicator("dot", "amber", Tarsel::localized("Off"));
}

QString SetupRules::helperDetail(const QString &state, const QString &version) {
    if (state == u"notRegistered")
        return Tarsel::localized("Not installed");
    if (state == u"requiresApproval")
        return Tarsel::localized("Waiting for your approval in Login Items");
    // The version is looked at in this state alone. An empty one gives the shorter text, not a
    // label with a gap.
    if (state == u"enabled")
        return version.isEmpty() ? Tarsel::localized("Enabled")
                                 : Tarsel::localized("Enabled · version %1").arg(version);
    if (state == u"notFound")
        return Tarsel::localized("Missing from the app");
    return Tarsel::localized("Unknown");
}

QString SetupRules::updateText(bool isAvailable, const QDateTime &lastCheck,
                               const QString &availableVersion, const QDateTime &now) {
    // Checked first, so a known newer version is announced even when isAvailable is false or no
    // check has a valid date.
    if (!availableVersion.isEmpty())
        return Tarsel::localized("Tarsel %1 is available. Your package manager installs it.")
            .arg(availableVersion);
    if (!isAvailable)
        return Tarsel::localized("Updates are switched on in released builds.");
    if (!lastCheck.isValid())
        return Tarsel::localized("Not checked yet.");
    // ICU reports through this variable and does nothing when it already holds a failure. It is
    // therefore tested after the constructor and again after format(), and a failure at either
    // point leads to the plain date below.
    UErrorCode error = U_ZERO_ERROR;
    // The default locale's name, such as "de_DE", is a form ICU's Locale accepts, so the phrase
    // matches the language and region Qt formats with.
    const QString code = QLocale().name();
    icu::RelativeDateTimeFormatter formatter(icu::Locale(code.toLatin1().constData()), nullptr,
                                             UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, error);
    icu::UnicodeString relative;
    // Measured from now to the check, so a past check gives a negative number, which ICU words as
    // the past; swapping the two would put it in the future.
    const double seconds = now.msecsTo(lastCheck) / 1000.0;
    if (U_SUCCESS(error)) {
        // The unit is chosen by size without the sign, while the value keeps it. A check 90
        // minutes ago is -5400 s: over 3600, so hours, and -1.5 rounds away from zero to -2,
        // worded as two hours ago.
        const double magnitude = std::abs(seconds);
        URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
        double value = seconds;
        if (magnitude >= 86400) {
            unit = UDAT_REL_UNIT_DAY;
            value = std::round(seconds / 86400);
        } else if (magnitude >= 3600) {
            unit = UDAT_REL_UNIT_HOUR;
            value = std::round(seconds / 3600);
        } else if (magnitude >= 60) {
            unit = UDAT_REL_UNIT_MINUTE;
            value = std::round(seconds / 60);
        } else {
            value = std::round(seconds);
        }
        // format() prefers words to numbers where the language has them, so -1 day can read as
        // "yesterday" in English.
        formatter.format(value, unit, relative, error);
    }
    const QString when =
        U_SUCCESS(error) ? QString::fromUtf16(reinterpret_cast<const char16_t *>(relative.getBuffer()),
                                              relative.length())
                         : QLocale().toString(lastCheck, QLocale::ShortFormat);
    return Tarsel::localized("Last checked %1.").arg(when);
}

QString SetupRules::checkedAtText(const QDateTime &when) {
    // Only the time of day is shown, in the time zone that `when` carries and in the locale's
    // short form; the date is dropped.
    return Tarsel::localized("Checked at %1").arg(QLocale().toString(when.time(), QLocale::ShortFormat));
}

QString SetupRules::accessLine(const QString &access, const QString &format,
                               const QString &freeText) {
    // Two parallel sets of texts, without and with the free space. Whole sentences are kept apart
    // so that no separator is left dangling when the drive reports no free space. A new access
    // name has to be added to both.
    if (freeText.isEmpty()) {
        if (access == u"notMounted")
            return Tarsel::localized("Not mounted");
        if (access == u"readWrite")
            return Tarsel::localized("Read & write");
        // A native drive is described by its format, which is passed through untranslated.
        if (access == u"native")
            return format;
        // Read-only is the default, so an unrecognised access name never claims that the drive can
        // be written.
        return Tarsel::localized("Read-only");
    }
    if (access == u"notMounted")
        return Tarsel::localized("Not mounted · %1 free").arg(freeText);
    if (access == u"readWrite")
        return Tarsel::localized("Read & write · %1 free").arg(freeText);
    if (access == u"native")
        return Tarsel::localized("%1 · %2 free").arg(format, freeText);
    return Tarsel::localized("Read-only · %1 free").arg(freeText);
}

QVariantList SetupRules::aboutLinks(const QString &siteRoot, const QString &languageCode,
                                    const QUrl &supportURL) {
    auto link = [](const QString &title, const QString &detail, const QUrl &url) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("detail"), detail},
                           {QStringLiteral("url"), url}};
    };
    // English pages sit at the root and the others under their code: "de" gives
    // "/de/support/?ref=app", "en" gives "/support/?ref=app". Only the support link takes this
    // part.
    const QString language = languageCode == u"en" ? QString() : u'/' + languageCode;
    const QUrl root(siteRoot);
    // Each path brings its own leading slash, so siteRoot has to come without a trailing one. The
    // website's row is the only one with a detail, the bare host taken from the parsed root.
    return {link(Tarsel::localized("Website"), root.host(), QUrl(siteRoot + u'/')),
            link(Tarsel::localized("Setup guide and help"), {},
                 QUrl(siteRoot + language + QStringLiteral("/support/?ref=app"))),
            link(Tarsel::localized("Contact support"), {}, supportURL),
            link(Tarsel::localized("What's new"), {}, QUrl(siteRoot + QStringLiteral("/changelog/"))),
            link(Tarsel::localized("Source code"), {}, QUrl(siteRoot + QStringLiteral("/source/"))),
            link(Tarsel::localized("Privacy"), {}, QUrl(siteRoot + QStringLiteral("/privacy/")))};
}

QString SetupRules::legalNotice() {
    // The rights holder comes from a build macro, which must be a string literal for
    // QStringLiteral to accept it.
    return Tarsel::localized("© %1. Tarsel's NTFS engine is ntfs-3g, used under the GNU General "
                             "Public License, version 2 or later. Qt, libfuse, ICU and the fonts "
                             "are used under their own licences.")
        .arg(QStringLiteral(TARSEL_RIGHTS_HOLDER));
}

QString SetupRules::systemName(const QString &osRelease) {
    QFile file(osRelease);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // The match is at the start of the line, so "PRETTY_NAME=" is passed over.
            if (!line.startsWith(QStringLiteral("NAME=")))
                continue;
            QString value = line.mid(5);
            // Strips one pair of matching quotes, single or double: "Debian GNU/Linux" in quotes
            // loses both. The size test comes first because front() and back() need a non-empty
            // string, and asking for two characters keeps a lone quote from counting as a pair.
            if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            // An empty name does not end the search; the loop goes on, and the fallback below
            // serves a file that cannot be opened as well as one without a usable name.
            if (!value.isEmpty())
                return value;
        }
    }
    return QStringLiteral("Linux");
}

QString SetupRules::appVersion() {
    return AppConfig::main().appVersion();
}

QString SetupRules::versionText() {
    return AppConfig::main().versionText();
}

QString SetupRules::siteRoot() {
    return AppConfig::siteRoot();
}

QString SetupRules::siteHost() {
    // Parsed as an address so that scheme and path fall away, leaving the host for display.
    return QUrl(AppConfig::siteRoot()).host();
}

QUrl SetupRules::webURL(const QString &path) {
    return AppConfig::main().webURL(path);
}

QUrl SetupRules::supportURL() {
    return AppConfig::main().supportURL();
}

QString SetupRules::languageCode() {
    // The language the app runs in now, not one picked in the list and still waiting for a reopen.
    return AppLanguage::current().code();
}

void SetupRules::open(const QUrl &url) {
    // An empty QUrl is not valid either, so a missing address does nothing.
    if (url.isValid())
        Platform::Workspace::open(url);
}

void SetupRules::revealFolder(const QString &path) {
    // fromLocalFile() keeps characters such as "#" as part of the folder's name; parsed as an
    // address, the rest of the name would become a fragment.
    if (!path.isEmpty())
        Platform::Workspace::open(QUrl::fromLocalFile(path));
}

QString SetupRules::ntfsEngineText() {
    // Adjacent literals are joined at compile time, so the version macro must expand to a quoted
    // string.
    return QStringLiteral("ntfs-3g " TARSEL_NTFS3G_VERSION);
}

} // namespace Tarsel
