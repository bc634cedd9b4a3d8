// The file browser's commands in the title band's File, Edit, Go and View menus. They act on
// the focused files pane's model (the window's property that the pane sets); with none, every
// browser command is disabled. Each entry's shortcut text is also its window shortcut, which the
// shell registers; titles that show a key sign carry it in the text only (the views handle those
// keys themselves).
#pragma once

#include "Files/FileMenu.h"

#include <QObject>
#include <QPointer>

namespace Tarsel {

class FileBrowserModel;

class FileCommands : public QObject {
    Q_OBJECT
public:
    enum class Place { desktop, documents, downloads };

    // What the commands use of the main window's navigation.
    class Navigation {
    public:
        virtual ~Navigation() = default;
        virtual bool showsSideBySide() const = 0;
        virtual void setShowsSideBySide(bool shows) = 0;
        virtual void selectPlace(Place place) = 0;
    };

    explicit FileCommands(Navigation &navigation, QObject *parent = nullptr);

    // The focused browser; none when no files pane has focus.
    FileBrowserModel *browser() const;
    void setBrowser(FileBrowserModel *browser);

    static QString placeTitle(Place place);

    QList<FileMenu::Entry> fileGroup() const;
    QList<FileMenu::Entry> editGroup() const;
    QList<FileMenu::Entry> goGroup() const;
    QList<FileMenu::Entry> viewGroup() const;

signals:
    void browserChanged();

private:
    Navigation &navigation_;
    QPointer<FileBrowserModel> browser_;
};

} // namespace Tarsel
