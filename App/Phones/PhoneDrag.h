// Photos and videos dragged out of the phone view. Our own folders recognise the drag by its
// "com.tarsel.phone-media" data (the items' names) and import all its items; other apps ask for
// "text/uri-list", which downloads up to 200 items into a folder of this drag's own in the cache
// (waiting in a time-limited local event loop) and gives their URLs. The drag is remembered until
// a drop takes it, another drag starts, or one second after it ended. Main thread.
#pragma once

#include "Files/Views/PhoneDrags.h"
#include "Phones/PhoneDevice.h"

#include <QMimeData>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDrag;
class QObject;

namespace Tarsel {

inline constexpr const char *phoneMediaPasteboardType = "com.tarsel.phone-media";

class PhoneDragState final : public PhoneDrags {
public:
    // Made and installed for the browser's drop targets on first use.
    static PhoneDragState &shared();

    struct Pending {
        std::shared_ptr<PhoneDevice> device;
        std::vector<std::shared_ptr<PhoneMedia>> items;
    };
    bool phoneDragInProgress = false;
    std::optional<Pending> pendingPhoneDrag;
    // How a drag runs; QDrag::exec unless a test sets its own.
    std::function<void(QDrag *)> runDrag;
    // How long an ended drag stays remembered for a drop handled after it.
    int forgetAfterMs = 1000;

    bool hasPendingDrag() const override { return pendingPhoneDrag.has_value(); }
    bool dropPendingPhoneDrag(const QUrl &folder) override;
    // The drag ended: it stays remembered for `forgetAfterMs` (one second).
    void dragEnded();
};

// Starts a drag of the items from `source` (the window's item under the pointer); nothing while
// one runs or with no items.
void beginPhoneDrag(const std::vector<std::shared_ptr<PhoneMedia>> &items,
                    const std::shared_ptr<PhoneDevice> &device, QObject *source);

// The picture of a drag: a pile of 72-point squares, each item's thumbnail (cropped to fill) or,
// without one, the system's movie or image icon, the first at the top left and each next one 4
// points further right and down, up to 16; the items from the fifth on lie on that last place,
// the last dragged on top. The pointer is at the first square's centre (36, 36).
QImage phoneDragImage(const std::vector<std::shared_ptr<PhoneMedia>> &items);

// The data of one phone drag: the names for our own drops, file URLs made on request.
class PhoneMimeData final : public QMimeData {
    Q_OBJECT
public:
    PhoneMimeData(std::shared_ptr<PhoneDevice> device,
                  std::vector<std::shared_ptr<PhoneMedia>> items);
    QStringList formats() const override;
    bool hasFormat(const QString &type) const override;
    // The promised items (at most 200).
    int itemCount() const { return static_cast<int>(items_.size()); }

protected:
    QVariant retrieveData(const QString &type, QMetaType preferred) const override;

private:
    std::weak_ptr<PhoneDevice> device_;
    std::vector<std::shared_ptr<PhoneMedia>> items_;
    mutable std::optional<QList<QUrl>> urls_;
};

} // namespace Tarsel
