/*
 * Connects the browser's requests to the desktop through Platform::Workspace. Callers reach the
 * workspace through shared(), which returns the installed replacement if there is one and the
 * desktop's otherwise. URLs become byte paths and content types become std::string on the way in,
 * and application records become Qt strings on the way out.
 */
#include "Files/FileWorkspace.h"
#include "Files/FileNames.h"

#include "Platform/Workspace/AppInfo.h"
#include "Platform/Workspace/Reveal.h"

#include <QFile>

namespace Tarsel {

namespace {

Application applicationOf(const Platform::Workspace::AppInfo &info) {
    return {QString::fromStdString(info.id), QString::fromStdString(info.name)};
}

// Keeps the bytes of names that aren't UTF-8. A URL that isn't a file URL gives an empty path.
std::string pathOf(const QUrl &url) {
    return encodedFileName(localPathOf(url)).toStdString();
}

class DesktopWorkspace final : public FileWorkspace {
public:
    void open(const QUrl &file) override { Platform::Workspace::launchDefault(pathOf(file)); }
    void open(const QUrl &file, const Application &application) override {
        Platform::Workspace::launch(application.id.toStdString(), pathOf(file));
    }
    void reveal(const QList<QUrl> &urls) override {
        std::vector<std::string> paths;
        for (const QUrl &url : urls)
            paths.push_back(pathOf(url));
        Platform::Workspace::reveal(paths);
    }
    std::optional<Application> defaultApplication(const QString &contentType) override {
        // An unknown type is answered here with nothing, without asking the platform.
        if (contentType.isEmpty())
            return std::nullopt;
        auto info = Platform::Workspace::defaultApp(contentType.toStdString());
        if (!info)
            return std::nullopt;
        return applicationOf(*info);
    }
    QList<Application> applications(const QString &contentType) override {
        QList<Application> found;
        if (contentType.isEmpty())
            return found;
        for (const auto &info : Platform::Workspace::apps(contentType.toStdString()))
            found.append(applicationOf(info));
        return found;
    }
};

FileWorkspace *installed = nullptr;

} // namespace

FileWorkspace &FileWorkspace::shared() {
    static DesktopWorkspace desktop;
    // Decided at each call, so a reference obtained before install() still points to the previous
    // workspace.
    return installed ? *installed : desktop;
}

void FileWorkspace::install(FileWorkspace *workspace) {
    installed = workspace;
}

} // namespace Tarsel
