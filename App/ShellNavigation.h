// The navigation the file commands need (FileCommands::Navigation), over the shell's
// MainNavigation: Go's places select the place in the sidebar, View's side by side is the main
// window's.
#pragma once

#include "App/MainNavigation.h"
#include "Files/FileCommands.h"

namespace Tarsel {

class ShellNavigation final : public FileCommands::Navigation {
public:
    explicit ShellNavigation(MainNavigation &navigation) : navigation_(navigation) {}

    bool showsSideBySide() const override { return navigation_.showsSideBySide(); }
    void setShowsSideBySide(bool shows) override { navigation_.setShowsSideBySide(shows); }
    void selectPlace(FileCommands::Place place) override {
        navigation_.setSidebarItem(SidebarItem::atPlace(shellPlace(place)));
    }

    static Place shellPlace(FileCommands::Place place) {
        switch (place) {
        case FileCommands::Place::desktop:
            return Place::desktop;
        case FileCommands::Place::documents:
            return Place::documents;
        case FileCommands::Place::downloads:
            return Place::downloads;
        }
        return Place::desktop;
    }

private:
    MainNavigation &navigation_;
};

} // namespace Tarsel
