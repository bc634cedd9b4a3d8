// Phone media in the shared media viewer: the viewer's items for a device's media, and the
// viewer's pick toggle, which finds the shown media again by its serial number (never by an
// address a new object could take over).
#pragma once

#include "Files/MediaViewer.h"
#include "Phones/PhoneDevice.h"

namespace Tarsel {

// The item's id is the media's serial number; its detail the size and, for media with a date,
// the date; its thumbnail the media's own; its load the device's preview of it.
MediaViewer::Item viewerItem(const std::shared_ptr<PhoneMedia> &media,
                             const std::shared_ptr<PhoneDevice> &device);

// Opens the shared viewer on `list` at `start` (the first element with its id; 0 when none);
// an empty list opens nothing.
void openViewer(const std::vector<std::shared_ptr<PhoneMedia>> &list, MediaID start,
                const std::shared_ptr<PhoneDevice> &device);

// The media the viewer shows, when it shows phone media of a device still listing it.
std::shared_ptr<PhoneMedia> viewerMedia(const MediaViewer &viewer);
// Adds or removes the shown media in its device's picks; false when nothing is shown.
bool toggleViewerPick(MediaViewer &viewer);

} // namespace Tarsel
