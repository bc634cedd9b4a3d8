// The rules the setup's and the settings' views show, as functions of plain values, so that each
// can be read as a table: the footer's buttons, the steps' states, the permission page's texts and
// strip, the mock card's description and sweep, the status indicators, the helper's detail, the
// update line, the ready drive's access line and the About page's links.
//
// Requirements are named by their raw values ("fileSystemExtension", "helper"), statuses by
// their case names ("working", "actionRequired", "satisfied", "failed", "unknown", "checking",
// "missing"), phases by theirs ("welcome", "requirements", "plugIn", "finished").
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Tarsel {

class SetupRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SetupRules(QObject *parent = nullptr) : QObject(parent) {}

    // The names of the helper manager's and the file system's states, from their numbers.
    Q_INVOKABLE static QString helperStateName(int state);
    Q_INVOKABLE static QString fileSystemStateName(int kind);

    // The page of a phase: 0 welcome, 1 requirements, 2 plug-in (finished too).
    Q_INVOKABLE static int pageIndex(const QString &phase);
    // "done", "current" or "upcoming" for the step of page `step` while page `current` shows.
    Q_INVOKABLE static QString stepState(int step, int current);
    // The sidebar's steps: phase, title, subtitle, symbol.
    Q_INVOKABLE static QVariantList steps();
    // A step row's accessibility label.
    Q_INVOKABLE static QString stepLabel(int step, const QString &title, const QString &state);

    // The footer's buttons, leading to trailing: each {id, title, enabled, primary}. `selected`
    // is the selected requirement, `status` its status, `activeSetup` the requirement being set
    // up (empty for none), `waitsForRestart` whether the selected one waits for a restart,
    // `helperState` the helper manager's state name, `checking` a "Check again" runs.
    Q_INVOKABLE static QVariantList footerButtons(const QString &phase, bool allSatisfied,
                                                  const QString &selected, const QString &status,
                                                  const QString &activeSetup, bool waitsForRestart,
                                                  const QString &helperState, bool checking);

    // The permission page's texts for a requirement: title, lead, note (a list of
    // {text, emphasised}), path, section, rowTitle, rowSubtitle; `helperExplanation` is the
    // helper's explanation paragraph.
    Q_INVOKABLE static QVariantMap permissionTexts(const QString &requirement, bool needsRestart,
                                                   const QString &helperExplanation);
    // The confirmation's texts once everything is on; `both` names the helper too.
    Q_INVOKABLE static QVariantMap permissionOnTexts(bool both);
    // "Approval 2 of 2", or empty with one requirement or one not in the list.
    Q_INVOKABLE static QString approvalCaption(const QStringList &requirements,
                                               const QString &selected);
    // The strip under the mock card: {mark: "spinner"|"dot", text, amber}; `message` is a working
    // status's own text.
    Q_INVOKABLE static QVariantMap watchingStrip(const QString &status, const QString &message,
                                                 bool needsRestart);
    // The mock card's accessibility label.
    Q_INVOKABLE static QString mockCardLabel(const QStringList &path, const QString &section,
                                             const QString &rowTitle, bool isOn);
    // Where the sweep line's light starts at `seconds` since 2001-01-01 UTC in a strip `width`
    // wide: it enters from beyond the left edge and leaves past the right once every 1.8 s.
    Q_INVOKABLE static double sweepX(double seconds, double width);
    // Seconds since 2001-01-01 UTC, the sweep's clock.
    Q_INVOKABLE static double sweepClock();

    // The System page's status indicator: {mark: "dot"|"spinner", colour: "green"|"red"|"amber",
    // text}.
    Q_INVOKABLE static QVariantMap statusIndicator(const QString &status);
    // The helper tools' detail for a helper state name and the handshake's version (empty when
    // none).
    Q_INVOKABLE static QString helperDetail(const QString &state, const QString &version);
    // The version row's update line.
    Q_INVOKABLE static QString updateText(bool isAvailable, const QDateTime &lastCheck,
                                          const QString &availableVersion,
                                          const QDateTime &now = QDateTime::currentDateTime());
    // "Checked at 14:05".
    Q_INVOKABLE static QString checkedAtText(const QDateTime &when);
    // The ready drive's access line: `access` the displayed access name, `format` the drive's,
    // `freeText` its free space as text (empty when it reports none).
    Q_INVOKABLE static QString accessLine(const QString &access, const QString &format,
                                          const QString &freeText);
    // The About page's links: {title, detail, url}; `languageCode` the running language's.
    Q_INVOKABLE static QVariantList aboutLinks(const QString &siteRoot, const QString &languageCode,
                                               const QUrl &supportURL);
    // The legal notice under the About page's cards.
    Q_INVOKABLE static QString legalNotice();
    // The operating system's name for the About page's version row ("Debian GNU/Linux"), from
    // /etc/os-release (or `osRelease`); "Linux" without one.
    Q_INVOKABLE static QString systemName(const QString &osRelease = QStringLiteral("/etc/os-release"));
    // The app's version ("1.2") and version with its build ("1.2 (0)"), the site's root and the
    // addresses the settings open, from the app's configuration.
    Q_INVOKABLE static QString appVersion();
    Q_INVOKABLE static QString versionText();
    Q_INVOKABLE static QString siteRoot();
    Q_INVOKABLE static QString siteHost();
    Q_INVOKABLE static QUrl webURL(const QString &path);
    Q_INVOKABLE static QUrl supportURL();
    Q_INVOKABLE static QString languageCode();
    // Opens an address in the desktop's browser (or a folder in its file manager).
    Q_INVOKABLE static void open(const QUrl &url);
    // Opens a folder in the file manager.
    Q_INVOKABLE static void revealFolder(const QString &path);
    // "ntfs-3g" and the library version the build links.
    Q_INVOKABLE static QString ntfsEngineText();
};

} // namespace Tarsel
