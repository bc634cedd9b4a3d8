// One app per user: the first `tarsel` listens on a socket in $XDG_RUNTIME_DIR/tarsel (a folder
// of mode 0700 that the user owns; without the variable, one under /tmp); a later one connects,
// sends "reopen" and exits 0. The first checks each peer's user id (SO_PEERCRED) and answers only
// its own user's.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

#include <sys/types.h>

namespace Tarsel {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { first, second, failed };

    // `folder` is where the socket lives; empty: defaultFolder's.
    explicit SingleInstance(QString folder = {}, QObject *parent = nullptr);
    // RUNTIME/tarsel for an absolute $XDG_RUNTIME_DIR; without one, /run/user/UID/tarsel when the
    // user has that folder, else /tmp/tarsel-UID.
    static QString defaultFolder(const QString &runtime, uid_t uid,
                                 const QString &userRuns = QStringLiteral("/run/user"),
                                 const QString &temporary = QStringLiteral("/tmp"));
    // Becomes the first instance, or tells the running one to reopen.
    Role claim();
    QString socketPath() const { return folder_ + QStringLiteral("/app.socket"); }

signals:
    // Another launch asked this one to show its window.
    void reopenRequested();

private:
    bool prepareFolder();
    void accept();

    QString folder_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace Tarsel
