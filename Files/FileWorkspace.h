// What the browser asks of the desktop: opening files, the applications of a type, revealing
// items in the file manager. The shared one is the desktop's (GIO); tests install their own.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tarsel {

struct Application {
    QString id;   // the desktop entry's ID
    QString name; // its localized name
    bool operator==(const Application &) const = default;
};

class FileWorkspace {
public:
    virtual ~FileWorkspace() = default;

    static FileWorkspace &shared();
    // Installs `workspace` (not owned); nullptr returns to the desktop's.
    static void install(FileWorkspace *workspace);

    // Opens the file with its default application; failures are not reported.
    virtual void open(const QUrl &file) = 0;
    virtual void open(const QUrl &file, const Application &application) = 0;
    // Shows the items selected in the file manager.
    virtual void reveal(const QList<QUrl> &urls) = 0;
    virtual std::optional<Application> defaultApplication(const QString &contentType) = 0;
    // Every application for the type, the default first.
    virtual QList<Application> applications(const QString &contentType) = 0;
};

} // namespace Tarsel
