// The shared media viewer's model: the items it steps through, the one shown, where they came
// from and whether it is open. Openers (the browser's Quick Look, the phone view) set the items,
// the index, the source and the step callback, and open it last. Main thread only.
#pragma once

#include "Files/FileItem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace Tarsel {

class MediaViewer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString currentID READ currentID NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(QString currentDetail READ currentDetail NOTIFY currentChanged)
    // "image", "video" or "other".
    Q_PROPERTY(QString currentKind READ currentKind NOTIFY currentChanged)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY currentChanged)

public:
    enum class Source { phone, files };
    enum class Kind { image, video, other };

    struct Item {
        QString id; // files: the path; phone media: the media's serial number
        QString name;
        QString detail; // size · date
        Kind kind = Kind::other;
        QUrl url; // a file's own URL; empty for phone media
        // A small picture already in memory, at once; a null image when there is none.
        std::function<QImage()> thumbnail;
        // The local file to show, possibly after a download; nothing when it can't be had.
        std::function<QCoro::Task<std::optional<QUrl>>()> load;

        // A viewer item of the files source: its thumbnail from FileIcons' cache (never made
        // here), the file itself to load.
        static Item fromFile(const FileItem &file);
    };

    static MediaViewer &shared();

    const QList<Item> &items() const { return items_; }
    void setItems(QList<Item> items);
    int count() const { return static_cast<int>(items_.size()); }
    int index() const { return index_; }
    void setIndex(int index);
    bool isOpen() const { return isOpen_; }
    void setOpen(bool open);
    Source source = Source::files;
    // With the phone source, the device the items belong to (held).
    std::shared_ptr<QObject> device;
    // Called with the item the viewer steps to.
    std::function<void(const Item &)> onStep;

    // The item at `index`, when it is in range.
    const Item *current() const;
    bool hasCurrent() const { return current() != nullptr; }
    QString currentID() const { return current() ? current()->id : QString(); }
    QString currentName() const { return current() ? current()->name : QString(); }
    QString currentDetail() const { return current() ? current()->detail : QString(); }
    QString currentKind() const;
    bool isPhone() const { return source == Source::phone; }
    // Moves by `offset` within the list (never past either end) and tells onStep.
    Q_INVOKABLE void stepViewer(int offset);
    // Closed, the list emptied, no step callback; the index and source stay.
    Q_INVOKABLE void closeViewer();
    // Shows the item at `index` and tells onStep.
    void step(int index);

signals:
    void itemsChanged();
    void indexChanged();
    void isOpenChanged();
    void currentChanged();

private:
    MediaViewer();
    QList<Item> items_;
    int index_ = 0;
    bool isOpen_ = false;
};

} // namespace Tarsel
