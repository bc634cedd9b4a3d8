#include "Platform/Workspace/Open.h"

#include <QProcess>

namespace Platform::Workspace {

namespace {
QString &openProgram() {
    static QString program;
    return program;
}
} // namespace

void setOpenProgramForTesting(const QString &program) {
    openProgram() = program;
}

bool open(const QUrl &url) {
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto"), QStringLiteral("file")};
    if (!url.isValid() || !schemes.contains(url.scheme()))
        return false;
    const QString program =
        openProgram().isEmpty() ? QStringLiteral("/usr/bin/xdg-open") : openProgram();
    // The address is one argument of its own; it never passes through a shell. Its scheme keeps
    // it from reading as an option.
    return QProcess::startDetached(program, {url.toString(QUrl::FullyEncoded)});
}

} // namespace Platform::Workspace
