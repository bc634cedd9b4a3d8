// The shared media viewer's model: the items it steps through, the one shown, and whether it is
// open. The browser opens it on files (Quick Look) and closes it.
#pragma once

#include "Files/FileItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace Tarsel {

class MediaViewer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)
public:
    enum class Source { phone, files };
    enum class Kind { image, video, other };

    struct Item {
        QString id; // the file's path
        QString name;
        QString detail; // size · modified date
        Kind kind = Kind::other;
        QUrl url; // what load gives back; thumbnails come from FileIcons by this URL

        // A viewer item of the files source.
        static Item fromFile(const FileItem &file);
        bool operator==(const Item &) const = default;
    };

    static MediaViewer &shared();

    const QList<Item> &items() const { return items_; }
    void setItems(QList<Item> items);
    int index() const { return index_; }
    void setIndex(int index);
    bool isOpen() const { return isOpen_; }
    void setOpen(bool open);
    Source source = Source::files;
    // Called with the item the viewer steps to.
    std::function<void(const Item &)> onStep;
    // Shows the item at `index` and tells onStep.
    void step(int index);

signals:
    void itemsChanged();
    void indexChanged();
    void isOpenChanged();

private:
    MediaViewer() = default;
    QList<Item> items_;
    int index_ = 0;
    bool isOpen_ = false;
};

} // namespace Tarsel
