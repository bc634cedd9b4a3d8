/*
 * Decides whether this process is the first instance or should hand over to a running one. claim
 * prepares the folder, tries to reach a listener and starts its own server if none answers; the
 * order matters, since removing the socket first would cut off a running instance. Afterwards
 * accept turns each "reopen" line from the same user into reopenRequested.
 */
#include "App/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarsel {

SingleInstance::SingleInstance(QString folder, QObject *parent)
    : QObject(parent), folder_(std::move(folder)) {
    if (folder_.isEmpty())
        folder_ = defaultFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), getuid());
}

// A relative runtime path is ignored. For uid 1000 without the variable the result is
// /run/user/1000/tarsel, or /tmp/tarsel-1000 when that user folder is absent or owned by someone
// else.
QString SingleInstance::defaultFolder(const QString &runtime, uid_t uid, const QString &userRuns,
                                      const QString &temporary) {
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return runtime + QStringLiteral("/tarsel");
    // Without the variable: the user's runtime folder where the system made one, else a private
    // folder of the user's in the temporary folder (prepareFolder refuses one someone else made).
    const QString run = userRuns + QStringLiteral("/%1").arg(uid);
    struct stat facts {};
    // lstat does not follow links, so a symbolic link in the folder's place is not taken for a
    // directory.
    if (lstat(QFile::encodeName(run).constData(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
        facts.st_uid == uid)
        return run + QStringLiteral("/tarsel");
    return temporary + QStringLiteral("/tarsel-%1").arg(uid);
}

bool SingleInstance::prepareFolder() {
    const QByteArray path = QFile::encodeName(folder_);
    // An existing folder is accepted here, but its kind and owner are still checked below.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat facts {};
    if (lstat(path.constData(), &facts) != 0 || !S_ISDIR(facts.st_mode) || facts.st_uid != getuid())
        return false;
    // Nobody else may reach the socket, whatever made the folder.
    return (facts.st_mode & 0777) == 0700 || chmod(path.constData(), 0700) == 0;
}

// Blocks the calling thread for up to two seconds while connecting and again while writing. The
// caller must keep this object alive and run an event loop for later launches to be heard.
SingleInstance::Role SingleInstance::claim() {
    if (!prepareFolder())
        return Role::failed;
    {
        QLocalSocket peer;
        peer.connectToServer(socketPath());
        if (peer.waitForConnected(2000)) {
            peer.write("reopen\n");
            peer.waitForBytesWritten(2000);
            peer.disconnectFromServer();
            return Role::second;
        }
    }
    // No one answers: a socket left by an ended app is removed.
    QLocalServer::removeServer(socketPath());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath()))
        return Role::failed;
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    return Role::first;
}

void SingleInstance::accept() {
    // One newConnection may stand for several waiting peers, so the queue is emptied.
    while (QLocalSocket *peer = server_->nextPendingConnection()) {
        struct ucred credentials {};
        socklen_t length = sizeof credentials;
        // The kernel supplies these credentials, not the peer; a failed query is treated like a
        // foreign user.
        if (getsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                       &credentials, &length) != 0 ||
            credentials.uid != getuid()) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            // A line may arrive in pieces: "reo" stays buffered until the rest and its newline
            // come.
            while (peer->canReadLine())
                if (peer->readLine().trimmed() == "reopen")
                    emit reopenRequested();
        });
    }
}

} // namespace Tarsel
