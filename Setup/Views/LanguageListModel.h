// The language picker's list: the row picked, the language it leads to, whether that differs from
// the running one, and the footer's texts. A pick of the running language is stored at once; any
// other waits for the reopen button, which stores it and starts the app again in it, except while
// copies run.
#pragma once

#include "Setup/AppLanguage.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Tarsel {

class LanguageListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The picked language's code; empty for "Same as System".
    Q_PROPERTY(QString pick READ pick NOTIFY pickChanged)
    // True while a copy, move or import is preparing or running (the transfer centre's
    // hasActiveJobs, bound by the view).
    Q_PROPERTY(bool copiesRunning READ copiesRunning WRITE setCopiesRunning NOTIFY
                   copiesRunningChanged)
    Q_PROPERTY(bool hasChange READ hasChange NOTIFY pickChanged)
    // Each of the six: code, nativeName, flag, subtitle (its name in the running language, empty
    // for the running language's own row).
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString currentCode READ currentCode CONSTANT)
    Q_PROPERTY(QString systemSubtitle READ systemSubtitle CONSTANT)
    Q_PROPERTY(QString footerMessage READ footerMessage NOTIFY footerChanged)
    Q_PROPERTY(QString reopenTitle READ reopenTitle NOTIFY pickChanged)

public:
    explicit LanguageListModel(QObject *parent = nullptr);

    QString pick() const;
    bool copiesRunning() const { return copiesRunning_; }
    void setCopiesRunning(bool running);
    bool hasChange() const;
    QVariantList languages() const;
    QString currentCode() const { return current_.code(); }
    QString systemSubtitle() const;
    QString footerMessage() const;
    QString reopenTitle() const;

    // The action of every row: a language's code, or empty for "Same as System".
    Q_INVOKABLE void select(const QString &code);
    // The footer's button: stores the pick and relaunches; refused (false) while copies run.
    Q_INVOKABLE bool reopen();

    // What reopen() runs after storing the pick (AppLanguage::relaunch by default). For tests.
    static void setRelaunchForTesting(std::function<void()> relaunch);

signals:
    void pickChanged();
    void copiesRunningChanged();
    void footerChanged();

private:
    AppLanguage target() const { return pick_.value_or(mac_); }

    std::optional<AppLanguage> pick_;
    AppLanguage current_;
    AppLanguage mac_;
    bool copiesRunning_ = false;
};

} // namespace Tarsel
