/*
 * Links the viewer's toolbar to the shared MediaViewer, which holds the state; this class keeps
 * just its two connections to the shown phone. Getters ask the viewer afresh on each call, so
 * follow has to emit changed whenever an answer may differ. The file actions go through shownFile
 * and do nothing when it finds no file.
 */
#include "App/Phones/ViewerActions.h"

#include "Files/FileWorkspace.h"
#include "Files/MediaViewer.h"
#include "Phones/PhoneViewer.h"

namespace Tarsel {

namespace {
// The file the shown item of the files source stands for.
std::optional<QUrl> shownFile() {
    // For the files source the item's id is a local path; a phone item's id must not be turned
    // into a URL, hence the source check.
    const MediaViewer &viewer = MediaViewer::shared();
    const MediaViewer::Item *item = viewer.current();
    if (!item || viewer.source != MediaViewer::Source::files || item->id.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(item->id);
}
} // namespace

ViewerActions::ViewerActions(QObject *parent) : QObject(parent) {
    MediaViewer &viewer = MediaViewer::shared();
    connect(&viewer, &MediaViewer::currentChanged, this, &ViewerActions::follow);
    connect(&viewer, &MediaViewer::isOpenChanged, this, &ViewerActions::follow);
    // The viewer may already be open, and no signal would then come for its present item.
    follow();
}

// Old connections go first; otherwise moving between items of one phone would add a connection
// each time and repeat changed for a single selection change.
void ViewerActions::follow() {
    disconnect(picks_);
    disconnect(media_);
    if (auto device = std::dynamic_pointer_cast<PhoneDevice>(MediaViewer::shared().device);
        device && isPhone()) {
        picks_ = connect(device.get(), &PhoneDevice::selectionChanged, this,
                         &ViewerActions::changed);
        // The shown media may leave the device's catalogue.
        media_ = connect(device.get(), &PhoneDevice::mediaChanged, this, &ViewerActions::changed);
    }
    emit changed();
}

QObject *ViewerActions::viewer() const {
    return &MediaViewer::shared();
}

bool ViewerActions::hasCurrent() const {
    return MediaViewer::shared().hasCurrent();
}

bool ViewerActions::isPhone() const {
    return MediaViewer::shared().isPhone();
}

// False as well when the media or its device can no longer be found.
bool ViewerActions::picked() const {
    auto media = viewerMedia(MediaViewer::shared());
    auto device = media ? media->device() : nullptr;
    return device && device->selection().contains(media->id());
}

void ViewerActions::openInApp() const {
    if (auto file = shownFile())
        FileWorkspace::shared().open(*file);
}

void ViewerActions::showInFileManager() const {
    if (auto file = shownFile())
        FileWorkspace::shared().reveal({*file});
}

void ViewerActions::togglePick() const {
    toggleViewerPick(MediaViewer::shared());
}

void ViewerActions::close() const {
    MediaViewer::shared().closeViewer();
}

} // namespace Tarsel
